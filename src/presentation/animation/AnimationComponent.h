// The unit animation: the clip players of a model's parts (body, mount, cloak, weapons,
// hair, wing) play the clip that the unit's state, its situation bits, its career, gender,
// weapon prefix and mount prefix name, with cross-fades, the attack-then-stand queue and
// the fast-swim and mount-run timers. One component serves the units of the world and the
// player models of the windows. The clip table and the global clip list are shared by all
// units and built at start-up and after the table database load.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "world/AnimationComponent.h"

class LocatableController;
class UnitController;
class FashionComponet;

namespace presentation {

class AnimationComponent : public ::AnimationComponent {
public:
    enum ANIM_TYPE : int32_t {
        ANIM_BODY = 0, ANIM_MOUNT = 1, ANIM_CLOAK = 2, ANIM_WEAPON = 3, ANIM_WEAPON_L = 4, ANIM_HAIR = 5,
        ANIM_WING = 6, ANIM_COUNT = 7,
    };
    enum class ESpellState : int32_t { None = 0, SpellGo = 1, SpellChant = 2, SpellCharge = 3, SpellCombo = 4 };
    // SpellVisual::SPELL_VISUAL_STATES: only STATE_GO plays a spell animation.
    static constexpr int32_t STATE_GO = 1;

    struct AnimationData {
        std::string strAnimName;
        bool canMove = false;
        bool beInterruptedbymove = false;
        int32_t nShapeShiftId = 0;
        std::string animName() const { return nShapeShiftId != 0 ? "idle" : strAnimName; }
        void animName(const std::string& name) { strAnimName = name; }
    };

    // A clip name of the action-state table, from the component, the spell animation id and
    // the buff flag.
    using ClipNameFn = std::function<std::string(const AnimationComponent&, const std::string&, bool)>;

    // --- the shared tables ---
    static const std::array<const char*, 5> mCommonClips;
    static const std::array<const char*, 3> mWeaponClips;
    static std::vector<std::pair<std::string, plaf::AnimationClip>> m_animationClipList;
    static std::map<uint32_t, ClipNameFn> m_actionAniDic;
    static void InitGActionAniDic();
    static void InitAnimationGlobal();
    // The clip of that name in the loaded bundle "Role/skeletonanim"; null when missing.
    static const plaf::AnimationClip* GetAnimAsset(const std::string& name);
    static void InitAnimClips(plaf::Animation& player);

    // --- binding ---
    void ConfigComponent(MoveableController& controller) override;
    void ConfigComponent(LocatableController& controller);
    bool ReInit() override;
    bool RePlayerPrototInit(plaf::Animation* body) override;
    bool ResetCloak(plaf::GameObject* cloak, bool needSetClip);
    // A hook: binds nothing.
    bool ResetHair(plaf::GameObject* hair, bool needSetClip);
    void ChangeOnMount(const std::string& mountPreName, plaf::GameObject* mount);
    void ChangeOnWing(plaf::GameObject* wing);
    void SetWeaponObj(plaf::GameObject* weapon);
    void SetWeaponLObj(plaf::GameObject* weapon);
    void SetPreName(const std::string& prefix) override;
    static plaf::Animation* GetFashionPartAnimation(const FashionComponet& fashion, int32_t part);

    // --- states ---
    using ::AnimationComponent::EnterState;
    void EnterState(STATE_ID state, const std::string& spellAnimId, bool isBuff, float speed) override;
    void EnterState(STATE_ID state) override { EnterState(state, "", false, 1); }
    void ReEnterCurState() override { EnterState(m_curState, m_SpellAnimID, false, 1); }
    STATE_ID GetCurState() const override { return m_curState; }
    bool IsRunState(STATE_ID state) const override;
    void SetActionState(ActionState state, bool isOpen) override;

    // --- clip names and playing ---
    std::string GetActionName(ANIM_TYPE part, GActions action, const std::string& spellAnimId, bool isBuff,
                              plaf::WrapMode& wrap);
    std::string GetCurActionName(GActions action, const std::string& spellAnimId, bool isBuff, ActionState& bit);
    void PlayAnimation(GActions action, const std::string& spellAnimId, bool isBuff, float speed);
    void OnChangeAnimation();
    void ChangeToSpecialSwim();
    void ChangeToSwim();
    void ChangeToMountRun();

    // --- spells ---
    void PlaySpellAnim(int32_t state, const std::string& spellAnimId, bool isBuff, float speed);
    ESpellState SpellState() const { return m_SpellState; }
    void SpellState(ESpellState state);
    bool IsInChantSpellState() const override { return m_SpellState == ESpellState::SpellChant; }
    bool IsSpellAnim() const override { return !m_SpellAnimID.empty(); }
    // A hook: the animation events aimed at this component.
    void OnAnimEvent(const std::vector<std::string>& parameters);

    // --- visibility ---
    void ResetVisibleState(bool visibleByPlayer) override;
    void EnableAnimation(bool enable);
    void SetAlwaysAnimate();

    // --- fields ---
    std::array<plaf::Ref<plaf::Animation>, ANIM_COUNT> m_animationParts;
    std::vector<bool> m_animExitList;
    STATE_ID m_curState = STATE_ID::STATE_ID_NONE;
    AnimationData m_curAnim;
    LocatableController* m_LocatableController = nullptr;
    UnitController* m_UnitController = nullptr;
    bool m_hasPlayerController = false;  // m_PlayerController: the controller is a player controller
    std::string m_SpellAnimID;
    std::string m_mountPreName;
    GActions mGActions = GActions::Stand;
    ActionState m_curActiveActionState = ActionState::WalkOnly;
    ESpellState m_SpellState = ESpellState::None;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override { mDestroyed = true; }

private:
    // The first clip player under the object (null for none).
    static plaf::Animation* FirstAnimation(plaf::GameObject* object);
    // Resolves the controllers from the component's own object when none is configured.
    void ResolveControllers();
    // Sets a part slot; whether the player or its existence changed.
    bool SetPart(ANIM_TYPE part, plaf::Animation* player);
    // Culling of the found players, always-animate for the local player, enable.
    void FinishRebind();
    void StopAllParts();
    bool IsLocalPlayer() const;
    void ReplayCurrent() { PlayAnimation(mGActions, "", false, 1); }
    plaf::Task SetAnimNameNull(float time);

    bool mDestroyed = false;
};

// The state predicates unit movement uses.
class AnimationStateManager {
public:
    static AnimationStateManager& Instance();
    bool IsIdleState(STATE_ID state) const { return state == STATE_ID::ACTION_STATE_IDLE; }
    bool IsRunState(STATE_ID state) const { return state == STATE_ID::ACTION_STATE_RUN; }
};

// The value name of an action ("Stand", "Run", "NPC_Chat" ...) and of a situation bit.
const char* GActionsName(GActions action);
const char* ActionStateName(::AnimationComponent::ActionState state);

} // namespace presentation
