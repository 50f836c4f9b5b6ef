// The buying view's filter records (type table, quality, phase, sell type, price order) and
// the cells that draw them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"
#include "ui/lists/UITableItemGrid.h"

namespace plaf {
class GameObject;
class Label;
}

// All qualities, as a quality filter; also all phases as a phase filter.
constexpr uint32_t kTradeBackAllValues = 0xFFFFFFFFu;

// One sub type of the type table; the category id is its big type.
class TradeBackBuyData : public CodeShare::UITableCategoryData {
public:
    uint32_t typeId = 0;
    uint32_t subType = 0;
};

class TradeBackItemType : public CodeShare::UIItemData {
public:
    uint32_t typeId = 0;
    std::vector<uint32_t> subTypeList;
};

class ItemQualityData : public CodeShare::UIItemData {
public:
    explicit ItemQualityData(uint32_t quality = 0) : itemQuality(quality) {}
    uint32_t itemQuality = 0;
};

class ItemPhaseData : public CodeShare::UIItemData {
public:
    explicit ItemPhaseData(uint8_t phase = 0) : itemPhase(phase) {}
    uint8_t itemPhase = 0;
};

class ItemSellTypeData : public CodeShare::UIItemData {
public:
    explicit ItemSellTypeData(uint8_t sellType = 0) : itemSellType(sellType) {}
    uint8_t itemSellType = 0;
};

class ItemPriceRankTypeData : public CodeShare::UIItemData {
public:
    explicit ItemPriceRankTypeData(uint8_t rank = 0) : rankType(rank) {}
    uint8_t rankType = 0;  // 1 ascending, 0 descending
};

// The category row of the type table: its name.
class TradeBackBuySlot : public CodeShare::UITableItemGrid {
public:
    plaf::Ref<plaf::Label> nLblName;

protected:
    void OnReset() override;
};

class TradeBackItemSubTypeSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> subTypeLbl;
    std::shared_ptr<TradeBackBuyData> data;
    void OnReset() override;
};

class TradeBackItemTypeSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> itemTypeLbl;
    std::shared_ptr<TradeBackItemType> data;
    void OnReset() override;
};

// A quality of the quality list or of the search panel; the search panel's cells toggle
// their mark on each click.
class TradeBackSearchItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> colorName;
    plaf::Ref<plaf::GameObject> selectObj;
    std::shared_ptr<ItemQualityData> data;
    void OnReset() override;
    void OnClickItem() override;
};

class TradeBackPhaseItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> phaseLbl;
    std::shared_ptr<ItemPhaseData> data;
    void OnReset() override;
};

class TradeBackSellTypeItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> sellTypeLbl;
    std::shared_ptr<ItemSellTypeData> data;
    void OnReset() override;
};

class TradeBackItemPriceTypeItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> priceTypeLbl;
    std::shared_ptr<ItemPriceRankTypeData> data;
    void OnReset() override;
};

namespace AuctionFilters {
// The caption of a quality: text 5991 for all qualities, else the quality's colour name.
std::string QualityName(uint32_t quality);
} // namespace AuctionFilters
