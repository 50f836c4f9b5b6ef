// The whisper panel of the legacy chat window: the shown whisper partners on one side, the
// history with the partner chosen on the other. The partners and their lines live in the
// server data cache; the panel keeps only the shown list and the partner shown. The chat
// window and the online-friends panel open it through Instance.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"

namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class TextList;
}

class WhisperChatForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> m_grid_contact;  // ChatContactItemSlot cells
    plaf::Ref<plaf::TextList> m_tl_chatcontent;        // the chosen partner's history
    CodeShare::UIItemDataList m_list_contact;          // the shown partners
    ObjGUID currentWhisperId;

    ~WhisperChatForm() override;
    // The panel, set at its first creation; null without one.
    static WhisperChatForm* Instance();

    // Opens the panel with the first shown partner chosen.
    void Open() override;
    // Redraw: the history cleared, the shown list rebuilt, the new-whisper marker off.
    void OnReset() override;
    // The shown partners of the server data cache, in order, handed to the grid.
    void PrepareContactsData();
    // Every line with that partner, oldest first (every record with that id, shown or not).
    void RefreshWhisperData(ObjGUID guid);
    void OnSelectContact(CodeShare::UIItemSlot* selectItem);
    // Appends one line with its sender's linked name (no caller: the history is drawn on
    // opening and on selection).
    void UpdateChatContent(int32_t messageType, const std::string& strFromName, ObjGUID fromGuid,
                           const std::string& strMessage, ObjGUID toGuid, int32_t viplevel);
    // The chat window's insert panel for the whisper input.
    void OnClickInsert();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;
};
