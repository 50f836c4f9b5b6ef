// The reward cell (icon, count, quality frame, name; a click on the icon opens the tip of
// the reward's type) and the plus cell, a reward cell with a plus mark whose click opens
// nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/items/rewards/yurk_RewardItemData.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class ItemPrototype;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class yurk_RewardItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> sprIcon, sprQuality, sprQualityBg;
    plaf::Ref<plaf::Label> lblNum;
    plaf::Ref<plaf::GameObject> gbFragment, gbValuable;
    plaf::Ref<plaf::Label> lblPhase, lblName;
    bool bHiddenNumAtOne = false;
    bool bShortMoneyNum = true;
    std::shared_ptr<yurk_RewardItemData> mItemData;
    const ItemPrototype* _item = nullptr;  // the resolved row

    void OnReset() override;
    // Stores the record and redraws in the next frame.
    void SetItemData(const CodeShare::UIItemDataPtr& itemData) override;
    // Sets (making it on first use) the cell's own record and redraws at once.
    void ResetData(uint32_t nItemId, uint32_t nCount);
    virtual void OnClickShowTips();
    // "OnClickShowTips" from the template, then the cell's own messages.
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

private:
    // The row of the record's type: a currency's cheque item first, else the id itself.
    static const ItemPrototype* ResolveRow(uint32_t nItemId);
    void DrawEmpty();
};

class yurk_PlusItemSlot : public yurk_RewardItemSlot {
public:
    plaf::Ref<plaf::Sprite> PlusSprite;

    yurk_PlusItemSlot() { bShortMoneyNum = true; }
    void OnClickShowTips() override {}
};
