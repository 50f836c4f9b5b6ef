/*
 * Shows a unit's spell effects by turning spell texts and missile arguments into SpellEffect
 * objects and effect pool handles. Keyed casts sit in a map by spell id, while looping casts and
 * missiles share one loop list; Update steps both and drops what has ended. Delayed missiles are
 * parsed at once but created later by a map routine, which joins the loop list only if the
 * component still exists. Buff effects are not stepped here: their pool handles go to the unit or
 * its stored buff record, so that record must exist before the bone and chain forms can play.
 */
#include "combat/presentation/CombatSpellEffectComponent.h"

#include <cmath>
#include <functional>
#include <utility>

#include "app/AppGame.h"
#include "app/AppState.h"
#include "app/AppWorldHooks.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "combat/presentation/EffectText.h"
#include "combat/presentation/SpellEffect.h"
#include "combat/presentation/SpellEffectMgr.h"
#include "combat/presentation/SpellExhibitionHooks.h"
#include "combat/presentation/SpellExhibitionMgr.h"
#include "combat/records/BuffDataInfo.h"
#include "data/TextUnpacker.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/ChainParticle.h"
#include "scene/MapState.h"
#include "scene/effects/PlayerDefEffect.h"
#include "world/Unit.h"
#include "world/UnitController.h"

namespace {

// Bit tested in spellType: a spell that has it does not put its caster into the casting state.
constexpr uint32_t kNoCastingMarkType = 0x80;
// A cast in this state goes to the loop list instead of the map keyed by spell id.
constexpr int32_t kLoopState = 4;
constexpr int64_t kTempEffectSeconds = 3;

int64_t RealSeconds() { return static_cast<int64_t>(std::floor(plaf::Time::RealtimeSinceStartup())); }

// The loaded model of a controller, or its own object.
plaf::GameObject* ModelRoot(UnitController& controller) {
    if (plaf::GameObject* model = controller.m_MeshObject.Get()) return model;
    return controller.GetGameObject();
}

// Falls back to the controller's own object, so an effect still has a parent when there is no
// effect point.
plaf::GameObject* EffectPoint(LocatableController& controller) {
    if (plaf::GameObject* point = controller.SFX_Point()) return point;
    return controller.GetGameObject();
}

} // namespace

// Ends the effects of an earlier use before the component serves this controller. The controller
// is held as a plain pointer and is not owned.
void CombatSpellEffectComponent::ConfigureComponent(UnitController& controller) {
    unitController = &controller;
    ClearSpellEffect();
    m_aurasEffect.clear();
    m_removeList.clear();
}

// --- the frame step ---

void CombatSpellEffectComponent::StepList(std::vector<std::shared_ptr<SpellEffect>>& list) {
    // Walks from the back because an erase shifts the later entries down: when index 1 of three
    // goes, old entry 2 moves to 1 and has already been stepped. Effects appended during the walk
    // wait for the next frame.
    for (size_t i = list.size(); i-- > 0;) {
        // True only if the list shrank while a later entry was being stepped; the index would then
        // point past the end.
        if (i >= list.size()) continue;
        // A copy of the pointer, so the effect outlives its own call even if the list lets go of
        // it meanwhile.
        std::shared_ptr<SpellEffect> effect = list[i];
        if (effect->IsFinished()) {
            effect->Destory();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            effect->Update();
        }
    }
}

void CombatSpellEffectComponent::Update() {
    m_removeList.clear();
    // Ended ids are only collected here and erased after the loop, because erasing the current
    // entry would invalidate the iterator the loop still uses. A negative state marks the end of a
    // keyed cast, whereas the lists ask IsFinished.
    for (const auto& [spellId, effect] : spellEffects) {
        if (effect->GetSpellState() < 0) {
            effect->Destory();
            m_removeList.push_back(spellId);
        } else {
            effect->Update();
        }
    }
    for (uint32_t spellId : m_removeList) spellEffects.erase(spellId);
    StepList(m_aurasEffect);
    StepList(m_loopSpellEffects);
    // One short-lived id leaves per frame; its effect ends by itself.
    const int64_t now = RealSeconds();
    // The map is ordered by id, not by time, so the lowest expired id leaves first. The break is
    // required, as the erase invalidates the iterator; two ids due in the same second leave in two
    // successive frames.
    for (auto it = mTempEffests.begin(); it != mTempEffests.end(); ++it) {
        if (now >= it->second) {
            mTempEffests.erase(it);
            break;
        }
    }
    // Counts calls rather than time: 50 goes off per frame whatever its length. A wait of 120 runs
    // 70, 20, -30, and the fourth frame sets the flag.
    if (EffTimeWaiting > 0) {
        EffTimeWaiting -= 50;
    } else {
        IsPlayeEff = true;
    }
}

// --- casts ---

int32_t CombatSpellEffectComponent::AddSpellEffect(uint32_t spellId, uint32_t animTime, const std::string& sfxId,
                                                   int32_t state, int32_t comboIndex, ObjGUID targetGuid) {
    // The previous effect is released, not destroyed: its pool instance runs out by itself.
    spellEffects.erase(spellId);
    const SpellPrototype* spell = SpellMgr::Instance().GetSpellPrototype(spellId);
    // The casting mark needs a known prototype, a controller and a unit behind it; if one is
    // missing the effect itself is still made.
    if (spell && (spell->spellType & kNoCastingMarkType) == 0 && unitController) {
        if (Unit* unit = unitController->GetLocatable<Unit>()) unit->SetIsCastSpell(true, spellId, 1.0f);
    }
    SpellEffectMgr* keys = SpellEffectMgr::Instance();
    // This key is given to the effect and is also the return value, for looping casts too. It is 0
    // when there is no effect manager.
    const int32_t key = keys ? keys->GetCurrentKey() : 0;
    const ObjGUID owner = unitController ? unitController->Guid : ObjGUID::ObjGUID_NULL;
    auto effect = std::make_shared<SpellEffect>(owner, animTime, sfxId, state, key, comboIndex, targetGuid);
    // Sprint effects are recorded only for the local player. The callback is set before Init so
    // that a success reported from within Init is not missed.
    if (AppWorldHooks::IsLocalPlayer(owner) && SpellExhibitionMgr::IsSprintSpell(spellId)) {
        std::weak_ptr<bool> alive = mAlive;
        effect->CbPlaySuc = [this, alive, spellId](int64_t id) {
            // try_emplace keeps an id already recorded for the spell; RmoveSprintEffect has to
            // take it out before another can be stored.
            if (alive.lock()) mDicSprints.try_emplace(spellId, id);
        };
    }
    effect->Init();
    // A looping cast gets no entry under its spell id, so RemoveSpellEffectId cannot find it. It
    // leaves when it finishes or when ClearSpellEffect runs.
    if (state == kLoopState) {
        AddLoop(effect);
    } else {
        spellEffects[spellId] = effect;
    }
    return key;
}

// Ends the effect at once through Destory, unlike a recast, which merely lets go of it. An unknown
// id does nothing.
void CombatSpellEffectComponent::RemoveSpellEffectId(uint32_t spellId) {
    auto it = spellEffects.find(spellId);
    if (it == spellEffects.end()) return;
    it->second->Destory();
    spellEffects.erase(it);
}

void CombatSpellEffectComponent::PlayNoTargetSpellEffect(const std::string& sfxId, const plaf::Vector3& pos,
                                                         const plaf::Vector3& dir) {
    // Field 0 is the effect and field 3 its life; fields 1 and 2 are not read. "fire|a|b|2.5"
    // plays fire with a life of 2.5, and an unreadable life counts as 0.
    const std::vector<std::string> tokens = EffectText::Split(sfxId, '|');
    if (tokens.size() < 4) {
        plaf::Log::Warning("ground spell effect \"" + sfxId + "\" has fewer than four fields");
        return;
    }
    auto effect = std::make_shared<SpellEffect>();
    effect->PlayDefaultMissileSfx(tokens[0], EffectText::ToFloat(tokens[3]).value_or(0.0f), pos, dir);
    AddLoop(effect);
}

// The record is dropped even when there is no pool to remove the effect from.
void CombatSpellEffectComponent::RmoveSprintEffect(uint32_t spellId) {
    auto it = mDicSprints.find(spellId);
    if (it == mDicSprints.end()) return;
    if (EffectManager* pool = EffectManager::Instance()) pool->RemoveEffect(it->second);
    mDicSprints.erase(it);
}

// Adding an id that is already held restarts its time instead of making a second entry.
void CombatSpellEffectComponent::AddTempEffectId(int64_t id) { mTempEffests[id] = RealSeconds() + kTempEffectSeconds; }

void CombatSpellEffectComponent::ClearSpellEffect() {
    if (EffectManager* pool = EffectManager::Instance())
        for (const auto& entry : mTempEffests) pool->RemoveEffect(entry.first);
    mTempEffests.clear();
    // The containers are moved out and emptied before any effect is destroyed, so a callback that
    // adds or removes effects meanwhile works on the new containers and not on the one being
    // walked. The explicit clear is needed because a moved-from container has no guaranteed
    // content.
    auto casts = std::move(spellEffects);
    spellEffects.clear();
    for (auto& entry : casts) entry.second->Destory();
    auto loops = std::move(m_loopSpellEffects);
    m_loopSpellEffects.clear();
    for (auto& effect : loops) effect->Destory();
}

// --- missiles ---

CombatSpellEffectComponent::MissileHead CombatSpellEffectComponent::ReadHead(TextUnpacker& unpacker, float addSpeed) {
    // The unpacker moves on with each read, so order and number of the reads must match the text.
    // Without the three skipped numbers the attack position would begin three fields early. A
    // speed of 12 with an extra speed of 3 gives 15.
    MissileHead head;
    head.life = static_cast<float>(unpacker.UnpackInt32());
    head.speed = unpacker.UnpackFloat() + addSpeed;
    for (int i = 0; i < 3; ++i) unpacker.UnpackFloat();
    return head;
}

// Takes the play step as a function that fills in a fresh effect. The effect is created only when
// the routine fires, so a pending start is not yet in the loop list.
void CombatSpellEffectComponent::StartLater(float seconds, std::function<void(SpellEffect&)> play) {
    std::weak_ptr<bool> alive = mAlive;
    AppState::AddDelayRoutine4Map(
        [this, alive, play = std::move(play)] {
            // The component may be gone by the time the map runs this; `this` must not be touched
            // before the check.
            if (!alive.lock()) return;
            auto effect = std::make_shared<SpellEffect>();
            // Played first and listed afterwards, so StepList never meets an effect that has not
            // been started.
            play(*effect);
            AddLoop(effect);
        },
        seconds);
}

namespace {

// One attack position of the follow forms: appear and work time, offsets; no turn.
AttackPosition ReadFollowPosition(TextUnpacker& unpacker, const plaf::Vector3& startPos, const plaf::Vector3& startDir) {
    AttackPosition ap;
    ap.appearTime = unpacker.UnpackUInt32();
    ap.workTime = unpacker.UnpackUInt32();
    ap.offsetx = unpacker.UnpackFloat();
    ap.offsetz = unpacker.UnpackFloat();
    ap.startPos = startPos;
    ap.startDir = startDir;
    return ap;
}

// Appear times are in milliseconds, while the delay routine takes seconds: 250 becomes 0.25.
float AppearSeconds(const AttackPosition& ap) { return static_cast<float>(ap.appearTime) / 1000.0f; }

} // namespace

// Aims at a fixed point, copied when the call is made, so a target that moves during the delay
// does not change the flight. One attack position is read from the arguments.
void CombatSpellEffectComponent::PlayFollowOneEffect(const Missile& missileProto, const plaf::Vector3& startPos,
                                                     const plaf::Vector3& startDir, const plaf::Vector3& targetPos,
                                                     float addSpeed) {
    TextUnpacker unpacker(missileProto.instArgs);
    const MissileHead head = ReadHead(unpacker, addSpeed);
    const AttackPosition ap = ReadFollowPosition(unpacker, startPos, startDir);
    // Everything is captured by value, because the routine runs after this call has returned and
    // missileProto is only a reference.
    StartLater(AppearSeconds(ap), [sfx = missileProto.instSfx, head, ap, targetPos](SpellEffect& effect) {
        effect.PlayLineMissileSfx(sfx, head.life, head.speed, ap, targetPos, false);
    });
}

// Reads the same layout as PlayFollowOneEffect but hands on the target's guid instead of a point,
// leaving the effect to find the target when it starts.
void CombatSpellEffectComponent::AddMissileSpellEffect(const Missile& missileProto, ObjGUID targetGuid, int32_t indx,
                                                       float addSpeed, const plaf::Vector3& startPos,
                                                       const plaf::Vector3& startDir) {
    (void)indx;
    TextUnpacker unpacker(missileProto.instArgs);
    const MissileHead head = ReadHead(unpacker, addSpeed);
    const AttackPosition ap = ReadFollowPosition(unpacker, startPos, startDir);
    StartLater(AppearSeconds(ap), [sfx = missileProto.instSfx, head, ap, targetGuid](SpellEffect& effect) {
        effect.PlayFollowMultiSfx(sfx, targetGuid, head.life, head.speed, ap);
    });
}

void CombatSpellEffectComponent::AddLineMissileSpellEffect(const Missile& missileProto, uint32_t spellMissileGuid,
                                                           const plaf::Vector3& startPos, const plaf::Vector3& startDir,
                                                           bool isBackLine, float addSpeed) {
    TextUnpacker unpacker(missileProto.instArgs);
    const MissileHead head = ReadHead(unpacker, addSpeed);
    // Effects of type 0 are also filed with the map under the missile's guid, which is how
    // RemoveMissileSfx finds them again.
    const bool filed = missileProto.instType == 0;
    // Each attack position left after the head starts its own effect with its own delay, so
    // arguments with a head alone start none. The loop ends only because reading a position uses
    // up text.
    while (!unpacker.IsEmpty()) {
        AttackPosition ap;
        ap.TextUnpacker2Data(unpacker);
        ap.startPos = startPos;
        ap.startDir = startDir;
        StartLater(AppearSeconds(ap),
                   [sfx = missileProto.instSfx, head, ap, filed, spellMissileGuid, isBackLine](SpellEffect& effect) {
                       // shared_from_this needs an effect already owned by a shared pointer, which
                       // StartLater provides. The map's list and the loop list then both hold it.
                       if (filed) MapState::Instance().AddSpellMissileSfx(spellMissileGuid, effect.shared_from_this());
                       effect.PlayLineMissileSfx(sfx, head.life, head.speed, ap, {}, isBackLine);
                   });
    }
}

void CombatSpellEffectComponent::PlayMultiStageAttackEffect(const Missile& missileProto, const plaf::Vector3& startPos,
                                                            const plaf::Vector3& startDir, ObjGUID targetGuid) {
    AppGame* app = AppGame::Instance();
    plaf::GameObject* target = app ? app->GetGameObject(targetGuid) : nullptr;
    if (!target) return;  // nowhere to aim
    // The target's place is read once, so all stages aim at the same point even if the target
    // moves before the later ones appear.
    const plaf::Vector3 targetPos = target->GetTransform().Position();
    TextUnpacker unpacker(missileProto.instArgs);
    std::vector<AttackPosition> positions;
    // These arguments have no life and speed head: positions come first, up to the ';', and a
    // single speed follows.
    while (!unpacker.IsEmpty() && !unpacker.IsAnchor(u';')) {
        AttackPosition ap;
        ap.TextUnpacker2Data(unpacker);
        ap.startPos = startPos;
        ap.startDir = startDir;
        positions.push_back(ap);
        if (unpacker.IsDelimiter(u';')) break;
    }
    // The speed stands behind the positions but every stage needs it, which is why the positions
    // are collected first and started only now.
    const float speed = unpacker.UnpackFloat();
    for (const AttackPosition& ap : positions) {
        StartLater(AppearSeconds(ap), [sfx = missileProto.instSfx, ap, targetPos, speed](SpellEffect& effect) {
            effect.PlayMultiStageAttackEffect(sfx, ap, targetPos, speed);
        });
    }
}

// Needs just the life from the arguments and starts at once, without a delay routine.
void CombatSpellEffectComponent::AddDefaultMissileSpellEffect(const Missile& missileProto,
                                                              const plaf::Vector3& startPos,
                                                              const plaf::Vector3& startDir) {
    TextUnpacker unpacker(missileProto.instArgs);
    const float life = static_cast<float>(unpacker.UnpackInt32());
    auto effect = std::make_shared<SpellEffect>();
    effect->PlayDefaultMissileSfx(missileProto.instSfx, life, startPos, startDir);
    AddLoop(effect);
}

void CombatSpellEffectComponent::RemoveMissileSfx(uint32_t spellMissileGuid) {
    MapState& map = MapState::Instance();
    std::vector<std::shared_ptr<SpellEffect>>* list = map.GetSpellMissileSfxList(spellMissileGuid);
    if (!list) return;
    // The effects are told to drop their missiles but are not taken out of a component's loop list
    // here; that list lets go of them in its own step.
    for (const auto& effect : *list) effect->RemoveMissileSfx();
    // The list belongs to the map, so it is emptied before its entry is removed and the pointer
    // must not be used afterwards.
    list->clear();
    map.RemoveSpellMissileSfx(spellMissileGuid);
}

// --- buffs and auras ---

void CombatSpellEffectComponent::SetSpellBuffEffect(uint32_t key, const std::shared_ptr<BuffDataInfo>& buffData) {
    if (!buffData || !buffData->pLEProto || !buffData->pLEProto->info || !unitController) return;
    const std::string& text = buffData->pLEProto->info->spellEffectSfx;
    if (text.empty()) return;
    // The first field chooses the form: "self" plays on the unit's model, "selfWait" plays a
    // chain, and other values play at a place in the world. Requiring two fields here lets the
    // three methods read tokens[1] without a check.
    const std::vector<std::string> tokens = EffectText::Split(text, '|');
    if (tokens.size() < 2) return;
    if (tokens[0] == "self") {
        if (tokens.size() >= 3 && tokens[2] == "NoRotation") return;
        PlaySelfBuff(key, tokens);
    } else if (tokens[0] == "selfWait") {
        PlayChainBuff(key, *buffData, tokens);
    } else {
        PlayWorldBuff(key, *buffData, tokens);
    }
}

// Fewer than four fields play one effect on the model root. With four or more, names and bones are
// paired by position: "self|a&b|x|Hand&Foot|2" plays a on Hand and b on Foot, both at scale 2.
void CombatSpellEffectComponent::PlaySelfBuff(uint32_t key, const std::vector<std::string>& tokens) {
    Unit* unit = unitController->GetLocatable<Unit>();
    if (!unit) return;
    std::weak_ptr<bool> alive = mAlive;
    auto onLoaded = [this, alive](plaf::GameObject& loaded) {
        if (alive.lock()) LoadBuffSfxFinished(loaded);
    };
    EffectManager* pool = EffectManager::Instance();
    if (!pool) return;
    plaf::GameObject* root = ModelRoot(*unitController);
    if (tokens.size() >= 4) {
        // The handles are kept in the unit's own buff record, so the buff must already be stored
        // under this key or nothing is played.
        auto stored = unit->GetAllSpellBuffs().find(key);
        if (stored == unit->GetAllSpellBuffs().end() || !stored->second) return;
        BuffDataInfo& record = *stored->second;
        const std::string skeleton =
            AskHook<std::string>(SpellExhibitionHooks::Get().SkeletonName, std::string(), *unitController);
        // Bones are searched below the skeleton object that the hook names; if there is no name or
        // no match, the model root takes its place.
        plaf::GameObject* base = skeleton.empty() ? nullptr : unitController->GetGd(root, skeleton);
        if (!base) base = root;
        const std::vector<std::string> names = EffectText::Split(tokens[1], '&');
        const std::vector<std::string> bones = EffectText::Split(tokens[3], '&');
        // The scale is read as a whole number, so "1.5" counts as unreadable and gives 1, as does
        // a missing field.
        const float k = static_cast<float>(tokens.size() > 4 ? EffectText::ToInt(tokens[4]).value_or(1) : 1);
        for (size_t i = 0; i < bones.size(); ++i) {
            // Missing names stop the loop with a warning and leave the pairs already played in
            // place; surplus names are ignored.
            if (i >= names.size()) {
                plaf::Log::Warning("buff effect \"" + tokens[1] + "\" names fewer effects than bones");
                break;
            }
            plaf::GameObject* node = unitController->GetGd(base, bones[i]);
            if (!node) node = base;
            record.sfxHandles.push_back(
                pool->PlayEffect(names[i], node, true, {}, plaf::Quaternion{}, {k, k, k}, false, onLoaded));
        }
        return;
    }
    unit->SetSfxHandle(key, pool->PlayEffect(tokens[1], root, true, false, onLoaded));
}

// The first name plays at the caster and the second, if given, at this unit. Both are joined to
// the chain target on loading.
void CombatSpellEffectComponent::PlayChainBuff(uint32_t key, const BuffDataInfo& buffData,
                                               const std::vector<std::string>& tokens) {
    Unit* unit = unitController->GetLocatable<Unit>();
    if (!unit || buffData.chainTargetGuid == ObjGUID::ObjGUID_NULL) return;
    auto stored = unit->GetAllSpellBuffs().find(key);
    if (stored == unit->GetAllSpellBuffs().end() || !stored->second) return;
    BuffDataInfo& record = *stored->second;
    const std::vector<std::string> names = EffectText::Split(tokens[1], ',');
    plaf::Vector3 offset{};
    if (tokens.size() > 2) {
        const std::vector<std::string> xyz = EffectText::Split(tokens[2], ',');
        float* axes[3] = {&offset.x, &offset.y, &offset.z};
        // Missing or unreadable axes stay 0: "0,1.5" gives the offset (0, 1.5, 0).
        for (size_t i = 0; i < 3 && i < xyz.size(); ++i) *axes[i] = EffectText::ToFloat(xyz[i]).value_or(0.0f);
    }
    std::weak_ptr<bool> alive = mAlive;
    const ObjGUID chainGuid = buffData.chainGuid;
    auto onLoaded = [this, alive, offset, chainGuid](plaf::GameObject& loaded) {
        if (!alive.lock()) return;
        // The offset is added to the loaded place before the chains start, since they are given
        // this transform as their origin.
        loaded.GetTransform().SetPosition(loaded.GetTransform().Position() + offset);
        loaded.SetActive(false);
        loaded.SetActive(true);
        for (ChainParticle* chain : loaded.GetComponentsInChildren<ChainParticle>(true)) {
            chain->Play(&loaded.GetTransform(), chainGuid, nullptr);
        }
        LoadBuffSfxFinished(loaded);
    };
    EffectManager* pool = EffectManager::Instance();
    if (!pool) return;
    AppGame* app = AppGame::Instance();
    LocatableController* caster = app ? app->GetLocatableController(record.spellCasterGuid) : nullptr;
    // The caster's effect starts only if the passed data has no handle yet (negative means none)
    // and the caster can be found. The second effect depends on neither.
    if (buffData.sfxHandle < 0 && caster) {
        record.sfxHandle = pool->PlayEffect(names[0], EffectPoint(*caster), true, false, onLoaded);
    }
    if (names.size() >= 2) {
        record.sfxHandles.push_back(pool->PlayEffect(names[1], EffectPoint(*unitController), true, false, onLoaded));
    }
}

void CombatSpellEffectComponent::PlayWorldBuff(uint32_t key, const BuffDataInfo& buffData,
                                               const std::vector<std::string>& tokens) {
    Unit* unit = unitController->GetLocatable<Unit>();
    if (!unit || !buffData.pos) return;  // no message gives a place
    EffectManager* pool = EffectManager::Instance();
    if (!pool) return;
    // Only the first effect's handle is stored under the key. The second one's is not kept, so
    // that effect has to run out by itself.
    unit->SetSfxHandle(key, pool->PlayEffect(tokens[1], *buffData.pos, LocatableController::AmendQuat));
    if (tokens.size() >= 3) pool->PlayEffect(tokens[2], *buffData.pos, LocatableController::AmendQuat);
}

// Run by the load callbacks once a buff effect's object exists, because its PlayerDefEffect parts
// can only be found and tied to the unit then.
void CombatSpellEffectComponent::LoadBuffSfxFinished(plaf::GameObject& loaded) {
    if (!unitController) return;
    for (PlayerDefEffect* def : loaded.GetComponentsInChildren<PlayerDefEffect>(true)) {
        def->Play(unitController->GetGameObject());
    }
}

bool CombatSpellEffectComponent::AddAurasEffect(uint32_t spellId) {
    return SpellMgr::Instance().GetSpellPrototype(spellId) != nullptr;
}

void CombatSpellEffectComponent::RemoveAurasEffect(int32_t keyValue) {
    // Removes the first effect with this key and returns at once, as the erase invalidates the
    // iterator. Further effects with the same key stay.
    for (auto it = m_aurasEffect.begin(); it != m_aurasEffect.end(); ++it) {
        if ((*it)->GetHandleKeyValue() == keyValue) {
            (*it)->Destory();
            m_aurasEffect.erase(it);
            return;
        }
    }
}
