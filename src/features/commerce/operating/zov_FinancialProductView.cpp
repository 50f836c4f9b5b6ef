/*
 * Gathers the group 4 activities, asks the server for the detail of each and holds the list back
 * until the answers are in or a timer runs out. Each detail event swaps the fresh record into the
 * dictionary, from which GetActData sorts and fills the grid. A row works out the state of its
 * rewards from the record's saved values and the hero, and the held mark, the red dot and the
 * details panel all follow from those states. Of the saved values, 0 counts the purchases, 1 is
 * the time the days are counted from and 2 holds one claimed bit per reward.
 */
#include "features/commerce/operating/zov_FinancialProductView.h"

#include <algorithm>

#include "app/CoroutineMgr.h"
#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/PlafHelper.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/VipWelfareRows.h"
#include "features/commerce/operating/OperatingStateHooks.h"
#include "features/commerce/operating/OperatingViewSupport.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/DecimalParse.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kProductGroup = 4;
// For this kind the price value is the id of a tblPurchase row and not an amount, so it must not
// be shown as it stands.
constexpr uint8_t kRealMoneyKind = 99;
constexpr uint32_t kProductRealPriceText = 8041, kProductPriceText = 8040, kProductCyclesText = 8068, kProductNoCycleText = 8069;
constexpr uint32_t kProductAnyThresholdText = 8042;
constexpr const char* kProductDetailWaitName = "first details";
using FinancialCondition = OperatingFinancialProduct::ConditionType;

// Text that does not parse as a decimal number counts as 0, which puts such a product at the front
// of the list.
uint64_t SortNumber(const OperatingData& product) {
    return CodeShare::ParseDecimal<uint64_t>(OperatingView::ParamAt(OperatingView::ClientParams(product), 0)).value_or(0);
}

} // namespace

// --- zov_FinancialProductView ---

void zov_FinancialProductView::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // InitViewData reads strParams, so it runs only once OpenActivity has succeeded.
    if (OperatingView::OpenActivity(p, uniqueKey, strParams)) InitViewData();
}

void zov_FinancialProductView::InitViewData() {
    OperatingView::LoadPicture(bgTex, OperatingView::ParamAt(strParams, 4));
    OperatingView::LoadPicture(titleTex, OperatingView::ParamAt(strParams, 5));
}

void zov_FinancialProductView::OnOpen() {
    TableForm::OnOpen();
    // The list, flag and counter go back to their start before the requests leave; a count kept
    // from an earlier opening would release the list too soon.
    actList.clear();
    isInit = false;
    nCount = 0;
    GetFinanciaActivitys();
    // A product whose detail answer raises no event would hold the list back for ever.
    CoroutineMgr::StopCoroutine(this, kProductDetailWaitName);
    // Whichever comes first builds the list: the last awaited detail or this timer. After the
    // timer has fired, isInit is true and each later detail of a listed product rebuilds the list
    // at once.
    CoroutineMgr::Invoke(this, kProductDetailWaitName, [this] {
        if (isInit) return;
        isInit = true;
        GetActData();
    }, kDetailWait);
}

void zov_FinancialProductView::OnClose() {
    // The callback captures this and would otherwise fill the grid of a closed view.
    CoroutineMgr::StopCoroutine(this, kProductDetailWaitName);
    TableForm::OnClose();
}

// Starts from an empty dictionary, because its size is the number of answers OnMPEventHandler
// waits for. If no activity matches, no detail event passes the key test there and the timer alone
// hands over the empty list.
void zov_FinancialProductView::GetFinanciaActivitys() {
    financialActivityDic = {};
    OperatingActivityDic* dic = OperatingState::Activities();
    if (!dic) return;
    GameSession* session = GameSession::Instance();
    for (const auto& [key, activity] : *dic) {
        if (!activity || activity->Proto().nGroup != kProductGroup) continue;
        financialActivityDic[key] = activity;
        // Without a session nothing is asked, and the list then shows the records already held
        // once the timer fires.
        if (session) session->SendOperatingGetDetail(key);
    }
}

void zov_FinancialProductView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (IsClosed() || args.Type != MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL) return;
    // The pointer form of any_cast gives null instead of throwing when the first parameter is not
    // a uint64_t.
    const uint64_t* key = args.m_Params.empty() ? nullptr : std::any_cast<uint64_t>(&args.m_Params[0]);
    if (!key) return;
    uniqueKey = *key;
    // Details of activities outside this group also arrive here; they must not count towards
    // nCount.
    if (!financialActivityDic.count(uniqueKey)) return;
    // Rows are built from the dictionary's pointers, so the entry has to take the record now held
    // by the state. If the state has none for the key, the former record stays.
    if (auto product = OperatingState::Shared(uniqueKey)) financialActivityDic[uniqueKey] = product;
    // With three products, the first two details stop here and the third sets isInit and goes on
    // to GetActData.
    if (!isInit) {
        ++nCount;
        if (nCount != financialActivityDic.size()) return;
        isInit = true;
    }
    GetActData();
}

bool zov_FinancialProductView::SortList(const OperatingData& a, const OperatingData& b) { return SortNumber(a) < SortNumber(b); }

void zov_FinancialProductView::GetActData() {
    // Whoever builds the list first cancels the timer, so it cannot rebuild the list and reset the
    // scroll position later.
    CoroutineMgr::StopCoroutine(this, kProductDetailWaitName);
    std::vector<std::shared_ptr<OperatingData>> products;
    for (const auto& [key, product] : financialActivityDic)
        if (product) products.push_back(product);
    // The stable sort keeps products with equal sort numbers in dictionary order, so they do not
    // swap places between refreshes.
    std::stable_sort(products.begin(), products.end(), [](const auto& a, const auto& b) { return SortList(*a, *b); });
    actList.assign(products.begin(), products.end());
    if (CodeShare::UIItemGrid* grid = nGrid.Get()) {
        // The grid gets the address of actList, which is why the list is a member and not a local.
        grid->DataProvider(&actList);
        grid->ResetScrollViewPosition();
    }
}

void zov_FinancialProductView::OnClickCloseDetailsView() { plaf::SetActive(detailsView, false); }

bool zov_FinancialProductView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickCloseDetailsView") return false;
    OnClickCloseDetailsView();
    return true;
}

// --- zov_FinancialProductItemSlot ---

void zov_FinancialProductItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto product = Record();
    if (!product) return;
    // InitActUI takes its picture names from strParams, so they are read first.
    strParams = OperatingView::ClientParams(*product);
    InitActUI();
    m_actvtParams = product->Params<OperatingFinancialProduct>();
    if (!m_actvtParams) return;
    // Kept as a format with its placeholder open; GetRewardData copies it into each reward row,
    // which fills in its own requirement.
    rewardDes = GetConditionDes(m_actvtParams->conditionType);
    GetInvestmentData();
    CheckState();
    CheckRedDot();
    // A product not joined counts as never bought. With cycleMax 3 and one purchase, 2 are left;
    // with more purchases than cycleMax the result is held at 0. The signed cast keeps the
    // subtraction from wrapping.
    const int64_t bought = product->isJoin ? product->SaveDataAt(0) : 0;
    const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(m_actvtParams->cycleMax) - bought);
    plaf::SetText(surplusLbl, DataManager::GetText4UI(kProductCyclesText, {FormatArg(left)}));
}

// Parameter 0 is the sort number, so the picture names start at 1.
void zov_FinancialProductItemSlot::InitActUI() {
    OperatingView::ShowSprite(nameIcon, OperatingView::ParamAt(strParams, 1), true);
    OperatingView::LoadPicture(bgTex, OperatingView::ParamAt(strParams, 2));
    OperatingView::ShowSprite(icon, OperatingView::ParamAt(strParams, 3), true);
    OperatingView::ShowSprite(multipleIcon, OperatingView::ParamAt(strParams, 4), true);
}

// The day-count condition has no case of its own and shares the default text with unknown types.
std::string zov_FinancialProductItemSlot::GetConditionDes(uint8_t conditionType) {
    switch (static_cast<FinancialCondition>(conditionType)) {
    case FinancialCondition::ByLevel: return DataManager::GetText4UI(8037u);
    case FinancialCondition::ByFight: return DataManager::GetText4UI(8038u);
    case FinancialCondition::ByRich: return DataManager::GetText4UI(8039u);
    default: return DataManager::GetText4UI(8036u);
    }
}

// Expects m_actvtParams to be set; OnReset checks it before the call.
void zov_FinancialProductItemSlot::GetInvestmentData() {
    const ChequeInfo& price = m_actvtParams->chequeInfo;
    if (price.type != kRealMoneyKind) {
        plaf::SetText(investmentLbl,
                      DataManager::GetText4UI(kProductPriceText, {price.value, DataManager::GetChequeTypeName(price.type)}));
        return;
    }
    // The range check comes before the cast: an id above 32 bits would be cut down and could hit
    // the row of another purchase.
    const Purchase* row = price.value <= UINT32_MAX ? DBMgr::Instance().tblPurchase->GetEntry(static_cast<uint32_t>(price.value))
                                                     : nullptr;
    // buyPrice is held in hundredths of the unit shown, so 3000 reads as 30.
    if (row) plaf::SetText(investmentLbl, DataManager::GetText4UI(kProductRealPriceText, {FormatArg(row->buyPrice / 100)}));
}

// Judges one reward by its claimed bit and the hero's current values. It does not ask whether the
// product was bought, so each caller tests isJoin itself.
OpratingRewardState zov_FinancialProductItemSlot::CheckRewardState(uint32_t i, uint64_t threshold) const {
    auto product = Record();
    if (!product || !m_actvtParams) return OpratingRewardState::None;
    // The claimed bit comes before the threshold, so a claimed reward stays Received whatever the
    // hero's values are now.
    if (product->SaveDataBit(2, i)) return OpratingRewardState::Received;
    const Hero& hero = Hero::Instance();
    int64_t value = 0;
    switch (static_cast<FinancialCondition>(m_actvtParams->conditionType)) {
    case FinancialCondition::ByDayNum: value = PlafHelper::CheckSpendDays(product->SaveDataAt(1)); break;
    case FinancialCondition::ByLevel: value = hero.GetLevel(); break;
    case FinancialCondition::ByFight: value = static_cast<int64_t>(hero.m_Fighting()); break;
    case FinancialCondition::ByRich: value = static_cast<int64_t>(hero.GetRichValue()); break;
    default: return OpratingRewardState::None;
    }
    // A negative value is ruled out before the cast, since -1 as an unsigned number would pass
    // every threshold. Level 30 against a threshold of 30 is enough.
    return value >= 0 && static_cast<uint64_t>(value) >= threshold ? OpratingRewardState::Available : OpratingRewardState::None;
}

// Without parameters the result is empty, which all_of in CheckState reads as true and any_of in
// CheckRedDot as false.
std::vector<OpratingRewardState> zov_FinancialProductItemSlot::RewardStates() const {
    std::vector<OpratingRewardState> states;
    if (!m_actvtParams) return states;
    for (size_t i = 0; i < m_actvtParams->rewardDataList.size(); ++i)
        states.push_back(CheckRewardState(static_cast<uint32_t>(i), m_actvtParams->rewardDataList[i].conditionReq));
    return states;
}

void zov_FinancialProductItemSlot::CheckState() {
    // Starts from the look of a product that can be bought; the early returns below rely on it.
    plaf::SetActive(buyBtn, true);
    if (plaf::Sprite* held = mark.Get()) held->GetGameObject()->SetActive(false);
    auto product = Record();
    if (!product || !product->isJoin) return;
    const auto states = RewardStates();
    // Once every reward is claimed the product can be bought again, so the buy button stays. With
    // states Received and Available one reward is still open, and the held mark replaces the
    // button.
    if (std::all_of(states.begin(), states.end(), [](auto s) { return s == OpratingRewardState::Received; })) return;
    plaf::SetActive(buyBtn, false);
    if (plaf::Sprite* held = mark.Get()) {
        held->GetGameObject()->SetActive(true);
        held->MakePixelPerfect();
    }
}

void zov_FinancialProductItemSlot::CheckRedDot() {
    auto product = Record();
    const auto states = RewardStates();
    // The join test is needed because a hero of level 50 meets a level 30 reward without having
    // bought the product.
    plaf::SetActive(redDot, product && product->isJoin &&
                                std::any_of(states.begin(), states.end(), [](auto s) { return s == OpratingRewardState::Available; }));
}

void zov_FinancialProductItemSlot::GetRewardData() {
    rewardList.clear();
    auto product = Record();
    if (product && m_actvtParams) {
        for (size_t i = 0; i < m_actvtParams->rewardDataList.size(); ++i) {
            const auto& reward = m_actvtParams->rewardDataList[i];
            auto row = std::make_shared<FinancialProductRewardData>();
            // The position in the parameter list serves both as the bit tested in saved value 2
            // and as the index sent with the claim, so the rows must not be renumbered.
            row->rewardIndex = static_cast<uint32_t>(i);
            row->uniqueKey = product->uniqueKey;
            row->des = rewardDes;
            row->conditionReq = reward.conditionReq;
            // Before the purchase a row shows no claim button, even if its threshold is already
            // met.
            row->state = product->isJoin ? CheckRewardState(static_cast<uint32_t>(i), reward.conditionReq) : OpratingRewardState::None;
            row->rewardItems = reward.rewardItems.ToVector();
            rewardList.push_back(row);
        }
    }
    // The list is handed over even when empty, so the rows of an earlier fill do not stay on
    // screen.
    if (CodeShare::UIItemGrid* grid = rewardGrid.Get()) grid->DataProvider(&rewardList);
}

// The rewards are built on each click, so their states are those of the moment the panel opens.
void zov_FinancialProductItemSlot::OnClickShowDetails() {
    plaf::SetActive(detailsView, true);
    if (auto product = Record()) plaf::SetText(titleLbl, product->Proto().strName);
    GetRewardData();
}

void zov_FinancialProductItemSlot::OnClickBuy() {
    auto product = Record();
    if (!product || !m_actvtParams) return;
    // With cycleMax 3, the third purchase goes through and a fourth try ends in the prompt.
    if (product->isJoin && product->SaveDataAt(0) >= static_cast<int64_t>(m_actvtParams->cycleMax)) {
        OperatingView::Prompt(kProductNoCycleText);
        return;
    }
    // A negative nIndex is raised to 0 before the cast, which would otherwise turn -1 into
    // 4294967295.
    OperatingView::BuyEntry(m_actvtParams->chequeInfo, product->uniqueKey, static_cast<uint32_t>(std::max(nIndex, 0)));
}

bool zov_FinancialProductItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickShowDetails") OnClickShowDetails();
    else if (message == "OnClickBuy") OnClickBuy();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}

// --- zov_FinancialProductRewardItemSlot ---

void zov_FinancialProductRewardItemSlot::OnReset() {
    UIItemSlot::OnReset();
    auto reward = GetItemData<FinancialProductRewardData>();
    if (!reward) return;
    // A requirement of 0 has no number worth showing, so it gets a text without a placeholder.
    plaf::SetText(des, reward->conditionReq != 0
                           ? StringBuilderManager::FormatArgsOrKeep(reward->des, {FormatArg(reward->conditionReq)}, "financial condition")
                           : DataManager::GetText4UI(kProductAnyThresholdText));
    CheckState();
    OperatingView::ShowItems(reward->rewardItems, itemList, nGrid);
}

void zov_FinancialProductRewardItemSlot::CheckState() {
    auto reward = GetItemData<FinancialProductRewardData>();
    // Without a row both objects are hidden; in state None neither is shown.
    plaf::SetActive(getBtn, reward && reward->state == OpratingRewardState::Available);
    plaf::SetActive(got, reward && reward->state == OpratingRewardState::Received);
}

void zov_FinancialProductRewardItemSlot::OnClickGetReward() {
    auto reward = GetItemData<FinancialProductRewardData>();
    if (!reward || !OperatingView::ClaimEntry(reward->uniqueKey, reward->rewardIndex, reward->rewardItems.size())) return;
    // The row switches to claimed as soon as ClaimEntry accepts, without waiting for the next
    // detail event.
    plaf::SetActive(getBtn, false);
    plaf::SetActive(got, true);
}

bool zov_FinancialProductRewardItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickGetReward") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickGetReward();
    return true;
}
