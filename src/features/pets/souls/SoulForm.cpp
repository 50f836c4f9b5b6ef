/*
 * Runs the window in which souls are set into and removed from the holes of an amulet. Selecting
 * an amulet fills the hole list, selecting a hole sets `holeId`, and selecting a soul then puts a
 * preview into that hole's record. `SendBook`, `SendInlay` and `SendRemove` send this shared
 * selection, and their reply handlers rebuild the lists from the hero's storage. The selection
 * must be made in that order: a soul picked without an amulet or a hole is met with a prompt.
 */
#include "features/pets/souls/SoulForm.h"

#include <algorithm>
#include <string>

#include "app/TextHooks.h"
#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "features/pets/souls/SoulHoleCells.h"
#include "features/pets/souls/SoulRequests.h"
#include "features/pets/souls/SoulRules.h"
#include "features/pets/souls/SoulViewTools.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kTextInlaid = 2007, kTextNotHole = 13011, kTextChooseAmuletFirst = 13036, kTextNoHoleChosen = 13038,
                   kTextRemoved = 13039, kTextRemoveFailed = 13041, kTextHint = 13743;
constexpr size_t kMaxHoles = 5;

// The map belongs to the amulet's property, so the pointer is good only while that property lives.
// Null means that there is no property or no hole map.
const inst_item_prop::AmuletErtlMap* HolesOf(const Item& amulet) {
    const std::shared_ptr<inst_item_prop>& prop = amulet.GetItemProp();
    return prop ? prop->itemAmuletErtl.get() : nullptr;
}

uint32_t ElementOf(const Item& item) {
    const ItemPrototype* proto = item.GetItemProto();
    return proto ? proto->itemElemType : 0;
}

// The result (i32 or u32 alike) and, after a zero result, the byte outcome; false for a reply
// too short for what it must hold.
bool ReadResult(NetBuffer& reply, uint32_t opcode, bool withOutcome, uint32_t& result, uint8_t& outcome) {
    // The size is checked before each read, so a short reply is logged and refused rather than
    // read past its end.
    if (reply.ReadableSize() < static_cast<int>(sizeof(uint32_t))) {
        plaf::Log::Error("souls: the reply to " + std::to_string(opcode) + " is shorter than its result");
        return false;
    }
    reply.Read(result);
    // A non-zero result ends the read early and leaves `outcome` at the caller's value. Callers
    // must therefore test `result` before they trust an outcome of 0.
    if (!withOutcome || result != 0) return true;
    if (reply.ReadableSize() < 1) {
        plaf::Log::Error("souls: the reply to " + std::to_string(opcode) + " has no outcome after its result");
        return false;
    }
    reply.Read(outcome);
    return true;
}

// Wraps a reaction for a reply that may arrive after the form is gone: the callback holds a `Ref`
// and looks the form up again instead of keeping the raw pointer.
template <class Reaction> SoulRequests::Callback OnReply(SoulForm* form, Reaction reaction) {
    return [self = plaf::Ref<SoulForm>(form), reaction](NetBuffer& reply, int32_t err, bool) {
        SoulForm* w = self.Get();
        if (w && err == 0) reaction(*w, reply);  // an RPC error changes nothing
    };
}

} // namespace

void SoulForm::Awake() {
    TableForm::Awake();
    plaf::Ref<SoulForm> self(this);
    // The grid callbacks also hold a `Ref`, so a selection change after the form is gone does
    // nothing.
    if (CodeShare::UIItemGrid* grid = elementGrid.Get())
        grid->_OnSelectChange = [self](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot*) {
            if (SoulForm* w = self.Get()) w->OnSelectItem(slot);
        };
    if (CodeShare::UIItemGrid* grid = artlGrid.Get())
        grid->_OnSelectChange = [self](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot*) {
            if (SoulForm* w = self.Get()) w->OnClickErtl(slot);
        };
}

// Without the base opening: the redraw comes from the window being enabled.
void SoulForm::OnOpen() {
    GetElementData();
    artlDatas.clear();
    if (CodeShare::UIItemGrid* grid = artlGrid.Get()) grid->DataProvider(&artlDatas);
    // `none` clears all five hole marks; the fields behind them are reset further down.
    SwitchHole(holeSwitch::none);
    plaf::SetActive(removeBtn, false);
    plaf::SetActive(inlayBtn, true);
    plaf::SetActive(bookTips, false);
    if (plaf::Sprite* sprite = img_icon.Get()) sprite->GetGameObject()->SetActive(false);
    if (plaf::Sprite* sprite = img_quality.Get()) sprite->GetGameObject()->SetActive(false);
    plaf::SetActive(openBookBtn, false);
    currAmulet = nullptr;
    holeId = 0;
    isUse = false;
    ClearChosenSoul();
    plaf::SetActive(select, false);
    plaf::SetActive(ruleDes, false);
    if (plaf::GameObject* button = kuozhanBtn.Get()) {
        const ItemStorage* storage = Hero::Instance().GetItemStorage();
        // The expand button works only with at least one unit of `GetExBagSize`; a missing storage
        // disables it too.
        if (plaf::Button* b = button->GetComponent<plaf::Button>()) b->isEnabled = storage && storage->GetExBagSize() >= 1;
    }
    SetNeedAndSucc();
}

// Starts with the hint in place of the cost panel. Choosing an amulet swaps them through
// `SetConsumeTempState`.
void SoulForm::OnReset() {
    TableForm::OnReset();
    plaf::SetActive(consumeTemp, false);
    plaf::SetText(strengthenLbl, TextHooks::ClientText(kTextHint));
    plaf::SetActive(strengthenLbl, true);
}

// Walks the bag in slot order and keeps amulets and element items, then pads the list with empty
// entries up to the bag's capacity. Seven matches in a bag of 40 give 33 empty cells. On the way
// it replaces `currAmulet` with the bag's present record of the same guid.
void SoulForm::GetElementData() {
    elementDatas.clear();
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    const uint32_t capacity = storage ? storage->GetBagCapacity() : 0;
    const uint32_t end = storage ? storage->GetBagWalkEnd() : 0;
    const uint32_t chosen = currAmulet ? currAmulet->GetGuid() : 0;
    for (uint32_t slot = 0; slot < end; ++slot) {
        ItemStorage::ItemPtr item = storage->GetBagItem(slot);
        if (!item || (!item->IsItemClass(ItemClass::Amulet) && !SoulRules::IsElementItem(*item))) continue;
        if (currAmulet && item->GetGuid() == chosen) currAmulet = item;  // the fresh record after an update
        elementDatas.push_back(item);
    }
    while (elementDatas.size() < capacity) elementDatas.push_back(nullptr);
    if (CodeShare::UIItemGrid* grid = elementGrid.Get()) {
        grid->DataProvider(&elementDatas);
        grid->ResetScrollViewPosition();
    }
}

void SoulForm::SetItemSlot() {
    if (!currAmulet) return;
    if (plaf::Sprite* sprite = img_icon.Get()) DataManager::GetItemIconPath(currAmulet->GetItemTypeID(), sprite, true);
    if (plaf::Sprite* sprite = img_quality.Get()) sprite->spriteName = DataManager::GetQualitySpriteName(currAmulet->GetQuality());
}

// Rebuilds the hole records from the amulet's own data, which discards any preview in the list.
// Callers clear the chosen soul first, or `shangciErtl` would still hold a record of the old list.
// A null amulet leaves list and grid untouched.
void SoulForm::GetErtlDatas(const std::shared_ptr<Item>& amulet) {
    if (!amulet) return;
    artlDatas.clear();
    const inst_item_prop::AmuletErtlMap* holes = HolesOf(*amulet);
    if (holes)
        for (const auto& [hole, ertl] : *holes) {
            auto record = std::make_shared<ErtlSlot>();
            record->holeId = hole;
            // An `ertlID` of 0 means an empty hole, and `isOpen` is then false even though the
            // hole exists.
            record->iconId = ertl.ertlID;
            if (ertl.ertlAttr) record->ertjie = static_cast<uint32_t>(ertl.ertlAttr->size());
            record->amuletType = ElementOf(*amulet);
            record->isOpen = ertl.ertlID != 0;
            artlDatas.push_back(record);
        }
    std::stable_sort(artlDatas.begin(), artlDatas.end(), [](const CodeShare::UIItemDataPtr& a, const CodeShare::UIItemDataPtr& b) {
        return static_cast<const ErtlSlot&>(*a).holeId < static_cast<const ErtlSlot&>(*b).holeId;
    });
    if (CodeShare::UIItemGrid* grid = artlGrid.Get()) grid->DataProvider(&artlDatas);
    // The book button is offered below five holes: four show it, five hide it. An amulet without a
    // hole map counts as having none.
    plaf::SetActive(openBookBtn, (holes ? holes->size() : 0) < kMaxHoles);
}

// Finds a record by its hole number and returns `end()` if there is none, so callers must check
// before they dereference.
CodeShare::UIItemDataList::iterator SoulForm::HoleRecord(uint32_t hole) {
    return std::find_if(artlDatas.begin(), artlDatas.end(), [hole](const CodeShare::UIItemDataPtr& record) {
        return record && static_cast<const ErtlSlot&>(*record).holeId == hole;
    });
}

// These three fields are cleared together. Slot 0 is a real bag slot, so `ertlSlot` alone cannot
// say whether a soul is chosen; `ertlChosen` does.
void SoulForm::ClearChosenSoul() {
    ertlSlot = 0;
    ertlChosen = false;
    shangciErtl = nullptr;
}

// Handles both kinds of bag item. A soul becomes a preview in the chosen hole without any request
// being sent; an amulet becomes the new working amulet and drops the earlier soul and hole.
void SoulForm::OnSelectItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    std::shared_ptr<Item> item = slot->GetItemData<Item>();
    if (!item) return;
    if (SoulRules::IsElementItem(*item)) {
        if (!currAmulet) return GrowthFlow::Prompt(kTextChooseAmuletFirst);
        if (holeId == 0) return GrowthFlow::Prompt(kTextNotHole);
        // An element item without stages cannot be inlaid, so the click is ignored.
        if (SoulRules::Stages(*item).empty()) return;
        // The preview and the record it replaced are found by hole number, not by position:
        // the holes need not be numbered without gaps.
        if (shangciErtl)
            if (auto saved = HoleRecord(shangciErtl->holeId); saved != artlDatas.end()) *saved = shangciErtl;
        // Looked up after the previous preview was undone. If soul A is previewed in hole 2 and
        // soul B is picked next, the real record is back in place first, so it is saved below and
        // not the preview of A.
        auto target = HoleRecord(holeId);
        if (target == artlDatas.end()) {
            plaf::Log::Warning("souls: the chosen hole " + std::to_string(holeId) + " is not in the amulet's hole list");
            shangciErtl = nullptr;
            return;
        }
        // The slot is what `SendInlay` sends later; the preview record itself never leaves the
        // window.
        ertlSlot = item->GetItemSlot();
        ertlChosen = true;
        auto preview = std::make_shared<ErtlSlot>();
        preview->holeId = holeId;
        preview->iconId = item->GetItemTypeID();
        preview->ertjie = static_cast<uint32_t>(SoulRules::Stages(*item).size());
        // The element comes from the amulet, as in `GetErtlDatas`, not from the soul.
        preview->amuletType = ElementOf(*currAmulet);
        preview->isOpen = true;
        // The real record must be saved before the next statement overwrites it through the same
        // iterator.
        shangciErtl = std::static_pointer_cast<ErtlSlot>(*target);
        *target = preview;
        if (CodeShare::UIItemGrid* grid = artlGrid.Get()) grid->DataProvider(&artlDatas);
        return;
    }
    if (item->IsItemClass(ItemClass::Amulet)) {
        if (plaf::Sprite* sprite = img_icon.Get()) sprite->GetGameObject()->SetActive(true);
        if (plaf::Sprite* sprite = img_quality.Get()) sprite->GetGameObject()->SetActive(true);
        // The amulet is set before the calls below, because `SetItemSlot` reads it and
        // `SetConsumeTempState` shows the cost panel for it.
        currAmulet = item;
        ClearChosenSoul();
        SetItemSlot();
        GetErtlDatas(currAmulet);
        // A hole number belongs to the amulet it was picked on, so the player has to choose a hole
        // again.
        holeId = 0;
        SwitchHole(holeSwitch::none);
        SetConsumeTempState(true);
    }
}

// Shows one of the two buttons: remove for a hole that holds a soul, inlay otherwise. It reads the
// amulet's own data and not the grid records, so a previewed soul does not count as filled.
void SoulForm::ShowHoleButtons() {
    const inst_item_prop::AmuletErtlMap* holes = currAmulet ? HolesOf(*currAmulet) : nullptr;
    // The map's keys are bytes. Without the range check a hole number of 258 would be cut to 2 and
    // find the wrong hole.
    const inst_item_prop::Ertl4Amulet* hole = holes && holeId <= 0xFF ? holes->Find(static_cast<uint8_t>(holeId)) : nullptr;
    const bool filled = hole && hole->ertlID != 0;
    plaf::SetActive(removeBtn, filled);
    plaf::SetActive(inlayBtn, !filled);
}

void SoulForm::OnClickErtl(CodeShare::UIItemSlot* slot) {
    std::shared_ptr<ErtlSlot> record = slot ? slot->GetItemData<ErtlSlot>() : nullptr;
    if (!record) return;
    holeId = record->holeId;
    ShowHoleButtons();
    SwitchHole(static_cast<holeSwitch>(holeId));
}

// The order matters: the preview is dropped first, then `GetElementData` fetches the current
// record of the amulet, and the steps after it draw from that record. `holeId` is kept, so the
// buttons still fit the chosen hole.
void SoulForm::InitData() {
    ClearChosenSoul();
    GetElementData();
    SetItemSlot();
    GetErtlDatas(currAmulet);
    ShowHoleButtons();
}

void SoulForm::Refresh() {
    InitData();
    SwitchHole(static_cast<holeSwitch>(holeId));
}

// Lights the mark of one hole: 0 turns all five off, 3 lights `hole3` alone, and a number above 5
// leaves the marks as they are.
void SoulForm::SwitchHole(holeSwitch hole) {
    const uint32_t chosen = static_cast<uint32_t>(hole);
    if (chosen > kMaxHoles) return;
    const plaf::Ref<plaf::GameObject>* marks[] = {&hole1, &hole2, &hole3, &hole4, &hole5};
    for (uint32_t i = 0; i < kMaxHoles; ++i) plaf::SetActive(*marks[i], chosen == i + 1);
}

void SoulForm::SelectFZ() {
    // This switch is sent with the remove request and also decides the chance that is displayed.
    isUse = !isUse;
    if (!select) return;
    plaf::SetActive(select, isUse);
    SetNeedAndSucc();
}

void SoulForm::SetNeedAndSucc() {
    const std::vector<uint32_t> values = DataManager::GetGlobalValueU32Vals(global_value_Id::AmuletRemoveErtlComsume);
    // The cost is the second entry of the global value; a shorter list shows 0.
    plaf::SetText(need, std::to_string(values.size() > 1 ? values[1] : 0));
    plaf::SetText(SuccProb, isUse ? "100%" : "50%");
}

// Shows either the cost panel or the rules, and hides the hint in both cases. Without a bound
// `consumeTemp` nothing changes.
void SoulForm::SetConsumeTempState(bool active) {
    if (!consumeTemp) return;
    plaf::SetActive(consumeTemp, active);
    plaf::SetActive(ruleDes, !active);
    plaf::SetActive(strengthenLbl, false);
}

// Switches between the rules and the normal view. With `isShowRule` false, a click shows the rules
// and sets it to true; the next click hides them again. Without an amulet there is no cost to
// show, so the cost panel is turned off again and the hint takes its place whenever the rules are
// hidden.
void SoulForm::OnClickShowRule() {
    SetConsumeTempState(isShowRule);
    isShowRule = !isShowRule;
    if (currAmulet) return;
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(strengthenLbl, !isShowRule);
}

void SoulForm::OpenBook() { plaf::SetActive(bookTips, true); }

void SoulForm::OnCloseBook() { plaf::SetActive(bookTips, false); }

void SoulForm::OnClickOpenExpandBag() {
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance()) layer->ShowExpandBagForm();
}

void SoulForm::SendBook() {
    if (!currAmulet) return;
    // The request names the amulet by slot type and slot, so it must describe where the amulet
    // lies now; `GetElementData` renews that record after updates.
    SoulRequests::SendAmuletUse(currAmulet->GetItemSlotType(), currAmulet->GetItemSlot(),
                                OnReply(this, [](SoulForm& w, NetBuffer& reply) { w.OnBookReply(reply); }));
}

void SoulForm::OnBookReply(NetBuffer& reply) {
    uint32_t result = 0;
    uint8_t outcome = 0;
    // The lists are rebuilt only if both result and outcome are 0, while the book panel closes in
    // either case.
    if (ReadResult(reply, 683, true, result, outcome) && result == 0 && outcome == 0) InitData();
    plaf::SetActive(bookTips, false);
    // Comes after `InitData`, whose `GetErtlDatas` may have just shown this button. It can return
    // when an amulet is selected again.
    plaf::SetActive(openBookBtn, false);
}

void SoulForm::SendInlay() {
    // `ertlChosen` is set only once a preview is in place, so a soul that was refused in
    // `OnSelectItem` is not sent.
    if (!currAmulet || !ertlChosen) return;
    SoulRequests::SendAmuletInlay(currAmulet->GetItemSlotType(), currAmulet->GetItemSlot(), holeId, ertlSlot,
                                  OnReply(this, [](SoulForm& w, NetBuffer& reply) { w.OnInlayReply(reply); }));
}

void SoulForm::OnInlayReply(NetBuffer& reply) {
    uint32_t result = 0;
    uint8_t outcome = 0;
    // This reply is read without an outcome byte: the result alone decides.
    if (!ReadResult(reply, 684, false, result, outcome)) return;
    // After a refusal the rebuild removes the preview, so the hole shows its stored content again.
    if (result != 0) return InitData();
    Refresh();
    GrowthFlow::Prompt(kTextInlaid);
}

void SoulForm::SendRemove() {
    // One prompt covers both gaps, since hole 0 stands for no choice.
    if (!currAmulet || holeId == 0) return GrowthFlow::Prompt(kTextNoHoleChosen);
    SoulRequests::SendAmuletRemove(currAmulet->GetItemSlotType(), currAmulet->GetItemSlot(), holeId, isUse,
                                   OnReply(this, [](SoulForm& w, NetBuffer& reply) { w.OnRemoveReply(reply); }));
}

void SoulForm::OnRemoveReply(NetBuffer& reply) {
    uint32_t result = 0;
    uint8_t outcome = 0;
    // The outcome below has a meaning only after a zero result; anything else leaves the window
    // unchanged.
    if (!ReadResult(reply, 685, true, result, outcome) || result != 0) return;
    switch (outcome) {
    case 0:
        Refresh();
        GrowthFlow::Prompt(kTextRemoved);
        break;
    // Outcome 1 redraws like outcome 0 but shows no prompt.
    case 1: Refresh(); break;
    case 2:
        // A failed removal also reloads the data before the prompt, but does not set the hole mark
        // again as `Refresh` would.
        InitData();
        GrowthFlow::Prompt(kTextRemoveFailed);
        break;
    default: break;
    }
}

// Maps the names sent by the buttons to methods. Returning false for an unknown name tells the
// caller that it was not handled.
bool SoulForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OpenBook") OpenBook();
    else if (message == "OnCloseBook") OnCloseBook();
    else if (message == "SendBook") SendBook();
    else if (message == "SendInlay") SendInlay();
    else if (message == "SendRemove") SendRemove();
    else if (message == "SelectFZ") SelectFZ();
    else if (message == "OnClickShowRule") OnClickShowRule();
    else if (message == "OnClickOpenExpandBag") OnClickOpenExpandBag();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}
