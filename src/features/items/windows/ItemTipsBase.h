// What the item tip windows share ("ItemTips" and the companion tips): the window arguments,
// the special-use rows of the item and what they bring (map limits, a window that using the
// item opens, extra buttons from the template "ItemTipsBtn"), the map test, the item source
// list and its click, the expiry line and the deferred re-layout of the text table.
//
// A special-use button names a window operation by table data. Each tip window keeps a
// fixed table of its public operations without arguments (`TipOperations`); the template's
// button messages and the special-use buttons reach the window only through that table, and
// a row naming anything else makes no button.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIMainLayer.h"

class Item;
class ItemPrototype;
class ItemUseInfo;
class JumpSourceItem;
enum class MPETypes : int32_t;
namespace plaf {
class GameObject;
class Grid;
class Label;
class ScrollView;
class Table;
}
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}

class ItemTipsBase : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // A public operation without arguments, called on the window it belongs to.
    using Operation = void (*)(ItemTipsBase& window);
    using Operations = std::map<std::string_view, Operation>;
    template <class W, auto F> static void Call(ItemTipsBase& window) { (static_cast<W&>(window).*F)(); }

    plaf::Ref<plaf::Table> attTable;
    plaf::Ref<plaf::ScrollView> m_scrollView;
    plaf::Ref<plaf::Grid> btnGrid;
    plaf::Ref<CodeShare::UIItemGrid> itemSourceGrid;
    plaf::Ref<plaf::Label> m_itemDuration;  // found by the name "itemLeftTimeLbl" when the template leaves it empty
    plaf::Ref<plaf::GameObject> m_sourceTitle;

    const ItemUseInfo* itemUserInfo = nullptr;
    uint32_t openFormId = 0;
    std::string openFormArg;
    std::shared_ptr<Item> item;
    CodeShare::TipsOpenType openType = CodeShare::TipsOpenType::None;
    std::vector<const ItemUseInfo*> userInfoList;
    std::vector<plaf::Ref<plaf::GameObject>> specialBtnList;
    std::vector<uint32_t> limitMapList, notLimitMapList;
    CodeShare::UIItemDataList itemSourceList;
    CodeShare::OnClickTipsBtn callBack;
    std::string m_btnName;
    const ItemPrototype* itemProto = nullptr;

    // (item, open type, callback, caption): each taken only when present; an absent one keeps
    // the value of the previous opening.
    void SetupArg(const CodeShare::FormParamterPtr& p) override;

    // The special-use rows: the first of four keys with a row, then its consecutive keys.
    void GetItemSpecialUseData();
    // Adds the row of `key` and those of the keys after it, while they exist; false without a row.
    bool GetOtherUserInfo(uint64_t key);
    // Map limits, the window to open on use and the special-use buttons from the rows.
    void GetSpecialUseModuleData();
    // Whether the item may be used on the current map.
    bool MapCanUse() const;
    // Opens the window that using the item opens; false when the rows name none.
    bool UseItemOpenForm();
    // The source list of the item, bound to the source grid.
    void GetItemFrom();
    void OnSelectItemSource(CodeShare::UIItemSlot* slot);
    // The expiry line: empty, or the expiry as a local date and time.
    void ResetLeftTime();
    // Re-lays out the text table at the end of the frame (a pending re-layout is replaced).
    void RepositionAttTable();
    plaf::Task RefreshTable();
    // Destroys the special-use buttons of this opening.
    void DestroySpecialButtons();
    // The buttons that suit the opening (`SetBtnState`), then the button grid laid out again.
    void CheckBtnState();
    // Shows the buttons that suit the opening; none by default.
    virtual void SetBtnState() {}

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
    // The operations that buttons may name; the window's own fixed table.
    virtual const Operations& TipOperations() const = 0;
    // Whether an opening with ForbidPut stops making special-use buttons (the item tip's rule).
    virtual bool ForbidPutStopsSpecialButtons() const { return true; }

    // Shared with the tips that are not built on this class:
    // fills the grid's own list (or `fallback` without a grid) with the sources of `proto`,
    // shows `title` exactly when there are some, and resets the grid's scroll a frame later;
    static void FillItemSources(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& fallback,
                                const ItemPrototype* proto, plaf::GameObject* title);
    // follows a clicked source of the item type `typeId` (the tip is already closed);
    static void FollowItemSource(const JumpSourceItem& row, uint32_t typeId);
    // the expiry line of an item: "" without an expiry;
    static std::string ExpiryText(const Item* shown);
    // the item of a window argument (an `Item`, or a looked-up item that is one), else null;
    static std::shared_ptr<Item> ItemArg(const std::any& arg);
    // a number as the tips show it: general format, up to 15 significant digits;
    static std::string DecimalText(double value);
    // posts `event`, with the item as its argument when `withItem` (an empty one without an item).
    static void PostTipEvent(MPETypes event, const std::shared_ptr<Item>& shown, bool withItem);

protected:
    // The creation step: finds "sourceTitle" and takes the source grid's selection.
    void Awake() override;
    // Ends the tip: open type None, the special-use buttons gone, the window closed.
    void CloseTip();
};
