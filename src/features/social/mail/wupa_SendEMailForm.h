// The mail compose window: a recipient picked from the hero's friends or typed as a name, a
// subject and a body, sent as a write request of the mail box. Opened as "SendEMailForm",
// with a contact's id as argument 0 or without arguments.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/ObjGUID.h"
#include "features/social/mail/MailInfo.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class FriendInfo;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class InputField;
class Label;
}

// A friend as the picker lists it: only its name and id.
class SendEMailFriend : public CodeShare::UIItemData {
public:
    ObjGUID m_guid;
    std::string m_CharacterName;
};

// One friend of the picker.
class wupa_SendEMailSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> friendsName;
    std::shared_ptr<SendEMailFriend> friendData;

    void OnReset() override;
};

class wupa_SendEMailForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::InputField> inputTitle, inputContent, chooseRecipient;
    plaf::Ref<plaf::GameObject> itemFriends, FriendsBg, noFriend;
    plaf::Ref<CodeShare::UIItemGrid> itemFriendsGrid;

    ObjGUID playerGuid;
    std::vector<ObjGUID> playerGuids;
    std::vector<std::shared_ptr<FriendInfo>> friendsList;
    bool hasFriendsList = false;  // false before the first redraw
    plaf::Ref<CodeShare::UIItemSlot> selectItem;
    MailInfo mailInfo;

    void OnReset() override;
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SEND_EMAIL; }
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The inputs' byte limits from global value 155 (key: subject, value: body).
    void LimitInput();
    void ResetFriends();
    void OnSelectOpen();
    void OnSelectFriendsGrid(CodeShare::UIItemSlot* cell);
    void OnClickChooseRecipient();
    void OnCloseItemFriends();
    void SetMailInfoData();
    void SendInfo();
    void OnCloseSendMail();

protected:
    void Awake() override;

private:
    std::string FriendName(ObjGUID guid) const;
    CodeShare::UIItemDataList m_friendCells;
};
