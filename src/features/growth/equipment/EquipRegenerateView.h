// The regenerate tab "EquipRegenerateView" of the equipment forge hub: the hero's equipment
// (no wings, rings or necklaces), the chosen item's regenerated attribute, the material and
// money of one regeneration, the rate once a need cell says the material is held (874), and
// the regenerate request (677).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/growth/equipment/EquipRegenerateViewBase.h"

class qir_ItemDataSlot;

class EquipRegenerateView : public EquipRegenerateViewBase {
public:
    EquipRegenerateView();

    plaf::Ref<qir_ItemDataSlot> currItemSlot;
    std::shared_ptr<Item> currItem;

    void InitComponent() override;
    void OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) override;
    void itemPut();
    bool SetItemSlot(CodeShare::UIItemSlot* slot) override;
    void GetRegenerateData();
    void GetNeedItemData(const EquipRegenerate& row);
    void GetNeedMoneyData(const EquipRegenerate& row);
    void OnClickRegenerate();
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
