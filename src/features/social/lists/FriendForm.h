// The older friends window "FriendForm" with its black-list panel (`BlackView`, `BlackSlot`) and
// the plain social-item cell `FriendSlot`. Nothing in the client opens the window; it works
// when its template is opened. Its requests go through the hero's social lists.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class SocialCharacterInfo;
class SocialItemData;
class yurk_FriendTableData;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class InputField;
class Label;
}

class FriendForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> mGrid;  // the suggestions OnAllApplyFor adds
    plaf::Ref<plaf::InputField> inputName;
    static inline FriendForm* m_Instance = nullptr;  // the last created window
    bool istrue = true;                              // the first OpenBlack opens nothing
    plaf::Ref<CodeShare::UIItemGrid> friendGrid;
    plaf::Ref<plaf::GameObject> bgSelect;
    std::function<void(std::shared_ptr<yurk_FriendTableData>)> cb;  // stored from argument 0, not called
    std::shared_ptr<yurk_FriendTableData> currFriends;              // the selected player
    std::vector<std::shared_ptr<SocialCharacterInfo>> fri;
    plaf::Ref<plaf::GameObject> caozuo, AddFriendView, friendListView, blackView, currObj, needFriend, emailView;

    static constexpr int kOpenDepth = 1600, kClosedDepth = 1, kSuggestionsDepth = 8000;

    static FriendForm* GetInstance() { return m_Instance; }
    ~FriendForm() override;
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // One record per friend, in the list's order, bound to the friend grid.
    void LoadFriendData();
    void OnClickSearch();
    void AddFriendtwo();
    void ADDFriend();
    void RemoveFriend();
    void AddIgnore();
    void RemoveIgnore();
    void Pinvite();
    void AddNearFriend();
    void OpenNearForm();
    void OnAllApplyFor();
    void ADDMoreFriend();
    void OpenBlack();
    void CloseBlack();
    void OpenEmail();
    void CloseEmail();
    void OnClickOpenAdd();
    void OnClickCloseAdd();
    void OnClickCaoZuoOpen();
    void OnClickCaoZuoClose();
    void OnClickOpenEmail() {}
    void OnClickClose();
    void Res() { Dirty(true); }

protected:
    void Awake() override;

private:
    void RedrawFriendList();
    CodeShare::UIItemDataList mFriendRecords;
};

// The black-list panel of the legacy window.
class BlackView : public CodeShare::TableForm {
public:
    CodeShare::UIItemDataList friendsData;
    plaf::Ref<CodeShare::UIItemGrid> blackFriends;

    // One record per ignored player, bound to the grid.
    void GetData();
    void OnMPEventHandler(const MPEventArgs& args) override;
};

class BlackSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> friendName, friendOccupation, friendLevel, friendCombatForce, friendOnlineState;
    plaf::Ref<plaf::GameObject> parentObject;
    std::string selectSpriteName = "txtSelectBg";
    std::string normalSpriteName = "txtBg";
    std::shared_ptr<yurk_FriendTableData> friends;

    // Name, level, the career as a number, an empty combat force, the online state.
    void OnReset() override;
    void OnClickC();
    void OnClickO();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    void SpriteNames(const std::string& name);
};

class FriendSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> friendName;
    std::shared_ptr<SocialItemData> pitem;

    void OnReset() override;
};
