// The whisper panel's partner cell and the steps the panels share. The whisper panel itself
// is WhisperChatForm.h, the online-friends panel lists/OnlineFriendForm.h.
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
