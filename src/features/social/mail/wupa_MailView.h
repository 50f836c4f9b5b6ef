// The hero's mail box view: the list of mails, the read pane of the selected mail (subject,
// signature, body) with its attachments, taking the attachments of one mail or of all, deleting
// one mail or all read ones, and the way to the compose form. A child view of the friends
// window and of the chat window; the mails and every request belong to the mail box
// (MailHandler), whose events redraw the view.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ObjGUID.h"
#include "data/rows/SocialMailRows.h"
#include "features/items/records/inst_item_prop.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class Item;
namespace MailDef {
class MailListInfo;
struct MailContent;
}
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class wupa_MailView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // One attachment cell's record: an item of the mail record (kind 1), an item of a mail
    // content record (kind 0), or a currency amount.
    class MailAttachment : public CodeShare::UIItemData {
    public:
        bool isMoney = false;
        int32_t money_type = 0;
        int32_t money = 0;
        uint64_t attachId = 0;
        int32_t attachSlot = 0;
        int32_t attachCount = 0;
        int32_t _attachType = 0;  // bits 0-15 the kind, bits 16-31 not 0: valuable
        std::shared_ptr<inst_item_prop> _Item_Prop;

        int32_t attachType() const { return _attachType & 0xFFFF; }
        bool isValuable() const { return (static_cast<uint32_t>(_attachType) >> 16) != 0; }
    };

    ~wupa_MailView() override;

    plaf::Ref<CodeShare::UIItemGrid> mMailGrid;    // wupa_MailListSlot cells
    plaf::Ref<CodeShare::UIItemGrid> mAttachGrid;  // wupa_MailAttachSlot cells
    plaf::Ref<plaf::Label> mMailTitle, mMailBody, mMailSignature;
    plaf::Ref<plaf::GameObject> mRightView;
    plaf::Ref<plaf::Button> mReceiveBtn, mDeleteBtn;
    plaf::Ref<plaf::Sprite> mDeleteBtnSprite;
    plaf::Ref<plaf::GameObject> show;  // the empty-box hint

    std::shared_ptr<MailDef::MailListInfo> mCurrentSelectMail;
    // The mails on show: the mail box's own list after a redraw or a list event, the view's
    // own after a delete-all.
    CodeShare::UIItemDataList* m_mailList = nullptr;
    CodeShare::UIItemDataList m_ownMailList;
    std::vector<uint32_t> handleMailList;
    std::vector<ObjGUID> RecipientsGuid;
    bool m_getAllMailStart = false;
    int32_t SelectIdx = -1;
    int32_t m_iSelectNum = 0;
    std::shared_ptr<Item> SelectItem;
    std::map<uint32_t, std::shared_ptr<Item>> ItemCountList;

    // The view made last, while it exists.
    static wupa_MailView* Instance();

    void OnReset() override;
    void OnOpen() override;
    void OnClose() override;
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_MAIL; }
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void SetMailListGrid(CodeShare::UIItemDataList* list);
    void UpdateMailList();
    void OnSelectMail(CodeShare::UIItemSlot* slot);
    void OnSelectMailItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* previous);
    // The attachment records of a mail: its item strings first, then its currencies.
    void HandleItemData(const MailDef::MailListInfo& mail, CodeShare::UIItemDataList& list) const;
    void OnReceive();
    void OnReceiveAll();
    void OnDelete();
    void OnDeleteAll();
    void StopMailBlink();
    // 359 with the name; a time-out prompts 828, a reply raises MAIL_SERACH_PLAYER with the id.
    void SerchPlayerByName(const std::string& playername);
    plaf::Task DelaySendReqMailList();

    void ResetWritePanel(bool isReply, const std::string& recipientName);
    void SwitchToWriteMail(const std::string& name) { ResetWritePanel(false, name); }
    void OnClickSwitchToWriteMail() { ResetWritePanel(false, ""); }
    void OnClickReply() { ResetWritePanel(true, ""); }
    void OnClickSendEmail();
    void OnClickSwitchToBrowesrMail();
    void OnClickClose();
    void OnClickCloseNumTips();
    void OnClickDeleteSearchValue();
    void AddMailAttach(CodeShare::UIItemSlot* slot);
    void OnClickSubAttach(CodeShare::UIItemSlot* slot);
    void OnClickOpenSelectFriends() { LoadFriendsInfo(); }
    // An item attachment record of the picked count for the item; kept nowhere.
    std::shared_ptr<MailAttachment> AddAttchToIdx(int32_t index, const Item& item) const;

    // The write panel of this view has no behaviour of its own: these stay empty.
    void LoadAttachPropsData() {}
    void CheckIfAttachHasItem() {}
    void UpdateRedDot() {}
    void OnClickSwitchToReadMail() {}
    void OnClickOpenSelectProps() {}
    void OnClickCloseSelectProps() {}
    void LoadFriendsInfo() {}
    void OnClickCloseSelectFriends() {}
    void SelectProps() {}
    void ResetPropsTipsPos() {}
    void AddItemToAttchGrid() {}
    void CheckItemNum() {}
    void SubItemInPropsPanel() {}
    void OnClickAddItemNum() {}
    void OnClickMinusItemNum() {}
    void ReturnProps(uint32_t /*itemTypeId*/, int32_t /*index*/) {}
    void OnInputText() {}
    void SelectFriends() {}
    void OnClickSearch() {}
    int32_t IsItemInBag(uint32_t /*itemid*/, uint32_t /*itemnum*/) const { return -1; }
    void SetPostage() const;

    // While the mail box counts new mails.
    static bool CheckRedDot();
    static bool IsMailEqual(const CodeShare::UIItemDataPtr& left, const CodeShare::UIItemDataPtr& right);
    // The attachment records of a mail content record (every non-zero attachment, then the
    // three currencies); with `isGet` a prompt per entry. Nothing calls it.
    static void ParseMailItems(const MailDef::MailContent& content, CodeShare::UIItemDataList* list, bool isGet);

protected:
    void Awake() override;

private:
    plaf::Task RePosition();
};
