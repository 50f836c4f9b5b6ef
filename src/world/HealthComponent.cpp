/*
 * Turns one unit's damage and death into sounds, effects, battle tips, events and the revive
 * window. ConfigureComponent has to run first, because the other steps read the controller it
 * stores and the m_IsHero flag it fixes. A damage passes from OnNetDamage through the plate, hit
 * effect and tip steps and ends in an event that still carries the log, so the log is released
 * only after them. A death passes through Die, which picks its steps by the kind of controller.
 * Effects, tips and the log pool are reached through hook slots, and an unfilled slot just leaves
 * its part out.
 */
#include "world/HealthComponent.h"

#include <any>
#include <charconv>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "app/GameTools.h"
#include "app/MPEventManager.h"
#include "combat/records/SpellPrototypeView.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/ResourceRows.h"
#include "data/ports/GameStatePort.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "ui/Form.h"
#include "ui/FormParamter.h"
#include "ui/FormType.h"
#include "ui/UIMainLayer.h"
#include "world/AnimationComponent.h"
#include "world/CombatLog.h"
#include "world/ControllerHooks.h"
#include "world/Creature.h"
#include "world/CreatureController.h"
#include "world/HealthHooks.h"
#include "world/Hero.h"
#include "world/Player.h"
#include "world/Unit.h"
#include "world/UnitController.h"
#include "world/UnitControllerHooks.h"
#include "world/WorldHooks.h"

namespace {

using CodeShare::FormType;

// Keys of the monster sound table are model id * 10000 + map id: model 12 on map 305 reads key
// 120305, and key 120000 is its row for maps without their own. Map ids must stay below 10000, or
// they would run into the keys of the next model.
constexpr uint64_t kSoundKeyScale = 10000;
constexpr float kHitEffectRaise = 0.8f;
constexpr int kHitEffectTurns = 180;  // whole degrees 0 to 179
constexpr uint32_t kPlaySiegeEngine = 9;
const char* const kHurtVoice = "voice_audio385";
const char* const kTowerExplosion = "sfx_6508_bpls_jianta_baozha";
const char* const kSiegeEngineExplosion = "sfx_6513_bpls_toushiche_baozha";
const char* const kReliveForm = "qir_ReliveForm";

// The offset is handed to the flight towards the local player; it does not shift the place where
// the effect is first shown.
struct KillEffect {
    const char* name;
    plaf::Vector3 offset;
};
const KillEffect kKillEffects[] = {{"sfx_dshs", {0, 0, 0}}, {"sfx_dshs02", {0, -0.5f, 0}}};

// The null test matters after Hero::Clear, which sets the hero's id to null: without it, a log
// with a null attacker or defender would count as the local player's.
bool HealthComponentIsLocalPlayerId(ObjGUID id) {
    ObjGUID hero = Hero::Instance().Guid();
    return hero != ObjGUID::ObjGUID_NULL && id == hero;
}

// The player controller that holds the hero.
bool IsLocalPlayerController(const UnitController& controller) {
    // Goes by the type of the object the controller holds at this moment, unlike m_IsHero, which
    // compares ids once in ConfigureComponent.
    return controller.IsPlayerController() && controller.GetLocatable<Hero>() != nullptr;
}

// a + b < 1, also where the sum leaves the 64-bit range.
bool SumBelowOne(int64_t a, int64_t b) {
    int64_t sum = 0;
    // A sum can only overflow when both numbers have the same sign, so the sign of `a` tells the
    // direction: INT64_MAX + 1 is far above one (false), INT64_MIN + -1 far below it (true).
    if (__builtin_add_overflow(a, b, &sum)) return a < 0;
    return sum < 1;
}

void PlayAudio(const std::string& name, PlayAudioType type) {
    if (AppGame* game = AppGame::Instance()) game->PlayAudio(name, type, false);
}

// An id without a row in the sound table is silent.
void PlayResourceSound(uint32_t soundId, PlayAudioType type) {
    if (const ResourceSound* sound = DBMgr::Instance().tblResourceSound->GetEntry(soundId)) PlayAudio(sound->strFile, type);
}

void Raise(MPETypes type, ObjGUID unit, std::vector<std::any> params) {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(type, unit.value, std::move(params));
}

void FreeLog(const std::shared_ptr<CombatLog>& log) { RunHook(HealthHooks::Get().FreeCombatLog, log); }

// Gives a presented log back to its pool at the end of the frame when it goes out of scope,
// also when a presentation step throws; at once when there is no root to wait on.
class FreeAtEndOfFrame {
public:
    explicit FreeAtEndOfFrame(std::shared_ptr<CombatLog> log) : mLog(std::move(log)) {}
    // A copy would give the same log back a second time.
    FreeAtEndOfFrame(const FreeAtEndOfFrame&) = delete;
    FreeAtEndOfFrame& operator=(const FreeAtEndOfFrame&) = delete;
    ~FreeAtEndOfFrame() {
        // The destructor may run while another exception unwinds the stack, and one leaving it
        // would end the program; a failure is therefore logged and goes no further.
        try {
            if (AppGame::Instance())
                GameTools::WaitOneFarmeDo([log = mLog] { FreeLog(log); }, 1);
            else
                FreeLog(mLog);
        } catch (const std::exception& e) {
            plaf::Log::Error(std::string("HealthComponent: a combat log was not given back: ") + e.what());
        }
    }

private:
    std::shared_ptr<CombatLog> mLog;
};

// The effect string's parts 0 and 1 ("name|point"); the point is none without a "|".
std::pair<std::string, std::optional<std::string>> SplitEffectString(const std::string& sfx) {
    // "sfx_a|3|x" gives "sfx_a" and "3", and what follows the second bar is dropped. "sfx_a|"
    // gives an empty point text, which HangPointIndex then turns down.
    size_t bar = sfx.find('|');
    if (bar == std::string::npos) return {sfx, std::nullopt};
    size_t next = sfx.find('|', bar + 1);
    return {sfx.substr(0, bar), sfx.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1)};
}

// A whole decimal number below `count`; none otherwise.
std::optional<size_t> HangPointIndex(const std::string& text, size_t count) {
    size_t index = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, index);
    // The whole text has to be used up: "2" passes with a count of 3, while "2a", "-1", " 2", "3"
    // and a number too large for size_t give none. The caller then falls back to the model object.
    if (text.empty() || error != std::errc() || stop != end || index >= count) return std::nullopt;
    return index;
}

// The model holder, or the controller's own object while it has none.
plaf::GameObject* ModelObject(UnitController& controller) {
    if (plaf::GameObject* holder = controller.m_MeshObject.Get()) return holder;
    return controller.GetGameObject();
}

} // namespace

void HealthComponent::FillWorldSlots(plaf::HookFills& fills) {
    // One generator is shared by every component made through this slot; the lambda's shared
    // pointer keeps it alive as long as the slot holds it.
    auto random = std::make_shared<plaf::Random>(plaf::Random::NewSeeded());
    UnitControllerHooks& unit = UnitControllerHooks::Get();
    fills.Fill(unit.MakeHealthComponent, [random] { return std::make_shared<HealthComponent>(random); });
    fills.Fill(unit.ConfigHealthComponent,
               [](HealthComponent& health, UnitController& controller) { health.ConfigureComponent(controller); });
    fills.Fill(WorldHooks::Get().OpenReviveDialog, [] {
        auto* hero = dynamic_cast<UnitController*>(AskHook<LocatableController*>(AppWorldHooks::Get().HeroController, nullptr));
        // Calls the window part directly, since ShowRevive turns back for a hero in a drop zone,
        // which is just the case this slot serves.
        if (HealthComponent* health = hero ? hero->GetHealthComponent() : nullptr) health->OpenReviveWindow();
    });
}

HealthComponent::HealthComponent(std::shared_ptr<plaf::Random> random) : mRandom(std::move(random)) {
    // With a generator guaranteed here, the later draws need no null test.
    if (!mRandom) mRandom = std::make_shared<plaf::Random>(plaf::Random::NewSeeded());
}

HealthComponent::~HealthComponent() = default;

void HealthComponent::ConfigureComponent(UnitController& unitController) {
    m_UnitController = &unitController;
    plaf::GameObject* object = unitController.GetGameObject();
    m_AnimationComponent = object ? object->GetComponent<AnimationComponent>() : nullptr;
    // The flag is not updated when the hero's id changes later; the component has to be configured
    // again for that.
    m_IsHero = HealthComponentIsLocalPlayerId(unitController.Guid);
}

const Unit* HealthComponent::GetUnit() const {
    UnitController* controller = m_UnitController.Get();
    return controller ? controller->GetLocatable<Unit>() : nullptr;
}

// --- damage ---

void HealthComponent::OnNetDamage(plaf::GameObject* attacker, const std::shared_ptr<CombatLog>& combatLog,
                                  const std::string& sfx) {
    (void)attacker;
    if (!combatLog) {
        plaf::Log::Warning("HealthComponent: a damage without its combat log");
        return;
    }
    UnitController* controller = m_UnitController.Get();
    if (!controller) {
        // The guard below does not exist yet, so the log is given back by hand on this path.
        FreeLog(combatLog);
        return;
    }
    // Built before the first presentation step, so that each way out from here on releases the
    // log, and only once.
    FreeAtEndOfFrame release(combatLog);
    CombatLog& log = *combatLog;
    if (log.IsServerDamage()) PlaySound(SoundType::hit);
    if (HealthComponentIsLocalPlayerId(log.m_attacker)) {
        Hero::Instance().ComboSpell();
        RunHook(HealthHooks::Get().AddHint, 1u);
    }
    RevealOrLeaveCombat(*controller, log);
    if (!sfx.empty()) PlayHitEffect(*controller, sfx);
    ShowBattleTip(log);
    // Comes last and shares the log with the listeners, who can read its contents until the end of
    // the frame. The null id leaves the event without a unit; the listeners find the units in the
    // log.
    Raise(MPETypes::OnNetDamage, ObjGUID::ObjGUID_NULL, {combatLog});
}

void HealthComponent::RevealOrLeaveCombat(UnitController& controller, const CombatLog& log) {
    const Unit* unit = controller.GetLocatable<Unit>();
    // m_damage is added, so a loss is negative: HP 100 with -100 gives 0 and counts as fallen,
    // while 100 with -99 leaves 1 and goes on. A controller without a unit counts as 0 HP. A
    // fallen unit gets no plate and no spell sound, and only a player controller is taken out of
    // combat.
    if (SumBelowOne(unit ? unit->HP() : 0, log.m_damage)) {
        if (controller.IsPlayerController()) controller.SetInCombat(false);
        return;
    }
    bool heroAttacks = HealthComponentIsLocalPlayerId(log.m_attacker);
    // Fights between others show the plate and play the spell sound only when the log is visible;
    // those the local player deals or takes always pass.
    if (!heroAttacks && !HealthComponentIsLocalPlayerId(log.m_defender) && !log.IsVisible()) return;
    RunHook(ControllerHooks::Get().ShowUnitIconByOp, static_cast<LocatableController&>(controller));
    const SpellPrototypeView* spell = SpellPrototypeLookup::Find(log.m_spellId);
    // A spell without a prototype or a name sound is silent, but the plate has already been shown.
    std::optional<std::string> spellName = spell ? spell->FirstLevelSpellNameSfx() : std::nullopt;
    if (spellName && !spellName->empty()) PlayAudio(*spellName, heroAttacks ? PlayAudioType::Player : PlayAudioType::Monster);
}

void HealthComponent::PlayHitEffect(UnitController& controller, const std::string& sfx) {
    auto [effectName, pointText] = SplitEffectString(sfx);
    // The model is the target unless a valid hang point replaces it below; a missing or unreadable
    // point is no reason to drop the effect.
    plaf::GameObject* target = ModelObject(controller);
    bool riding = false;
    if (controller.IsPlayerController()) {
        const Player* player = controller.GetLocatable<Player>();
        riding = player && player->IsRidingMount();
        // The hurt voice whenever the hero's HP is below its maximum; a maximum of 0 (a
        // cleared hero) gives none.
        const Hero* hero = IsLocalPlayerController(controller) ? controller.GetLocatable<Hero>() : nullptr;
        // The maximum is tested before it divides. The division is on whole numbers: 99 of 100
        // gives 0 and plays the voice, 100 of 100 gives 1 and does not.
        if (hero && hero->MaxHP() > 0 && hero->HP() / hero->MaxHP() <= 0) PlayAudio(kHurtVoice, PlayAudioType::Player);
    }

    float scale = 1;
    const auto& points = controller.Points();
    std::optional<size_t> index = pointText && !points.empty() ? HangPointIndex(*pointText, points.size()) : std::nullopt;
    if (index) {
        // Cancels the model's scale for an effect on a hang point: a model at 2 gives the effect
        // 0.5. A scale of 0 or less keeps 1, which also avoids a division by zero.
        if (controller.modelScale() > 0) scale = 1 / controller.modelScale();
        plaf::GameObject* point = points[*index].Get();
        // On a mount the effect goes to the parent of the hang point. If the point or its parent
        // is missing, the target stays the model.
        if (point && riding) point = point->Parent();
        if (point) target = point;
    }
    if (!target) return;

    // The position comes from the controller even when a hang point is the target; the point
    // decides only what the effect follows.
    plaf::Vector3 position = controller.PositionReal() + plaf::Vector3{0, kHitEffectRaise, 0};
    plaf::Quaternion turn = plaf::Euler(0, static_cast<float>(mRandom->Next(0, kHitEffectTurns)), 0);
    AskHook<int64_t>(HealthHooks::Get().PlayEffectOnAt, int64_t{-1}, effectName, *target, true, position, turn,
                     plaf::Vector3{scale, scale, scale}, false);
}

// Public, so it checks the controller itself and does not rely on OnNetDamage having done so.
// Normal and element results are separate passes, because each has its own damage text and its own
// critical flag.
void HealthComponent::ShowBattleTip(CombatLog& combatLog) {
    UnitController* controller = m_UnitController.Get();
    if (!controller) return;
    HealthHooks& hooks = HealthHooks::Get();
    for (BattleTipType type : combatLog.GetBestBattleType())
        if (type != BattleTipType::Count)
            RunHook(hooks.PopBattleTip, *controller, type, combatLog.GetDamageResultString(), combatLog.IsCritial_Normal());
    for (BattleTipType type : combatLog.GetBestElementAttackType())
        if (type != BattleTipType::Count)
            RunHook(hooks.PopBattleTip, *controller, type, combatLog.GetElementDamageResultString(),
                    combatLog.IsCritial_Element());
}

// --- death and revival ---

void HealthComponent::Die(ObjGUID killerGuid) {
    // Comes before the controller test because the hero's die sound needs only Hero and its
    // tables. For other units without a controller, PlaySound finds no prototype and stays silent.
    PlaySound(SoundType::die);
    UnitController* controller = m_UnitController.Get();
    if (!controller) return;
    if (controller->IsPlayerController()) {
        controller->SetInCombat(false);
        if (AnimationComponent* animation = m_AnimationComponent.Get()) animation->EnterState(STATE_ID::ACTION_STATE_DEAD);
        if (IsLocalPlayerController(*controller)) Raise(MPETypes::ANGEL_PLAY_OUT, controller->Guid, {uint32_t{0}});
    }
    if (m_IsHero) ShowRevive();
    // Needs both a creature controller and an object in it. Players skip this step, but their
    // DEAD_OBJECT event is still raised below.
    if (dynamic_cast<CreatureController*>(controller) && controller->locatable())
        PresentCreatureDeath(*controller, killerGuid);
    Raise(MPETypes::DEAD_OBJECT, controller->Guid, {});
}

void HealthComponent::PresentCreatureDeath(UnitController& controller, ObjGUID killerGuid) {
    if (HealthComponentIsLocalPlayerId(killerGuid)) {
        plaf::Vector3 at = controller.PositionReal();
        for (const KillEffect& effect : kKillEffects) {
            plaf::Vector3 offset = effect.offset;
            // The object arrives only once the effect has loaded, when this component may be gone.
            // The callback therefore copies the offset and calls a static method, and does not
            // capture `this`.
            AskHook<int64_t>(HealthHooks::Get().PlayEffectLoaded, int64_t{-1}, std::string(effect.name), at,
                             plaf::Quaternion{}, plaf::Vector3{1, 1, 1},
                             [offset](plaf::GameObject* object) { PlayParabala(object, offset); });
        }
    }
    const Creature* creature = controller.GetLocatable<Creature>();
    const CharPrototype* proto = creature ? creature->GetProto() : nullptr;
    // Towers and siege engines explode whoever killed them; the effects above are for the local
    // player's kills only.
    if (proto && (proto->playType == CreatureController::kPlayTower || proto->playType == kPlaySiegeEngine)) {
        std::string explosion = proto->playType == CreatureController::kPlayTower ? kTowerExplosion : kSiegeEngineExplosion;
        AskHook<int64_t>(UnitControllerHooks::Get().PlayEffectOn, int64_t{-1}, explosion, *controller.GetGameObject(), false);
    }
    // Runs for every creature death presented here, so that no attack warning outlives its
    // creature.
    controller.RemoveAllAttackWarningSfx();
}

void HealthComponent::PlayParabala(plaf::GameObject* go, const plaf::Vector3& offset) {
    if (!go || !go->IsAlive()) return;
    // The local player's controller may be gone by the time the effect has loaded.
    LocatableController* hero = AskHook<LocatableController*>(AppWorldHooks::Get().HeroController, nullptr);
    if (!hero) return;
    // The flight ends later, so the arrival callback holds a Ref and asks it again; an effect
    // object gone by then needs no stop.
    plaf::Ref<plaf::GameObject> effect(go);
    RunHook(HealthHooks::Get().FlyParabala, *go, go->GetTransform(), hero->GetTransform(), offset, [effect] {
        if (plaf::GameObject* object = effect.Get()) RunHook(HealthHooks::Get().StopEffectPlayer, *object);
    });
}

void HealthComponent::ShowRevive() {
    // The map rule defaults to false, so no window opens while its slot is empty.
    if (!m_IsHero || !AskHook<bool>(HealthHooks::Get().IsMapAllowShowRevive, false)) return;
    WorldHooks& world = WorldHooks::Get();
    int32_t zone = -1;
    // The slot is called directly, since it also writes the zone; the zone's value is not used
    // here. An empty slot counts as standing in no drop zone.
    if (world.IsUnitInDropZone && world.IsUnitInDropZone(Hero::Instance(), zone)) return;
    OpenReviveWindow();
}

void HealthComponent::OpenReviveWindow() {
    CodeShare::Form::SafeClose(FormType::FORM_TYPE_WUPA_ALL_FASHION_VIEW, true, false);
    bool siegeWarPlaying = AskHook<int32_t>(HealthHooks::Get().SiegeWarStatus, 0) == HealthHooks::kSiegeWarPlaying;
    // The form takes its parameters by position: the killer's name, then the siege war flag.
    // std::any stores a copy of the name, so a later Hero::Clear does not empty it in the open
    // window.
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->PushForm(kReliveForm, std::make_shared<CodeShare::FormParamter>(std::any(Hero::Instance().killerName),
                                                                              std::any(siegeWarPlaying)));
    // Set even when there is no main layer to push the form on.
    if (std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance()) setting->deathMark(true);
}

void HealthComponent::Revive() {
    if (m_IsHero) CodeShare::Form::SafeClose(FormType::FORM_TYPE_RELIVE, true, false);
}

// --- sounds ---

void HealthComponent::PlaySound(SoundType type) {
    // Covers only the sounds chosen in this method; the hurt voice and the spell name sound go to
    // PlayAudio without this test.
    if (!GameSetting::Instance().m_sfxVolumeOpen_save) return;
    if (m_IsHero) {
        // The hero has no hit sound here. Its die sound comes from the row of its career, not from
        // the monster table.
        if (type != SoundType::die) return;
        auto career = static_cast<uint32_t>(Hero::Instance().Career());
        const HeroCreateInfo* info = DBMgr::Instance().tblHeroCreateInfo->GetEntry(career);
        if (info && info->Killed != 0) PlayResourceSound(info->Killed, PlayAudioType::Player);
        return;
    }
    const Unit* unit = GetUnit();
    const CharPrototype* proto = unit ? unit->GetProto() : nullptr;
    if (!proto) return;
    auto& sounds = DBMgr::Instance().tblMonsterSound;
    // Widened before the multiplication: a model id of 500000 gives 5000000000, which no longer
    // fits in 32 bits.
    uint64_t modelKey = uint64_t{proto->modelId} * kSoundKeyScale;
    uint32_t mapId = AskHook<uint32_t>(GameStatePort::Get().MAPID, 0u);
    // The row of this map wins over the model's general row. With the map id at its default of 0
    // both lookups use the same key.
    const MonsterSound* row = sounds->GetEntry(modelKey + mapId);
    if (!row) row = sounds->GetEntry(modelKey);
    if (!row) return;
    if (type == SoundType::hit) {
        if (row->hitSound != 0) PlayResourceSound(row->hitSound, PlayAudioType::Monster);
        return;
    }
    // The order is the row's die sound, then a random one of the prototype's list. That list is
    // reached only when a row exists and its dieSound is 0; a model without a row is silent.
    if (row->dieSound != 0) {
        PlayResourceSound(row->dieSound, PlayAudioType::Monster);
        return;
    }
    const auto& dead = proto->deadSoundIds;
    if (dead.empty()) return;
    // The upper bound is left out of the draw: three sounds give 0, 1 or 2. An empty list has to
    // return before this.
    int pick = mRandom->Next(0, static_cast<int>(dead.size()));
    PlayResourceSound(dead[static_cast<size_t>(pick)], PlayAudioType::Monster);
}
