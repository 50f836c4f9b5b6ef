/*
 * Keeps the chosen recipient in playerGuids and the text the player sees in chooseRecipient, and
 * reconciles the two only when a mail is put together. OnReset copies the hero's friends into
 * friendsList, ResetFriends turns them into picker cells, and a click on a cell fills both
 * recipient fields. SendInfo then has SetMailInfoData gather the inputs into mailInfo, checks
 * that, passes it to the session and empties the form. The sent prompt does not come from SendInfo
 * but from the later SUCCESS_SEND_EMAIL event.
 */
#include "features/social/mail/wupa_SendEMailForm.h"

#include <any>

#include "app/MPEventArgs.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "features/social/FriendInfo.h"
#include "features/social/Social.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kSentText = 15908, kNoContentText = 15909, kNoRecipientText = 15910;

// An unset reference reads as empty text, so SendInfo treats a missing input like one left blank.
std::string ValueOf(const plaf::Ref<plaf::InputField>& input) {
    const plaf::InputField* field = input.Get();
    return field ? field->Value() : std::string();
}

void SetValue(const plaf::Ref<plaf::InputField>& input, std::string value) {
    if (plaf::InputField* field = input.Get()) field->SetValue(std::move(value));
}

} // namespace

void wupa_SendEMailSlot::OnReset() {
    UIItemSlot::OnReset();
    // A slot without a friend record gets an empty name, which keeps the previous occupant's name
    // from staying on a reused cell.
    friendData = GetItemData<SendEMailFriend>();
    plaf::SetText(friendsName, friendData ? friendData->m_CharacterName : std::string());
}

void wupa_SendEMailForm::Awake() {
    Form::Awake();
    if (CodeShare::UIItemGrid* grid = itemFriendsGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectFriendsGrid(cell); };
}

void wupa_SendEMailForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    // The pointer form of any_cast gives null instead of throwing when argument 0 is empty or of
    // another type; the null id that follows makes OnSelectOpen preselect nobody.
    const ObjGUID* guid = p ? std::any_cast<ObjGUID>(&p->mArg0) : nullptr;
    playerGuid = guid ? *guid : ObjGUID();
}

void wupa_SendEMailForm::OnOpen() {
    Form::OnOpen();
    LimitInput();
    plaf::SetActive(itemFriends, false);
    plaf::SetActive(noFriend, false);
    OnSelectOpen();
}

void wupa_SendEMailForm::LimitInput() {
    const GlobalValue* limits = DataManager::GetGlobalValue(global_value_Id::EmailConfig);
    // Without the configuration row both inputs keep the limits they already have.
    if (!limits) return;
    if (plaf::InputField* field = inputTitle.Get()) field->byteLimit = static_cast<int>(limits->key);
    if (plaf::InputField* field = inputContent.Get()) field->byteLimit = static_cast<int>(limits->value);
}

void wupa_SendEMailForm::OnReset() {
    Form::OnReset();
    Social* social = Hero::Instance().social();
    friendsList = social ? Social::GetSocialListSorted(social->m_friendList) : std::vector<std::shared_ptr<FriendInfo>>();
    hasFriendsList = true;
    ResetFriends();
}

void wupa_SendEMailForm::ResetFriends() {
    // The cells are built aside and moved in whole. The grid is handed the address of
    // m_friendCells, so the list has to be a member that lives on after this call, and the grid is
    // given it again after each rebuild.
    CodeShare::UIItemDataList cells;
    for (const auto& info : friendsList) {
        auto cell = std::make_shared<SendEMailFriend>();
        cell->m_guid = info->m_guid;
        cell->m_CharacterName = info->m_CharacterName;
        cells.push_back(std::move(cell));
    }
    m_friendCells = std::move(cells);
    plaf::SetActive(noFriend, m_friendCells.empty());
    if (CodeShare::UIItemGrid* grid = itemFriendsGrid.Get()) {
        grid->DataProvider(&m_friendCells);
        grid->Reposition();
    }
}

std::string wupa_SendEMailForm::FriendName(ObjGUID guid) const {
    for (const auto& info : friendsList)
        if (info->m_guid == guid) return info->m_CharacterName;
    // An id that is not among the friends gives an empty name, which SetMailInfoData compares with
    // the typed text.
    return {};
}

void wupa_SendEMailForm::OnSelectOpen() {
    // A recipient chosen earlier wins over the one the window was opened with. An opening id
    // outside friendsList changes nothing.
    if (!playerGuids.empty() || playerGuid.IsNull()) return;
    for (const auto& info : friendsList) {
        if (info->m_guid != playerGuid) continue;
        playerGuids = {playerGuid};
        SetValue(chooseRecipient, info->m_CharacterName);
        return;
    }
}

void wupa_SendEMailForm::OnSelectFriendsGrid(CodeShare::UIItemSlot* cell) {
    if (!cell) return;
    selectItem = cell;
    const auto record = cell->GetItemData<SendEMailFriend>();
    if (!record) return;
    playerGuids = {record->m_guid};
    SetValue(chooseRecipient, record->m_CharacterName);
    // The panel's state is flipped, so a click in the open picker closes it.
    if (plaf::GameObject* picker = itemFriends.Get()) picker->SetActive(!picker->ActiveSelf());
}

void wupa_SendEMailForm::OnClickChooseRecipient() {
    ResetFriends();
    if (CodeShare::UIItemGrid* grid = itemFriendsGrid.Get(); grid && selectItem.Get()) grid->SelectItem(selectItem.Get());
    // Shown last on purpose: should reselecting the remembered cell run OnSelectFriendsGrid, which
    // flips the panel, the picker still ends up visible.
    plaf::SetActive(itemFriends, true);
}

void wupa_SendEMailForm::OnCloseItemFriends() { plaf::SetActive(itemFriends, false); }

void wupa_SendEMailForm::SetMailInfoData() {
    const std::string recipient = ValueOf(chooseRecipient);
    // The player may edit the text after picking a friend. With "Anna" picked and the text changed
    // to "Ann", the names differ, the id is dropped and the mail goes to the typed name "Ann";
    // with the text untouched the id stays and the name is sent empty.
    if (!playerGuids.empty() && FriendName(playerGuids.front()) != recipient) playerGuids.clear();
    mailInfo.mailSubject = ValueOf(inputTitle);
    mailInfo.mailBody = ValueOf(inputContent);
    mailInfo.itemInfos.clear();
    mailInfo.playerGuids = playerGuids;
    // A chosen friend goes by id alone: a name typed for an earlier mail must not reach a
    // second player.
    mailInfo.playerName = playerGuids.empty() ? recipient : std::string();
}

void wupa_SendEMailForm::SendInfo() {
    // Must come before the checks below, which look at mailInfo and not at the inputs.
    SetMailInfoData();
    if (mailInfo.mailSubject.empty() || mailInfo.mailBody.empty()) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kNoContentText, true);
        return;
    }
    // One of the two is enough: an id from the picker or a typed name.
    if (mailInfo.playerGuids.empty() && mailInfo.playerName.empty()) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kNoRecipientText, true);
        return;
    }
    if (GameSession* session = GameSession::Instance()) {
        std::vector<std::pair<uint32_t, uint32_t>> items;
        for (const MailInfo::ItemInfo& item : mailInfo.itemInfos) items.emplace_back(item.id, item.num);
        session->SendWriteMail(mailInfo.playerGuids, items, mailInfo.mailSubject, mailInfo.mailBody, mailInfo.playerName);
    }
    SetValue(inputTitle, "");
    SetValue(inputContent, "");
    SetValue(chooseRecipient, "");
    playerGuids.clear();
    // Run again on the emptied inputs so that mailInfo does not keep the mail just sent.
    SetMailInfoData();
}

void wupa_SendEMailForm::OnMPEventHandler(const MPEventArgs& args) {
    Form::OnMPEventHandler(args);
    if (args.Type == MPETypes::SUCCESS_SEND_EMAIL) PromptBoxMgr::PopPromtBubblingBoxByText4UI(kSentText, true);
}

void wupa_SendEMailForm::OnClose() {
    Form::OnClose();
    SetValue(inputTitle, "");
    SetValue(inputContent, "");
    playerGuids.clear();
    SetMailInfoData();
}

void wupa_SendEMailForm::OnCloseSendMail() { SafeClose(); }

// Button messages arrive by name and must match exactly; false tells the caller that the name is
// not one of this form's.
bool wupa_SendEMailForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickChooseRecipient") OnClickChooseRecipient();
    else if (message == "SendInfo") SendInfo();
    else if (message == "OnCloseSendMail") OnCloseSendMail();
    else if (message == "OnCloseItemFriends") OnCloseItemFriends();
    else return false;
    return true;
}
