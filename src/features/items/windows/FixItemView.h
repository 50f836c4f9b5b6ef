// The repair window "FixItemView": what repairing one item, or everything carried and worn,
// costs, the gold the hero carries, and a toggle that skips the confirmation for the rest of
// the day; confirming sends the repair request (93 or 94). The cost shown is the client's
// estimate; the server charges.
#pragma once

#include <cstdint>
#include <memory>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"

class Item;
namespace plaf {
class Label;
class Toggle;
}

class FixItemView : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> m_costTitle, m_costLbl, m_curHave;
    plaf::Ref<plaf::Toggle> m_notHint;
    std::shared_ptr<Item> m_fixItem;
    bool m_isAllFix = false;
    ObjGUID m_npcGUID;
    MessageBox::DontPromptType m_dontPromptType = MessageBox::DontPromptType::DONT_HINT_FIX;

    void OnReset() override;
    // Arguments: the item (or none), the repair-all flag, the NPC's id (null away from one).
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void Close() override;

    uint64_t CalcCost() const;
    // `isNearNPC` is true away from an NPC (a null NPC id): the cost is then 1.2 times.
    static uint64_t CalcSingleItemFixCost(const Item* item, bool isNearNPC);
    void OnClickFix();
    void OnCloseClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The opener (the bag's repair cells with an item, the NPC's repair function without
    // one): a repair the player chose to skip confirming today goes straight to the server;
    // an item that needs no repair only gets the prompt.
    static void ShowFixItemView(const std::shared_ptr<Item>& needFix, ObjGUID npcGUID);
};
