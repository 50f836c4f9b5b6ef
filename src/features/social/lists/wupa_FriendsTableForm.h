// The friends window: a tabbed window over the recent contacts ("wupa_ContactsView"), the
// friends-and-chat view ("wupa_Friend") and the mail box ("wupa_MailView"). It opens on the
// friends view; the locked tabs tell the unlock level of their function.
#pragma once

#include <string_view>

#include "platform/ui/Widget.h"
#include "ui/TableForm.h"

class wupa_FriendsTableForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr const char* kContactsView = "wupa_ContactsView";
    static constexpr const char* kFriendView = "wupa_Friend";
    static constexpr const char* kMailView = "wupa_MailView";

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_FRIENDS; }
    bool IsNeedSetLayer() override { return true; }

    // The contacts and mail tabs switch at once, the friends tab at the next frame; a tab on
    // the view already shown does nothing.
    void OnShowLatestContacts() { ShowView(kContactsView, true); }
    void OnShowContacts() { ShowView(kContactsView, true); }
    void OnShowFriend() { ShowView(kFriendView, false); }
    void OnShowMail() { ShowView(kMailView, true); }
    void OnClickLatestContactsLocked();
    void OnClickContactsLocked();
    void OnClickMailLocked();
    void OnClickClose();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    // A view not added yet (only the friends view is added on creation) is added first.
    void ShowView(const char* view, bool immediate);
};
