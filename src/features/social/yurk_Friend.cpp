#include "features/social/yurk_Friend.h"

#include "ui/UIMainLayer.h"

namespace {
constexpr const char* kFriendsForm = "QIR_FriendsTableForm";
constexpr const char* kAddFriendsForm = "AddFriendsForm";
} // namespace

yurk_Friend* yurk_Friend::Instance() {
    static yurk_Friend window;
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (!main) return nullptr;
    if (!main->GetFormFromStack(kFriendsForm) && !main->PushForm(kFriendsForm, nullptr)) return nullptr;
    return &window;
}

void yurk_Friend::OnClickAddFriend() {
    ++addFriendClicks;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm(kAddFriendsForm, nullptr);
}
