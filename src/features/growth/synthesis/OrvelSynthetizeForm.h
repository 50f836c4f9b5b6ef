// The Orvel synthesis window "OrvelSynthetizeForm": equipment pieces, the one required
// material and weight items put in through the item tips and the count entry, combined into
// Orvel equipment. Its levels, material, cost, weight items and target come from global
// values 166, 167 and 175 (read when the window object is made); the probability grows with
// each piece's level and growth and with the weight items; the cost is fixed. A full redraw
// keeps what is put in; opening and a reply empty it. The request is 820.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "features/growth/synthesis/SynthesisCells.h"
#include "features/growth/synthesis/SynthesisShared.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"
#include "ui/text/SpriteLabelPair.h"

class Item;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class Button;
class GameObject;
class Label;
class Sprite;
}

class OrvelSynthetizeForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    enum class CountInputType : uint32_t { Put = 0, Out = 1 };
    // Client texts of the window.
    static constexpr uint32_t kForgeLimitText = 16601, kItemLimitText = 16602, kPutMaxCountText = 16607;

    // The template's widgets.
    plaf::Ref<CodeShare::UIItemGrid> m_targetGrid, m_bagGrid, m_putGrid;
    plaf::Ref<plaf::Label> m_forgeLimitLbl, m_needItemLimitLbl, m_probabilityLbl;
    plaf::Ref<plaf::Button> m_synthetizeBtn;
    plaf::Ref<plaf::Sprite> m_costIcon;
    plaf::Ref<plaf::Label> m_costLbl;
    plaf::Ref<plaf::GameObject> m_countPanel;
    plaf::Ref<plaf::Label> m_countNameLbl;
    plaf::Ref<CodeShare::UIItemCountInput> m_countInput;

    using PutRecord = std::pair<uint32_t, std::shared_ptr<OrvelSynthetizeItemData>>;

    int32_t m_itemCountOnePage = SynthesisShared::kItemCountOnePage;
    uint32_t m_maxPutItemCount = 9;
    // The put records by key, in the order they were put in.
    std::vector<PutRecord> m_putItemDic;
    std::vector<uint32_t> m_canPutInItemList;
    uint32_t m_showFakeItemID = 0, m_forgeLevelLimit = 0, m_addtionLevelLimit = 0, m_leastNeedItemID = 0, m_minEquipLevel = 0;
    std::pair<uint32_t, uint32_t> m_synthetizeCost{0, 0};
    std::shared_ptr<Item> m_selectItem;
    CountInputType m_curInputType = CountInputType::Put;
    CodeShare::SpriteLabelPair m_costPair;
    CodeShare::UIItemDataList m_targetList, m_bagList, m_putList;

    void OnOpen() override;
    // The full redraw: bag list, target list, put list, requirement labels, cost, probability.
    void OnReset() override;

    // Reads the configuration; false (with an error naming what is missing) when it is incomplete.
    bool InitCfg();
    void ResetRightItemGrid();
    void ResetGetItemGrid();
    void ResetPutItemGrid();
    void ResetLimitStatus();
    void ResetCost();
    void ResetProbability(float probability);
    float CalSuccessProbability() const;
    // The key of an item's record: its type id for a weight item, else its guid.
    uint32_t KeyOf(const Item& item) const;
    bool GetPutItemDataByItem(const Item& item, std::shared_ptr<OrvelSynthetizeItemData>& data) const;
    void AddPutItemData(const std::shared_ptr<OrvelSynthetizeItemData>& data);
    void RemovePutItemData(const Item& item);
    void OpenCountInput(const std::shared_ptr<Item>& item, CountInputType type);
    void CloseCountInput();
    void PutItem(const std::shared_ptr<Item>& item, uint32_t count);
    void OutItem(const std::shared_ptr<Item>& item, uint32_t count);
    void OnClickSynthetize();
    void OnClickPutItem(CodeShare::UIItemSlot* slot);
    void OnClickOutItem(CodeShare::UIItemSlot* slot);
    void OnClickConfirmInput();
    void OnClickCancelInput();
    void OnClickRefreshBag();
    void OnClickOpenExpandBag();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    bool IsWeightItem(uint32_t type) const;
    void RedrawPutParts();
    SynthesisShared::CountEntry Entry() const { return {m_countPanel, m_countNameLbl, m_countInput}; }

    bool mConfigured = false;
};
