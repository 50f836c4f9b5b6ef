#include "features/activities/views/ActivityViewsModule.h"

#include <exception>
#include <optional>
#include <string>
#include <typeindex>

#include "data/rows/NpcFunctionRows.h"
#include "features/activities/views/AchievementView.h"
#include "features/activities/views/FireDragonWarMgr.h"
#include "features/activities/views/MazeManager.h"
#include "features/activities/views/TimedEventClasses.h"
#include "features/activities/views/RefineTowerMgr.h"
#include "features/activities/views/WolfSoulBattleView.h"
#include "features/social/ContactMenuHooks.h"
#include "hud/main/MainWindowNeighbours.h"
#include "scene/SceneSetUpHooks.h"
#include "world/WorldHooks.h"
#include "features/activities/views/ActivityHallClasses.h"
#include "features/activities/views/ActivityManager.h"
#include "features/activities/views/ActivityViewClasses.h"
#include "features/activities/views/HonourView.h"
#include "features/activities/views/InstanceViewClasses.h"
#include "features/activities/views/RankingListForm.h"
#include "net/GameSessionHooks.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"
#include "ui/FormArgText.h"
#include "world/NpcClickHooks.h"

class Creature;

namespace ActivityViewsModule {

namespace {

plaf::HookFills gFills;

const char* StateName(NotEnoughConditionState state) {
    switch (state) {
    case NotEnoughConditionState::LvNotEnough: return "LvNotEnough";
    case NotEnoughConditionState::TimeWrong: return "TimeWrong";
    case NotEnoughConditionState::ItemNotEnough: return "ItemNotEnough";
    default: return "None";
    }
}

// The gate's window arguments in the dump: the condition, the function row's id and the NPC
// (named only: the window may outlive it).
void RegisterArgTexts(bool on) {
    using CodeShare::RegisterFormArgText;
    RegisterFormArgText(std::type_index(typeid(NotEnoughConditionState)), on ? [](const std::any& value) {
        return std::string("state ") + StateName(std::any_cast<NotEnoughConditionState>(value));
    } : CodeShare::FormArgDescriber());
    RegisterFormArgText(std::type_index(typeid(const npc_function*)), on ? [](const std::any& value) {
        const npc_function* function = std::any_cast<const npc_function*>(value);
        return function ? "function " + std::to_string(function->Id) : std::string("function none");
    } : CodeShare::FormArgDescriber());
    RegisterFormArgText(std::type_index(typeid(const Creature*)),
                        on ? [](const std::any&) { return std::string("creature"); } : CodeShare::FormArgDescriber());
}

// What the world, the NPC click and the main screen ask of the timed events.
void FillTimedEvents() {
    gFills.Fill(SceneSetUpHooks::Get().SendGetFireDragonOpenStatus,
                [] { FireDragonWarMgr::instance().SendGetFireDragonOpenStatus(); });
    gFills.Fill(MainWindowNeighbours::Get().RefineTowerStage,
                [] { return static_cast<int32_t>(RefineTowerMgr::Instance().m_curStage); });
    gFills.Fill(WorldHooks::Get().IsInQianyue, [](ObjGUID guid) {
        const WolfSoulBattleView* battle = WolfSoulBattleView::Instance();
        if (!battle) return false;
        for (const auto& [altar, signer] : battle->qianyue)
            if (signer == guid) return true;
        return false;
    });
    gFills.Fill(NpcClickHooks::Get().HasAltarBattleView, [] { return WolfSoulBattleView::Instance() != nullptr; });
    gFills.Fill(ContactMenuHooks::Get().HasWolfSoulBattleView, [] { return WolfSoulBattleView::Instance() != nullptr; });
    gFills.Fill(NpcClickHooks::Get().AltarLeftCount, [](uint32_t spawnId) -> std::optional<int32_t> {
        const WolfSoulBattleView* battle = WolfSoulBattleView::Instance();
        if (!battle) return std::nullopt;
        const auto found = battle->altarDic.find(spawnId);
        if (found == battle->altarDic.end() || !found->second) return std::nullopt;
        return static_cast<int32_t>(found->second->m_altarLeftCount);
    });
}

} // namespace

void Install() {
    ActivityViewClasses::Register();
    // The timed-instance side panels and result windows.
    InstanceViewClasses::Register();
    // The ranking window and its list pages.
    RankingClasses::Register();
    // The arena's honour view and the career brief cell.
    ArenaClasses::Register();
    RegisterArgTexts(true);
    // The activity map and the hall.
    ActivityHallClasses::Register();
    gFills.Fill(NpcClickHooks::Get().ShowActivityForm, &ActivityManager::ShowActivityForm);
    // The maze, the refine tower, the Wolf Spirit Fortress and the dragon invasion.
    TimedEventClasses::Register();
    FillTimedEvents();
    // The achievement progress reply (585) into the game state's stores.
    gFills.Fill(GameSessionHooks::Get().ReadAchievementInfo, [](NetBuffer& reply) {
        try {
            AchievementState::ReadAchievementInfo(reply);
        } catch (const std::exception& e) {
            plaf::Log::Error(std::string("achievement info: a broken reply: ") + e.what());
        }
    });
}

void Uninstall() {
    gFills.ClearAll();
    RegisterArgTexts(false);
    FireDragonWarMgr::Reset();
    MazeManager::Instance() = {};
    RefineTowerMgr::Instance() = {};
}

} // namespace ActivityViewsModule
