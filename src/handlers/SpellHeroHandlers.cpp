// The hero's spells: the learned list (161), the toggled spells (162, 163), both spell bars
// (164), the cast answer (166), and the auto-combat stop and time (747, 748).
#include <algorithm>
#include <utility>
#include <vector>

#include "app/AppGame.h"
#include "combat/input/SpellButtonClasses.h"
#include "combat/input/SpellForm.h"
#include "combat/presentation/SpellExhibitionMgr.h"
#include "control/HeroController.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "handlers/HandlerSupport.h"
#include "handlers/SpellCombatHandlers.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "scene/MapState.h"
#include "world/Hero.h"

using handlers::kHandled;
using handlers::Post;

namespace {

// The spell that a new character gets into the first slot of its main bar.
constexpr uint32_t kNewPlayerSpell = 10200;
// AutoCombat_TimeOut: the auto combat's time ran out.
constexpr uint32_t kTextAutoCombatTimeOut = 13222;

void PostForHero(MPETypes type, std::vector<std::any> params = {}) {
    Post(type, std::move(params), Hero::Instance().Guid());
}

// The toggle rings of both spell-button windows, then the hero's spell-state UI.
void RefreshToggledSpell(uint32_t spellId, bool isDoing) {
    for (SpellForm* form : {SpellForm::Instance(), SpellForm::Instance2()})
        if (form) form->OnSpellStatus();
    SpellExhibitionMgr::RefreshUI(Hero::Instance().Controller(), spellId, 0, isDoing);
}

} // namespace

SessionHandleStatus SpellCombatHandlers::HandleQueryAllLearnedSpellsResp(NetPacketPtr& pck) {
    // Read whole first: a list cut short keeps the one held.
    std::vector<uint32_t> learned;
    while (!pck->IsReadableEmpty()) {
        learned.push_back(pck->Read<uint32_t>());
        pck->Read<uint32_t>();
        pck->Read<uint32_t>();
    }
    Hero& hero = Hero::Instance();
    const bool newPlayerSpell = std::find(learned.begin(), learned.end(), kNewPlayerSpell) != learned.end();
    hero.m_allCombatSpells = std::move(learned);
    if (newPlayerSpell && hero.m_isNewPlayer) {
        hero.m_isNewPlayer = false;
        if (GameSession* session = GameSession::Instance()) session->SendEquipSpell(kNewPlayerSpell, 0, true);
    }
    Post(MPETypes::SKILL_UPGRADE_);
    return kHandled;
}

SessionHandleStatus SpellCombatHandlers::HandleSwitchOnLongStandingSpell(NetPacketPtr& pck) {
    const uint32_t spellId = pck->Read<uint32_t>();
    MapState::Instance().SwitchOnSpellStatus(spellId);
    RefreshToggledSpell(spellId, true);
    return kHandled;
}

SessionHandleStatus SpellCombatHandlers::HandleSwitchOffLongStandingSpell(NetPacketPtr& pck) {
    const uint32_t spellId = pck->Read<uint32_t>();
    MapState::Instance().SwitchOffSpellStatus(spellId);
    RefreshToggledSpell(spellId, false);
    return kHandled;
}

// Only the first basic-attack spell on the main bar takes the current basic attack's place;
// the second bar keeps what the server sends.
SessionHandleStatus SpellCombatHandlers::HandleSyncAllSpellSlots(NetPacketPtr& pck) {
    Hero& hero = Hero::Instance();
    const uint32_t attackSpellId = pck->Read<uint32_t>();
    hero.mSpellPCSlot[0] = attackSpellId;
    const std::vector<uint32_t> attackSpells = DataManager::GetGlobalValueU32Vals(global_value_Id::AttackSkill);
    bool replaced = false;
    for (size_t i = 1; i < hero.mSpellPCSlot.size(); ++i) {
        uint32_t spellId = pck->Read<uint32_t>();
        pck->Read<uint32_t>();
        if (!replaced && std::find(attackSpells.begin(), attackSpells.end(), spellId) != attackSpells.end()) {
            spellId = attackSpellId;
            replaced = true;
        }
        hero.mSpellPCSlot[i] = spellId;
    }
    hero.mSpellSlot[0] = attackSpellId;
    for (size_t i = 1; i < hero.mSpellSlot.size(); ++i) {
        hero.mSpellSlot[i] = pck->Read<uint32_t>();
        pck->Read<uint32_t>();
    }
    SpellButtonClasses::BindAllPanels();
    Post(MPETypes::SKILL_UPGRADE);
    return kHandled;
}

SessionHandleStatus SpellCombatHandlers::HandleSpellCastResp(NetPacketPtr& pck) {
    const uint32_t spellSN = pck->Read<uint32_t>();
    const uint64_t spellInstGuid = pck->Read<uint64_t>();
    const int32_t err = pck->Read<int32_t>();
    MapState& map = MapState::Instance();
    if (map.getSpellSNCasting() == spellSN) map.SetFgSpellSNCasting(0);
    if (err == 0) return kHandled;
    if (GameSession* session = GameSession::Instance()) session->ShowErrorCode(err, pck.get());
    if (HeroController* hero = Hero::Instance().Controller())
        hero->OnSpellCastStoped(spellSN, spellInstGuid, true, SpellInterruptBy::None);
    return kHandled;
}

SessionHandleStatus SpellCombatHandlers::HandleStopAutoCombat(NetPacketPtr& pck) {
    if (pck->Read<uint32_t>() == 0) PromptBoxMgr::PopPromtBubblingBoxByText4UI(kTextAutoCombatTimeOut, true);
    PostForHero(MPETypes::AUTO_COMBAT_STATE_CHANGE);
    Post(MPETypes::END_AUTO_COMBAT);
    return kHandled;
}

SessionHandleStatus SpellCombatHandlers::HandleAutoCombatInfo(NetPacketPtr& pck) {
    const uint32_t leftSeconds = pck->Read<uint32_t>();
    const int64_t startTime = pck->Read<int64_t>();  // kept within a TimeSpan by the root's setter
    if (AppGame* app = AppGame::Instance()) {
        app->SetLeftAutoCombatSeconds(leftSeconds);
        app->SetStartAutoCombatTime(startTime);
    }
    PostForHero(MPETypes::UpdateAutoCombatInfo, {leftSeconds, startTime});
    return kHandled;
}
