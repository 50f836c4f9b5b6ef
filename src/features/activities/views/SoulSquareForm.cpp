/*
 * Opens a join window for whichever timed activity an NPC's function names, and sends the join.
 * SetupArg stores the NPC and function, OnOpen then fills the labels and level bands from them,
 * and kJoinRows decides which opening time, bands and request apply. While a talk pause runs,
 * OnFrame reports it about once a second; EndTalk reports its end, from the close button or from
 * OnClose, whichever comes first.
 */
#include "features/activities/views/SoulSquareForm.h"

#include <any>

#include "app/CGameTimeMgr.h"
#include "app/GameTools.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/NpcFunctionRows.h"
#include "features/activities/ActivityRequests.h"
#include "features/activities/ActivityTypes.h"
#include "features/activities/views/CareerBands.h"
#include "features/activities/views/InstanceText.h"
#include "platform/Time.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "world/Creature.h"

namespace {

constexpr uint64_t kNextOpeningText = 10438;
constexpr size_t kBranchEntry = 3;  // funcVParams1's fourth entry: the description's branch row
constexpr float kKeepAliveSeconds = 1.0f;
constexpr int32_t kAllButDays = ~1;  // the parts shown: days folded into the hours

// Per function type: the activity, how its next opening is found, the band rows, the join.
enum class Opening { None, Daily, Hourly };
// One row per activity: a new one needs a row here and no further branch in the form, unless its
// opening is found in another way.
struct JoinRow {
    CharFuncType funcType;
    VipServiceType activity;
    Opening opening;
    uint32_t countKey;  // 0: no bands
    uint32_t bandKey;
    void (*join)(uint64_t npcGuid);
};
constexpr JoinRow kJoinRows[] = {
    {CharFuncType::DemonSquare, VipServiceType::DemonSquare, Opening::Daily, 5, 6, &ActivityRequests::SendDemonSquareJoin},
    {CharFuncType::BloodyCastle, VipServiceType::BloodyCastle, Opening::Daily, 10, 11, &ActivityRequests::SendBloodyCastleJoin},
    {CharFuncType::PhantomTemple, VipServiceType::PhantomTemple, Opening::Hourly, 69, 70,
     &ActivityRequests::SendPhantomTempleJoin},
    {CharFuncType::SoulSquare, VipServiceType::SoulSquare, Opening::Hourly, 78, 79, &ActivityRequests::SendSoulSquareJoin},
    {CharFuncType::ImperialFortress, VipServiceType::ImperialFortress, Opening::None, 0, 0,
     &ActivityRequests::SendImperialFortressJoin},
};

// Null for a missing function or a type without a row; the callers then show no time and no bands,
// and confirm does nothing.
const JoinRow* JoinRowOf(const npc_function* function) {
    if (!function) return nullptr;
    for (const JoinRow& row : kJoinRows)
        if (static_cast<uint32_t>(row.funcType) == function->funcType) return &row;
    return nullptr;
}

using plaf::SetText;

} // namespace

void SoulSquareForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // Reset first because the form can be opened again: an argument that is absent or of another
    // type then leaves null instead of the last NPC's data.
    pCreature = nullptr;
    npcFunc = nullptr;
    isTalkPause = false;
    if (!p) return;
    if (const auto* creature = std::any_cast<const Creature*>(&p->mArg0)) pCreature = *creature;
    if (const auto* function = std::any_cast<const npc_function*>(&p->mArg1)) npcFunc = *function;
    if (const auto* pause = std::any_cast<bool>(&p->mArg2)) isTalkPause = *pause;
    mNpcGuid = pCreature ? pCreature->Guid() : ObjGUID();
    // Without a talk pause the talk counts as ended from the start, so neither OnFrame nor EndTalk
    // sends anything.
    mTalkEnded = !isTalkPause;
}

void SoulSquareForm::OnOpen() {
    TableForm::OnOpen();
    GetNpcName();
    GetContentData();
    GetGroupData();
}

void SoulSquareForm::OnClose() {
    EndTalk();
    TableForm::OnClose();
}

void SoulSquareForm::GetNpcName() { SetText(npcName, DataManager::GetCreatureNameByNameFlag(pCreature, true)); }

void SoulSquareForm::GetContentData() {
    // The branch id is the fourth parameter, so a list of three or fewer has none. Without a
    // branch the time label isn't filled either.
    if (!npcFunc || npcFunc->funcVParams1.size() <= kBranchEntry) return;
    const npc_function_branch* branch = DBMgr::Instance().tblNpcFunctionBranch->GetEntry(npcFunc->funcVParams1[kBranchEntry]);
    if (!branch) return;
    SetText(contentLbl, DataManager::GetNpcFunctionChatDesc(branch->Id));
    GetTimeData();
}

void SoulSquareForm::GetTimeData() {
    const JoinRow* row = JoinRowOf(npcFunc);
    std::optional<CGameTimeMgr::TriggerPoint> next;
    if (row && row->opening == Opening::Daily) next = CGameTimeMgr::GetXActvtStatusNextTime(static_cast<uint32_t>(row->activity));
    if (row && row->opening == Opening::Hourly) next = CGameTimeMgr::GetActvtStatusNextTime(static_cast<uint32_t>(row->activity));
    if (!next) return;
    // The three parts make one span: 1, 30 and 5 give 3600 + 1800 + 5 = 5405 seconds.
    const TimeSpan span = std::chrono::hours(next->hour) + std::chrono::minutes(next->min) + std::chrono::seconds(next->sec);
    SetText(timeLbl, DataManager::GetTextById(kNextOpeningText) + GameTools::GetTimeDesByTimeSpan(span, -1, kAllButDays, -1, true, true));
}

void SoulSquareForm::ShowNextOpeningClock(const std::optional<CGameTimeMgr::TriggerPoint>& next) {
    if (next) SetText(timeLbl, InstanceText::Text(kNextOpeningText, {next->hour, next->min, next->sec}));
}

void SoulSquareForm::GetGroupData() {
    itemList.clear();
    const JoinRow* row = JoinRowOf(npcFunc);
    if (!row || row->countKey == 0) return;
    const auto bands = CareerBands::Of(row->countKey, row->bandKey);
    if (!bands) return;
    // itemList is a member because the grid gets its address.
    itemList.assign(bands->begin(), bands->end());
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->DataProvider(&itemList);
}

void SoulSquareForm::EndTalk() {
    if (mTalkEnded || !mTalkKeepAlive) return;
    // Set here because OnClickClose and then OnClose both come through, and the second call has to
    // send nothing.
    mTalkEnded = true;
    ActivityRequests::SendSyncNpcTalkStatus(mNpcGuid.value, false);
}

void SoulSquareForm::OnClickClose() {
    EndTalk();
    SafeClose(GetFormType(), true, false);
}

void SoulSquareForm::OnClickConfirm() {
    const JoinRow* row = JoinRowOf(npcFunc);
    if (!row) return;
    // The id is copied and the row is static, so both survive the close. Closing first sends the
    // end of the talk ahead of the join request.
    const ObjGUID npc = mNpcGuid;
    OnClickClose();
    row->join(npc.value);
}

void SoulSquareForm::OnFrame() {
    TableForm::OnFrame();
    if (!isTalkPause || mTalkEnded || !mTalkKeepAlive) return;
    const auto now = static_cast<float>(plaf::Time::RealtimeSinceStartup());
    if (now < nextTime) return;
    // A report at 12.4 sets the next to 13.4; frames before that return above.
    nextTime = now + kKeepAliveSeconds;
    ActivityRequests::SendSyncNpcTalkStatus(mNpcGuid.value, true);
}

bool SoulSquareForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickClose") OnClickClose();
    else if (message == "OnClickConfirm") OnClickConfirm();
    else return false;
    return true;
}
