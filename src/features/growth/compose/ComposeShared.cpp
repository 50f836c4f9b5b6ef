/*
 * Carries the steps that compose windows have in common as functions over fields the calling
 * window passes in. On opening, the window's arguments are unpacked and the NPC function's
 * branches become both a button list and a lookup by parameter string; a chosen button goes
 * through that lookup to the next window. A recipe's materials are split between the money cell
 * and a list, and bag work goes through ItemPageGrid and the hero's storage. StripMove slides the
 * recipe strip with a repeating timer on its owner and keeps the target in a field of that owner.
 */
#include "features/growth/compose/ComposeShared.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/NpcFunctionRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/qir_GameItemSlot.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameSession.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace ComposeShared {

namespace {

// The windows a compose branch may name.
constexpr const char* kComposeWindows[] = {"ComposeForm", "ComposeWingForm", "qir_BookSyntheticWindow"};
// The timer's key: starting, testing and cancelling a move must all use this name, or Moving would
// miss a running move.
constexpr const char* kMoveName = "MoveToEndPos";
constexpr float kMoveInterval = 0.01f;
// The share of the remaining way covered per second of frame time, so a frame of 0.2 s or longer
// covers all of it.
constexpr float kMoveSpeed = 5;
constexpr float kSnapDistance = 1;

// The '|' field at `index` of a parameter string; empty when there is none.
std::string_view Field(std::string_view text, size_t index, bool& present) {
    present = false;
    // Each round drops the text up to and including the next bar. In "ComposeForm|3", index 0
    // gives "ComposeForm" and index 1 gives "3"; index 2 finds no bar left and returns empty with
    // `present` false. In "ComposeForm|", index 1 is empty but present.
    for (size_t i = 0;; ++i) {
        const size_t bar = text.find('|');
        if (i == index) {
            present = true;
            // Without a further bar, find gives npos and substr takes the whole rest.
            return text.substr(0, bar);
        }
        if (bar == std::string_view::npos) return {};
        text.remove_prefix(bar + 1);
    }
}

// Returns a copy, so the name does not depend on the lifetime of `text`; a string without a bar
// comes back whole.
std::string FirstField(const std::string& text) {
    bool present = false;
    return std::string(Field(text, 0, present));
}

} // namespace

// Each argument is taken only when ArgAs yields a pointer for its type; otherwise the default in
// OpenArgs stays, and callers see an empty string or a null function.
OpenArgs ReadOpenArgs(const CodeShare::FormParamterPtr& p) {
    OpenArgs args;
    if (!p) return args;
    if (const std::string* param = CodeShare::ArgAs<std::string>(p->mArg0)) args.param = *param;
    if (const ObjGUID* guid = CodeShare::ArgAs<ObjGUID>(p->mArg1)) args.guid = *guid;
    if (const npc_function* const* f = CodeShare::ArgAs<const npc_function*>(p->mArg2)) args.npcFunc = *f;
    return args;
}

uint32_t GroupOf(const std::string& param) {
    bool present = false;
    const std::string_view field = Field(param, 1, present);
    uint32_t group = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), group);
    // The number must fill the whole field: from_chars stops at the first non-digit, so "3x"
    // leaves `end` short of the field's end, and a value too big for 32 bits sets `error`.
    if (!present || field.empty() || error != std::errc() || end != field.data() + field.size()) {
        plaf::Log::Warning("compose window: no recipe group in \"" + param + "\"; group 0");
        return 0;
    }
    return group;
}

// Both containers are cleared before the null check, so buttons of an earlier NPC function cannot
// linger in them. Each button record is shared by the list, which the grid draws, and the
// dictionary, which ShowHeader and OnBtnsSelectItem search.
void GetBtnsItemData(const npc_function* npcFunc, CodeShare::UIItemDataList& itemDataList, BtnDic& popItemDataDic,
                     CodeShare::UIItemGrid* grid) {
    itemDataList.clear();
    popItemDataDic.clear();
    if (!npcFunc) return;
    const auto& branches = DBMgr::Instance().tblNpcFunctionBranch;
    for (size_t i = 1; i < npcFunc->funcVParams1.size(); ++i) {
        const npc_function_branch* branch = branches->GetEntry(npcFunc->funcVParams1[i]);
        if (!branch) return;  // the list ends here and the widget keeps what it showed
        const std::string window = FirstField(branch->funcParams);
        if (std::none_of(std::begin(kComposeWindows), std::end(kComposeWindows), [&](const char* n) { return window == n; }))
            continue;
        // The parameter string is the dictionary key, so a repeat would be a button in the list
        // that the lookup could not tell from the first.
        if (popItemDataDic.count(branch->funcParams)) {
            plaf::Log::Warning("compose window: branch " + std::to_string(branch->Id) + " repeats \"" + branch->funcParams +
                               "\"; skipped");
            continue;
        }
        auto btn = std::make_shared<CodeShare::FunctionBtnData>();
        btn->btnName = DataManager::GetNpcFunctionChatDesc(branch->Id);
        btn->args = branch->funcParams;
        btn->isClose = branch->isClose != 0;
        popItemDataDic.emplace(btn->args, btn);
        itemDataList.push_back(btn);
    }
    if (grid) grid->DataProvider(&itemDataList);
}

void ShowHeader(const plaf::Ref<plaf::Label>& compoundLab, const BtnDic& popItemDataDic, const std::string& param) {
    const auto it = popItemDataDic.find(param);
    if (it != popItemDataDic.end()) plaf::SetText(compoundLab, it->second->btnName);
}

void OpenBtnsList(const OpenArgs& args, CodeShare::UIItemDataList& itemDataList, BtnDic& popItemDataDic,
                  const plaf::Ref<CodeShare::UIItemGrid>& grid, const plaf::Ref<plaf::Label>& compoundLab,
                  bool& isOpen) {
    // The dictionary must be rebuilt before ShowHeader, which looks the opening parameter up in
    // it.
    GetBtnsItemData(args.npcFunc, itemDataList, popItemDataDic, grid.Get());
    ShowHeader(compoundLab, popItemDataDic, args.param);
    isOpen = false;
    if (CodeShare::UIItemGrid* list = grid.Get()) list->GetGameObject()->SetActive(false);
}

void OnBtnsSelectItem(CodeShare::Form& self, CodeShare::UIItemSlot* slot, const BtnDic& popItemDataDic, ObjGUID pGUID,
                      const npc_function* npcFunc, const std::function<void()>& onClickClose) {
    if (!slot) return;
    self.SafeClose();
    const auto record = slot->GetItemData<CodeShare::FunctionBtnData>();
    // A cell without a record, or one whose string is not a key, ends up at end() and opens
    // nothing; by then `self` has already been closed.
    const auto it = record ? popItemDataDic.find(record->args) : popItemDataDic.end();
    if (it == popItemDataDic.end()) return;
    const std::shared_ptr<CodeShare::FunctionBtnData> btn = it->second;  // the map may change below
    if (btn->isClose && onClickClose) onClickClose();
    const std::string window = FirstField(btn->args);
    // The template is tested before the push, so an unknown name ends in a warning here.
    if (!CodeShare::FormManager::LoadTemplate(window)) {
        plaf::Log::Warning("compose window: no window template \"" + window + "\"");
        return;
    }
    CodeShare::PushMainForm(window, std::make_shared<CodeShare::FormParamter>(btn->args, pGUID, npcFunc));
}

uint32_t EntryOr0(std::span<const uint32_t> list, size_t i, const char* what) {
    if (i < list.size()) return list[i];
    plaf::Log::Warning(std::string("compose recipe: ") + what + " has no entry " + std::to_string(i) + "; 0 taken");
    return 0;
}

float EntryOr0(std::span<const float> list, size_t i, const char* what) {
    if (i < list.size()) return list[i];
    plaf::Log::Warning(std::string("compose recipe: ") + what + " has no entry " + std::to_string(i) + "; 0 taken");
    return 0;
}

void PlaceMoneyCell(qir_GameItemSlot* moneyCell) {
    if (moneyCell) moneyCell->nIndex = 0;
}

// Ids below 23 go to the money cell, the others to `list`. With demand {11, 500} and nums {20000,
// 3}, the cell shows 20000 of id 11, the list gets one record for 3 of id 500, and the result is
// true. A `nums` shorter than `demand` gives count 0.
bool FillMaterials(std::span<const uint32_t> demand, std::span<const uint32_t> nums, CodeShare::UIItemDataList& list,
                   qir_GameItemSlot* moneyCell, bool drawMoneyAtOnce) {
    list.clear();
    // The money cell shows the money of a recipe that takes some, and none of one that takes none.
    if (moneyCell) moneyCell->GetGameObject()->SetActive(false);
    for (size_t i = 0; i < demand.size(); ++i) {
        const uint32_t count = EntryOr0(nums, i, "demandNum");
        if (demand[i] < kFirstItemId) {
            if (moneyCell) {
                moneyCell->GetGameObject()->SetActive(true);
                moneyCell->SetItemData(Item::CreateGameItemData(demand[i], count, true, true, static_cast<uint32_t>(-1)));
                moneyCell->Dirty(drawMoneyAtOnce);
            }
        } else if (auto record = Item::CreateGameItemData(demand[i], count, false, true, static_cast<uint32_t>(-1))) {
            list.push_back(record);
        } else {
            plaf::Log::Warning("compose recipe: material " + std::to_string(demand[i]) + " has no item prototype");
        }
    }
    // Searches the demand itself, so the answer does not depend on there being a money cell.
    return std::find(demand.begin(), demand.end(), kGoldId) != demand.end();
}

// A probability of 0.125 gives 12.5, truncated to "12%"; the wing window's RefreshSucRate prints
// one decimal instead.
std::string RateText(float probability) {
    return std::to_string(static_cast<int64_t>(std::trunc(static_cast<double>(probability) * 100.0))) + "%";
}

// The end is read once before the walk, and empty slots are skipped, so `visit` never gets a null
// item.
void ForEachBagItem(const std::function<void(const std::shared_ptr<Item>& item)>& visit) {
    const ItemStorage* storage = ItemPageGrid::HeroStorage();
    if (!storage) return;
    const uint32_t end = storage->GetBagWalkEnd();
    for (uint32_t slot = 0; slot < end; ++slot)
        if (std::shared_ptr<Item> item = storage->GetBagItem(slot)) visit(item);
}

uint32_t BagCapacity() {
    const ItemStorage* storage = ItemPageGrid::HeroStorage();
    return storage ? storage->GetBagCapacity() : 0;
}

// With a capacity of 40 and `n` 12, 28 null records are appended. A bag that is already full, or a
// hero without storage (capacity 0), leaves the list as it is.
void PadToBag(CodeShare::UIItemDataList& list, size_t n) {
    const size_t capacity = BagCapacity();
    if (n < capacity) list.resize(list.size() + (capacity - n));
}

int32_t BindBagPages(CodeShare::UIItemGrid* grid, CodeShare::UIItemDataList& list) {
    return ItemPageGrid::BindPages(grid, list);
}

void OnBagDragFinished(CodeShare::UIItemGrid* grid, plaf::Component& owner, std::function<void()> action) {
    ItemPageGrid::OnDragFinished(grid, owner, std::move(action));
}

void SelectBagCell(CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* previous) {
    ItemPageGrid::Spin(select, true);
    // Choosing the same cell again must not stop the model that was just set turning.
    if (previous && previous != select) ItemPageGrid::Spin(previous, false);
    if (select && select->GetItemData<Item>()) ShowCellTips(select);
}

void ShowCellTips(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    // Bag cells hold the Item itself while material cells hold a UIGameItemData around it, so both
    // record types are tried.
    std::shared_ptr<LookupItem> item = slot->GetItemData<Item>();
    if (!item)
        if (auto record = slot->GetItemData<CodeShare::UIGameItemData>()) item = record->pItem;
    if (!item) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->ShowItemTips(item, CodeShare::TipsOpenType::None);
}

void SendCompose(const std::shared_ptr<CodeShare::UIGameItemData>& product) {
    if (!product || !product->pItem) return;
    if (GameSession* session = GameSession::Instance()) session->SendComposeItem(product->pItem->GetItemTypeID(), 1);
}

void SetConsumeTempState(const plaf::Ref<plaf::GameObject>& consumeTemp, const plaf::Ref<plaf::Label>& ruleDes,
                         bool isActive) {
    plaf::SetActive(consumeTemp, isActive);
    if (ruleDes) ruleDes->GetGameObject()->SetActive(!isActive);
}

void ToggleBtnsList(CodeShare::UIItemGrid* grid, bool& isOpen) {
    isOpen = !isOpen;
    if (grid) grid->GetGameObject()->SetActive(isOpen);
}

void OpenExpandBag() {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowExpandBagForm();
}

void ArrangeBag() { ItemPageGrid::Arrange(ItemSlotType::ItemSlotBagType); }

// The strip rests at x 0 and moves into negative x. With 5 cells 100 apart MinX is -200, so two
// left turns go to -100 and -200 and a third is refused. A turn during a move is ignored, as it
// would otherwise start from a position between cells.
void StripMove::TurnLeft(plaf::GameObject* strip, float minX, float step) {
    if (!strip || Moving() || !(strip->GetTransform().LocalPosition().x > minX)) return;
    Start(strip, -step);
}

void StripMove::TurnRight(plaf::GameObject* strip, float step) {
    if (!strip || Moving() || !(strip->GetTransform().LocalPosition().x < 0)) return;
    Start(strip, step);
}

bool StripMove::Moving() const { return mOwner.IsInvoking(kMoveName); }

// The first step is taken at once, and the timer starts only if the target is still ahead.
void StripMove::Start(plaf::GameObject* strip, float dx) {
    mEndPos = strip->GetTransform().LocalPosition();
    mEndPos.x += dx;
    if (!MoveToEndPos(strip)) return;
    plaf::Ref<plaf::GameObject> ref(strip);
    // The callback holds the strip by Ref and stops the timer once the strip is gone. It also uses
    // `this`, so the StripMove must live as long as the timer can fire.
    mOwner.InvokeRepeating(kMoveName, kMoveInterval, kMoveInterval, [this, ref] {
        plaf::GameObject* s = ref.Get();
        if (!s || !MoveToEndPos(s)) mOwner.CancelInvoke(kMoveName);
    });
}

// Each step covers a fraction of what is left, so the strip slows down as it nears the target. At
// x 0 with target -100, a frame of 0.02 s gives a fraction of 0.1 and moves it to -10, the next
// such frame to -19.
bool StripMove::MoveToEndPos(plaf::GameObject* strip) {
    plaf::Transform& t = strip->GetTransform();
    const plaf::Vector3 at = t.LocalPosition();
    // The upper limit keeps a long frame from carrying the strip past its target.
    const float f = std::clamp(plaf::Time::DeltaTime() * kMoveSpeed, 0.0f, 1.0f);
    const plaf::Vector3 next{at.x + (mEndPos.x - at.x) * f, at.y + (mEndPos.y - at.y) * f, at.z + (mEndPos.z - at.z) * f};
    if ((mEndPos - next).Magnitude() < kSnapDistance) {
        // Set exactly, because the next turn adds a whole step to this position and a leftover
        // would build up.
        t.SetLocalPosition(mEndPos);
        return false;
    }
    t.SetLocalPosition(next);
    return true;
}

} // namespace ComposeShared
