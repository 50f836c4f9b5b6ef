// A success-rate cell of the wing compose window: a display item of the success-rate item
// whose count is the number of pieces chosen, with the bag's count against it and, while
// the cell is selected, add and remove buttons that keep the choice between 0 and the bag's
// count; each change raises SELECT_ITEM_NUM_CLOSE (825).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Item;
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class SucRateItemSlot : public CodeShare::UIItemSlot {
public:
    // Template widgets; any may be missing.
    plaf::Ref<plaf::Sprite> mIcon, mQuality;
    plaf::Ref<plaf::Label> nameLbl, numLbl;
    plaf::Ref<plaf::GameObject> mAdd, mCut;
    std::shared_ptr<Item> mItem;

    void OnReset() override;
    void OnClickItem() override;
    void OnClickAdd();
    void OnClickCut();
    void OnClickShowTips();
    void SetShowNumBtn();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The count label: the bag's count (red when short of the choice, else green), "/", the
    // choice in white; each number above 9999 as client text 5402 of its ten-thousands.
    static std::string CountText(uint32_t owned, uint32_t chosen);

private:
    uint32_t Owned() const;
    void Change(int32_t by);
};
