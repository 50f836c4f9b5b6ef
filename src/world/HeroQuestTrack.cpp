// The local player's quest-objective lists, finished-quest counts, the start of auto-questing
// and the message-box answers that start it, the landmark test of the quest tips, the
// special-instance test and team creation.
#include <algorithm>
#include <any>
#include <span>
#include <string>
#include <vector>

#include "app/AppWorldHooks.h"
#include "app/MPEventManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/Text4UI.h"
#include "data/ports/PromptPort.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/QuestRows.h"
#include "data/rows/SpawnRows.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "ui/MessageBox.h"
#include "world/Hero.h"
#include "world/HeroAutoWayHooks.h"
#include "world/HeroQuestHooks.h"
#include "world/NpcClickHooks.h"
#include "world/UnitController.h"

namespace {

constexpr uint32_t kObjectiveSO = 2;
constexpr uint32_t kObjectiveKill = 9;
constexpr uint32_t kObjectiveMine = 26;
constexpr uint32_t kSpecialMapTypes[] = {20, 23};

LocatableController* HeroQuestTrackHeroScene() { return AskHook<LocatableController*>(AppWorldHooks::Get().HeroController, nullptr); }

void RaiseObjective(MPETypes type, uint32_t templateId) {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(type, templateId);
}

} // namespace

// Duplicates are kept, one entry for each call. A type without a list stores nothing, yet the
// event is still raised and the result is still true.
bool Hero::AddQuestObjective(uint32_t type, uint32_t templateId) {
    if (type == kObjectiveSO) m_SOObjective.push_back(templateId);
    else if (type == kObjectiveMine) m_MineObjective.push_back(templateId);
    else if (type == kObjectiveKill) m_KillObjective.push_back(templateId);
    RaiseObjective(MPETypes::QUEST_ADD_OBJECTIVE, templateId);
    return true;
}

// Takes out the first match only, so a template added twice needs two removals: 7, 7 becomes 7.
// The event is raised even when nothing was found.
bool Hero::RemoveQuestObjective(uint32_t type, uint32_t templateId) {
    auto removeFrom = [templateId](std::vector<uint32_t>& list) {
        auto it = std::find(list.begin(), list.end(), templateId);
        if (it != list.end()) list.erase(it);
    };
    if (type == kObjectiveSO) removeFrom(m_SOObjective);
    else if (type == kObjectiveMine) removeFrom(m_MineObjective);
    else if (type == kObjectiveKill) removeFrom(m_KillObjective);
    RaiseObjective(MPETypes::QUEST_REMOVE_OBJECTIVE, templateId);
    return true;
}

bool Hero::HasQuestObjective(uint32_t type, uint32_t templateId) const {
    auto holds = [templateId](const std::vector<uint32_t>& list) {
        return std::find(list.begin(), list.end(), templateId) != list.end();
    };
    if (type == kObjectiveSO) return holds(m_SOObjective);
    if (type == kObjectiveKill) return holds(m_KillObjective);
    return true;
}

void Hero::AddQuestFinishedCount(uint32_t questtype) { ++m_questFinishedCount[questtype]; }

// The common end of the tracking calls here. It either logs why it refuses or starts
// auto-questing; callers get no result back.
void Hero::GoToQuester(uint32_t questId, bool /*bUseSpell*/) {
    HeroQuestHooks& hooks = HeroQuestHooks::Get();
    auto* unit = dynamic_cast<UnitController*>(HeroQuestTrackHeroScene());
    // Without a unit controller the death test is passed over, and an empty flying hook counts as
    // not flying.
    if ((unit && unit->IsDead()) || AskHook<bool>(hooks.IsFlying, false)) {
        plaf::Log::Info("GotoQuestFail:Player Dead or Flaying");
        return;
    }
    if (!DBMgr::Instance().tblQuestPrototype->GetEntry(questId)) {
        plaf::Log::Info("GotoQuestFail:QuestID not found");
        return;
    }
    // The running automatic action is broken off before the new one starts; in the reverse order
    // the break could hit the questing just begun. The quest key is passed as 0 and the quest is
    // named by its type id.
    RunHook(hooks.BreakQuestAutoAction);
    RunHook(hooks.StartAutoQuesting, 0u, questId);
}

// True means that a quest log of this class was found, not that the walk began: GoToQuester may
// still refuse, for example while the hero is dead.
bool Hero::TrackQuestByType(uint32_t nFlag) {
    QuestLog* quest = AskHook<QuestLog*>(HeroQuestHooks::Get().QuestLogByClass, nullptr, nFlag);
    if (!quest) return false;
    GoToQuester(AskHook<uint32_t>(NpcClickHooks::Get().QuestTypeId, 0, *quest), true);
    return true;
}

void Hero::_AutoTrackOk(MessageBox* box) {
    auto* data = box ? dynamic_cast<MessageDataParams*>(box->data.get()) : nullptr;
    const uint32_t* questId = nullptr;
    // The pointer form of any_cast gives null on another type instead of throwing. The first
    // parameter must therefore be stored as exactly uint32_t; a plain int ends in the error below,
    // as do a missing box and an empty list.
    if (data && !data->Params().empty()) questId = std::any_cast<uint32_t>(&data->Params().front());
    if (!questId) {
        plaf::Log::Error("quest tracking: the box carries no quest id");
        return;
    }
    GoToQuester(*questId, false);
}

// Takes the quest from the box's QuestMessageBox data, where _AutoTrackOk expects a bare id in a
// parameter list. The two kinds of box cannot swap their handlers.
void Hero::LevelTeam(MessageBox* messgaeBox) {
    auto* data = messgaeBox ? dynamic_cast<const QuestMessageBox*>(messgaeBox->data.get()) : nullptr;
    if (!data || !data->mQuestLog) {
        plaf::Log::Error("quest tracking: the box carries no quest");
        return;
    }
    GoToQuester(AskHook<uint32_t>(NpcClickHooks::Get().QuestTypeId, 0, *data->mQuestLog), false);
}

// Following the leader is ended before the tracking starts its own movement.
void Hero::TempLevelTeam(MessageBox* messgaeBox) {
    if (mController) RunHook(HeroAutoWayHooks::Get().EndFollowLeader, *mController);
    LevelTeam(messgaeBox);
}

// Adds one step in front of TempLevelTeam, so the order is leader change, end of following, then
// tracking. The null guid names no particular member.
void Hero::TempLevelTeamAndChangeLeader(MessageBox* messgaeBox) {
    if (m_Team) RunHook(HeroAutoWayHooks::Get().ChangeLeader, *m_Team, ObjGUID::ObjGUID_NULL);
    TempLevelTeam(messgaeBox);
}

// The map id and map type are compared before the distance, since coordinates of different maps
// say nothing about nearness. A missing landmark or hero controller gives false.
bool Hero::IsInGuideArea(uint32_t lmID, float range) const {
    const LandmarkPoint* point = DBMgr::Instance().tblLandmarkPoint->GetEntry(lmID);
    if (!point) return false;
    if (AskHook<uint32_t>(GameStatePort::Get().MAPID, 0) != point->map_id) return false;
    if (AskHook<uint32_t>(HeroQuestHooks::Get().MapType, 0) != point->map_type) return false;
    const LocatableController* scene = HeroQuestTrackHeroScene();
    if (!scene) return false;
    // Exactly -1 asks for the default range.
    if (range == -1.0f) range = kGuideAreaDefaultRange;
    const plaf::Vector3 pos = scene->PositionReal();
    const float dx = pos.x - point->x, dy = pos.y - point->y, dz = pos.z - point->z;
    // Compares squares, which saves the root, and includes the edge: an offset of 3, 4, 0 with
    // range 5 gives 25 <= 25, which is inside.
    return dx * dx + dy * dy + dz * dz <= range * range;
}

// The first match in list order wins, so where areas overlap the caller's order sets the priority.
// The result 0 means none.
uint32_t Hero::GetInGuideArea(std::span<const uint32_t> lmIDs, float range) const {
    for (uint32_t id : lmIDs)
        if (IsInGuideArea(id, range)) return id;
    return 0;
}

bool Hero::IsHeroInSpecialInstance(uint32_t MAPTID) const {
    // Zero asks for the current instance, whose map type sits in the top 16 bits:
    // 0x0014000000000001 shifted by 48 gives 20, a special type. With the hook empty the value
    // stays 0, which is not in the list.
    if (MAPTID == 0) MAPTID = static_cast<uint32_t>(AskHook<uint64_t>(HeroQuestHooks::Get().InstanceGuid, 0) >> 48);
    return std::find(std::begin(kSpecialMapTypes), std::end(kSpecialMapTypes), MAPTID) != std::end(kSpecialMapTypes);
}

// A map that forbids teams is reported to the player, while a hero already in a team is refused
// silently.
bool Hero::CreateMyTeam(const std::string& target, uint32_t nFlag) {
    HeroQuestHooks& hooks = HeroQuestHooks::Get();
    if (!AskHook<bool>(hooks.MapAllowsTeam, true)) {
        RunHook(PromptPort::Get().PopPromptBubblingBox, DataManager::GetText4UI(Text4UI::Team_can_not_create), false);
        return false;
    }
    if (m_Team) return false;
    if (GameSession* session = GameSession::Instance()) session->SendCreateTeam(nFlag, target);
    // The local team is made right after the request, without waiting for the server's answer.
    m_Team = AskHook<Team*>(hooks.MakeTeam, nullptr, nFlag, target);
    return true;
}
