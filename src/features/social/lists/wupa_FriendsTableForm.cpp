/*
 * Drives the friends window's tabs. UI messages arrive by name in ReceiveUiMessage, which calls
 * the matching handler: the tab handlers end in ShowView, which switches the current table, and
 * the locked handlers pass a function id to Hero. Awake adds the friends view up front; ShowView
 * adds another view when it is first asked for.
 */
#include "features/social/lists/wupa_FriendsTableForm.h"

#include "ui/FUNC_FORM_ARG.h"
#include "world/Hero.h"

void wupa_FriendsTableForm::Awake() {
    TableForm::Awake();
    AddChild(CodeShare::FUNC_FORM_ARG::SHOW_FRIENDS, nullptr);
}

void wupa_FriendsTableForm::ShowView(const char* view, bool immediate) {
    if (CurrentTable() == view) return;
    // The view must be added before SetNextTable names it; when adding it fails, the current table
    // stays.
    if (!GetTable(view) && !AddChild(view, true)) return;
    SetNextTable(view, immediate, false);
}

void wupa_FriendsTableForm::OnClickLatestContactsLocked() {
    Hero::Instance().ClickCheckIsLocked(static_cast<uint32_t>(CodeShare::FUNC_FORM_ARG::SHOW_RECENT), true);
}

void wupa_FriendsTableForm::OnClickContactsLocked() { OnClickLatestContactsLocked(); }

void wupa_FriendsTableForm::OnClickMailLocked() {
    Hero::Instance().ClickCheckIsLocked(static_cast<uint32_t>(CodeShare::FUNC_FORM_ARG::SHOW_MAIL), true);
}

void wupa_FriendsTableForm::OnClickClose() { SafeClose(GetFormType(), true, false); }

bool wupa_FriendsTableForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnShowLatestContacts") OnShowLatestContacts();
    else if (message == "OnShowContacts") OnShowContacts();
    else if (message == "OnShowFriend") OnShowFriend();
    else if (message == "OnShowMail") OnShowMail();
    else if (message == "OnClickLatestContactsLocked") OnClickLatestContactsLocked();
    else if (message == "OnClickContactsLocked") OnClickContactsLocked();
    else if (message == "OnClickMailLocked") OnClickMailLocked();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    // Reached after a handler has run; an unmatched name has already returned false.
    return true;
}
