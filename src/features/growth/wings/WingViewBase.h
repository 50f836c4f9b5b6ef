// What the two wing views (enhancement above the bag bound, and append) share: the widgets
// their templates bind, the candidate list of the hero's wings (bag first, then the worn
// slots, padded to the bag capacity), the paging after a drag, the rule and change-item
// buttons, the consume panel's state, and the tips of the current wing and of its preview.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"

class Item;
class inst_item_prop;
namespace plaf {
class Label;
class ScrollView;
class Sprite;
}

class WingViewBase : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // --- bound by the template ---
    plaf::Ref<CodeShare::UIItemGrid> equipItemGrid;  // the candidates, paged horizontally
    plaf::Ref<CodeShare::UIItemSlot> currItemSlot;   // the wing put in
    plaf::Ref<CodeShare::UIItemSlot> nextItemSlot;   // its preview one level higher
    plaf::Ref<plaf::GameObject> consumeTemp;         // the consume panel
    plaf::Ref<plaf::Label> ruleDes;                  // the rule text
    plaf::Ref<CodeShare::UIItemGrid> needItemGrid;   // the needed items
    plaf::Ref<plaf::Label> successRateLbl;
    plaf::Ref<plaf::Sprite> needMoenyIcon;
    plaf::Ref<plaf::Label> needMoneyLbl;
    plaf::Ref<plaf::GameObject> sfxGo;
    plaf::Ref<plaf::Label> forgingEquLbl;  // the hint line
    int32_t maxPage = 1;

    // --- state ---
    plaf::Ref<CodeShare::UIItemSlot> currSlot;  // the candidate cell whose record was put in
    plaf::Ref<CodeShare::UIItemSlot> slotT;
    bool isShowRule = false;
    uint32_t needMoneyType = 0;
    uint32_t needMoneyCount = 0;
    int32_t currentPageIndex = 0;
    CodeShare::UIItemDataList itemList;
    CodeShare::UIItemDataList needItemList;

    void onDragFinished();
    // The rule text in place of the consume panel, or back.
    void OnClickShowRule();
    void OnClickRefresh() { GetEquipItemData(); }
    // The tips of the current wing, read from its own container and slot, without buttons.
    void OnClickOpenTips();
    // The tips of the preview's display item, without buttons.
    void _OnClickOpenTips();
    // The consume panel shown exactly when `isActive`, the rule text exactly when not.
    void SetConsumeTempState(bool isActive);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    virtual void GetEquipItemData() = 0;
    virtual void OnSelectItem(CodeShare::UIItemSlot* slot) = 0;
    virtual void OnClickChance() = 0;

    // The hero's wings of the bag (slots 0 to capacity - 1), then the worn slots 0 to 14, that
    // `accept` takes, one record each from `make`; then empty records up to the bag capacity.
    // The number of wings listed.
    uint32_t ListWings(const std::function<bool(const Item& wing)>& accept,
                       const std::function<CodeShare::UIItemDataPtr(const std::shared_ptr<Item>& wing)>& make);

protected:
    void Awake() override;
    // The wing records of the current and the preview cell (nothing when none is put in).
    virtual std::shared_ptr<Item> CurrentWing() const = 0;
    virtual std::shared_ptr<Item> PreviewWing() const = 0;
    // Both cells show their record at index 0, shown and redrawn at once.
    void ShowCells(const CodeShare::UIItemDataPtr& current, const CodeShare::UIItemDataPtr& preview);
    // Both cells at index -1 (hidden), redrawn at once; money "0"; rate 0.
    void ClearCellsAndCosts();
    void ShowHint(uint32_t clientTextId);
    void ShowHint(bool shown);
    static void ShowObject(plaf::GameObject* object, bool shown);
    // The scroll view that holds the candidate grid.
    plaf::ScrollView* ListScrollView() const;
    // Extra buttons of a view's template.
    virtual bool ReceiveViewMessage(std::string_view message) = 0;
};

// A display item of a copy of the wing's record after `change` (the hero's item stays as it
// is); null when the wing has no record or the copy makes no item.
std::shared_ptr<Item> ChangedWingCopy(const Item& wing, const std::function<void(inst_item_prop& copy)>& change);
