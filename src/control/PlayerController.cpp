/*
 * Runs a player's controller, for the hero as well as for other players, from component setup
 * through the frame update to reactions to events and changed properties. OnCreated makes the
 * SpellSync, then ConfigComponent adds movement and fashion and, for other players, a remote
 * component that takes the place of the disabled movement. OnFrame does the hero's own work
 * through UpdateHero, updates the spell sync and hands a waiting m_ComboSpellId to the press
 * methods. Many branches hang on IsLocalPlayer, which compares Guid with the hero's, so Guid must
 * be set before ConfigComponent runs.
 */
#include "control/PlayerController.h"

#include "app/AppGame.h"
#include "app/MPEventArgs.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MovementComponent.h"
#include "combat/model/SpellSync.h"
#include "control/PlayerControllerHooks.h"
#include "control/RemotePlayerComponent.h"
#include "control/TouchInput.h"
#include "features/guild/Team.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataRules.h"
#include "data/ObjectProperties.h"
#include "data/rows/CreatureRows.h"
#include "hud/PromptBoxMgr.h"
#include "hud/guides/TutorialComponent.h"
#include "net/GameSession.h"
#include "update/DownLoadManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ResourceRows.h"
#include "data/rows/SystemRows.h"
#include "frontend/settings/PlayerSetting.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/appearance/FashionComponet.h"
#include "presentation/appearance/WeaponLoader.h"
#include "scene/camera/CameraController.h"
#include "ui/Form.h"
#include "ui/FormType.h"
#include "ui/UIMainLayer.h"
#include "world/ControllerHooks.h"
#include "world/HealthComponent.h"
#include "world/Hero.h"
#include "world/Player.h"
#include "world/UnitIcon2D.h"
#include "world/UnitIcon2DManager.h"

#include <algorithm>

using UP = ObjectDef::UNIT_PROPERTIES;
using PP = ObjectDef::PLAYER_PROPERTIES;

float PlayerController::CHOOSE_TARGET_MAX_RANGE = 7.0f;
int32_t PlayerController::CHOOSE_TARGET_MAX_COUNT = 100;
float PlayerController::STATIC_CANNOT_MOVE_HINT_TIME = 0.5f;

namespace {

constexpr uint32_t kHp64 = 3;
// Changes to 64-bit cells are announced as this base plus the cell, so the HP cell 3 arrives in
// myOnAttrDataChanged as 1003.
constexpr uint32_t kValue64Start = 1000;
// The 64-bit currency cell of the slaughter value, as a property-change index.
constexpr uint32_t kSlaughterValueAttr = 1024;

ObjGUID HeroGuid() { return Hero::Instance().Guid(); }

} // namespace

PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

// --- accessors ---

Player* PlayerController::player() const { return GetLocatable<Player>(); }

// Shares ownership of the data object; the result is empty when m_locatable is unset or isn't a
// Player.
std::shared_ptr<Player> PlayerController::PlayerPtr() const { return std::dynamic_pointer_cast<Player>(m_locatable); }

void PlayerController::MyHero(Hero* hero) {
    m_hero = hero;
    // The sync exists only from OnCreated on. A hero set earlier reaches it in ConfigComponent,
    // which passes m_hero again.
    if (m_SpellSync) m_SpellSync->SetHero(hero);
}

// Forgets the out-of-range press recorded by CastSpellToTargetOnly and leaves attack-to-death mode
// as well.
void PlayerController::BreakPressedCastSpellToChoosedTarget() {
    m_bIsPressedCastSpellToChoosedTarget = false;
    m_nPressedCastSpellId = 0;
    m_bAttack2Die = false;
}

bool PlayerController::IsInTuto(uint32_t tutorialId) const {
    (void)tutorialId;
    return false;
}

bool PlayerController::IsFlying() const { return Movement() && Movement()->IsFlying(); }

bool PlayerController::IsShapeShift() const {
    // A pending shape counts like an active one, so the answer is already true before the change
    // has taken place.
    return (nShapeShiftId != 0 || nPendingShapeShiftId != 0) && IsNeedShpeShift();
}

bool PlayerController::IsPlayerInNormalState() const {
    return !(IsFlying() || IsDead() || IsInCombat() || IsInWater());
}

// The null test matters while neither side has a GUID yet: two null GUIDs are equal, and any
// controller would pass for the hero.
bool PlayerController::IsLocalPlayer() const { return Guid != ObjGUID::ObjGUID_NULL && Guid == HeroGuid(); }

void PlayerController::CheckDeadRevive() {
    if (!IsDead() || !IsLocalPlayer()) return;
    if (std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance()) setting->deathMark(true);
}

void PlayerController::StopAllAction() {
    EndAutoCombat(true);
    EndFollowLeader();
    ResetAllMove();
    const AnimationComponent* animation = GetAnimationComponent();
    // Only a chant has its cast flag cleared; a cast in another animation state is left to finish.
    if (m_hero && animation && animation->IsInChantSpellState()) m_hero->SetIsCastSpell(false, 0, 1.0f);
}

void PlayerController::PlayerCareerTransfer(uint32_t career) {
    (void)career;  // the new career is the player's own property by now
    ReloadPrototype();
}

void PlayerController::PlayerEffectDisplay(plaf::GameObject* parent, const std::string& sfxName) {
    if (EffectManager* pool = EffectManager::Instance()) pool->PlayEffect(sfxName, parent, true, false);
}

// --- life ---

void PlayerController::OnCreated() {
    UnitController::OnCreated();
    // A first layer only. ConfigComponent sets it again once it can tell whether this is the hero,
    // who goes to MyHeroLayer.
    GetGameObject()->SetLayer(plaf::LayerMask::NameToLayer("PlayerLayer"));
    m_SpellSync = std::make_unique<SpellSync>(*this);
    m_isInCamTrigger = false;
    m_AutoCombatCircleCenter = {1000000, 1000000, 1000000};
}

std::shared_ptr<Locatable> PlayerController::NewDataObject() const {
    // The player() and PlayerPtr() casts rely on this type; another data class would make them
    // yield null.
    return std::make_shared<Player>(ObjectDef::OBJECT_TYPE::TYPE_PLAYER);
}

void PlayerController::ConfigComponent() {
    UnitController::ConfigComponent();
    mIsInvisibleState = false;
    Player* data = player();
    if (!data) return;
    plaf::GameObject* self = GetGameObject();
    const bool local = IsLocalPlayer();
    // Set before ConfigFirstTime, which puts the collider child on the same layer.
    visibleLayer = plaf::LayerMask::NameToLayer(local ? "MyHeroLayer" : "PlayerLayer");
    invisibleLayer = plaf::LayerMask::NameToLayer("UnActiveGUILayer");
    self->SetLayer(visibleLayer);
    self->SetTag("Player");
    // A missing mesh object marks the first configuration. Later runs skip this block, so they
    // don't add a second collider child.
    if (!m_MeshObject.Get()) ConfigFirstTime(*self, local);
    if (data->ShapeShiftId() != 0) {
        // The value is moved, not copied: the data's id goes back to 0, so configuring again
        // doesn't overwrite nShapeShiftId with an old shape.
        nShapeShiftId = data->ShapeShiftId();
        data->ShapeShiftId(0);
    }
    if (plaf::GameObject* ring = m_ChoosedEffect.Get()) {
        ring->SetParent(self);
        ring->SetActive(false);
    }
    // The component and its callback are made once, while ConfigureComponent runs on each
    // configuration. The callback is set first so that a load finishing inside that call still
    // reaches LoadAllComplete.
    if (!Fashion()) {
        m_FashionComponet = plaf::Ref<FashionComponet>(self->AddComponent<FashionComponet>());
        Fashion()->SetFashionCls(static_cast<uint32_t>(data->Career()));
        Fashion()->m_CallbackAll = [this] { LoadAllComplete(); };
    }
    Fashion()->ConfigureComponent(this);
    Movement()->SetHero(m_hero);
    if (local) {
        ResetAppearce();
    } else {
        // The handler captures a raw pointer to this controller and is registered under it;
        // OnDestroyed removes it by the same key. The local player isn't subscribed here.
        data->AddAttrEventHandlerOfObj(this, [this](uint32_t attrId) { myOnAttrDataChanged(attrId); });
        if (!RemotePlayer()) {
            m_RemotePlayerComponent = plaf::Ref<RemotePlayerComponent>(self->AddComponent<RemotePlayerComponent>());
            RemotePlayer()->SetMoveGo(self);
        }
        RemotePlayer()->ConfigComponent(*this);
        // The movement component stays attached but switched off, so code that calls Movement()
        // still finds an object while the remote component moves the player.
        Movement()->SetEnabled(false);
    }
    if (m_SpellSync) m_SpellSync->SetHero(m_hero);
    SetLogicActive(true);
    ShowHeadPlate(local);
}

void PlayerController::ConfigFirstTime(plaf::GameObject& self, bool local) {
    // ConfigComponent uses Movement() without a test further down, so the component has to exist
    // once this function has run.
    if (!Movement()) m_MovementComponent = plaf::Ref<MovementComponent>(self.AddComponent<MovementComponent>());
    Movement()->ConfigComponent(*this);
    // The player collider: the built-in template, a trigger capsule on a child of its own.
    plaf::GameObject* collider = plaf::GameObject::Create("PlayerCollider", &self);
    collider->SetLayer(visibleLayer);
    auto* capsule = collider->AddComponent<plaf::CapsuleCollider>();
    capsule->isTrigger = local;  // other players' capsules are solid
    // The movement component gets the collider child as its move object, whereas the remote
    // component is given the controller's own object.
    Movement()->SetMoveGo(collider);
}

void PlayerController::ShowHeadPlate(bool local) {
    const Unit* unit = GetLocatable<Unit>();
    const CharPrototype* proto = unit ? unit->GetProto() : nullptr;
    // Players drawn as a race prototype get no plate here.
    if (local || !proto || proto->charRace == 0)
        RunHook(ControllerHooks::Get().ShowUnitIconByOp, static_cast<LocatableController&>(*this));
}

// The order decides what still runs: loading stops everything after the base update and a missing
// animation component stops the combo step, but the spell sync also runs for other players.
void PlayerController::OnFrame() {
    UnitController::OnFrame();
    const float dt = FrameDeltaTime();
    if (Hero::Instance().IsLoading()) return;
    if (Fashion()) Fashion()->SetShadowMatrix(GetGameObject()->GetTransform());
    if (m_hero && IsLocalPlayer()) {
        UpdateHero(dt);
        UpdateMusicChange(false);
        UpdateChangePos();
        UpdateSwingEffect();
    }
    if (m_SpellSync) m_SpellSync->Update(dt);
    if (!GetAnimationComponent()) return;
    const Unit* unit = GetLocatable<Unit>();
    // A unit that can't move has its movement cleared. The return comes before m_ComboSpellId is
    // reset, so the waiting spell is tried again in a later frame.
    if (unit && unit->IsOutOfMove()) {
        if (Movement()) Movement()->SetMoveDis({}, false);
        return;
    }
    if (IsFlying() || IsDead() || m_ComboSpellId == 0 || m_AutoCombatTargetCreature) return;
    // During a cast, or with a target at hand, the target choice isn't needed and the range rule
    // is applied directly. Otherwise the longer path finds a target first.
    if (IsCastingSpell(true) || GetTargetNew() != ObjGUID::ObjGUID_NULL)
        CastSpellToTargetOnly(m_ComboSpellId);
    else
        CastSpellByPressCheckChoose(m_ComboSpellId);
    // One try for each stored id: it is cleared even if the press was refused or left pending for
    // range.
    m_ComboSpellId = 0;
}

void PlayerController::UpdateHero(float dt) {
    if (m_TouchInput && !Hero::Instance().IsLoading()) m_TouchInput->Update();
    UpdateKeyboardInput();
    if (m_bSelectTarget && !IsInTuto(516) && !IsInTuto(517)) {
        // Counts down the time left to pick a target. With 0.01 left and a frame of 0.02 the value
        // drops to -0.01, is set to 0, and the mode ends in this frame.
        m_ReadyTime -= dt;
        if (m_ReadyTime <= 0) {
            m_ReadyTime = 0;
            EndSelectTarget();
        }
    }
    UpdateAutoAction(dt);
    // The timer can stop slightly below 0, so test it with > 0 and not for equality with 0.
    if (_CannotMoveHintTime > 0) _CannotMoveHintTime -= dt;
    UpdateSpellRangeEffect();
    if (!m_hero) return;
    m_hero->UpdateTimeCountDown();
    m_hero->UpdatePlayerBenefitTime();
    m_hero->UpdatePlayerBenefit();
    m_hero->UpdatePlayerDailyReward();
    UpdateCameraTrigger();
}

void PlayerController::OnSceneLoadFinished() {
    UnitController::OnSceneLoadFinished();
    if (!IsLocalPlayer()) return;
    EnterAnimationState(STATE_ID::ACTION_STATE_IDLE);
    // A swimming hero isn't dismounted after the load.
    if (!IsSwimming()) DisMountInClient();
    m_AutoCombatPos = PositionReal();
}

void PlayerController::UnLoadAssetBundle() {
    // The fashion parts are destroyed before the base class unloads the bundles, so they go first
    // while their assets are still loaded.
    if (Fashion()) Fashion()->DestoryAll();
    UnitController::UnLoadAssetBundle();
}

void PlayerController::VisibleByPlayer(bool isVisible) {
    // Repeated calls with the same value end here, which spares ResetVisibleState. The field
    // changes only after the base call, so the base class still sees the old value.
    if (isVisible == m_visibleByPlayer) return;
    UnitController::VisibleByPlayer(isVisible);
    m_visibleByPlayer = isVisible;
    ResetVisibleState();
}

void PlayerController::Disappear() {
    // The hero's team keeps where a member was last seen.
    if (Team* team = Hero::Instance().m_Team)
        if (const auto member = team->m_members.find(Guid); member != team->m_members.end()) member->second.lastPos = PositionReal();
    UnitController::Disappear();
}

void PlayerController::OnFinishedMove(bool isFinished) {
    if (Movement()) Movement()->StopFindWay();
    UnitController::OnFinishedMove(isFinished);
    // Without a hero, which is the usual case for other players, the click action, destination and
    // camera stay untouched.
    if (m_hero) {
        _clickAction = Click_Action::C_None;
        movementDestPos = {1, 1, 1};
        if (CameraController* camera = CameraController::Instance) camera->StopRotate();
    }
}

void PlayerController::SetInCombat(bool inCombat) {
    UnitController::SetInCombat(inCombat);
    // Only the end of combat matters here: the combat music id and the target are dropped.
    // Entering combat does nothing beyond the base class.
    if (IsLocalPlayer() && !inCombat) {
        m_nCurCombatMusicId = 0;
        ResetTargetNew();
    }
}

void PlayerController::SetInPkCombat(bool inCombat, bool beAttacked) {
    UnitController::SetInPkCombat(inCombat, beAttacked);
    // The 3.0 cooldown on flying applies when the hero was attacked; starting the fight without
    // being attacked sets none.
    if (IsLocalPlayer() && Movement() && inCombat && beAttacked) Movement()->SetFlyCoolDownTime(3.0f);
}

namespace {
// SetLayer changes a single object, so the children are walked recursively; otherwise the parts
// below the root would keep their old layer.
void SetLayerTree(plaf::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) SetLayerTree(*object.Child(i), layer);
}
} // namespace

void PlayerController::ResetPlayerShowOrHide(bool hide) {
    // Showing uses MyHeroLayer rather than visibleLayer. The two match for the local player only,
    // so calling this on another player would move them to the hero's layer.
    SetLayerTree(*GetGameObject(), plaf::LayerMask::NameToLayer(hide ? "UnActiveGUILayer" : "MyHeroLayer"));
}

void PlayerController::OnDestroyed() {
    UnitController::OnDestroyed();
    ReleaseInWaterEffects();
    // The handlers hold a raw pointer to this controller. Left registered, the next property
    // change would call into a destroyed object.
    if (Locatable* data = locatable()) static_cast<ObjectProperty*>(data)->RemoveAllAttrEventHandlerOfObj(this);
    HideSpellHintEffect();
    if (m_TouchInput) m_TouchInput->Destroy();
    CancelInvoke();  // the pending teleport checks end with the controller
    StopAllTasks();
}

// --- event reactions ---

void PlayerController::OnMPEventHandler(const MPEventArgs& args) {
    UnitController::OnMPEventHandler(args);
    const ObjGUID uid(args.UID);
    // Losing the chosen target resets the choice and ends attack-to-death mode. The null test is
    // needed because an event without a unit would otherwise match an empty choice. The return
    // skips the cases below.
    if ((args.Type == MPETypes::REMOVE_OBJECT || args.Type == MPETypes::DEAD_OBJECT) && uid == m_ChoosedTargetId &&
        uid != ObjGUID::ObjGUID_NULL) {
        ResetTargetNew();
        m_bAttack2Die = false;
        return;
    }
    if (args.Type == MPETypes::DEAD_OBJECT && uid == HeroGuid()) {
        m_bAttack2Die = false;
        m_ComboSpellId = 0;
        return;
    }
    switch (args.Type) {
    case MPETypes::OnHideOtherWingChanged:
        ResetAppearce();
        break;
    case MPETypes::SKILL_UPGRADE:
    case MPETypes::SKILL_EQUIPE:
        Hero::Instance().RecalcInitialtiveRealSkill();
        break;
    case MPETypes::PLAYER_TRANSFER_SUCC:
        // Parameters are type-erased, so count and type are tested before Param is called. A
        // payload of another type is ignored.
        if (uid == Guid && !args.m_Params.empty() && args.m_Params[0].type() == typeid(uint32_t))
            PlayerCareerTransfer(args.Param<uint32_t>(0));
        break;
    case MPETypes::IsNewCharacter:
        PlayerEffectDisplay(GetGameObject(), "sfx_csdh");
        break;
    case MPETypes::UNIT_REVIVE:
        // The revived unit is read from the first parameter and not from UID. Events about other
        // units leave here.
        if (args.m_Params.empty() || args.m_Params[0].type() != typeid(ObjGUID) || args.Param<ObjGUID>(0) != Guid) break;
        PlayerEffectDisplay(GetGameObject(), "sfx_csdh");
        if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
            if (CodeShare::Form* form = main->GetFormFromStack(CodeShare::FormType::FORM_TYPE_RELIVE))
                CodeShare::Form::SafeClose(form, true);
        break;
    case MPETypes::UNIT_DEAD:
        // Once per event: only the local player's controller reacts.
        if (IsLocalPlayer()) ReactToUnitDead(args);
        break;
    case MPETypes::LOAD_SCENE_COMPLETE:
        PlayerEffectDisplay(GetGameObject(), "sfx_csdttx");
        break;
    default:
        break;
    }
}

void PlayerController::ReactToUnitDead(const MPEventArgs& args) {
    AppGame* game = AppGame::Instance();
    UnitController* controller = game ? game->GetController<UnitController>(ObjGUID(args.UID)) : nullptr;
    // The unit's own state is checked as well as the event, so a unit that is alive again by now
    // isn't set to 0 HP.
    if (!controller || !controller->IsDead()) return;
    if (Unit* unit = controller->GetLocatable<Unit>()) {
        // The setter tells no one: the bars that follow this unit's HP (the main window's for
        // the hero, the target frame) learn of the 0 here.
        unit->SetS64Value(kHp64, 0);
        unit->BoardCastAttrDataChanged(kValue64Start + kHp64);
    }
    // The killer stays null when the event names none, and Die is still called.
    ObjGUID killer = ObjGUID::ObjGUID_NULL;
    if (!args.m_Params.empty() && args.m_Params[0].type() == typeid(ObjGUID)) killer = args.Param<ObjGUID>(0);
    if (HealthComponent* health = controller->GetHealthComponent()) health->Die(killer);
    // Since only the local player's controller gets here, this means the hero died, and auto
    // combat ends with them.
    if (controller == this) EndAutoCombat(true);
    RunHook(PlayerControllerHooks::Get().CloseNpcBubble, ObjGUID(args.UID));
}

// --- property reactions ---

void PlayerController::myOnAttrDataChanged(uint32_t attrId) {
    switch (attrId) {
    case static_cast<uint32_t>(PP::PLAYER_FIELD_PVP_FLAGS):
        OnPvpFlagsChanged();
        return;
    case static_cast<uint32_t>(UP::UNIT_FIELD_AURA_FLAGS):
        OnAuraFlagsChanged();
        return;
    case static_cast<uint32_t>(UP::UNIT_FIELD_LEVEL):
        OnLevelChanged();
        return;
    // These are 64-bit cells 3 to 6, with HP as the first. Changes to the four share one reaction,
    // which is limited to the local player.
    case kValue64Start + 3:
    case kValue64Start + 4:
    case kValue64Start + 5:
    case kValue64Start + 6:
        if (IsLocalPlayer()) RunHook(PlayerControllerHooks::Get().AutoUseMedicine, Hero::Instance());
        return;
    case static_cast<uint32_t>(PP::PLAYER_FIELD_FLAGS):
        OnPlayerFlagsChanged();
        return;
    case static_cast<uint32_t>(PP::PLAYER_FIELD_DISP_MOUNT):
        if (Fashion()) Fashion()->ReLoadMount();
        return;
    case kSlaughterValueAttr:
        ResetWingColor();
        return;
    default:
        return;
    }
}

void PlayerController::OnPvpFlagsChanged() {
    Player* data = player();
    AnimationComponent* animation = GetAnimationComponent();
    if (!data) return;
    const bool safe = data->HasPvpFlag(ObjectDef::PVP_FLAG::PVP_FLAG_ENABLE_ZONE_SAFE);
    if (animation) {
        animation->SetActionState(AnimationComponent::ActionState::SafeArea, safe);
        bool swimMap = false;
        // Global value 99 holds a list of map ids. The swim state needs the current map to be in
        // it and the zone not to be safe: on a listed map, safe gives false and not safe gives
        // true. A missing entry counts as an empty list.
        if (const GlobalValue* value = DataRules::GetGlobalValue(global_value_Id(99))) {
            const uint32_t map = GameState::Instance().MAPID();
            swimMap = std::find(value->u32Vals.begin(), value->u32Vals.end(), map) != value->u32Vals.end();
        }
        animation->SetActionState(AnimationComponent::ActionState::Swim, !safe && swimMap);
    }
    if (FashionComponet* fashion = Fashion()) {
        fashion->ReLoadMount();
        if (WeaponLoader* weapons = fashion->mWeaponLoader.Get()) weapons->RestGuaDian(safe);
    }
}

void PlayerController::OnPlayerFlagsChanged() {
    const Player* data = player();
    if (FashionComponet* fashion = Fashion(); fashion && data) {
        // Reloads the mount only when data and display disagree. A mount model id of 77 with no
        // mount showing triggers it; with the mount already showing it doesn't. The elves are
        // reloaded each time.
        if ((data->GetMountModelID() != 0) != fashion->MountShowing()) fashion->ReLoadMount();
        fashion->ReLoadElves();
    }
    SetTeleportState();
}

void PlayerController::OnAuraFlagsChanged() {
    Player* data = player();
    if (!data) return;
    const HeroCreateInfo* info = DBMgr::Instance().tblHeroCreateInfo->GetEntry(
        static_cast<uint32_t>(Hero::Instance().Career()));
    if (info && info->Controlled != 0)
        if (const ResourceSound* sound = DBMgr::Instance().tblResourceSound->GetEntry(info->Controlled))
            AudioManager::Instance().Play(sound->strFile, PlayAudioType::Player);
    const bool invisible = data->HasAuraState(ObjectDef::AURA_STATE::AURA_STATE_INVISIBLE);
    // Alpha is changed only when the state flips, since other aura flags arrive through the same
    // property. ConfigComponent sets the remembered state back to false.
    if (mIsInvisibleState == invisible) return;
    mIsInvisibleState = invisible;
    if (Fashion()) Fashion()->SetPlayerAlpha(invisible ? 0.5f : 1.0f);
}

void PlayerController::OnLevelChanged() {
    Unit* unit = GetLocatable<Unit>();
    if (!unit) return;
    const int32_t level = unit->Level();
    const bool local = IsLocalPlayer();
    // A last level of 0 means no level has been seen yet, so the first value isn't celebrated as a
    // rise. From 9 to 10 the effect plays; from 0 to 10 it doesn't.
    if (m_lastLevel != 0 && level > m_lastLevel && local) {
        if (EffectManager* pool = EffectManager::Instance())
            pool->PlayEffect("sfx_shenji_buff", m_MeshObject.Get(), true, false);
    }
    // Must run before m_lastLevel is updated: OnLevelUp compares with the old level, and its
    // prompt, voice and effect would otherwise not appear.
    if (local) OnLevelUp();
    m_lastLevel = level;
}

void PlayerController::OnLevelUp() {
    Unit* unit = GetLocatable<Unit>();
    if (!unit) return;
    const int32_t level = unit->Level();
    // Only the display part is skipped for the first known level. The download check, the session
    // request and the tutorial trigger below still run.
    if (m_lastLevel != 0 && m_lastLevel != level) {
        PromptBoxMgr::PopPromtTextBubblingBox(PromptBoxMgr::E_LevelUp);
        AudioManager::Instance().Play("voice_audio389", PlayAudioType::UI);
        PlayerEffectDisplay(GetGameObject(), "sfx_levelup");
    }
    if (DownLoadManager* downloads = DownLoadManager::Instance()) {
        const bool pending = downloads->HasNeedDownLoadFile(DownLoadStep::DLS_Silence, -1);
        // Files needed for this very level, with a map loaded, lead to the forced download.
        // Otherwise the network choice appears from level 10 on if files are pending, no choice
        // was made and there is no Wi-Fi: level 12 with files pending only for later levels gets
        // the choice.
        if (GameState::Instance().MapInfo && pending && downloads->HasNeedDownLoadFile(DownLoadStep::DLS_Silence, level))
            downloads->PopForceDownLoad(1, level);
        else if (level >= 10 && pending && !downloads->m_bChoiceNetSilence && !AppGame::NetWorkWifi)
            downloads->PopNetChoice();
    }
    if (GameSession* session = GameSession::Instance()) session->SendOperatingGetList(-1);
    // The tutorial component belongs to HeroController, so for other controllers the pointer stays
    // null and no trigger is sent.
    auto* hero = dynamic_cast<HeroController*>(this);
    if (TutorialComponent* tutorial = hero ? hero->m_TutorialComponent.Get() : nullptr)
        tutorial->TriggerTutorial(TutorialTrigger::TUTORIAL_TRIGGER_TYPE::TTT_LEVELUP, static_cast<uint32_t>(level), false);
}
