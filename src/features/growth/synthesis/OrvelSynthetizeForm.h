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
#include "features/growth/synthesis/SynthetizeFormBase.h"
#include "platform/ui/Button.h"

class Item;

class OrvelSynthetizeForm : public SynthetizeFormBase {
public:
    // Client texts of the window.
    static constexpr uint32_t kForgeLimitText = 16601, kItemLimitText = 16602, kPutMaxCountText = 16607;

    // The template's own widgets.
    plaf::Ref<plaf::Label> m_forgeLimitLbl, m_needItemLimitLbl;

    using PutRecord = std::pair<uint32_t, std::shared_ptr<OrvelSynthetizeItemData>>;

    // The put records by key, in the order they were put in.
    std::vector<PutRecord> m_putItemDic;
    std::vector<uint32_t> m_canPutInItemList;
    uint32_t m_showFakeItemID = 0, m_forgeLevelLimit = 0, m_addtionLevelLimit = 0, m_leastNeedItemID = 0, m_minEquipLevel = 0;
    std::pair<uint32_t, uint32_t> m_synthetizeCost{0, 0};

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
    void PutItem(const std::shared_ptr<Item>& item, uint32_t count) override;
    void OutItem(const std::shared_ptr<Item>& item, uint32_t count) override;
    void OnClickSynthetize() override;

protected:
    void Awake() override;
    void OpenCountInputFor(const std::shared_ptr<Item>& item, uint32_t shown, CountInputType type) override;

private:
    bool IsWeightItem(uint32_t type) const;
    void RedrawPutParts();

    bool mConfigured = false;
};
