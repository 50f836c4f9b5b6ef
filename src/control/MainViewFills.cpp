/*
 * Connects the main view's slots to the hero, the game state and the controller. Two slots run the
 * other way: the touch input's menu fold and the map set-up's redraw call into the view. The
 * lambdas capture nothing and look up their objects when called, so installing needs neither a
 * hero controller nor an open view.
 */
#include "control/MainViewFills.h"

#include "app/AppGame.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/input/TouchInputHooks.h"
#include "data/ObjectProperties.h"
#include "data/rows/MapRows.h"
#include "hud/mainview/MainView.h"
#include "hud/mainview/MainViewHooks.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "scene/SceneSetUpHooks.h"
#include "world/Hero.h"
#include "world/LocatableController.h"
#include "world/Player.h"

namespace MainViewFills {

namespace {

// Reads one 64-bit unit property; the signed value is recast, so a negative one would appear as a
// huge number.
uint64_t Hero64(ObjectProperties::UNIT64_PROPERTIES index) {
    return static_cast<uint64_t>(Hero::Instance().GetS64Value(static_cast<uint32_t>(index)));
}

} // namespace

void Install(plaf::HookFills& fills) {
    auto& hooks = MainViewHooks::Get();
    fills.Fill(hooks.InstanceMapType, [] { return GameState::Instance().TID(); });
    fills.Fill(hooks.MapSpecialSwitches, [] {
        const MapSpecial* special = GameState::Instance().mapSpecial;
        // The empty list means that there is no row for the map, which differs from six switches
        // that are all off.
        if (!special) return std::vector<bool>{};
        // The reader can tell the switches apart only by index, so this order is part of the
        // contract: hero, activity, minimap, func, chat, quest.
        return std::vector<bool>{special->allow_hero_ui, special->allow_activity_ui, special->allow_minimap_ui,
                                 special->allow_func_ui, special->allow_chat_ui,     special->allow_quest_ui};
    });
    fills.Fill(hooks.HeroHasController, [] { return Hero::Instance().Controller() != nullptr; });
    fills.Fill(hooks.HeroPosition, [] {
        const HeroController* controller = Hero::Instance().Controller();
        // The zero vector also stands for a missing controller; HeroHasController tells that case
        // from a hero at the origin.
        return controller ? controller->GetGameObject()->GetTransform().Position() : plaf::Vector3{};
    });
    fills.Fill(hooks.HeroBars, [] {
        using P = ObjectProperties::UNIT64_PROPERTIES;
        // The values are matched to the members of MainViewBars by position, so the order must
        // stay current HP, maximum HP, current MP, maximum MP.
        return MainViewBars{Hero64(P::UNIT64_FIELD_HP), Hero64(P::UNIT64_FIELD_HP_MAX), Hero64(P::UNIT64_FIELD_MP),
                            Hero64(P::UNIT64_FIELD_MP_MAX)};
    });
    fills.Fill(hooks.OperatingActivities, [] {
        // The shared pointers are copied, so the entries stay alive for the caller even if the
        // dictionary changes afterwards.
        std::vector<std::shared_ptr<OperatingEntry>> entries;
        for (const auto& [key, activity] : GameState::Instance().m_OperatingActivityDic) entries.push_back(activity);
        return entries;
    });
    fills.Fill(hooks.HeroFighting, [] { return static_cast<double>(Hero::Instance().m_Fighting()); });
    fills.Fill(hooks.SetHeroHeadIcon, [](plaf::Sprite* sprite) { Hero::Instance().SetHeroHeadIcon(sprite); });
    // The title shows on the hero's own player controller (found by its game-server guid).
    fills.Fill(hooks.SetHeroShowTitleId, [](uint16_t titleId) {
        const AppGame* app = AppGame::Instance();
        LocatableController* controller = app ? app->GetLocatableController(Hero::Instance().Guid()) : nullptr;
        Player* player = controller ? controller->GetLocatable<Player>() : nullptr;
        // False tells the caller that there was no player to put the title on.
        if (!player) return false;
        player->m_ShowTitleId = titleId;
        return true;
    });
    fills.Fill(hooks.CheckPkMode, [] { Hero::Instance().CheckPkMode(); });
    // Clears the combo spell and the notice flag, then hands back the PK value, so the view resets
    // and reads in one call.
    fills.Fill(hooks.ResetHeroOnOpen, [] {
        Hero& hero = Hero::Instance();
        hero.m_comboSpell = 0;
        hero.m_bNeedCheckFaceNotice = false;
        return hero.GetF32Value(static_cast<uint32_t>(ObjectProperties::PLAYER_PROPERTIES::PLAYER_FIELD_PK_VALUE));
    });
    fills.Fill(hooks.SetHeroUseSit, [](bool on) {
        if (HeroController* controller = Hero::Instance().Controller()) controller->IsUseSit = on;
    });
    fills.Fill(hooks.SetHeroUseWindWalk, [](bool on) {
        if (HeroController* controller = Hero::Instance().Controller()) controller->useWindWalk = on;
    });

    // A new touch in the scene folds an unfolded menu.
    fills.Fill(TouchInputHooks::Get().FoldMainViewMenu, [] {
        // The unfolded test keeps a touch from clicking the button of a menu that is already
        // folded.
        if (MainView* view = MainView::Instance(); view && view->GetMenuIsUnfold()) view->OnClickUnfoldMenu();
    });
    // The same `fills` is passed on, so both groups of slots are cleared together.
    InstallActions(fills);
    // A map load redraws the view in the next frame.
    fills.Fill(SceneSetUpHooks::Get().MarkMainViewDirty, [] {
        if (MainView* view = MainView::Instance()) view->Dirty(false);
    });
}

} // namespace MainViewFills
