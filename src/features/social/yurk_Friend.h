// The friends window. Stand-in until the friends feature brings the window: fetching it opens
// "QIR_FriendsTableForm" on the main window stack when that is not open yet, and its add-friend
// action opens "AddFriendsForm".
#pragma once

class yurk_Friend {
public:
    // The window, opening it first when it is not on the main stack; null without a main layer
    // or when the window cannot be opened.
    static yurk_Friend* Instance();
    void OnClickAddFriend();
    int addFriendClicks = 0;
};
