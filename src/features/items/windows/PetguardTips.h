// The tip of a guard pet ("PetguardTips"): the pet's attributes from its elf row, the
// auto-pick line, its durability and expiry, the red level line for a hero below the item
// level, and the buttons to equip, unequip, forge and trade it. The special-use buttons of its
// rows are made under every open type, ForbidPut included.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "features/items/windows/ItemTipsBase.h"

class ElfConfig;
enum class MPETypes : int32_t;
namespace plaf {
class InputField;
}

class PetguardTips : public ItemTipsBase {
public:
    // Attribute id and value, in the order the row first names each id.
    using AttributeLines = std::vector<std::pair<uint32_t, double>>;

    plaf::Ref<plaf::Label> itemName, itemType, itemLv, itemDes, itemDuration, itemDurability, itemCount, sellMoney;
    plaf::Ref<plaf::GameObject> ordinaryObj, redFortressObj;
    plaf::Ref<CodeShare::UIItemGrid> redFortressGrid;
    plaf::Ref<plaf::GameObject> notTrade, notUsed;
    plaf::Ref<plaf::GameObject> useBtn, tradePutBtn, tradeOutBtn, m_unequipBtn, m_tradeBackBtn;
    plaf::Ref<plaf::GameObject> splitView;
    plaf::Ref<plaf::Label> splitItemName;
    plaf::Ref<plaf::InputField> splitInput;
    int32_t splitCount = 0;
    std::map<uint32_t, uint32_t> itemGroup;
    AttributeLines itemAttGroup, itemProGroup;
    CodeShare::OnClickTipsBtn itemPut;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_PetGuard_TIPS; }
    // The item is taken even when the argument is absent; the caption is not read.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    const Operations& TipOperations() const override;
    bool ForbidPutStopsSpecialButtons() const override { return false; }

    void GetItemInfo();
    void SetBtnState() override;
    // Every bound of the red fortress list, one group each.
    void RedFortressDes();

    void OnClickClose();
    void OnClickUse();
    void OnClickForge();
    void OnClickUnequip();
    void OnClickUpTradeBack();
    void OnClickTradePutItem();
    void OnClickTradeOutItem();

private:
    // Stores the row's attributes (ids 1x45 under 1x08) into `group` and appends their lines.
    static void AppendAttributes(std::span<const uint32_t> ids, std::span<const double> values,
                                 AttributeLines& group, std::string& text);
    // The durability line of an elf row, "" when there is nothing to show.
    std::string DurabilityText() const;
    void PostAndClose(MPETypes event, bool withItem);

    CodeShare::UIItemDataList mRedFortressGroups;
};
