/*
 * Runs the mail box pane: it shows the list, opens the selected mail, and sends the requests to
 * take attachments or delete. The list usually belongs to MailHandler and is only pointed to by
 * m_mailList; a delete-all switches that pointer to the view's own copy until the next
 * UpdateMailList. Requests go out through MailHandler or GameSession, and the results come back as
 * events to OnMPEventHandler, which redraws. Some changes, such as the flags set by OnReceiveAll
 * and the rows removed by a delete, are made locally before any answer arrives.
 */
#include "features/social/mail/wupa_MailView.h"

#include <algorithm>
#include <any>
#include <exception>

#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "data/TextUnpacker.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/social/MailHandler.h"
#include "features/social/Social.h"
#include "features/social/mail/MailDef.h"
#include "features/social/mail/wupa_MailAttachSlot.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "net/MailMessages.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/UIMainLayer.h"
#include "ui/ports/HudPort.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"

namespace {

constexpr uint32_t kSysMailText = 1018, kBagNotEnoughText = 1010, kRecipientNullText = 1013, kDeleteSucText = 1014,
                   kDeleteAllSucText = 1015, kReceiveSucText = 1016, kTimeOutText = 828, kCantDeleteText = 11007;
constexpr uint64_t kReceiveFullText = 400000298, kGainText = 400001082;
constexpr const char* kSendMailForm = "SendEMailForm";

wupa_MailView* gInstance = nullptr;

void MailPrompt(uint32_t textId) { PromptBoxMgr::PopPromtBubblingBoxByText4UI(textId, true); }

GameSession* MailSession() { return GameSession::Instance(); }

void RequestList() {
    if (MailHandler* mail = MailHandler::Instance()) mail->SendRqstMailList();
}

// Gives null for an empty entry or one of another type, so callers test the result before using
// it.
std::shared_ptr<MailDef::MailListInfo> MailOf(const CodeShare::UIItemDataPtr& data) {
    return std::dynamic_pointer_cast<MailDef::MailListInfo>(data);
}

} // namespace

wupa_MailView::~wupa_MailView() {
    // Compared first, so destroying an older view does not drop a newer one that has registered
    // itself in Awake since.
    if (gInstance == this) gInstance = nullptr;
}

wupa_MailView* wupa_MailView::Instance() { return gInstance; }

void wupa_MailView::Awake() {
    TableForm::Awake();
    gInstance = this;
    if (CodeShare::UIItemGrid* grid = mMailGrid.Get()) {
        grid->AutoSelect(true);
        // The callbacks hold a bare this, so the grids must not call them once the view is
        // destroyed.
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectMail(slot); };
    }
    if (CodeShare::UIItemGrid* grid = mAttachGrid.Get())
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* previous) {
            OnSelectMailItem(slot, previous);
        };
}

// Puts the read pane back to its empty, hidden state, so a mail read before the view was closed
// does not show until one is selected again.
void wupa_MailView::OnOpen() {
    TableForm::OnOpen();
    mCurrentSelectMail.reset();
    m_getAllMailStart = false;
    plaf::SetText(mMailTitle, "");
    plaf::SetText(mMailBody, "");
    plaf::SetText(mMailSignature, "");
    if (CodeShare::UIItemGrid* grid = mAttachGrid.Get()) grid->GetGameObject()->SetActive(false);
    plaf::SetActive(mRightView, false);
}

void wupa_MailView::OnReset() {
    TableForm::OnReset();
    RequestList();
    if (Social* social = Hero::Instance().social()) social->RefreshFriendList(nullptr);
    // Shows at once what the mail box already holds; the request sent above brings a redraw later,
    // through the list events.
    UpdateMailList();
    LoadAttachPropsData();
    RecipientsGuid.clear();
}

void wupa_MailView::SetMailListGrid(CodeShare::UIItemDataList* list) {
    // Stands in for a null list. It is static because the grid is handed its address, which must
    // stay valid after this call returns.
    static CodeShare::UIItemDataList kNoMails;
    CodeShare::UIItemDataList* shown = list ? list : &kNoMails;
    if (CodeShare::UIItemGrid* grid = mMailGrid.Get()) {
        grid->DataProvider(shown);
        grid->Reposition();
        grid->ResetScrollViewPosition();
    }
    // One test drives three things: with no mails the delete button turns grey and is disabled,
    // and the empty-box hint appears.
    const bool any = !shown->empty();
    if (plaf::Sprite* sprite = mDeleteBtnSprite.Get()) sprite->color = any ? plaf::UiColor{1, 1, 1, 1} : plaf::UiColor{0.5f, 0.5f, 0.5f, 1};
    if (plaf::Button* button = mDeleteBtn.Get()) button->isEnabled = any;
    plaf::SetActive(show, !any);
}

void wupa_MailView::UpdateMailList() {
    MailHandler* mail = MailHandler::Instance();
    // Only the address is taken, so a later erase or clear through m_mailList changes the mail
    // box's own list. Without a mail box the pointer is null and an empty list is shown.
    m_mailList = mail ? &mail->maillist : nullptr;
    SetMailListGrid(m_mailList);
}

void wupa_MailView::OnSelectMail(CodeShare::UIItemSlot* slot) {
    CodeShare::UIItemGrid* attach = mAttachGrid.Get();
    // A null slot means that nothing is selected: the read pane is hidden, while
    // mCurrentSelectMail keeps its value.
    if (!slot) {
        plaf::SetActive(mRightView, false);
    } else {
        mCurrentSelectMail = slot->GetItemData<MailDef::MailListInfo>();
        if (!mCurrentSelectMail) return;
        slot->Dirty(false);
        slot->IsSelected(true);
        plaf::SetActive(mRightView, true);
        const MailDef::MailListInfo& mail = *mCurrentSelectMail;
        // An unread mail sends its id to the mail box and asks for the list again. A mail already
        // checked sends nothing, so selecting it again causes no further requests.
        if (!mail.ischecked()) {
            StopMailBlink();
            handleMailList = {mail.id()};
            if (MailHandler* handler = MailHandler::Instance()) handler->SendReceiveMail(handleMailList);
            RequestList();
        }
        switch (static_cast<MailDef::MAIL_TYPE>(mail.type())) {
        case MailDef::MAIL_TYPE::MAIL_TYPE_NORMAL:
            plaf::SetText(mMailTitle, mail.MailSubject());
            // A normal mail is signed with its sender's name; auction and rune mails below carry a
            // fixed system text instead.
            plaf::SetText(mMailSignature, mail.SenderName());
            plaf::SetText(mMailBody, mail.MailBody());
            break;
        case MailDef::MAIL_TYPE::MAIL_TYPE_AUCTIONHOUSE:
        case MailDef::MAIL_TYPE::MAIL_TYPE_RUNE:
            plaf::SetText(mMailTitle, mail.MailSubject());
            plaf::SetText(mMailSignature, DataManager::GetText4UI(kSysMailText));
            plaf::SetText(mMailBody, mail.MailBody());
            break;
        default:
            break;
        }
        // Decides together whether the attachment grid is refilled and shown and whether the
        // receive button works, so the three stay in step.
        const bool waiting = mail.HaveRewardNotReceive();
        if (waiting && attach) {
            // The grid's own list is refilled in place; HandleItemData empties it first, so
            // attachments of the mail shown before do not pile up.
            CodeShare::UIItemDataList& list = attach->InitDataProvider();
            HandleItemData(mail, list);
            attach->DataProvider(&list);
        }
        if (attach) attach->GetGameObject()->SetActive(waiting);
        if (plaf::Button* button = mReceiveBtn.Get()) button->isEnabled = waiting;
    }
    // Started only for a grid that is showing, since a hidden one has nothing to lay out.
    if (attach && attach->GetGameObject()->ActiveSelf()) StartTask("RePosition", RePosition());
}

plaf::Task wupa_MailView::RePosition() {
    // The grid may have been activated and filled in this same frame, so the layout is put off to
    // the frame's end. The reference is fetched after the wait and tested again.
    co_await plaf::EndOfFrame{};
    if (CodeShare::UIItemGrid* grid = mAttachGrid.Get()) {
        grid->Reposition();
        grid->ResetScrollViewPosition();
    }
}

void wupa_MailView::HandleItemData(const MailDef::MailListInfo& mail, CodeShare::UIItemDataList& list) const {
    list.clear();
    for (const std::string& text : mail.mailProp.mailItems) {
        auto prop = std::make_shared<inst_item_prop>();
        TextUnpacker unpacker(text);
        prop->Load(unpacker);
        auto record = std::make_shared<MailAttachment>();
        record->attachCount = static_cast<int32_t>(prop->itemCount);
        record->attachId = prop->itemTypeID;
        record->_attachType = 1;
        // Shared with the record because the cell builds its temporary Item from it, both for
        // drawing and for the tips.
        record->_Item_Prop = prop;
        list.push_back(std::move(record));
    }
    for (const std::string& text : mail.mailProp.mailCheques) {
        TextUnpacker unpacker(text);
        auto record = std::make_shared<MailAttachment>();
        record->isMoney = true;
        // The string holds the currency type before the amount. Two separate statements keep the
        // reads in that order, which arguments of a single call would not guarantee.
        record->money_type = unpacker.UnpackInt32();
        record->money = unpacker.UnpackInt32();
        list.push_back(std::move(record));
    }
}

// Reads the parallel attachment arrays by a common index, so attach_num, attach_type and
// attach_slot must be at least as long as attach. The list may be null when only the prompts are
// wanted; isGet controls the prompts on its own.
void wupa_MailView::ParseMailItems(const MailDef::MailContent& content, CodeShare::UIItemDataList* list, bool isGet) {
    auto gain = [](int64_t count, uint32_t itemTypeId) {
        std::shared_ptr<Item> item = Item::FakeFromItemTypeID(itemTypeId, 1);
        // If no item can be made for the type, the prompt still appears with an empty name.
        const std::string name = item ? item->GetName() : std::string();
        PromptBoxMgr::PopPromtpBubblingBox(StringBuilderManager::FormatArgs(DataManager::GetTextById(kGainText), {count, name}), false);
    };
    for (size_t i = 0; i < content.attach.size(); ++i) {
        // An id of 0 marks an unused place in the arrays.
        if (content.attach[i] == 0) continue;
        if (list) {
            auto record = std::make_shared<MailAttachment>();
            record->attachCount = content.attach_num[i];
            // Copied whole, with the kind in the low 16 bits and the valuable mark above them, for
            // attachType() and isValuable() to separate.
            record->_attachType = content.attach_type[i];
            record->attachSlot = content.attach_slot[i];
            record->attachId = content.attach[i];
            list->push_back(std::move(record));
        }
        if (isGet) gain(content.attach_num[i], static_cast<uint32_t>(content.attach_slot[i]));
    }
    for (const auto& [amount, currency] : {std::pair{content.money, content.money_id}, std::pair{content.money1, content.money_id1},
                                           std::pair{content.money2, content.money_id2}}) {
        // Unused currencies give no record: amounts of 100, 0 and 5 produce two entries.
        if (amount == 0) continue;
        if (list) {
            auto record = std::make_shared<MailAttachment>();
            record->isMoney = true;
            record->money_type = currency;
            record->money = amount;
            list->push_back(std::move(record));
        }
        if (isGet) gain(amount, static_cast<uint32_t>(currency));
    }
}

void wupa_MailView::OnSelectMailItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* previous) {
    if (auto* cell = dynamic_cast<wupa_MailAttachSlot*>(slot)) cell->SetAutoRotate(true);
    // When the same cell is selected again, previous equals slot; without this test the rotation
    // just started would be stopped at once. The casts give null for a missing cell or one of
    // another type.
    if (previous != slot)
        if (auto* cell = dynamic_cast<wupa_MailAttachSlot*>(previous)) cell->SetAutoRotate(false);
}

// Only sends the request. Nothing is marked as taken here; the success prompt comes with the
// MAIL_REQ_UPDATEHASBEENOPENED event that names this mail.
void wupa_MailView::OnReceive() {
    if (!mCurrentSelectMail) return;
    handleMailList = {mCurrentSelectMail->id()};
    if (GameSession* session = MailSession()) session->SendGetAttchment(handleMailList);
}

void wupa_MailView::OnReceiveAll() {
    StopMailBlink();
    // Mails with a waiting reward are gathered here, the remaining ones in handleMailList, because
    // the two groups need different requests.
    std::vector<uint32_t> itemMails;
    handleMailList.clear();
    size_t items = 0;
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    // A missing storage counts as no free place.
    const size_t free = storage ? storage->GetFreeBagNum() : 0;
    if (m_mailList) {
        for (const CodeShare::UIItemDataPtr& entry : *m_mailList) {
            const std::shared_ptr<MailDef::MailListInfo> mail = MailOf(entry);
            if (!mail) continue;
            if (mail->hasMoney() && mail->isGetAttachment()) continue;
            if (!mail->hasMoney() && mail->ischecked()) continue;
            if (mail->HaveRewardNotReceive()) {
                // The running total includes this mail. With 5 free places and 4 already counted,
                // a mail adding 1 fits, since 5 < 5 is false; with 5 counted it does not, since 5
                // < 6. The loop then ends, but the mails gathered so far are still sent.
                if (free < items + mail->hasAttachment()) {
                    // The mail that does not fit is not asked for.
                    MailPrompt(kBagNotEnoughText);
                    break;
                }
                items += mail->hasAttachment();
                itemMails.push_back(mail->id());
            } else {
                handleMailList.push_back(mail->id());
            }
            // Marked without waiting for an answer, so the redraw at the end shows the new state
            // and a second call passes over these mails.
            mail->ischecked(true);
            mail->isGetAttachment(true);
        }
    }
    GameSession* session = MailSession();
    if (!itemMails.empty() && session) {
        // Reward mails go into both requests, one for the attachments and one for the review; the
        // others need only the review.
        session->SendGetAttchment(itemMails);
        session->SendReviewMail(itemMails);
    }
    if (!handleMailList.empty() && session) session->SendReviewMail(handleMailList);
    if (!itemMails.empty() || !handleMailList.empty()) SetMailListGrid(m_mailList);
}

void wupa_MailView::OnDelete() {
    if (!mCurrentSelectMail) return;
    handleMailList.clear();
    // A mail whose reward is still waiting is refused, and the id list stays empty.
    if (mCurrentSelectMail->HaveRewardNotReceive()) {
        MailPrompt(kCantDeleteText);
        return;
    }
    handleMailList = {mCurrentSelectMail->id()};
    if (m_mailList) {
        // Copied out so that the lambda holds a plain number and does not depend on the selected
        // record.
        const uint32_t id = mCurrentSelectMail->id();
        m_mailList->erase(std::remove_if(m_mailList->begin(), m_mailList->end(),
                                         [id](const CodeShare::UIItemDataPtr& entry) {
                                             // Matches by id and not by pointer, so another record
                                             // object of the same mail is removed too. Entries
                                             // that are not mails stay.
                                             const auto mail = MailOf(entry);
                                             return mail && mail->id() == id;
                                         }),
                          m_mailList->end());
    }
    SetMailListGrid(m_mailList);
    mCurrentSelectMail.reset();
    if (GameSession* session = MailSession()) session->SendDeleteMail(handleMailList);
    MailPrompt(kDeleteSucText);
    OnClickSwitchToBrowesrMail();
}

// CheckIfAttachHasItem is empty in this view, so the effect is a fresh request for the list.
void wupa_MailView::OnClickSwitchToBrowesrMail() {
    CheckIfAttachHasItem();
    RequestList();
}

void wupa_MailView::OnDeleteAll() {
    mCurrentSelectMail.reset();
    handleMailList.clear();
    // The remaining entries are collected apart, because after an earlier delete-all m_mailList
    // already points to m_ownMailList, and that list must not change while it is being walked.
    CodeShare::UIItemDataList kept;
    if (m_mailList) {
        for (const CodeShare::UIItemDataPtr& entry : *m_mailList) {
            const auto mail = MailOf(entry);
            // Only mails that are read and have no reward waiting are deleted; unread ones,
            // unclaimed ones and entries of another type are kept.
            if (mail && mail->ischecked() && !mail->HaveRewardNotReceive()) handleMailList.push_back(mail->id());
            else kept.push_back(entry);
        }
    }
    m_ownMailList = std::move(kept);
    // From here the view shows its own copy, and the mail box's list stays as it was. The next
    // UpdateMailList points back to that list.
    m_mailList = &m_ownMailList;
    if (GameSession* session = MailSession()) session->SendDeleteMail(handleMailList);
    // With nothing to delete, the grid keeps its scroll position and no success prompt appears.
    if (!handleMailList.empty()) {
        SetMailListGrid(m_mailList);
        MailPrompt(kDeleteAllSucText);
    }
}

void wupa_MailView::StopMailBlink() { RunHook(HudPort::Get().HideMailNotice); }

void wupa_MailView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // Events are dropped while the view is hidden; OnReset later asks for the list and redraws it,
    // which makes up for them.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    switch (args.Type) {
    case MPETypes::MAIL_REQ_UPDATEHASBEENOPENED:
        UpdateMailList();
        for (const std::any& param : args.m_Params) {
            // The pointer form of any_cast gives null for a parameter of another type instead of
            // throwing, and such parameters are skipped.
            const auto* id = std::any_cast<uint32_t>(&param);
            if (!mCurrentSelectMail || !id) continue;
            if (*id == mCurrentSelectMail->id()) {
                if (CodeShare::UIItemGrid* grid = mAttachGrid.Get()) grid->DataProvider(&grid->InitDataProvider());
                MailPrompt(kReceiveSucText);
            }
        }
        break;
    case MPETypes::MAIL_REQ_UPDATELIST:
    case MPETypes::MAIL_RECEIVE:
        UpdateMailList();
        break;
    case MPETypes::MAIL_RECEIVE_FULL:
        if (m_getAllMailStart) {
            m_getAllMailStart = false;
            PromptBoxMgr::PopPromtpBubblingBoxById(static_cast<uint32_t>(kReceiveFullText), true);
        }
        break;
    case MPETypes::MAIL_SEND_SUC:
        LoadAttachPropsData();
        break;
    case MPETypes::MAIL_SERACH_PLAYER: {
        const ObjGUID* guid = args.m_Params.empty() ? nullptr : std::any_cast<ObjGUID>(&args.m_Params[0]);
        if (!guid) break;
        // A null id means that no recipient was found, and the recipients stay as they were. A
        // found one replaces the whole list, so it holds one id.
        if (guid->IsNull()) MailPrompt(kRecipientNullText);
        else RecipientsGuid = {*guid};
        break;
    }
    default:
        break;
    }
}

void wupa_MailView::SerchPlayerByName(const std::string& playername) {
    GameSession* session = MailSession();
    if (!session) return;
    // The reply handler captures nothing from the view, so it can run after the view is gone. The
    // result travels as an event, which a visible view picks up in OnMPEventHandler.
    session->SendGetGuidByName(playername, [](NetBuffer& reply, int32_t err, bool) {
        if (err == 1) {
            MailPrompt(kTimeOutText);
            return;
        }
        // Errors other than the time-out end here without a prompt.
        if (err != 0) return;
        SocialGuidByNameReply found;
        try {
            netmsg::Decode(found, reply);
        } catch (const std::exception& e) {
            // A reply that cannot be decoded is logged and raises no event, so the recipients are
            // not touched.
            plaf::Log::Error(e.what());
            return;
        }
        heroevents::Raise(MPETypes::MAIL_SERACH_PLAYER, 0, {found.guid});
    });
}

plaf::Task wupa_MailView::DelaySendReqMailList() {
    co_await plaf::WaitRealSeconds{2.0f};
    // Uses no member of the view after the two-second wait, and RequestList looks up the mail box
    // anew.
    RequestList();
}

void wupa_MailView::ResetWritePanel(bool isReply, const std::string&) {
    // A reply keeps the selected mail as the one being answered; a new mail drops it.
    if (!isReply) mCurrentSelectMail.reset();
    SetPostage();
}

void wupa_MailView::SetPostage() const { (void)DataManager::GetGlobalValue(global_value_Id::Postage); }

void wupa_MailView::OnClickSendEmail() {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->PushForm(kSendMailForm, std::make_shared<CodeShare::FormParamter>());
}

void wupa_MailView::OnClose() {
    TableForm::OnClose();
    ItemCountList.clear();
    RecipientsGuid.clear();
    handleMailList.clear();
    // Empties whichever list is on show, which is the mail box's own one unless a delete-all came
    // last. The next OnReset asks for the mails again.
    if (m_mailList) m_mailList->clear();
    CheckIfAttachHasItem();
}

void wupa_MailView::OnClickClose() {
    SafeClose();
    OnClose();
}

void wupa_MailView::OnClickCloseNumTips() {
    SelectItem.reset();
    m_iSelectNum = 0;
}

void wupa_MailView::OnClickDeleteSearchValue() {
    Dirty(true);
    LoadFriendsInfo();
}

void wupa_MailView::AddMailAttach(CodeShare::UIItemSlot* slot) {
    OnClickOpenSelectProps();
    if (slot) SelectIdx = slot->nIndex;
}

void wupa_MailView::OnClickSubAttach(CodeShare::UIItemSlot* slot) {
    auto* cell = dynamic_cast<wupa_MailAttachSlot*>(slot);
    // The prototype is null for an empty cell and for a record without a table row, so neither is
    // handed back.
    if (cell && cell->ip) ReturnProps(cell->ip->itemTypeID, slot->nIndex);
}

std::shared_ptr<wupa_MailView::MailAttachment> wupa_MailView::AddAttchToIdx(int32_t, const Item& item) const {
    auto record = std::make_shared<MailAttachment>();
    // The count comes from m_iSelectNum, so it must be set before the call. No property record is
    // attached, so a cell showing this record draws from the prototype alone and opens no tips.
    record->attachCount = m_iSelectNum;
    record->attachId = item.GetItemTypeID();
    record->attachSlot = static_cast<int32_t>(item.GetItemSlot());
    record->_attachType = 1;
    return record;
}

bool wupa_MailView::CheckRedDot() {
    const MailHandler* mail = MailHandler::Instance();
    // A missing mail box counts as no new mails.
    return mail && mail->mailNewCount > 0;
}

bool wupa_MailView::IsMailEqual(const CodeShare::UIItemDataPtr& left, const CodeShare::UIItemDataPtr& right) {
    const auto a = MailOf(left), b = MailOf(right);
    // An entry that is null or not a mail equals nothing, not even itself.
    return a && b && a->id() == b->id();
}

// Message names must match exactly. False tells the caller that the message was not handled here;
// it is not passed on to a base class.
bool wupa_MailView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnReceive") OnReceive();
    else if (message == "OnReceiveAll") OnReceiveAll();
    else if (message == "OnDelete") OnDelete();
    else if (message == "OnDeleteAll") OnDeleteAll();
    else if (message == "OnClickSwitchToWriteMail") OnClickSwitchToWriteMail();
    else if (message == "OnClickReply") OnClickReply();
    else if (message == "OnClickSendEmail") OnClickSendEmail();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}
