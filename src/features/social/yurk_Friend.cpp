#include "features/social/yurk_Friend.h"

#include "ui/Form.h"
#include "ui/UIMainLayer.h"

namespace {
constexpr const char* kFriendsForm = "QIR_FriendsTableForm";
constexpr const char* kAddFriendsForm = "AddFriendsForm";
constexpr const char* kApplicationForm = "ApplicationFriendsForm";

yurk_Friend* gFriendView = nullptr;

void Push(const char* form) {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm(form, nullptr);
}
} // namespace

yurk_Friend::~yurk_Friend() {
    if (gFriendView == this) gFriendView = nullptr;
}

void yurk_Friend::Awake() {
    TableForm::Awake();
    gFriendView = this;
}

yurk_Friend* yurk_Friend::Instance() {
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (!main) return nullptr;
    if (!main->GetFormFromStack(kFriendsForm) && !main->PushForm(kFriendsForm, nullptr)) return nullptr;
    return gFriendView;
}

void yurk_Friend::RecountRedDots() {
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (!main) return;
    const bool wasOpen = main->GetFormFromStack(kFriendsForm) != nullptr;
    yurk_Friend* view = Instance();
    if (view) view->UpdateAddRedDot();
    if (wasOpen) return;
    CodeShare::Form* opened = main->GetFormFromStack(kFriendsForm);
    if (opened && main->TopForm() == opened) main->PopForm();  // the window below shows again
    else if (opened) opened->Close();
}

void yurk_Friend::OnClickAddFriend() { Push(kAddFriendsForm); }

void yurk_Friend::OnClickApplication() { Push(kApplicationForm); }

bool yurk_Friend::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickAddFriend") OnClickAddFriend();
    else if (message == "OnClickApplication") OnClickApplication();
    else return false;
    return true;
}
