/*
 * Turns an activity's goals into one row per tier and words each row's target and progress. A
 * detail event reloads the activity, sends the progress query and decodes the values stored per
 * tier; the query event then builds the rows. GetConditionAndState joins both sources, preferring
 * the queried value, and converts to the units shown before it decides the state. The slot picks
 * its sentence by condition type, so a new type touches both the conversion and the wording.
 */
#include "features/commerce/operating/zov_FinishConditionView.h"

#include <span>

#include "app/AppTime.h"
#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/TextUnpacker.h"
#include "features/commerce/operating/OperatingStateHooks.h"
#include "net/GameSession.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"

namespace {

// Base of a block of texts indexed by condition type: type 3 reads text 8703.
constexpr uint32_t kConditionText = 8700;

// Reads a missing parameter as 0, so callers that must tell it from a real 0 check the size
// themselves.
uint32_t ParamOf(std::span<const uint32_t> params, size_t i) { return i < params.size() ? params[i] : 0; }

// Charge and cost goals count in hundredths only when their first parameter carries this marker;
// with another first parameter the amounts are used as they are.
bool InHundredths(uint16_t type, std::span<const uint32_t> params) {
    return (type == static_cast<uint16_t>(OperatingPlayType::Charge) || type == static_cast<uint16_t>(OperatingPlayType::Cost)) &&
           ParamOf(params, 0) == OperatingEventView::kHundredthsParam;
}

} // namespace

void zov_FinishConditionView::OnMPEventHandler(const MPEventArgs& args) {
    OperatingEventView::OnMPEventHandler(args);
    if (IsClosed()) return;
    if (args.Type == MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL) {
        // The activity is reloaded before GetUseData, which decodes the user data of
        // operatingData.
        GetAcivityData();
        GetUseData();
    } else if (args.Type == MPETypes::OPERATING_ACTIVITY_QUERY_DETAIL) {
        GetRewardData();
    }
}

void zov_FinishConditionView::GetAcivityData() {
    // Cleared first, so that after a failed reload GetRewardData stops instead of reading
    // parameters of an earlier record.
    m_actvtParams = nullptr;
    if (!OperatingEventView::GetAcivityData()) return;
    m_actvtParams = operatingData->Params<OperatingFinishCondition>();
    // The rows wait for the answer to this query, as the progress by condition type comes with it.
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetQueryDeail(uniqueKey);
}

void zov_FinishConditionView::GetUseData() {
    // Emptied before the checks, so values of an earlier detail are gone even when the activity is
    // not joined or has no user data.
    userData.finishValues.clear();
    if (!operatingData || !operatingData->isJoin || operatingData->userData.empty()) return;
    TextUnpacker text(operatingData->userData);
    while (!text.IsEmpty()) {
        const int32_t before = text.m_pos;
        const uint16_t tier = text.UnpackUInt16();
        const uint64_t value = text.UnpackUInt64();
        // A failed read leaves the position where it was; without this exit the loop would never
        // end on a damaged tail.
        if (text.m_pos == before) break;  // nothing readable is left
        // If a tier occurs twice, the later pair wins.
        userData.finishValues[tier] = value;
    }
}

std::tuple<uint64_t, uint64_t, OpratingRewardState> zov_FinishConditionView::GetConditionAndState(
    const OperatingPlayCondition& condition, uint32_t index) const {
    uint64_t req = condition.conditionReq, curr = 0;
    const auto& queried = OperatingState::FinishConditions();
    // Queried progress is keyed by condition type, so tiers of the same type share one value. The
    // stored values, keyed by tier index, are used only for types the query did not bring.
    if (const auto byType = queried.find(condition.conditionType); byType != queried.end()) {
        curr = byType->second;
    } else if (index <= UINT16_MAX) {
        // The bound above keeps the cast from wrapping: index 65536 would otherwise read the value
        // of tier 0.
        const auto stored = userData.finishValues.find(static_cast<uint16_t>(index));
        if (stored != userData.finishValues.end()) curr = stored->second;
    }
    const bool joined = operatingData && operatingData->isJoin;
    if (InHundredths(condition.conditionType, condition.conditionParams)) {
        // Both sides are scaled alike, so they stay comparable: a requirement of 3000 and a
        // progress of 2500 become 30 and 25.
        req /= 100;
        curr /= 100;
    } else if (condition.conditionType == static_cast<uint16_t>(OperatingPlayType::OnlineTime)) {
        // Seconds become minutes: a requirement of 1800 and a progress of 600 read 30 and 10.
        req /= 60;
        curr /= 60;
        if (joined) {
            // The stored progress stops at the saved time, so the minutes since then are added.
            // With 10 minutes stored and 900 seconds passed, the row shows 25.
            const uint64_t now = static_cast<uint64_t>(AppTime::RealServerTime());
            curr += (now - static_cast<uint64_t>(operatingData->SaveDataAt(ForOnlineTime))) / 60;
        }
    }
    OpratingRewardState state = OpratingRewardState::None;
    // The claimed bit counts only for a joined activity; a met goal without it is Available. The
    // remainder keeps the bit position between 0 and 63.
    if (curr >= req)
        state = joined && operatingData->SaveDataBit(DrawFlags, index % 64) ? OpratingRewardState::Received
                                                                            : OpratingRewardState::Available;
    return {req, curr, state};
}

void zov_FinishConditionView::GetRewardData() {
    if (!m_actvtParams) return;
    itemList.clear();
    const auto& tiers = m_actvtParams->rewardDataList;
    for (size_t i = 0; i < tiers.size(); ++i) {
        auto row = std::make_shared<FinishConditionData>();
        row->uniqueKey = uniqueKey;
        // The tier's position is kept in the row because the claimed bit and the stored progress
        // are looked up by it.
        row->rewardIndex = static_cast<uint32_t>(i);
        row->isAll = tiers[i].isAll;
        row->isDaily = tiers[i].isDaily;
        row->conditionType = tiers[i].conditionType;
        row->conditionParams = tiers[i].conditionParams.ToVector();
        row->rewardItems = tiers[i].rewardItems.ToVector();
        std::tie(row->conditionReq, row->currValue, row->state) = GetConditionAndState(tiers[i], row->rewardIndex);
        itemList.push_back(row);
    }
    ShowRows(true);
}

void zov_FinishConditionItemSlot::GetConditionDes() {
    auto row = UIItemSlot::GetItemData<FinishConditionData>();
    if (!row) return;
    conditionValueStr = OperatingEventView::AmountText(row->conditionReq);
    // Progress is written only while the goal is unmet, for example 25 of 30.
    if (row->state == OpratingRewardState::None)
        plaf::SetText(progressLbl, DataManager::GetText4UI(OperatingEventView::kProgressText, {FormatArg(row->currValue), conditionValueStr}));
    const uint32_t text = kConditionText + row->conditionType;
    const auto& params = row->conditionParams;
    const uint32_t param0 = ParamOf(params, 0);
    // A parameter the tier does not hold shows an empty unit or name.
    std::vector<FormatArg> args = {conditionValueStr};
    // The amount is the first argument for each type; the cases add a second one, the unit or name
    // the sentence needs.
    switch (static_cast<OperatingPlayType>(row->conditionType)) {
    case OperatingPlayType::Charge:
    case OperatingPlayType::Cost:
        // The first parameter is either the marker for hundredths, shown with the money unit, or a
        // cheque type whose name is looked up.
        args.emplace_back(params.empty()                                      ? std::string()
                          : param0 == OperatingEventView::kHundredthsParam ? DataManager::GetText4UI(OperatingEventView::kMoneyUnitText)
                                                                           : DataManager::GetMoneyStringByChequeType(param0));
        break;
    case OperatingPlayType::ConsumeItem:
        args.emplace_back(params.empty() ? std::string() : DataManager::GetItemName(param0));
        break;
    case OperatingPlayType::FinishQuest:
        // The quest subtype is the second parameter, so the list needs at least two entries.
        args.emplace_back(params.size() < 2 ? std::string() : DataManager::GetQuestSubTypeName(params[1]));
        break;
    default: break;
    }
    plaf::SetText(conditionLbl, DataManager::GetText4UI(text, args));
}
