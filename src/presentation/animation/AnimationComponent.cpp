/*
 * Turns a unit's state into clip names and plays them on the Animation players bound to its body,
 * weapons, mount, wings and cloak. EnterState maps the state to an action, PlayAnimation asks
 * GetActionName for each bound part's clip, and GetCurActionName picks the body's clip from the
 * open action states through the shared m_actionAniDic. Changing a state, weapon or name prefix
 * calls ReplayCurrent, so the order of setting fields and states matters. InitGActionAniDic and
 * InitAnimationGlobal must have filled the static tables before names and shared clips can be
 * found.
 */
#include "presentation/animation/AnimationComponent.h"

#include <algorithm>

#include "app/InstGUID.h"
#include "data/DataRules.h"
#include "data/GameConfig.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "data/rows/SystemRows.h"
#include "frontend/settings/GameSetting.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "presentation/appearance/FashionComponet.h"
#include "resources/ResourceManager.h"
#include "world/Hero.h"
#include "world/MoveableController.h"
#include "world/Player.h"
#include "world/RenderSFXComponent.h"
#include "world/UnitController.h"
#include "world/WorldHooks.h"
#include "world/WorldItem.h"

namespace presentation {

namespace unit_animation_detail {

constexpr const char* kAnimBundle = "Role/skeletonanim";
constexpr float kDefaultFade = 0.05f;
constexpr uint32_t kArcher = 3;
constexpr uint32_t kFemale = 2;
constexpr uint16_t kNoWingMapType = 5;
constexpr uint32_t kSwimItemSubClass = 4;
constexpr uint32_t kFastSwimForge = 5;

using AS = ::AnimationComponent::ActionState;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, as an empty text matches at every position and the
    // loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The table holds milliseconds: a value of 3000 gives 3.0 seconds.
float GlobalSeconds(global_value_Id id) { return static_cast<float>(DataRules::GetGlobalValueValue(id)) / 1000.0f; }

} // namespace unit_animation_detail

using namespace unit_animation_detail;

// --- the shared tables ---

const std::array<const char*, 5> AnimationComponent::mCommonClips = {"Stand_men", "Stand_women", "Walk_men",
                                                                     "Walk_women", "Hit"};
const std::array<const char*, 3> AnimationComponent::mWeaponClips = {"Run", "Stand", "Walk"};
// Holds copies of the clips under their names, shared by all units. InitAnimClips hands them to
// each newly bound player.
std::vector<std::pair<std::string, plaf::AnimationClip>> AnimationComponent::m_animationClipList;
std::map<uint32_t, AnimationComponent::ClipNameFn> AnimationComponent::m_actionAniDic;

namespace unit_animation_detail {

uint32_t ClipKey(GActions action, AS bit) {
    // The action takes the upper 16 bits and the state the lower 16, so pairs can't collide while
    // both stay below 65536: action 2 with state 3 gives 0x20003.
    return (static_cast<uint32_t>(action) << 16) | static_cast<uint32_t>(bit);
}

std::string GenderText(const AnimationComponent& c) { return c.m_PlayerGender == kFemale ? "women" : "men"; }

// The archer's own names for prefixes "G" and "N", else the common one.
std::string ArcherName(const AnimationComponent& c, const char* g, const char* n, const char* common) {
    // Only career 3 with one of the two bow prefixes gets its own name; an archer with another
    // prefix falls through to the common one.
    if (c.m_career == kArcher && c.mPreName == "G") return g;
    if (c.m_career == kArcher && c.mPreName == "N") return n;
    return common;
}

std::string MountName(const AnimationComponent& c, const std::string& action) {
    // With mount prefix "horse", own prefix "G" and action "run" the name is mount_horse_G_run, so
    // both prefixes must be current before a mounted clip is looked up.
    return "mount_" + c.m_mountPreName + "_" + c.mPreName + "_" + action;
}

void Register(GActions action, AS bit, AnimationComponent::ClipNameFn name) {
    // emplace keeps the entry that came first, so a second registration of the same pair is logged
    // and has no effect.
    auto [at, added] = AnimationComponent::m_actionAniDic.emplace(ClipKey(action, bit), std::move(name));
    if (!added)
        plaf::Log::Error(std::string("same key for actionAniDic : ") + GActionsName(action) + "----" +
                         ActionStateName(bit));
}

} // namespace unit_animation_detail

using namespace unit_animation_detail;

void AnimationComponent::InitGActionAniDic() {
    // The table is static, so without the clear a second call would find each key taken, log
    // errors and keep the old entries.
    m_actionAniDic.clear();
    using C = const AnimationComponent&;
    using S = const std::string&;
    Register(GActions::Stand, AS::Mount, [](C c, S, bool) { return MountName(c, "stand"); });
    // The eagle pose is asked for on each lookup because equipment can change while the state
    // stays open. Units without a player controller go straight to the gender's stand clip.
    Register(GActions::Stand, AS::SafeArea, [](C c, S, bool) -> std::string {
        const Player* player = c.m_hasPlayerController && c.m_LocatableController
                                   ? c.m_LocatableController->GetLocatable<Player>()
                                   : nullptr;
        if (player && player->IsEquipingEagle()) return "Stand_mensd";
        return "Stand_" + GenderText(c);
    });
    Register(GActions::Stand, AS::Swim,
             [](C c, S, bool) { return ArcherName(c, "ytlds_g_stand", "ytlds_n_stand", "ytlds_stand"); });
    Register(GActions::Stand, AS::Wing,
             [](C c, S, bool) { return ArcherName(c, "wing_gong_stand", "wing_nu_stand", "wing_stand"); });
    Register(GActions::Run, AS::Mount, [](C c, S, bool) { return MountName(c, "run"); });
    Register(GActions::Run, AS::SafeArea, [](C c, S, bool) { return "Walk_" + GenderText(c); });
    Register(GActions::Run, AS::WalkOnly, [](C c, S, bool) { return c.mPreName + "Walk"; });
    Register(GActions::Run, AS::Swim, [](C, S, bool) { return std::string("ytlds_run"); });
    // Shares the Run action with Swim under a key of its own. When both states are open, the one
    // with the lower enum value names the clip.
    Register(GActions::Run, AS::SpecialSwim, [](C, S, bool) { return std::string("ytlds_swing"); });
    Register(GActions::Run, AS::Wing,
             [](C c, S, bool) { return ArcherName(c, "wing_gong_run", "wing_nu_run", "wing_run"); });
    Register(GActions::Attack, AS::Mount, [](C c, S spellAnimId, bool isBuff) {
        // The buff flag goes before the text test: a buff spell named "Attack1" still plays the
        // mount's buff clip, while without the flag it plays "attck".
        return MountName(c, isBuff ? "buff" : Contains(spellAnimId, "Attack") ? "attck" : "skill");
    });
}

const plaf::AnimationClip* AnimationComponent::GetAnimAsset(const std::string& name) {
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return nullptr;
    // The cast gives null for an asset of another type, which callers see as a missing clip. The
    // returned pointer does not keep the asset alive, so copy the clip at once, as
    // InitAnimationGlobal does.
    auto asset = std::dynamic_pointer_cast<plaf::AnimationClipAsset>(resources->GetLoadedObjectBundle(kAnimBundle, name));
    return asset ? &asset->clip : nullptr;
}

void AnimationComponent::InitAnimationGlobal() {
    m_animationClipList.clear();
    std::vector<std::string> names;
    const GameConfig& config = GameConfig::Instance();
    // Each weapon prefix is joined with the three weapon clips, so prefix "G" asks for GRun,
    // GStand and GWalk. Names without an asset are left out of the list below.
    for (const auto& [type, prefix] : config.WeaponActionTypes)
        for (const char* clip : mWeaponClips) names.push_back(prefix + clip);
    names.insert(names.end(), config.SpellActions.begin(), config.SpellActions.end());
    names.insert(names.end(), mCommonClips.begin(), mCommonClips.end());
    for (const std::string& name : names)
        if (const plaf::AnimationClip* clip = GetAnimAsset(name)) m_animationClipList.emplace_back(name, *clip);
}

void AnimationComponent::InitAnimClips(plaf::Animation& player) {
    for (const auto& [name, clip] : m_animationClipList) player.AddClip(clip, name);
}

// --- creation and configuration ---

void AnimationComponent::OnCreated() {
    // The flags must be sized before SetPart indexes them by part.
    m_animExitList.assign(ANIM_COUNT, false);
    m_curAnim = AnimationData{};
    m_curAnim.animName("idle");
    m_curAnim.canMove = false;
    ResolveControllers();
    const Player* player = m_hasPlayerController ? m_LocatableController->GetLocatable<Player>() : nullptr;
    // The shapeshift id is taken over only when the world hook confirms the shape; an unfilled
    // hook counts as no.
    if (player && AskHook<bool>(WorldHooks::Get().IsPlayerShapeshift, false, *player))
        m_curAnim.nShapeShiftId = player->ShapeShiftId();
    EnterState(STATE_ID::ACTION_STATE_IDLE, "", false, 1);
}

void AnimationComponent::ConfigComponent(MoveableController& controller) {
    // The cast selects the LocatableController overload; without it this function would call
    // itself without end.
    ConfigComponent(static_cast<LocatableController&>(controller));
}

void AnimationComponent::ConfigComponent(LocatableController& controller) {
    m_LocatableController = &controller;
    // Stays null for controllers that are not units, so uses of m_UnitController check it first.
    m_UnitController = dynamic_cast<UnitController*>(&controller);
    m_hasPlayerController = controller.IsPlayerController();
    Player* player = m_hasPlayerController ? controller.GetLocatable<Player>() : nullptr;
    // Other units need only the controller pointers; the zone, swim and career settings below
    // apply to players.
    if (!player) return;
    const bool safe = player->HasPvpFlag(ObjectDef::PVP_FLAG::PVP_FLAG_ENABLE_ZONE_SAFE);
    SetActionState(AS::SafeArea, safe);
    const std::vector<uint32_t> swimMaps = DataRules::GetGlobalValueU32Vals(global_value_Id::CanSwimMapID);
    const uint32_t map = AskHook<uint32_t>(GameStatePort::Get().MAPID, 0u);
    // The safe zone wins over water: on a swim map the state opens only while the player is
    // outside the safe zone. An unfilled map hook gives map 0.
    SetActionState(AS::Swim, !safe && std::find(swimMaps.begin(), swimMaps.end(), map) != swimMaps.end());
    RunHook(WorldHooks::Get().ChangePlayerAnimShoesState, *player, player->MayRun());
    m_career = static_cast<uint32_t>(player->Career());
}

void AnimationComponent::OnFirstFrame() {
    // A unit that is already dead when it appears gets no later change into death, so the pose is
    // set here.
    if (m_UnitController && m_UnitController->IsDead()) EnterState(STATE_ID::ACTION_STATE_DEAD, "", false, 1);
}

void AnimationComponent::ResolveControllers() {
    // A controller given through ConfigComponent is kept; the search on the own object only fills
    // a gap, so calling this again costs little and changes nothing.
    if (m_LocatableController) return;
    plaf::GameObject* object = GetGameObject();
    LocatableController* controller = object ? object->GetComponent<LocatableController>() : nullptr;
    if (!controller) return;
    m_LocatableController = controller;
    m_UnitController = dynamic_cast<UnitController*>(controller);
    m_hasPlayerController = controller->IsPlayerController();
}

// --- states ---

bool AnimationComponent::IsRunState(STATE_ID state) const { return AnimationStateManager::Instance().IsRunState(state); }

void AnimationComponent::EnterState(STATE_ID state, const std::string& spellAnimId, bool isBuff, float speed) {
    // A hidden unit leaves before any field is written, so m_curState keeps the last state entered
    // while visible. Without a controller the unit counts as visible.
    if (m_LocatableController && !m_LocatableController->IsVisibleByPlayer()) return;
    GActions action = GActions::Stand;
    switch (state) {
    case STATE_ID::ACTION_STATE_RUN: action = GActions::Run; break;
    case STATE_ID::ACTION_STATE_DEAD: action = GActions::Death; break;
    case STATE_ID::ACTION_STATE_SPELL_GO: action = GActions::Attack; break;
    case STATE_ID::ACTION_STATE_CHAT: action = GActions::NPC_Chat; break;
    case STATE_ID::ACTION_STATE_FLY: action = GActions::Fly; break;
    // States not listed, idle among them, play as Stand.
    default: break;
    }
    m_SpellAnimID = spellAnimId;
    // Spell id and state are stored before playing because PlayAnimation can lead to
    // OnChangeAnimation, which may change action states and replay.
    m_curState = state;
    PlayAnimation(action, spellAnimId, isBuff, speed);
}

void AnimationComponent::SetActionState(ActionState state, bool isOpen) {
    // Setting a state to the value it has ends here, which spares a replay and stops the calls
    // between this method and OnChangeAnimation from repeating.
    if (GetActionState(state) == isOpen) return;
    ::AnimationComponent::SetActionState(state, isOpen);
    ReplayCurrent();
}

// --- clip names ---

std::string AnimationComponent::GetCurActionName(GActions action, const std::string& spellAnimId, bool isBuff,
                                                 ActionState& bit) {
    // Each lookup overwrites this member, and PlayAnimation compares it afterwards to detect a
    // change. WalkOnly doubles as the result when no open state has a name for the action.
    m_curActiveActionState = AS::WalkOnly;
    bit = AS::WalkOnly;
    // States are tried from the lowest enum value up and the first open one that yields a name
    // wins, so the order of the enum is the priority. An open state without an entry for this
    // action is passed over.
    for (uint32_t b = 0; b < static_cast<uint32_t>(AS::Count); ++b) {
        const auto candidate = static_cast<ActionState>(b);
        if (!GetActionState(candidate)) continue;
        auto entry = m_actionAniDic.find(ClipKey(action, candidate));
        if (entry == m_actionAniDic.end()) continue;
        std::string name = entry->second(*this, spellAnimId, isBuff);
        if (name.empty()) continue;
        m_curActiveActionState = candidate;
        bit = candidate;
        return name;
    }
    switch (action) {
    case GActions::NPC_Chat: return "chat";
    case GActions::Death: {
        const std::vector<std::string>& special = GameConfig::Instance().specialDieAnim;
        const std::string prefixed = mPreName + "Die";
        // Only prefixes in the configured list have a death clip of their own: with "GDie" listed
        // prefix "G" plays it, otherwise the shared "Die".
        return std::find(special.begin(), special.end(), prefixed) != special.end() ? prefixed : "Die";
    }
    case GActions::Attack:
        if (m_career != kArcher) return spellAnimId.empty() ? "Attack" : spellAnimId;
        // An archer's attack made for another weapon is swapped for that of the current one: with
        // prefix "G" the id "NAttack1" becomes "GAttack", while "GAttack1" stays. Ids without
        // "Attack" are passed through.
        if (!Contains(spellAnimId, mPreName) && Contains(spellAnimId, "Attack")) return mPreName + "Attack";
        return spellAnimId;
    default: return mPreName + GActionsName(action);
    }
}

std::string AnimationComponent::GetActionName(ANIM_TYPE part, GActions action, const std::string& spellAnimId,
                                              bool isBuff, plaf::WrapMode& wrap) {
    // Written before the switch so that `wrap` is set on each path; one-shot actions change it to
    // Once below.
    wrap = plaf::WrapMode::Loop;
    switch (part) {
    case ANIM_WEAPON:
    case ANIM_WEAPON_L:
        if (action != GActions::Attack) return "Stand";
        wrap = plaf::WrapMode::Once;
        return "Attack";
    case ANIM_WING: {
        // Asks the hero's zone, not that of the unit wearing the wings, so all wings follow the
        // local player's safe state.
        const bool heroSafe = Hero::Instance().HasPvpFlag(ObjectDef::PVP_FLAG::PVP_FLAG_ENABLE_ZONE_SAFE);
        return action == GActions::Run && !heroSafe ? "Run" : "Stand";
    }
    case ANIM_MOUNT:
        if (action != GActions::Run) return "mount_stand";
        // The rider's clip doesn't depend on MountRun, for which no name is registered; the state
        // only changes the mount from walking to running.
        return GetActionState(AS::MountRun) ? "mount_run" : "mount_walk";
    case ANIM_BODY:
    case ANIM_CLOAK:
    case ANIM_HAIR: {
        if (action == GActions::Attack || action == GActions::Death || action == GActions::NPC_Chat)
            wrap = plaf::WrapMode::Once;
        ActionState bit = AS::WalkOnly;
        return GetCurActionName(action, spellAnimId, isBuff, bit);
    }
    default: return "";
    }
}

// --- playing ---

void AnimationComponent::PlayAnimation(GActions action, const std::string& spellAnimId, bool isBuff, float speed) {
    // Both values are saved before the loop, since the name lookup and the play step overwrite the
    // members.
    const GActions previousAction = mGActions;
    const ActionState previousActive = m_curActiveActionState;
    const auto& smooth = GameConfig::Instance().m_smoothAction;
    for (int32_t slot = 0; slot < ANIM_COUNT; ++slot) {
        plaf::Animation* player = m_animationParts[slot].Get();
        if (!player) continue;
        const auto part = static_cast<ANIM_TYPE>(slot);
        plaf::WrapMode wrap = plaf::WrapMode::Loop;
        std::string name = GetActionName(part, action, spellAnimId, isBuff, wrap);
        // A model without a run clip walks instead: a missing "GRun" becomes "GWalk". If that is
        // missing too, this player is left as it is.
        if (!player->HasClip(name) && Contains(name, "Run")) name = ReplaceAll(name, "Run", "Walk");
        if (player->HasClip(name)) {
            mGActions = action;
            player->SetClipWrapMode(name, wrap);
            player->SetSpeed(name, speed);
            // Death and attack cut off what is playing, while other actions blend over from it.
            if (action == GActions::Death || action == GActions::Attack) player->Stop();
            auto fade = smooth.find(name);
            // Configured fades are in milliseconds, so 200 blends over 0.2 seconds; clips without
            // an entry use 0.05.
            player->CrossFade(name, fade != smooth.end() ? static_cast<float>(fade->second) / 1000.0f : kDefaultFade);
            if (action == GActions::Attack && wrap == plaf::WrapMode::Once) {
                plaf::WrapMode standWrap = plaf::WrapMode::Loop;
                // An attack plays once, so the part's stand clip is queued behind it, or the part
                // would have nothing to go on with. For the body this is a further name lookup and
                // so also rewrites m_curActiveActionState.
                const std::string stand = GetActionName(part, GActions::Stand, "", isBuff, standWrap);
                player->CrossFadeQueued(stand, kDefaultFade);
                StartTask(SetAnimNameNull(player->Speed(name)));
                continue;
            }
        }
        // Only units not controlled as players dissolve on death. The test lies outside the clip
        // check, so a bound part without a death clip still triggers it.
        if (action == GActions::Death && !m_hasPlayerController && m_UnitController)
            if (RenderSFXComponent* render = m_UnitController->GetRenderSFXComponent()) render->DissolveFade(2);
    }
    // A replay that ends in the same action and state is not reported, so it doesn't start the
    // swim and mount timers afresh.
    if (mGActions != previousAction || m_curActiveActionState != previousActive) OnChangeAnimation();
}

plaf::Task AnimationComponent::SetAnimNameNull(float time) {
    m_SpellAnimID.clear();
    co_await plaf::WaitSeconds(time);
}

void AnimationComponent::OnChangeAnimation() {
    // The calls below may replay clips and start timers, which must not happen on a destroyed
    // component.
    if (mDestroyed) return;
    if (m_curActiveActionState != AS::SpecialSwim) {
        // Leaving the fast swim also cancels the pending switch to it, so a timer from an earlier
        // swim can't open the state later.
        SetActionState(AS::SpecialSwim, false);
        CancelInvoke("ChangeToSpecialSwim");
    }
    if (m_curActiveActionState != AS::MountRun) {
        SetActionState(AS::MountRun, false);
        CancelInvoke("ChangeToMountRun");
        // The timers start only while running, so fast swimming and mount running need an unbroken
        // run of the configured time. Any change of action or state comes back here and cancels
        // them first.
        if (m_curActiveActionState == AS::Swim && mGActions == GActions::Run)
            Invoke("ChangeToSpecialSwim", GlobalSeconds(global_value_Id::ChangeToQuickSwimTime),
                   [this] { ChangeToSpecialSwim(); });
        if (m_curActiveActionState == AS::Mount && mGActions == GActions::Run)
            Invoke("ChangeToMountRun", GlobalSeconds(global_value_Id::ChangeToMountRunTime),
                   [this] { ChangeToMountRun(); });
    }
    if (GameSetting::Instance().m_sfxVolumeOpen_save && m_UnitController)
        m_UnitController->OnChangeAnimation(mGActions);
}

void AnimationComponent::ChangeToSpecialSwim() {
    const Player* player = m_hasPlayerController && m_LocatableController
                               ? m_LocatableController->GetLocatable<Player>()
                               : nullptr;
    if (!player) return;
    // The first equipped item of the swim subclass decides, and later ones are not looked at. At
    // forge level 5 the fast swim opens, at level 4 it stays closed; without such an item it is
    // closed after the loop.
    for (const auto& item : player->m_allEquipItems) {
        if (!item || !item->GetItemProto() || item->GetItemProto()->itemSubClass != kSwimItemSubClass) continue;
        const uint32_t forge = item->GetItemEquipForgeLevel();
        SetActionState(AS::SpecialSwim, forge >= kFastSwimForge);
        // Fast swimming is limited in time: ChangeToSwim closes the state when this timer ends.
        if (forge >= kFastSwimForge)
            Invoke("ChangeToSwim", GlobalSeconds(global_value_Id::ChangeToMountRunTime), [this] { ChangeToSwim(); });
        return;
    }
    SetActionState(AS::SpecialSwim, false);
}

void AnimationComponent::ChangeToSwim() { SetActionState(AS::SpecialSwim, false); }

void AnimationComponent::ChangeToMountRun() { SetActionState(AS::MountRun, true); }

// --- binding ---

plaf::Animation* AnimationComponent::FirstAnimation(plaf::GameObject* object) {
    // A null object gives a null player, so callers unbind a part by passing null for its object.
    if (!object) return nullptr;
    std::vector<plaf::Animation*> found = object->GetComponentsInChildren<plaf::Animation>(true);
    return found.empty() ? nullptr : found.front();
}

bool AnimationComponent::SetPart(ANIM_TYPE part, plaf::Animation* player) {
    // The flag is compared as well as the pointer: if the old player's reference already reads
    // null, binding null shows no difference by pointer, but the flag still says the part was
    // there.
    const bool changed = m_animationParts[part].Get() != player || m_animExitList[part] != (player != nullptr);
    m_animationParts[part] = plaf::Ref<plaf::Animation>(player);
    m_animExitList[part] = player != nullptr;
    return changed;
}

void AnimationComponent::StopAllParts() {
    for (auto& part : m_animationParts)
        if (plaf::Animation* player = part.Get()) player->Stop();
}

bool AnimationComponent::IsLocalPlayer() const {
    // Compares guids because other players also have a player controller.
    return m_hasPlayerController && m_LocatableController && m_LocatableController->Guid == Hero::Instance().Guid();
}

void AnimationComponent::FinishRebind() {
    // The players cull by their renderers' visibility unless already set to animate always.
    if (IsLocalPlayer()) SetAlwaysAnimate();
    // Works on m_animations, the list ReInit gathers, and not on the part slots.
    EnableAnimation(true);
}

bool AnimationComponent::ReInit() {
    ResolveControllers();
    plaf::GameObject* self = GetGameObject();
    // Either assembler component marks a model built from parts, whose body is found by the
    // skeleton's name instead of by position.
    const bool assembled = self->GetComponent<FashionComponet>() || self->GetComponent<UiFashionComponet>();
    bool result = false;
    m_animations.clear();
    if (!assembled) {
        plaf::GameObject* model = m_LocatableController ? m_LocatableController->m_MeshObject.Get() : nullptr;
        if (model)
            for (plaf::Animation* player : model->GetComponentsInChildren<plaf::Animation>(true))
                m_animations.emplace_back(player);
        // With one or two players the first is taken for the body. With none or more than two the
        // body slot keeps its binding. The result stays false on this path even when the slot
        // changes.
        if ((m_animations.size() == 1 || m_animations.size() == 2) && m_animationParts[ANIM_BODY].Get() != m_animations[0].Get())
            SetPart(ANIM_BODY, m_animations[0].Get());
    } else {
        plaf::Animation* body = nullptr;
        for (plaf::Animation* player : self->GetComponentsInChildren<plaf::Animation>(true)) {
            m_animations.emplace_back(player);
            // The first player on an object with the skeleton's name becomes the body; the others
            // are only listed, so that enabling reaches them.
            if (!body && player->GetGameObject()->Name() == FashionComponet::SkeletonName) body = player;
        }
        // Clips are added and parts stopped only for a new body, so calling ReInit again on an
        // unchanged model doesn't interrupt it. A vanished body also counts as a change, but has
        // no clips to fill.
        if (SetPart(ANIM_BODY, body)) {
            if (body) InitAnimClips(*body);
            StopAllParts();
            result = true;
        }
    }
    FinishRebind();
    return result;
}

plaf::Animation* AnimationComponent::GetFashionPartAnimation(const FashionComponet& fashion, int32_t part) {
    return FirstAnimation(fashion.GetPartGameObject(static_cast<FashionComponet::FashionPart>(part)));
}

bool AnimationComponent::RePlayerPrototInit(plaf::Animation* body) {
    ResolveControllers();
    const FashionComponet* fashion = GetGameObject()->GetComponent<FashionComponet>();
    const auto partOf = [fashion](FashionComponet::FashionPart part) {
        return fashion ? GetFashionPartAnimation(*fashion, static_cast<int32_t>(part)) : nullptr;
    };
    // Both bindings are made into variables first; joined directly by ||, a changed body would
    // skip binding the mount.
    const bool bodyChanged = SetPart(ANIM_BODY, body);
    const bool mountChanged = SetPart(ANIM_MOUNT, partOf(FashionComponet::FashionPart::E_FP_Mount));
    // Cloak and wings are rebound as well but don't count for the result, so a change in them
    // alone stops nothing and returns false.
    SetPart(ANIM_CLOAK, partOf(FashionComponet::FashionPart::E_FP_CLOAK));
    SetPart(ANIM_WING, partOf(FashionComponet::FashionPart::E_FP_Wing));
    const bool result = bodyChanged || mountChanged;
    if (result) {
        if (body) InitAnimClips(*body);
        StopAllParts();
    }
    FinishRebind();
    return result;
}

bool AnimationComponent::ResetCloak(plaf::GameObject* cloak, bool needSetClip) {
    plaf::Animation* player = FirstAnimation(cloak);
    const bool changed = SetPart(ANIM_CLOAK, player);
    // Clips are given only to a player that was not bound before; `changed` is also true when the
    // cloak is taken off, hence the null test.
    if (needSetClip && changed && player) InitAnimClips(*player);
    return changed;
}

// Hair is not bound here: the slot stays as it is and the answer is always no change.
bool AnimationComponent::ResetHair(plaf::GameObject*, bool) { return false; }

void AnimationComponent::ChangeOnMount(const std::string& mountPreName, plaf::GameObject* mount) {
    // Prefix and player are set before the state, because opening Mount replays at once and
    // MountName reads the prefix.
    m_mountPreName = mountPreName;
    SetPart(ANIM_MOUNT, FirstAnimation(mount));
    SetActionState(AS::Mount, mount != nullptr);
}

void AnimationComponent::ChangeOnWing(plaf::GameObject* wing) {
    SetPart(ANIM_WING, FirstAnimation(wing));
    const InstGUID instance = AskHook<InstGUID>(WorldHooks::Get().InstanceGuid, InstGUID{});
    // On map type 5 the wings are still bound and can play their own clips, but the body doesn't
    // take the flying names.
    SetActionState(AS::Wing, wing != nullptr && instance.TID() != kNoWingMapType);
}

void AnimationComponent::SetWeaponObj(plaf::GameObject* weapon) {
    // Bound before the replay, so the new weapon joins the current action at once instead of at
    // the next state change.
    SetPart(ANIM_WEAPON, FirstAnimation(weapon));
    ReplayCurrent();
}

void AnimationComponent::SetWeaponLObj(plaf::GameObject* weapon) {
    SetPart(ANIM_WEAPON_L, FirstAnimation(weapon));
    ReplayCurrent();
}

void AnimationComponent::SetPreName(const std::string& prefix) {
    mPreName = prefix;
    // Most body clip names begin with the prefix, so the running clip is looked up again under the
    // new one.
    ReplayCurrent();
}

// --- spells ---

void AnimationComponent::PlaySpellAnim(int32_t state, const std::string& spellAnimId, bool isBuff, float speed) {
    if (state != STATE_GO) {
        plaf::Log::Error("Cant reach here!");
        return;
    }
    // A spell whose animation is "run" is shown as ordinary running and leaves m_SpellState
    // untouched, unlike the spells below.
    if (spellAnimId == "run") {
        EnterState(STATE_ID::ACTION_STATE_RUN, "", isBuff, speed);
        return;
    }
    EnterState(STATE_ID::ACTION_STATE_SPELL_GO, spellAnimId, isBuff, speed);
    // Set even when EnterState returned early for a hidden unit, so the spell state goes on while
    // nothing is shown.
    SpellState(ESpellState::SpellGo);
}

void AnimationComponent::SpellState(ESpellState state) {
    m_SpellState = state;
    // Ending a spell is what brings the unit back to idle; the other values are only stored.
    if (state == ESpellState::None) EnterState(STATE_ID::ACTION_STATE_IDLE, "", false, 1);
}

void AnimationComponent::OnAnimEvent(const std::vector<std::string>&) {}

// --- visibility ---

void AnimationComponent::ResetVisibleState(bool visibleByPlayer) {
    // Goes through the bound part slots, whereas EnableAnimation below goes through the players
    // gathered by ReInit, so the two can reach different players.
    for (auto& part : m_animationParts)
        if (plaf::Animation* player = part.Get()) player->SetEnabled(visibleByPlayer);
}

void AnimationComponent::EnableAnimation(bool enable) {
    // Players already in the wanted state are skipped, so SetEnabled is called only for a real
    // change.
    for (auto& ref : m_animations)
        if (plaf::Animation* player = ref.Get(); player && player->Enabled() != enable) player->SetEnabled(enable);
}

void AnimationComponent::SetAlwaysAnimate() {
    for (auto& ref : m_animations)
        if (plaf::Animation* player = ref.Get()) player->animateWhenNotVisible = true;
}

AnimationStateManager& AnimationStateManager::Instance() {
    // Built on the first call and shared from then on.
    static AnimationStateManager instance;
    return instance;
}

} // namespace presentation
