// The cells of the friend list window and of the friend search's recent teammates: a friend
// with career, level, online state and intimacy, and a recent teammate who is no friend yet.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class SocialCharacterInfo;
class TeamCacheAllMemberData;
class yurk_FriendTableData;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class friendDataSlot : public CodeShare::UIItemSlot {
public:
    std::shared_ptr<yurk_FriendTableData> data;
    std::shared_ptr<SocialCharacterInfo> cData;
    plaf::Ref<plaf::Label> friendName, friendOccupation, friendLevel, friendOnlineState, friendIntimacy;
    plaf::Ref<plaf::GameObject> parentObject;  // not used
    plaf::Ref<plaf::GameObject> bgSelect;

    void OnReset() override;
    // Makes this cell the friend list window's current one, with its highlight.
    void OnClickC();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class wupa_leftAddFriendSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> mlevel, mName, mFrom;
    plaf::Ref<plaf::Sprite> mClass;
    std::shared_ptr<TeamCacheAllMemberData> data;

    // A friend, or a cell of a negative index, is hidden; a cell without a record is left as is.
    void OnReset() override;
    // The player menu on the teammate.
    void OpenPopup();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
