/*
 * Shows a ranking activity: its reward bands, the ranked players, the player's own line and a
 * count-down. GetAcivityData fetches the parameters, draws the ranking held in OperatingState,
 * sends a query for a new one and starts the count-down. The answer arrives later as
 * OPERATING_ACTIVITY_QUERY_DETAIL and leads to SetRankData again. GetRewardData turns the bands
 * into rows and collects showParamList, from which SetRankData decides whose value is masked. The
 * first entry of the held ranking is treated as the player's own, so it feeds the own line and is
 * left out of the list.
 */
#include "features/commerce/operating/zov_RankingListView.h"

#include <charconv>

#include "app/AppTime.h"
#include "app/CoroutineMgr.h"
#include "app/GameTools.h"
#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "features/commerce/operating/OperatingStateHooks.h"
#include "features/commerce/operating/OperatingViewSupport.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/text/MarkupEscape.h"
#include "world/Hero.h"

namespace {

using RankingType = OperatingRankingList::RankingType;

// The client parameters hold a description and a flag for each band, in pairs from position 6:
// band 0 uses 6 and 7, band 1 uses 8 and 9.
constexpr size_t kBandDesParam = 6, kBandFlagParam = 7;
constexpr uint32_t kRealMoneyText = 8009, kEndedText = 8023;
constexpr uint32_t kNotRankedText = 8060, kMyRankText = 8062, kLevelValueText = 8063;
constexpr uint32_t kMyValueText = 8500, kValueHeadingText = 8600;
constexpr const char* kCountDownName = "ranking count down";
constexpr const char* kHiddenValue = "******";
constexpr const char* kRankIconPrefix = "tubiao_paiming_";

// The whole field must be a plain unsigned number. An empty field, "1x", "-1" or a number too
// large for 32 bits all give 0, which leaves the value visible.
uint32_t ParseFlag(const std::string& field) {
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    return ec == std::errc() && end == field.data() + field.size() ? value : 0;
}

bool CountsMoney(uint8_t type) {
    return type == static_cast<uint8_t>(RankingType::ByCharge) || type == static_cast<uint8_t>(RankingType::ByCost);
}

// A money value of a ranking row or of the panel's own line: hundredths with text 8009, else
// the digits followed by the currency name.
std::string MoneyValue(uint64_t value, uint32_t param) {
    // Whole-number division drops the remainder, so 1299 is shown as 12.
    if (param == OperatingEventView::kHundredthsParam) return DataManager::GetText4UI(kRealMoneyText, {value / 100});
    return std::to_string(value) + DataManager::GetChequeTypeName(param);
}

} // namespace

// --- zov_RankingListView ---

void zov_RankingListView::OnMPEventHandler(const MPEventArgs& args) {
    OperatingEventView::OnMPEventHandler(args);
    if (IsClosed()) return;
    if (args.Type == MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL) {
        // The parameters must be fetched first, since GetRewardData builds its rows from them and
        // returns at once when they are null.
        GetAcivityData();
        GetRewardData();
    } else if (args.Type == MPETypes::OPERATING_ACTIVITY_QUERY_DETAIL) {
        SetRankData();
    }
}

void zov_RankingListView::GetAcivityData() {
    // Cleared before the lookup so that a failed one leaves null, at which GetRewardData,
    // SetRankData and SetMyRankData return early.
    m_actvtParams = nullptr;
    if (!OperatingEventView::GetAcivityData()) return;
    m_actvtParams = operatingData->Params<OperatingRankingList>();
    // The ranking still held may be an earlier query's until the new answer arrives.
    SetRankData();
    // Only sends the request. The list is redrawn when the answer's event reaches
    // OnMPEventHandler.
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetQueryDeail(uniqueKey);
    // Stopping first avoids a second timer after a refresh, and the direct check draws the time at
    // once instead of a second later. For an activity that has already ended, the next tick ends
    // the repeat again.
    StopCountDown();
    CheckCountDown();
    if (!operatingData) return;
    CoroutineMgr::InvokeRepeating(this, kCountDownName, [this] { CheckCountDown(); }, 1.0f);
}

void zov_RankingListView::GetRewardData() {
    if (!m_actvtParams) return;
    itemList.clear();
    showParamList.clear();
    const auto& bands = m_actvtParams->rewardDataList;
    for (size_t k = 0; k < bands.size(); ++k) {
        auto row = std::make_shared<RankingListData>();
        row->uniqueKey = uniqueKey;
        row->index = static_cast<uint32_t>(k);
        row->rankingReq = bands[k].rankingReq;
        row->rewardReq = bands[k].rewardReq;
        row->rewardItems = bands[k].rewardItems.ToVector();
        row->des = OperatingView::ParamAt(strParams, kBandDesParam + 2 * k);
        itemList.push_back(row);
        // One flag is pushed for each band, so showParamList stays parallel to the bands even
        // where a parameter is absent or malformed.
        showParamList.push_back(ParseFlag(OperatingView::ParamAt(strParams, kBandFlagParam + 2 * k)));
    }
    ShowRows(false);
}

void zov_RankingListView::SetRankData() {
    if (!m_actvtParams) return;
    rankList.clear();
    const auto& ranking = OperatingState::RankList();
    // Entry 0 is the player's own and takes no flag. With three bands, entries 1 to 3 take flags 0
    // to 2, and entry 4 onwards gets 0 and is shown openly.
    for (size_t j = 0; j < ranking.size(); ++j) {
        auto row = std::make_shared<OperatingRankItem>(ranking[j].playerId, ranking[j].playerName, ranking[j].rankData);
        row->rankingType = m_actvtParams->rankingType;
        row->rankingParam = m_actvtParams->rankingParam;
        // The player at rank r takes the flag of band r - 1.
        row->isHideValue = j >= 1 && j <= showParamList.size() ? showParamList[j - 1] : 0;
        rankList.push_back(row);
    }
    SetMyRankData();
    // Without the own entry, list index 0 is rank 1, which the rank cells rely on when they derive
    // the rank from their index. SetMyRankData reads the shared ranking rather than this list, so
    // the removal does not affect it.
    if (!rankList.empty()) rankList.erase(rankList.begin());
    if (CodeShare::UIItemGrid* grid = rankGrid.Get()) grid->DataProvider(&rankList);
}

void zov_RankingListView::SetMyRankData() {
    if (!m_actvtParams) return;
    // Rank 0 means not ranked. The wording for that is then put into the same sentence in place of
    // the number.
    const uint32_t rank = OperatingState::SelfRankVal();
    if (rank != 0) {
        plaf::SetText(myRank, DataManager::GetText4UI(kMyRankText, {FormatArg(rank)}));
        plaf::SetText(myRankNum, DataManager::GetText4UI(kMyRankText, {std::to_string(rank)}));
    } else {
        const std::string notRanked = DataManager::GetText4UI(kMyRankText, {DataManager::GetText4UI(kNotRankedText)});
        plaf::SetText(myRank, notRanked);
        plaf::SetText(myRankNum, notRanked);
    }
    const auto& ranking = OperatingState::RankList();
    // An empty ranking, as before a first answer, counts as an own value of 0.
    const uint64_t own = ranking.empty() ? 0 : ranking.front().rankData;
    const uint8_t type = m_actvtParams->rankingType;
    const uint32_t param = m_actvtParams->rankingParam;
    // The type is added to text ids below, so a value past the last known kind must stop here. The
    // value labels then keep their former text.
    if (type > static_cast<uint8_t>(RankingType::ByRichValue)) return;
    // Headings and own-value sentences are stored in the order of RankingType: type 2 uses texts
    // 8602 and 8502. A new kind needs a text at both places.
    plaf::SetText(valueDes, DataManager::GetText4UI(kValueHeadingText + type));
    const uint32_t ownText = kMyValueText + type;
    const Hero& hero = Hero::Instance();
    switch (static_cast<RankingType>(type)) {
    case RankingType::ByCharge:
    case RankingType::ByCost:
        if (param == OperatingEventView::kHundredthsParam)
            plaf::SetText(myVaule, DataManager::GetText4UI(ownText, {own / 100, DataManager::GetText4UI(OperatingEventView::kMoneyUnitText)}));
        else
            plaf::SetText(myVaule, DataManager::GetText4UI(ownText, {own, DataManager::GetChequeTypeName(param)}));
        plaf::SetText(myRankVaule, MoneyValue(own, param));
        break;
    case RankingType::ByLevel:
        // Level, fighting and wealth come from the live hero and not from the ranking, so the own
        // line can be ahead of what the last answer reported.
        plaf::SetText(myVaule, DataManager::GetText4UI(ownText, {FormatArg(hero.Level())}));
        plaf::SetText(myRankVaule, DataManager::GetText4UI(kLevelValueText, {FormatArg(hero.Level())}));
        break;
    case RankingType::ByFightValue:
        plaf::SetText(myVaule, DataManager::GetText4UI(ownText, {FormatArg(hero.m_Fighting())}));
        plaf::SetText(myRankVaule, std::to_string(hero.m_Fighting()));
        break;
    case RankingType::ByRichValue:
        plaf::SetText(myVaule, DataManager::GetText4UI(ownText, {FormatArg(hero.GetRichValue())}));
        plaf::SetText(myRankVaule, std::to_string(hero.GetRichValue()));
        break;
    }
}

void zov_RankingListView::CheckCountDown() {
    const int64_t now = AppTime::RealServerTime();
    // Without a record the end is set to now, which counts as ended. The comparison is strict, so
    // the end second itself is also over.
    const int64_t end = operatingData ? operatingData->Proto().nPlayEndTime : now;
    if (now < end) {
        plaf::SetText(countDown, GameTools::GetRemainTimeByTimeStamp(end - now, 1, "D2"));
        return;
    }
    plaf::SetText(countDown, DataManager::GetText4UI(kEndedText));
    StopCountDown();
}

// The owner and name must match those given to InvokeRepeating, or the timer would run on.
void zov_RankingListView::StopCountDown() { CoroutineMgr::StopCoroutine(this, kCountDownName); }

void zov_RankingListView::OnClose() {
    StopCountDown();
    OperatingEventView::OnClose();
}

void zov_RankingListView::OnDestroyed() {
    // The repeated callback captures this, so it must also be stopped when the view is destroyed,
    // or a later tick would use a dead object.
    StopCountDown();
    OperatingEventView::OnDestroyed();
}

void zov_RankingListView::OnClickOpenRankView() { plaf::SetActive(rankView, true); }

void zov_RankingListView::OnClickCloseRankView() { plaf::SetActive(rankView, false); }

bool zov_RankingListView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickOpenRankView") OnClickOpenRankView();
    else if (message == "OnClickCloseRankView") OnClickCloseRankView();
    else return OperatingEventView::ReceiveUiMessage(message, sender);
    return true;
}

// --- zov_RankingListItemSlot ---

void zov_RankingListItemSlot::OnReset() {
    UIItemSlot::OnReset();
    // The base is named explicitly because this class's own GetItemData hides the inherited
    // template of the same name.
    auto band = UIItemSlot::GetItemData<RankingListData>();
    if (!band) return;
    plaf::SetText(des, band->des);
    GetItemData();
}

void zov_RankingListItemSlot::GetItemData() {
    if (auto band = UIItemSlot::GetItemData<RankingListData>()) OperatingView::ShowItems(band->rewardItems, rewardList, nGrid);
}

// --- zov_RankingListRankSlotItem ---

void zov_RankingListRankSlotItem::OnReset() {
    UIItemSlot::OnReset();
    auto row = GetItemData<OperatingRankItem>();
    if (!row) return;
    // A negative index is treated as the first row, so the picture name and number stay in range.
    const int p = nIndex < 0 ? 0 : nIndex;
    // The first three rows show a picture and the rest a number: index 0 uses "tubiao_paiming_1",
    // index 3 shows "4". Both elements are switched on each reset, so a reused cell does not keep
    // the other look.
    if (plaf::Sprite* icon = rankIcon.Get()) icon->GetGameObject()->SetActive(p < 3);
    if (p < 3) OperatingView::ShowSprite(rankIcon, kRankIconPrefix + std::to_string(p + 1));
    if (plaf::Label* num = rankNum.Get()) num->GetGameObject()->SetActive(p > 2);
    if (p > 2) plaf::SetText(rankNum, std::to_string(p + 1));
    // Names are the players' own: shown literally.
    plaf::SetText(playerName, EscapeMarkup(row->playerName));
    SetRankValue();
}

void zov_RankingListRankSlotItem::SetRankValue() {
    auto row = GetItemData<OperatingRankItem>();
    if (!row) return;
    // The mask is tested before the kind of ranking, so it covers money and levels alike. Only the
    // flag value 1 hides; other numbers show the value.
    if (row->isHideValue == 1) {
        plaf::SetText(rankValue, kHiddenValue);
    } else if (CountsMoney(row->rankingType)) {
        plaf::SetText(rankValue, MoneyValue(row->rankData, row->rankingParam));
    } else if (row->rankingType == static_cast<uint8_t>(RankingType::ByLevel)) {
        plaf::SetText(rankValue, DataManager::GetText4UI(kLevelValueText, {FormatArg(row->rankData)}));
    } else {
        plaf::SetText(rankValue, std::to_string(row->rankData));
    }
}
