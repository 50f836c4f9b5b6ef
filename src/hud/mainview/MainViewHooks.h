// What the main view asks of the folders built after the HUD beyond the UI's ports (the map
// information and the hero's level): the map instance and the hero's state, the hero
// controller's toggles, the operating activities and the VIP cards. Those folders fill the
// slots at start; an empty slot gives the default beside it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hud/mainview/OperatingEntry.h"
#include "platform/HookSlot.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {
class Sprite;
}
class UnitController;

// What the run-state and ride buttons test of the hero, in the order of their refusals.
struct MainViewHeroState {
    bool allowRunState = false;  // the map's special settings: allow_use_ji
    bool allowRide = false;      // allow_ride
    bool casting = false;        // the hero controller casts a spell, chant included
    bool dueling = false;        // PLAYER_FIELD_FLAGS has IS_DUELING
    bool autoControl = false;
    bool peaceMode = false;      // the hero's PK mode is PK_MODE_PEACE
    bool inCombat = false;
    bool spellMountCastable = false;  // the hero's current spell may be cast while mounted
};

// What the view asks of the chat strip under it (ChatMiniForm): open it, mark it for redraw,
// hide its new-equipment slot, shortcut-use slot and level-benefit object, and place the
// first or second quick-use bar (RePostionFirstQuickItemUseView, ...Second...).
enum class ChatStripStep { Open, MarkDirty, HideSlots, PlaceFirstQuickUse, PlaceSecondQuickUse };

struct MainViewHooks : plaf::HookGroupOf<MainViewHooks> {
    MainViewHooks() : HookGroupOf("MainViewHooks") {}

    HOOK_SLOT(InstanceMapType, uint32_t());         // GameState::InstanceGuid bits 48-63; default 0
    // GameState::mapSpecial's allow_hero_ui, allow_activity_ui, allow_minimap_ui,
    // allow_func_ui, allow_chat_ui, allow_quest_ui; default none set.
    HOOK_SLOT(MapSpecialSwitches, std::vector<bool>());
    HOOK_SLOT(HeroHasController, bool());           // the hero has its controller; default false
    HOOK_SLOT(HeroPosition, plaf::Vector3());       // the hero's real position
    HOOK_SLOT(HeroBars, MainViewBars());            // the hero's 64-bit HP and MP
    HOOK_SLOT(HeroFighting, double());              // Player::m_Fighting
    HOOK_SLOT(AutoUseMedicine, void());             // ItemStorage::AutoUseMedicine
    // Hero::SetHeroHeadIcon: the head sprite of the hero's career and gender.
    HOOK_SLOT(SetHeroHeadIcon, void(plaf::Sprite* sprite));
    // Player::m_ShowTitleId of the hero's player controller; false (nothing set) without one.
    HOOK_SLOT(SetHeroShowTitleId, bool(uint16_t titleId));
    HOOK_SLOT(CheckPkMode, void());                 // Hero::CheckPkMode
    HOOK_SLOT(RefreshPKModeSwitch, void());         // zov_pkModeView::RefreshCurrPKMode, when it exists
    // At each open: Hero::m_comboSpell = 0 and m_bNeedCheckFaceNotice cleared; gives the hero's
    // float PLAYER_FIELD_PK_VALUE; default 0.
    HOOK_SLOT(ResetHeroOnOpen, float());
    // The team: whether the convene button's "bg" shows (for the leader Hero::IsBeFollowedActive,
    // for a member Hero::IsFollowTeamMember), none outside a party; the leader's name when the
    // hero is in a team, not its leader, and the leader's record exists, else empty; and the
    // answers to the leader's call (Team::OnFollowLeader, OnRefuseFollowLeader).
    HOOK_SLOT(ConveneShown, std::optional<bool>());
    HOOK_SLOT(FollowLeaderName, std::string());
    HOOK_SLOT(OnFollowLeader, void());
    HOOK_SLOT(OnRefuseFollowLeader, void());
    HOOK_SLOT(ChatStrip, void(ChatStripStep step));
    // HeroController::IsUseSit / IsUseWindWalk, mirrored from the toggles.
    HOOK_SLOT(SetHeroUseSit, void(bool));
    HOOK_SLOT(SetHeroUseWindWalk, void(bool));
    // GameState::m_OperatingActivityDic in its order; default none.
    HOOK_SLOT(OperatingActivities, std::vector<std::shared_ptr<OperatingEntry>>());
    // VipManager: the key is in m_MonthCards (or m_BuyCards with `buyCard`) and not in
    // alreadyBuyVipPrivilegeList; default false.
    HOOK_SLOT(VipCardUnbought, bool(uint32_t key, bool buyCard));

    // --- the buttons' actions ---
    HOOK_SLOT(HeroActionState, MainViewHeroState());
    HOOK_SLOT(CastSitSpell, bool());                // HeroController::CastSitSpell
    HOOK_SLOT(CastRunStateSpell, void());           // HeroController::CastRunStateSpell
    // The auto-combat button: stops auto combat under auto control or in Pause, else starts it
    // (after the follow state and the sit's end).
    HOOK_SLOT(ToggleAutoCombat, void());
    HOOK_SLOT(SwitchChooseTarget, void());          // PlayerController::SwitchChooseTarget of the hero
    // The target button: fills an empty list with the units within `range` of the hero (the
    // hero's PK mode goes to pkMode), then selects the next one and takes it from the list.
    HOOK_SLOT(ChooseNextTarget, void(std::vector<plaf::Ref<UnitController>>& list, float range, int32_t& pkMode));
    HOOK_SLOT(ClearHeroSelection, void());          // the hero controller's selection cleared
    HOOK_SLOT(Convene, void());                     // Team::OnConvene when the hero has a team
    HOOK_SLOT(HeroLevelUpExp, uint64_t());          // the hero's PLAYER64_FIELD_LVUP_EXP
    HOOK_SLOT(SendGMCommand, void(const std::string& cmd, const std::string& args));  // CenterServer
    HOOK_SLOT(DeleteFlyItemID, void());             // Hero::DeleteFlyItemID
    HOOK_SLOT(ClearFlyItems, void());               // empties Hero::m_FlyItemList
    HOOK_SLOT(IsBagFull, bool());                   // every bag slot from 30 holds an item

    // --- the hosting step, each frame while a map is loaded and the hero has its controller ---
    // HostingTable's decision for the child table "HostingTable" (or the offline window on top).
    HOOK_SLOT(HostingAuto, void());
};
HOOK_GROUP_EXTERN(MainViewHooks);
