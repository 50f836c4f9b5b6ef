// One requirement place of a wing synthesis recipe: its kind, the limits the recipe sets
// for it, at most one put record, and whether its requirement is met. A place decides which
// items it takes, how many pieces, how much they add to the success probability and which
// requirement line it shows. The wing synthesis window keeps nine of them.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/UIItemData.h"

class Item;

// The record of a put place and of the synthesis windows' three lists.
class WingSynthetizeData : public CodeShare::UIItemData {
public:
    WingSynthetizeData() = default;
    WingSynthetizeData(std::shared_ptr<Item> item, uint32_t showCount) : m_item(std::move(item)), m_itemShowCount(showCount) {}

    std::shared_ptr<Item> m_item;
    uint32_t m_itemShowCount = 0;
};

class WingSynthetizeLimitSlot {
public:
    enum class EquipTypeLimit : uint32_t { None = 0, Armor = 1, Weapon = 2 };
    enum class LimitType : uint32_t {
        None = 0,
        NeedItem = 1,
        WingType = 2,
        OrvelEquip = 3,
        ExcellentEquip = 4,
        SuitEquip = 5,
        EquipType = 6,
        NormalEquip = 7,
        XorItem = 8,
        ProbabilityItem = 9,
    };
    static constexpr uint32_t kUnbounded = std::numeric_limits<uint32_t>::max();

    // Counts up each time an item goes into an empty place; never reset.
    static int32_t m_showIdx;

    int32_t m_selfShowIdx = 0;  // 0: empty
    LimitType m_limitType = LimitType::None;
    bool m_isLimitPassed = false;
    std::shared_ptr<WingSynthetizeData> m_putData;
    uint32_t m_needItemCount = 0;
    uint32_t m_needItemLevel = 0;
    uint32_t m_needForgeLevel = 0;
    uint32_t m_needAddLevel = 0;
    EquipTypeLimit m_EquipLimit = EquipTypeLimit::None;
    uint32_t m_needItemID = 0;
    uint32_t m_needWingType = 0;  // an ItemSubClass of wings
    uint32_t m_limitCareer = 0;
    std::vector<uint32_t> m_xorItems;
    std::vector<uint32_t> m_probabilityItemList;
    std::vector<float> m_probabilityEach;
    std::vector<float> m_probabilityMax;

    void Clear();
    void SetBaseInfo(uint32_t itemCount, EquipTypeLimit equipLimit, uint32_t itemLevel, uint32_t forgeLevel,
                     uint32_t addLevel);
    void SetNeedItem(uint32_t itemID, uint32_t count);
    void SetNeedWingType(uint32_t type, uint32_t limitCareer, uint32_t forgeLevel, uint32_t addLevel);
    void SetNeedEquip(uint32_t type, uint32_t equipLimit, uint32_t itemLevel, uint32_t forgeLevel, uint32_t addLevel);
    void SetXorItems(std::vector<uint32_t> itemIDs);
    void SetProbabilityItem(std::vector<uint32_t> itemIDs, std::vector<float> probabilityEach,
                            std::vector<float> probabilityMax);

    // A place that has not passed takes items; a passed one only when it is not necessary.
    bool CanPutIn() const;
    // None, XorItem and ProbabilityItem places.
    bool IsItemNotNecessary() const;
    // Wing and equipment places: sent by bag slot, their probabilities capped together.
    bool IsSpecialItem() const;
    bool IsDataPassedLimit() const;
    bool IsItemNeeded(const Item& item) const;
    bool CheckMeetTypeCondition(const Item& item) const;
    bool CheckBaseLimit(const Item& item, uint32_t count) const;
    float GetItemProbability() const;
    // The coloured requirement line; none for a place that is not necessary.
    std::optional<std::string> GetLimitStr() const;
    std::string GetForgeAddLevelStr() const;

    // Places up to the need (or the whole count in an unbounded place); `putCount` is what was placed.
    bool PutItemData(const std::shared_ptr<Item>& item, uint32_t count, uint32_t& putCount);
    // Takes out of a place holding the very same item object; `outCount` is what was removed.
    bool OutItemData(const std::shared_ptr<Item>& item, uint32_t count, uint32_t& outCount);

    // The put record's shown count, 0 when empty.
    uint32_t ShownCount() const { return m_putData ? m_putData->m_itemShowCount : 0; }

private:
    void RecalcPassed() { m_isLimitPassed = IsDataPassedLimit(); }
};

// The probability of one equipment piece in a synthesis: min(((L - N) x 5 + B x (add - 1) +
// A x (forge - 4)) / 100 + 0.1, 1) in double precision, (A, B) = (9, 11) for a weapon and
// (6, 8) otherwise, L - N taken as an unsigned 32-bit difference; no lower bound.
double SynthesisEquipProbability(const Item& item, uint32_t needLevel);
