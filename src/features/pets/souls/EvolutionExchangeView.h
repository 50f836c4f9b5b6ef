// The evolution-stone exchange, an NPC service ("EvolutionStoneExchangeView", the NPC as the
// first argument): every row of the evolution-stone shop sorted by id, one cell each, and the
// confirmed exchange sent as request 770 with the NPC and the row id.
#pragma once

#include <memory>
#include <string_view>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class Creature;
class EvolutionStoneShop;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class Label;
}

// One exchange: the NPC that offers it and its shop row.
class EvlutionStoneExchangeData : public CodeShare::UIItemData {
public:
    EvlutionStoneExchangeData(ObjGUID npcGUID, const EvolutionStoneShop* cfg) : m_npcGUID(npcGUID), m_cfg(cfg) {}
    ObjGUID m_npcGUID;
    const EvolutionStoneShop* m_cfg = nullptr;
};

class EvolutionExchangeView : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> m_lblTitle;
    plaf::Ref<CodeShare::UIItemGrid> m_exchangeGrid;
    const Creature* m_npc = nullptr;  // borrowed from the world; read while opening

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void ResetExchangeGrid();
    void OnClickClose();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class EvlutionStoneExchangeSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_needItem, m_getItem;

    // "needed item x count" in orange and the received item in its quality colour.
    void OnReset() override;
    // The bag check (15107 when short), then the confirmation box that sends the exchange.
    void OnClickExchange();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
