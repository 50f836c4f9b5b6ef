// The two companion panels of the legacy chat window and the whisper panel's contact cell.
// WhisperChatForm and OnlineFriendForm are stand-ins until the whisper panel and the social
// lists land: each registers itself while it exists; the whisper panel lists the shown whisper
// contacts, and choosing a friend in the online-friends panel whispers to it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace ChatDef {
class ChatContactData;
}
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class Label;
}

class WhisperChatForm : public CodeShare::Form {
public:
    plaf::Ref<CodeShare::UIItemGrid> m_contactGrid;  // ChatContactItemSlot cells
    CodeShare::UIItemDataList m_contactList;

    ~WhisperChatForm() override;
    static WhisperChatForm* Instance();
    // The shown contacts of the server data cache, oldest first.
    void PrepareContactsData();
    void OnReset() override { PrepareContactsData(); }

protected:
    void Awake() override;
};

class OnlineFriendForm : public CodeShare::Form {
public:
    ~OnlineFriendForm() override;
    static OnlineFriendForm* Instance();
    // The legacy window's whisper target when it exists; then the partner's contact shown (or
    // made) and the whisper panel opened.
    void ChooseFriend(ObjGUID guid, const std::string& name);

protected:
    void Awake() override;
};

// The whisper contact's name and its close button.
class ChatContactItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> lbl_contact_name;
    std::shared_ptr<ChatDef::ChatContactData> cc_data;

    void OnReset() override;
    // Hides the contact (its lines stay) and redraws the whisper panel at once.
    void OnClickCloseContact();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

namespace chatpanels {
// The contact of that partner shown, or a new shown contact appended.
void ShowContact(ObjGUID guid, const std::string& name);
// Shows the whisper panel's object and opens the panel.
void OpenWhisperPanel();
} // namespace chatpanels
