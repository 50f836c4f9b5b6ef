/*
 * Holds what the item tips share: reading the opening arguments, collecting an item's special-use
 * rows, building buttons from them, listing where the item comes from, and closing. The derived
 * class supplies the click operations and the fixed buttons. userInfoList is filled first and then
 * turned into map limits, a form to open and extra buttons; MapCanUse and UseItemOpenForm rely on
 * those results when the item is used. Generated buttons send a message name, which
 * ReceiveUiMessage looks up among the operations. CloseTip removes these buttons before the window
 * closes.
 */
#include "features/items/windows/ItemTipsBase.h"

#include <algorithm>

#include "app/AppGame.h"
#include "app/CTimeZoneMgr.h"
#include "app/GameTools.h"
#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "app/PlafHelper.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/InterfaceRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "data/rows/ItemSourceRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/windows/JumpSourceItemData.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "scene/SceneSetUpHooks.h"
#include "ui/FormManager.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/ports/HeroControllerPort.h"
#include "world/Hero.h"

namespace {

using CodeShare::FormParamter;
using CodeShare::TipsOpenType;

constexpr uint32_t kTextNoSource = 13044;      // ITEM_TISHI_TIPS
constexpr uint32_t kTextItemNotEnough = 823;   // Common_ItemNotEnough
constexpr uint32_t kTextExpiry = 7506;         // CharacterView_youxiaoqi
constexpr uint32_t kOpenWithoutArguments = 999;
constexpr uint32_t kNoLimit = 0xFFFFFFFFu;
constexpr const char* kRefreshTask = "RefreshTable";

// Cast straight from the table's sourcetype, so the numbers must match the data.
enum class SourceType : uint32_t { OpenWindow = 0, WalkToCreature = 1, OwnItem = 2 };

uint32_t CurrentMapId() { return AskHook<uint32_t>(SceneSetUpHooks::Get().CurrentMapId, 0u); }

bool Contains(const std::vector<uint32_t>& ids, uint32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Opens a window that a table row names: only a window template that exists opens; any other
// name opens nothing.
void OpenNamedWindow(const std::string& name, CodeShare::FormParamterPtr arg) {
    if (!CodeShare::PushMainForm(name, std::move(arg)))
        plaf::Log::Warning("item tips: no window \"" + name + "\" to open");
}

} // namespace

void ItemTipsBase::Awake() {
    TableForm::Awake();
    m_sourceTitle = plaf::Ref<plaf::GameObject>(PlafHelper::Find(GetGameObject(), "sourceTitle"));
    if (CodeShare::UIItemGrid* grid = itemSourceGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectItemSource(slot); };
}

// The arguments are, in order, the item, where the tip was opened, the callback and its button's
// caption. One that is missing or of another type leaves the former value in place. The item
// differs: a first argument of an unknown type clears both item and itemProto.
void ItemTipsBase::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    if (p->mArg0.has_value()) {
        item = ItemArg(p->mArg0);
        itemProto = item ? item->GetItemProto() : nullptr;
    }
    if (const auto* type = CodeShare::ArgAs<TipsOpenType>(p->mArg1)) openType = *type;
    if (const auto* cb = CodeShare::ArgAs<CodeShare::OnClickTipsBtn>(p->mArg2)) callBack = *cb;
    if (const auto* name = CodeShare::ArgAs<std::string>(p->mArg3)) m_btnName = *name;
}

// Tries both pointer types, since a std::any gives its value back only as the exact type stored. A
// LookupItem that is not an Item gives null.
std::shared_ptr<Item> ItemTipsBase::ItemArg(const std::any& arg) {
    if (const auto* shown = CodeShare::ArgAs<std::shared_ptr<Item>>(arg)) return *shown;
    if (const auto* looked = CodeShare::ArgAs<std::shared_ptr<LookupItem>>(arg)) return std::dynamic_pointer_cast<Item>(*looked);
    return nullptr;
}

std::string ItemTipsBase::DecimalText(double value) { return StringBuilderManager::FormatValue(FormatArg(value), "G15"); }

// --- special-use rows ---

void ItemTipsBase::GetItemSpecialUseData() {
    userInfoList.clear();
    itemUserInfo = nullptr;
    if (!item) return;
    // The keys in unsigned 32-bit arithmetic, as the table's ids are made.
    const uint32_t cls = item->GetItemClass(), sub = item->GetSubClass(), third = item->Get3rdClass();
    // Keys are tried for the item itself, then its class, subclass and third class, and the first
    // one with rows ends the search. Item type 1234 starts at 123400; class 5, subclass 3 and
    // third class 2 give 5000100, 5030200 and 5030500.
    const uint32_t keys[] = {item->GetItemTypeID() * 100u, cls * 1000000u + 100u, cls * 1000000u + sub * 10000u + 200u,
                             cls * 1000000u + sub * 10000u + third * 100u + 300u};
    for (uint32_t key : keys)
        if (GetOtherUserInfo(key)) return;
}

void ItemTipsBase::PostTipEvent(MPETypes event, const std::shared_ptr<Item>& shown, bool withItem) {
    MPEventManager* bus = MPEventManager::Instance();
    if (!bus) return;
    if (withItem) bus->AddNewEvent(event, 0, {std::shared_ptr<LookupItem>(shown)});
    else bus->AddNewEvent(event, 0);
}

// Takes the run of consecutive ids from key up to the first gap: with rows 123400, 123401 and
// 123403, only the first two are taken. itemUserInfo ends on the last row taken.
bool ItemTipsBase::GetOtherUserInfo(uint64_t key) {
    const auto& table = DBMgr::Instance().tblItemUseInfo;
    bool found = false;
    for (uint32_t next = static_cast<uint32_t>(key);; ++next) {
        const ItemUseInfo* row = table->GetEntry(next);
        if (!row) break;
        itemUserInfo = row;
        userInfoList.push_back(row);
        found = true;
    }
    return found;
}

void ItemTipsBase::DestroySpecialButtons() {
    for (const plaf::Ref<plaf::GameObject>& button : specialBtnList)
        if (plaf::GameObject* go = button.Get()) {
            go->SetActive(false);  // gone from the grid and the dump at once; destroyed at the frame's end
            plaf::GameObject::Destroy(go);
        }
    specialBtnList.clear();
}

void ItemTipsBase::GetSpecialUseModuleData() {
    limitMapList.clear();
    notLimitMapList.clear();
    openFormId = 0;
    openFormArg.clear();
    // Without this, filling the tip again would add a second set of buttons beside the first.
    DestroySpecialButtons();
    const Operations& operations = TipOperations();
    for (const ItemUseInfo* row : userInfoList) {
        // The first row with a value sets a map list or the form, and later rows do not replace
        // it. One row fills at most one of the two lists.
        if (limitMapList.empty() && !row->limitMap.empty()) limitMapList = row->limitMap.ToVector();
        else if (notLimitMapList.empty() && !row->notLimitMap.empty()) notLimitMapList = row->notLimitMap.ToVector();
        if (openFormId == 0 && row->formId != 0) {
            openFormId = row->formId;
            openFormArg = row->formArgs;
        }
        if (row->btnFuncName.empty()) continue;
        if (openType == TipsOpenType::ForbidPut && ForbidPutStopsSpecialButtons()) return;
        if (!operations.count(row->btnFuncName)) {
            plaf::Log::Warning("item tips: row " + std::to_string(row->id) + " names no operation of the tip: \"" +
                               row->btnFuncName + "\"");
            continue;
        }
        CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
        plaf::GameObject* made = forms ? forms->GetPrefabByName("ItemTipsBtn") : nullptr;
        if (!made) return;
        // Aims the button's message at the tip, where ReceiveUiMessage finds the operation by this
        // name.
        if (auto* send = made->GetComponentInChildren<plaf::ButtonMessage>(true)) {
            send->target = plaf::Ref<plaf::GameObject>(GetGameObject());
            send->functionName = row->btnFuncName;
        }
        if (auto* caption = made->GetComponentInChildren<plaf::Label>(true))
            caption->SetText(DataManager::GetItemSpecialUseBtnName(row->id));
        if (plaf::Grid* grid = btnGrid.Get()) made->SetParent(grid->GetGameObject(), false);
        specialBtnList.emplace_back(made);
    }
}

// The forbidden list is tested first, then the allowed list if there is one. With forbidden {10}
// and allowed {20, 30}, maps 10 and 40 are refused and 20 passes; two empty lists allow every map.
bool ItemTipsBase::MapCanUse() const {
    if (limitMapList.empty() && notLimitMapList.empty()) return true;
    const uint32_t mapId = CurrentMapId();
    if (Contains(limitMapList, mapId)) return false;
    if (!notLimitMapList.empty() && !Contains(notLimitMapList, mapId)) return false;
    return true;
}

// True means the click is dealt with and OnClickUse must not go on to use the item. That holds
// even if the form id has no row, in which case nothing opens.
bool ItemTipsBase::UseItemOpenForm() {
    if (openFormId == 0) return false;
    const auto& table = DBMgr::Instance().tblTableFormConfig;
    const TableFormConfig* row = table->GetEntry(openFormId);
    if (!row) return true;
    auto arg = std::make_shared<FormParamter>();
    arg->mArg0 = openFormArg;
    OpenNamedWindow(row->formname, arg);
    return true;
}

// --- item sources ---

void ItemTipsBase::GetItemFrom() { FillItemSources(itemSourceGrid, itemSourceList, itemProto, m_sourceTitle.Get()); }

// The records go into the grid's own list, or into the fallback when there is no grid, so the
// title can still follow whether there are sources. Source ids without a row are skipped.
void ItemTipsBase::FillItemSources(const plaf::Ref<CodeShare::UIItemGrid>& sourceGrid, CodeShare::UIItemDataList& fallback,
                                   const ItemPrototype* proto, plaf::GameObject* title) {
    CodeShare::UIItemGrid* grid = sourceGrid.Get();
    CodeShare::UIItemDataList& list = grid ? grid->InitDataProvider() : fallback;
    list.clear();
    const auto& sources = DBMgr::Instance().tblJumpsource;
    const auto& rows = DBMgr::Instance().tblJumpSourceItem;
    const jumpsource* source = proto ? sources->GetEntry(proto->itemTypeID) : nullptr;
    if (source)
        for (uint32_t id : source->sourceitem)
            if (const JumpSourceItem* row = rows->GetEntry(id)) {
                auto record = std::make_shared<JumpSourceItemData>(*row);
                record->id = proto->itemTypeID;
                list.push_back(std::move(record));
            }
    if (grid) grid->DataProvider(&list);
    AppGame::SetActiveSafe(title, !list.empty());
    // The scroll reset is deferred because the grid has only just been given its rows. The
    // reference is resolved again at that point, as the grid may be gone by then.
    GameTools::WaitOneFarmeDo([sourceGrid] {
        if (CodeShare::UIItemGrid* g = sourceGrid.Get()) g->ResetScrollViewPosition();
    });
}

void ItemTipsBase::OnSelectItemSource(CodeShare::UIItemSlot* slot) {
    std::shared_ptr<JumpSourceItemData> record = slot ? slot->GetItemData<JumpSourceItemData>() : nullptr;
    if (!record) return;
    // Read before closing, so following the source does not depend on the tip's state afterwards.
    const uint32_t typeId = itemProto ? itemProto->itemTypeID : 0;
    CloseTip();
    FollowItemSource(record->BaseData(), typeId);
}

// Type 0 opens a window, or shows a message if the row names none; 1 sends the hero to a creature;
// 2 only tells the player that the item is missing, and does nothing when one is owned. Other
// values are ignored.
void ItemTipsBase::FollowItemSource(const JumpSourceItem& row, uint32_t typeId) {
    switch (static_cast<SourceType>(row.sourcetype)) {
    case SourceType::OpenWindow:
        if (row.formfirstname.empty()) {
            PromptBoxMgr::PopPromtpBubblingBoxById(kTextNoSource, true);
        } else if (row.formfirsttype == kOpenWithoutArguments) {
            OpenNamedWindow(row.formfirstname, nullptr);
        } else {
            OpenNamedWindow(row.formfirstname, std::make_shared<FormParamter>(row.formfirsttype, row.formsecondtype, typeId));
        }
        break;
    case SourceType::WalkToCreature: RunHook(HeroControllerPort::Get().RunMoveToCreature, row.extvalue); break;
    case SourceType::OwnItem: {
        ItemStorage* storage = Hero::Instance().GetItemStorage();
        if (!storage || storage->GetItemAmount(row.extvalue, 0, kNoLimit) == 0)
            PromptBoxMgr::PopPromtpBubblingBox(StringBuilderManager::Format("{0}{1}", DataManager::GetItemName(row.extvalue),
                                                                            DataManager::GetText4UI(kTextItemNotEnough)),
                                               true);
        break;
    }
    default: break;
    }
}

// --- expiry and layout ---

void ItemTipsBase::ResetLeftTime() {
    // Looked up by name only while the reference is empty, then kept.
    if (!m_itemDuration.Get())
        if (plaf::GameObject* found = PlafHelper::Find(GetGameObject(), "itemLeftTimeLbl"))
            m_itemDuration = plaf::Ref<plaf::Label>(found->GetComponent<plaf::Label>());
    plaf::Label* line = m_itemDuration.Get();
    if (!line) return;
    line->SetText(ExpiryText(item.get()));
}

// A missing item or an expiry of 0 gives an empty text, which also clears the line left by an
// earlier item.
std::string ItemTipsBase::ExpiryText(const Item* shown) {
    const int64_t expiry = shown ? shown->GetExpireTime() : 0;
    if (expiry == 0) return "";
    const std::string when = CTimeZoneMgr::GetDateTimeByStamp(static_cast<uint64_t>(expiry)).ToString();
    return StringBuilderManager::Format("{0}:\n{1}", DataManager::GetText4UI(kTextExpiry), when);
}

// Stops a run that is still waiting, so two calls close together do not lay out the table twice.
void ItemTipsBase::RepositionAttTable() {
    StopTask(kRefreshTask);
    StartTask(kRefreshTask, RefreshTable());
}

// The table is laid out at the end of the frame, after the labels have been filled, and the scroll
// view is reset a frame later, when the new layout is in place. Each reference is resolved after
// its wait, because the object may have gone meanwhile.
plaf::Task ItemTipsBase::RefreshTable() {
    co_await plaf::EndOfFrame{};
    if (plaf::Table* table = attTable.Get()) table->Reposition();
    co_await plaf::NextFrame{};
    co_await plaf::EndOfFrame{};
    if (plaf::ScrollView* view = m_scrollView.Get()) view->ResetPosition();
}

// The grid is arranged last, once each fixed button has been shown or hidden.
void ItemTipsBase::CheckBtnState() {
    SetBtnState();
    if (plaf::Grid* grid = btnGrid.Get()) grid->Reposition();
}

void ItemTipsBase::CloseTip() {
    openType = TipsOpenType::None;
    DestroySpecialButtons();
    SafeClose();
}

// Returns false for a name that is not among the tip's operations, so the caller can tell that it
// was not handled.
bool ItemTipsBase::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    const Operations& operations = TipOperations();
    auto it = operations.find(message);
    if (it == operations.end()) return false;
    it->second(*this);
    return true;
}
