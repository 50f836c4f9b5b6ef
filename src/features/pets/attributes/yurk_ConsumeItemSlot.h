// The cell of one consumed item or currency: icon, quality frame, name, owned against needed
// (red when short, with the add marker), a second needed amount, a red dot when there is
// enough, an effect. It also serves as a lucky-item cell into which the player puts any item
// of the bag (EQUIP_RESHFRESH_SUCCESSRATE on every put in and take out). Every widget but
// sprIcon and lblNum may be missing from a template.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/pets/attributes/yurk_ConsumeItemData.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class Label;
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
}

class yurk_ConsumeItemSlot : public CodeShare::UIItemSlot {
public:
    static constexpr const char* kShort = "[c][FF2D2D]";
    static constexpr const char* kEnough = "[c][59E159]";
    static constexpr const char* kCloseColour = "[-][/c]/";

    plaf::Ref<plaf::Sprite> sprIcon, sprQuality, sprLuck;
    plaf::Ref<plaf::Label> lblName, lblNum, lblNum1;
    plaf::Ref<CodeShare::UIItemGrid> mLuckItemSelectGird;
    plaf::Ref<plaf::GameObject> mGbLuckItemSelectGird, gbAdd, gbSfx, redDot;
    std::shared_ptr<yurk_ConsumeItemData> mItemData;

    // Shows one consumed thing in a cell of a window's own template; id 0 hides the cell, an
    // owned count below 0 is looked up.
    void ResetData(uint32_t nItemId, uint32_t nNeedCount, int32_t nHaveCount, bool isUsebind);
    uint32_t GetnHaveCount() const { return mItemData ? mItemData->nHaveCount : 0; }
    void OnReset() override;
    void ShowSfx();

    void OnClickSelectLuckItem();
    void OnSelectUseItemSlot(CodeShare::UIItemSlot* cell);
    void OnClickCloseSelectView();
    void OnClickSubItem();
    // A display item of the record's type; nothing further is shown.
    void OnClickShowTips();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void DrawRecord(const yurk_ConsumeItemData& record);
    void DrawEmpty();
    void RaiseLuckChanged();

    CodeShare::UIItemDataList mBagItems;
};
