/*
 * Fills the gift-bag hub's side list, switches the hub between its child views, and draws the
 * hub's list cells and the main screen's activity cells. GetActData rebuilds the list from the
 * shared activity map plus two fixed entries, on opening and on refresh events. A selection in the
 * grid comes back through OnSelectSlot, which maps the record's type to a child view and opens it
 * with the activity's key. A requested starting tab travels in openFormType from SetupArg to
 * GetActData and is dropped at the next new selection. Both kinds of cell read their OperatingData
 * record again on each reset.
 */
#include "features/commerce/operating/zov_GiftBagSetMealForm.h"

#include <string>

#include "app/AppTime.h"
#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "data/DataManager.h"
#include "features/commerce/operating/OperatingData.h"
#include "features/commerce/operating/OperatingStateHooks.h"
#include "features/commerce/operating/OperatingViewSupport.h"
#include "features/commerce/vip/VipManager.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kGiftBagGroup = 2, kFinancialGroup = 4;
constexpr uint32_t kCardEntryText = 8057, kRechargeEntryText = 8056;
// Zero-based positions in a record's client parameters. The fixed entries built below carry
// "0,0,0,yueka_font" and "0,0,0,chongzhi_font", so their icon name stands at position 3, while the
// main screen's cell takes its icon from position 0.
constexpr size_t kSideIconParam = 3, kCellIconParam = 0, kCellEffectParam = 1;

// Awake adds these as children, and OnSelectSlot later switches to one of them by name. Each name
// that GiftBagChildView can return has to be listed here.
const char* const kGiftBagViews[] = {"zov_DailyPreferentialView", "zov_SuperValueGiftBagView", "zov_FinancialProductView",
                                   "zov_MonthlyCardView", "zov_RechargeView"};

// Builds a stand-alone record that is not in the activity map, so the fixed tabs can share the
// list and cells of real activities. Each call makes a new object, and OnSelectSlot compares
// pointers, so an entry rebuilt by a refresh counts as different from the one before it.
std::shared_ptr<OperatingData> GiftBagFixedEntry(uint32_t type, uint32_t nameText, const char* params) {
    auto entry = std::make_shared<OperatingData>();
    OperatingActivity& proto = entry->MutableProto();
    proto.nType = type;
    proto.strName = DataManager::GetText4UI(nameText);
    proto.strClientParams = params;
    return entry;
}

// The child view that shows an entry, or "" for none.
const char* GiftBagChildView(uint32_t type) {
    switch (type) {
    case static_cast<uint32_t>(OperatingActivityType::DailyPreferential): return "zov_DailyPreferentialView";
    case static_cast<uint32_t>(OperatingActivityType::SuperValueGiftBag): return "zov_SuperValueGiftBagView";
    case static_cast<uint32_t>(OperatingActivityType::FinancialProduct): return "zov_FinancialProductView";
    case zov_GiftBagSetMealForm::kCardEntry: return "zov_MonthlyCardView";
    case zov_GiftBagSetMealForm::kRechargeEntry: return "zov_RechargeView";
    // A group-2 activity of another type still gets a row in the side list. Selecting it leaves
    // the current child view in place, because OnSelectSlot stops at the empty name.
    default: return "";
    }
}

} // namespace

// --- zov_GiftBagSetMealForm ---

void zov_GiftBagSetMealForm::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = nGrid.Get()) {
        grid->AutoSelect(true);
        // The callback captures this as a plain pointer, so the grid must not call it once the
        // form is gone.
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectSlot(cell); };
    }
    for (const char* name : kGiftBagViews) AddChild(name, true);
}

void zov_GiftBagSetMealForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // Without a usable argument openFormType keeps its value, which is 0 in a new form and after
    // OnClickClose, meaning that no particular tab is wanted.
    if (!p || !p->mArg0.has_value()) return;
    if (const auto* type = CodeShare::ArgAs<uint32_t>(p->mArg0)) openFormType = *type;
}

void zov_GiftBagSetMealForm::OnOpen() {
    TableForm::OnOpen();
    // The first row is chosen before GetActData runs, so that a requested card or recharge tab can
    // override it. In the opposite order the request would be lost to row 0.
    if (CodeShare::UIItemGrid* grid = nGrid.Get()) grid->SelectIndex(0);
    GetActData();
}

void zov_GiftBagSetMealForm::GetActData() {
    itemList.clear();
    if (OperatingActivityDic* dic = OperatingState::Activities()) {
        const int64_t now = AppTime::RealServerTime();
        // An activity whose show end equals the current second is still listed, and one second
        // later the next rebuild leaves it out. Its start time is not checked here.
        for (const auto& [key, activity] : *dic)
            if (activity && activity->Proto().nShowEndTime >= now && activity->Proto().nGroup == kGiftBagGroup)
                itemList.push_back(activity);
    }
    // The fixed entries must stay last and in this order, because the tab request below finds them
    // by counting back from the end.
    itemList.push_back(GiftBagFixedEntry(kCardEntry, kCardEntryText, "0,0,0,yueka_font"));
    itemList.push_back(GiftBagFixedEntry(kRechargeEntry, kRechargeEntryText, "0,0,0,chongzhi_font"));
    CodeShare::UIItemGrid* grid = nGrid.Get();
    if (!grid) return;
    const int count = static_cast<int>(itemList.size());
    // With three listed activities count is 5, so the card tab is index 3 and the recharge tab
    // index 4. With none they are 0 and 1. Another value of openFormType leaves the grid's index
    // alone.
    if (openFormType == kCardEntry) grid->SelectIndex(count - 2);
    else if (openFormType == kRechargeEntry) grid->SelectIndex(count - 1);
    grid->DataProvider(&itemList);
}

void zov_GiftBagSetMealForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (IsClosed()) return;
    if (args.Type == MPETypes::OPERATING_ACTIVITY_REFRESH || args.Type == MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL ||
        args.Type == MPETypes::VIP_CARD_REFRESH)
        GetActData();
}

void zov_GiftBagSetMealForm::OnSelectSlot(CodeShare::UIItemSlot* cell) {
    auto record = cell ? cell->GetItemData<OperatingData>() : nullptr;
    currData = record;
    // A refresh can report the same record again. Stopping here keeps the open child view from
    // being set up a second time.
    if (!record || record == oldData) return;
    oldData = record;
    // The opening request is spent once an entry has been chosen. If it stayed set, the next
    // refresh would pull the player back to the card or recharge tab.
    openFormType = 0;
    const uint32_t type = record->Proto().nType;
    const std::string child = GiftBagChildView(type);
    if (child.empty()) return;
    // The fixed entries stand for no activity, so their views open without a key, while the others
    // need it to find their activity.
    const bool keyed = type != kCardEntry && type != kRechargeEntry;
    SetNextTable(child, keyed ? OperatingView::KeyArg(record->uniqueKey) : nullptr);
}

void zov_GiftBagSetMealForm::OnClickClose() {
    openFormType = 0;
    SafeClose();
}

bool zov_GiftBagSetMealForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}

// --- zov_GiftBagSetMealItemSlot ---

void zov_GiftBagSetMealItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto record = GetItemData<OperatingData>();
    if (!record) return;
    plaf::SetText(nameLbl, record->Proto().strName);
    plaf::SetActive(redDot, CheckRedDot());
    OperatingView::ShowIconByFont(icon, iconFont,
                                  OperatingView::ParamAt(OperatingView::ClientParams(*record), kSideIconParam));
}

bool zov_GiftBagSetMealItemSlot::CheckRedDot() const {
    auto record = GetItemData<OperatingData>();
    if (!record) return false;
    const uint32_t type = record->Proto().nType;
    if (type == static_cast<uint32_t>(OperatingActivityType::FinancialProduct)) {
        // The financial tab stands for the whole of group 4, so one hot activity there lights its
        // dot. Only if none is hot does the record's own flag decide.
        if (const OperatingActivityDic* dic = OperatingState::Activities())
            for (const auto& [key, activity] : *dic)
                if (activity && activity->Proto().nGroup == kFinancialGroup && activity->hasShortHot) return true;
        return record->hasShortHot;
    }
    if (type == zov_GiftBagSetMealForm::kCardEntry) {
        // The card entry is made locally, so its dot depends mainly on the VIP manager. If there
        // is no manager yet, the record's own flag is used.
        const auto& vip = Hero::Instance().m_VipManager;
        return (vip && vip->HasUnclaimedCardBenefit()) || record->hasShortHot;
    }
    return record->hasShortHot;
}

// --- zov_OperateActivityItemSlot ---

void zov_OperateActivityItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto record = GetItemData<OperatingData>();
    if (!record) return;
    plaf::SetText(nNameLbl, record->Proto().strName);
    SetIcon();
    plaf::SetActive(nRedDot, record->hasShortHot);
}

void zov_OperateActivityItemSlot::ClientParamsUnpack() {
    auto record = GetItemData<OperatingData>();
    // A cell without a record gets an empty list, so parameters of a former record do not linger.
    strParams = record ? OperatingView::ClientParams(*record) : std::vector<std::string>{};
}

void zov_OperateActivityItemSlot::SetIcon() {
    // With neither icon bound the method ends here, which also skips loading the effect.
    if (!nIcon && !nFontIcon) return;
    ClientParamsUnpack();
    OperatingView::ShowIconByFont(nIcon, nFontIcon, OperatingView::ParamAt(strParams, kCellIconParam));
    OperatingView::LoadEffect(sfxLoader, OperatingView::ParamAt(strParams, kCellEffectParam));
}

void zov_OperateActivityItemSlot::OnClickOpenForm() {
    auto record = GetItemData<OperatingData>();
    if (!record) return;
    const char* form = nullptr;
    switch (record->Type()) {
    case OperatingActivityType::FirstCharge: form = "zov_FirstChargeForm"; break;
    case OperatingActivityType::RebateCharge: form = "zov_RebateChargeForm"; break;
    case OperatingActivityType::DailyPreferential: form = "zov_DailyPreferentialForm"; break;
    case OperatingActivityType::SuperValueGiftBag: form = "zov_SuperValueGiftBagForm"; break;
    // A click on an activity of another type opens nothing.
    default: return;
    }
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->PushForm(form, OperatingView::KeyArg(record->uniqueKey));
}

bool zov_OperateActivityItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickOpenForm") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickOpenForm();
    return true;
}
