// The prize cell: one item or currency with its count, name, quality, lock and selection
// marks, as an icon or a model; a fashion prize asks the server for its expiry.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Icon3DModel;
class Item;
class ItemPrototype;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

enum class PracticePrizeType : uint32_t { PracticePrizeTypeMoney = 0, PracticePrizeTypeItem = 1 };

class PracticePrize : public CodeShare::UIItemData {
public:
    PracticePrize() = default;
    PracticePrize(uint32_t id, uint64_t count, bool isFashion) : m_id(id), m_Count(count), m_isFashion(isFashion) {}

    PracticePrizeType m_prizeType = PracticePrizeType::PracticePrizeTypeMoney;
    uint32_t m_id = 0;  // item type, or a currency when at most 22
    uint64_t m_Count = 0;
    std::string m_rangeStr;  // shown instead of a count
    bool m_hideCount = false;
    bool m_isFashion = false;
};

class wupa_PracticePrizeSlot : public CodeShare::UIItemSlot {
public:
    // Template widgets; a missing one skips its step.
    plaf::Ref<plaf::Label> m_prizeCount, m_itemName, m_content, m_time, m_timeout;
    plaf::Ref<plaf::Sprite> m_prizeIcon, m_LockIcon, m_quality;
    plaf::Ref<plaf::GameObject> m_disableBg, m_selected;
    plaf::Ref<Icon3DModel> mIcon3DModel;
    std::shared_ptr<PracticePrize> m_data;

    const std::shared_ptr<PracticePrize>& data() const { return m_data; }
    void OnReset() override;
    virtual void UpdateData();
    void SetItemModel(const Item& item, const ItemPrototype& proto);
    void SetItemIcon(const ItemPrototype& proto);
    // The item's model when `model` is there and the item has an equipment row (its icon then
    // an empty 80 x 80 frame), else its icon at natural size.
    static void ShowModelOrIcon(Icon3DModel* model, plaf::Sprite* icon, const Item& item, const ItemPrototype& proto);
    static void ShowIcon(plaf::Sprite* icon, const ItemPrototype& proto);
    // 599, once per redraw of a fashion prize; its reply shows this item's expiry.
    void SetFashionTime();
    void OnClickShowTips();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};
