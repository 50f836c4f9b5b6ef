// The older views of the friends family: the ignore view and its cell, the search view, and the
// add-friend cell with agree and reject. Nothing in the client opens them; they work when their
// templates ("wupa_IgnoreView", "wupa_SearchFriend") are opened.
#pragma once

#include <memory>
#include <string_view>

#include "features/social/records/SocialCharacterInfo.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class InputField;
class Label;
class Sprite;
class Toggle;
}

class wupa_IgnoreView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::InputField> mInput;
    plaf::Ref<CodeShare::UIItemGrid> mGrid;

    // Binds an empty list; the list being empty, bubbles text 59000.
    void OnSearch();
    void OnDeleteIgnore(CodeShare::UIItemSlot* slot);
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    CodeShare::UIItemDataList mFound;
};

class wupa_IgnoreSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> mName, mLevel;
    plaf::Ref<plaf::Sprite> mClass;

    void OnReset() override;
};

class wupa_SearchFriend : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Toggle> toggle;
    plaf::Ref<plaf::Label> mMyID;
    plaf::Ref<plaf::InputField> mInput;
    plaf::Ref<CodeShare::UIItemGrid> mGrid, mLeftGrid;
    bool m_isTutorial = false;
    CodeShare::UIItemDataList allPlayer;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnReset() override;
    void OnClose() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    // Forms the searched player's id from the number typed; nothing is sent.
    void OnSearch();
    void OnAddFriend(CodeShare::UIItemSlot*) {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
    ObjGUID searchedGuid;  // the id the last search formed

protected:
    void Awake() override;

private:
    CodeShare::UIItemDataList mTeamMembers;
};

class wupa_AddFriendData : public CodeShare::UIItemData {
public:
    wupa_AddFriendData(SocialCharacterInfo info, bool consent) : socialInfo(std::move(info)), mIsConsent(consent) {}
    SocialCharacterInfo socialInfo;
    bool mIsConsent = false;  // a received request
};

class wupa_AddFriendSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> mName, mLevel, m_treasure, m_objAddedLbl;
    plaf::Ref<plaf::Sprite> mHeadIcon, m_spAddBtn, m_sectIcon;
    plaf::Ref<plaf::GameObject> m_objAddBtn, m_objReject, m_HasApply;
    std::shared_ptr<wupa_AddFriendData> mData;

    void OnReset() override;
    void OnClickAdd() { AddFriend(); }
    // A received request is agreed; else the application goes out and shows as sent.
    void AddFriend();
    void OnClickReject();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
