// The evolution tab "EquipEvolutionView" of the equipment forge hub: the hero's equipment
// with a regenerated attribute (no rings or necklaces), the chosen item in two cells, its
// attribute line, the material and money of one evolution, the rate once a need cell says the
// material is held (874), and the evolution request (678).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/growth/equipment/EquipRegenerateViewBase.h"

class EquipEvolutionItemSlot;
class EquipRegenerateData;

class EquipEvolutionView : public EquipRegenerateViewBase {
public:
    EquipEvolutionView();

    plaf::Ref<EquipEvolutionItemSlot> currItemSlot, nextItemSlot;
    std::shared_ptr<EquipRegenerateData> currItem, nextItem;

    void InitComponent() override;
    void OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) override;
    void itemPut();
    // The cell's record becomes the one put in; false without one.
    bool SetItemSlot(CodeShare::UIItemSlot* slot) override;
    static std::shared_ptr<EquipRegenerateData> CloneEquipRegenerateData(const EquipRegenerateData& data);
    void GetRegenerateData();
    void GetNeedItemData(const EquipRegenerate& row);
    void GetNeedMoneyData(const EquipRegenerate& row);
    void OnClickEvolution();
    void NetWorkResp(uint8_t errCode) override;
    void OnClickChance() override;
    void OnClickOpenTips() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    bool IsCandidate(const Item& item) const override;
    CodeShare::UIItemDataPtr CandidateRecord(const std::shared_ptr<Item>& item) const override;
    bool HasCurrItem() const override { return currItem != nullptr; }
    void ClearCurrItem() override { currItem = nullptr; }
    float RatePercent(const EquipRegenerate& row) const override;
    void ShowPutIn() override;
};
