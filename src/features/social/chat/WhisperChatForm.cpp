/*
 * Draws the whisper panel from the contact records of ServerDataCache, which own the partners and
 * their lines. PrepareContactsData filters the shown records into the grid's list, and choosing a
 * cell leads through OnSelectContact to RefreshWhisperData, which refills the history for that
 * partner's id. Awake registers the panel for Instance and hooks the grid's selection; OnDestroyed
 * unhooks it, and the destructor withdraws the registration.
 */
#include "features/social/chat/WhisperChatForm.h"

#include "app/StringBuilderManager.h"
#include "data/DataNumbers.h"
#include "data/ServerDataCache.h"
#include "features/social/chat/ChatContactData.h"
#include "features/social/chat/ChatForm.h"
#include "platform/ui/TextList.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/text/MarkupEscape.h"

namespace {
WhisperChatForm* gWhisperPanel = nullptr;
}

WhisperChatForm::~WhisperChatForm() {
    // Only the registered panel withdraws itself, so destroying an older panel leaves a newer one
    // reachable.
    if (gWhisperPanel == this) gWhisperPanel = nullptr;
}

WhisperChatForm* WhisperChatForm::Instance() { return gWhisperPanel; }

void WhisperChatForm::Awake() {
    Form::Awake();
    gWhisperPanel = this;
    // The callback captures this, so it must not outlive the panel; OnDestroyed clears it.
    if (CodeShare::UIItemGrid* grid = m_grid_contact.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectContact(cell); };
}

void WhisperChatForm::OnDestroyed() {
    if (CodeShare::UIItemGrid* grid = m_grid_contact.Get()) grid->_OnSelect = nullptr;
    Form::OnDestroyed();
}

void WhisperChatForm::PrepareContactsData() {
    // Rebuilt from nothing each time, so a contact whose m_bShow was cleared drops out here while
    // its record stays in the cache.
    m_list_contact.clear();
    for (const auto& contact : ServerDataCache::Instance()._chatContact)
        if (contact && contact->m_bShow) m_list_contact.push_back(contact);
    if (CodeShare::UIItemGrid* grid = m_grid_contact.Get()) grid->DataProvider(&m_list_contact);
}

void WhisperChatForm::Open() {
    Form::Open();
    PrepareContactsData();
    // With no shown partner the history and currentWhisperId stay as they were.
    if (m_list_contact.empty()) return;
    if (CodeShare::UIItemGrid* grid = m_grid_contact.Get()) grid->SelectItemSlot(0);
    // The history is filled by a direct call, so it does not depend on the grid being there or on
    // SelectItemSlot raising _OnSelect.
    if (const auto* first = dynamic_cast<const ChatDef::ChatContactData*>(m_list_contact.front().get()))
        RefreshWhisperData(first->m_socialGuid);
}

void WhisperChatForm::OnReset() {
    Form::OnReset();
    if (plaf::TextList* history = m_tl_chatcontent.Get()) history->Clear();
    PrepareContactsData();
    ServerDataCache::Instance().bGetNewWhisperMsg = false;
}

void WhisperChatForm::RefreshWhisperData(ObjGUID guid) {
    plaf::TextList* history = m_tl_chatcontent.Get();
    if (history) history->Clear();
    // Set before the check on the history, so the chosen partner is recorded even when there is no
    // text list to draw into.
    currentWhisperId = guid;
    if (!history) return;
    for (const auto& contact : ServerDataCache::Instance()._chatContact) {
        if (!contact || contact->m_socialGuid != guid) continue;
        for (const auto& line : contact->m_content) history->Add(line.content);
    }
}

void WhisperChatForm::OnSelectContact(CodeShare::UIItemSlot* selectItem) {
    if (!selectItem) return;
    const auto partner = selectItem->GetItemData<ChatDef::ChatContactData>();
    if (partner) RefreshWhisperData(partner->m_socialGuid);
}

void WhisperChatForm::UpdateChatContent(int32_t, const std::string& strFromName, ObjGUID fromGuid,
                                        const std::string& strMessage, ObjGUID, int32_t viplevel) {
    std::string prefix;
    // An empty sender name gives a line without prefix: only the message is added.
    if (!strFromName.empty()) {
        // The name is shown as it stands: its brackets cannot open mark-up or forge a link.
        const std::string name = EscapeMarkup(strFromName);
        const std::string guid = std::to_string(fromGuid.value);
        // A nonzero viplevel puts a coloured VIP tag before the link. With level 0, id 42 and name
        // Ann the prefix is "[url=42][FFF98D]【Ann】[-][/url]".
        prefix = viplevel != 0
                     ? StringBuilderManager::FormatArgs(" {0}VIP[-][url={1}][FFF98D]【{2}】[-][/url]",
                                                        {DataNumbers::GetSpokesmanHexColorByVipLevel(viplevel), guid, name})
                     : StringBuilderManager::FormatArgs("[url={0}][FFF98D]【{1}】[-][/url]", {guid, name});
    }
    if (plaf::TextList* history = m_tl_chatcontent.Get()) history->Add(prefix + strMessage);
}

void WhisperChatForm::OnClickInsert() {
    if (ChatForm* chat = ChatForm::Instance()) chat->ShowInsertPanel(ChatForm::InsertItemTarget::E_WHISPER);
}

bool WhisperChatForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickInsert") return false;
    OnClickInsert();
    return true;
}
