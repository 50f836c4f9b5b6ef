/*
 * Shows, hides and opens whisper partners through the contact records in ServerDataCache. Closing
 * a cell only clears m_bShow on its record, and the redraw it asks for rebuilds the panel's list
 * without that partner. ShowContact later finds the same record by id, hidden or not, so the
 * partner comes back with the earlier lines.
 */
#include "features/social/chat/ChatPanels.h"

#include "data/ServerDataCache.h"
#include "features/social/chat/ChatContactData.h"
#include "features/social/chat/ChatForm.h"
#include "features/social/chat/WhisperChatForm.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "ui/UIItemGrid.h"

void ChatContactItemSlot::OnReset() {
    UIItemSlot::OnReset();
    cc_data = GetItemData<ChatDef::ChatContactData>();
    if (cc_data) plaf::SetText(lbl_contact_name, cc_data->m_strName);
}

void ChatContactItemSlot::OnClickCloseContact() {
    if (!cc_data) return;
    cc_data->m_bShow = false;
    if (WhisperChatForm* panel = WhisperChatForm::Instance()) panel->Dirty(true);
}

bool ChatContactItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickCloseContact") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickCloseContact();
    return true;
}

namespace chatpanels {

void ShowContact(ObjGUID guid, const std::string& name) {
    auto& contacts = ServerDataCache::Instance()._chatContact;
    for (const auto& contact : contacts)
        if (contact && contact->m_socialGuid == guid) {
            // A known partner keeps the stored name; the name passed in is used only for a new
            // record.
            contact->m_bShow = true;
            return;
        }
    auto contact = std::make_shared<ChatDef::ChatContactData>();
    contact->m_socialGuid = guid;
    contact->m_strName = name;
    contact->m_bShow = true;
    contacts.push_back(std::move(contact));
}

void OpenWhisperPanel() {
    WhisperChatForm* panel = WhisperChatForm::Instance();
    // Instance is null until a panel has awoken, and then nothing is opened.
    if (!panel) return;
    panel->Open();
    panel->Dirty(true);
}

} // namespace chatpanels
