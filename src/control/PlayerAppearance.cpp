// The appearance side of the player controller: which model a player shows, what it hands
// to the fashion component, the race prototype's hand weapons, the forged-suit effect, wing
// colour, mount, fishing rod, the flight and water looks and the walk-only rule.
#include "control/PlayerController.h"

#include "control/GameState.h"
#include "control/MovementComponent.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataIcons.h"
#include "data/DataRules.h"
#include "data/GameConfig.h"
#include "data/ObjectProperties.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemSideRows.h"
#include "data/rows/SystemRows.h"
#include "features/items/records/ItemSuitManager.h"
#include "platform/GameObject.h"
#include "platform/LegacyAnimation.h"
#include "platform/Transform.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/appearance/FashionComponet.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/SceneWalk.h"
#include "scene/camera/CameraController.h"
#include "world/ControllerHooks.h"
#include "world/ModelLoads.h"
#include "world/Player.h"
#include "world/UnitIcon2DManager.h"
#include "world/WorldItem.h"

using Part = FashionComponet::ItemModelPart;
using Extra = FashionComponet::FashionPart;
using AT = ItemEquipAttachType;
using PP = ObjectDef::PLAYER_PROPERTIES;

namespace {

// The equipment attach types whose models the assembly takes, 0 to 15.
constexpr uint32_t kLastBodyAttachType = 15;
constexpr float kWeaponScale = 0.32f;
// The 64-bit currency cell of the slaughter value.
constexpr uint32_t kSlaughterValue64 = 24;
// The mount speed (a float cell) and the flag of the equipped-mount cell that keeps the
// local player from riding in the client.
constexpr uint32_t kMountSpeedCell = 39;
constexpr uint32_t kNoClientRideFlag = 0x1000;
constexpr uint32_t kAngelPlayingCell = static_cast<uint32_t>(PP::PLAYER_FIELD_ANGEL_PLAYING);

// Takes the first Animation in walking order; the walk goes on, but the check on found keeps later
// ones from replacing it.
plaf::Animation* FirstAnimation(plaf::GameObject& root) {
    plaf::Animation* found = nullptr;
    scenewalk::ForEach(root, true, [&found](plaf::GameObject& object) {
        if (!found) found = object.GetComponent<plaf::Animation>();
    });
    return found;
}

uint32_t Cell(PP property) { return static_cast<uint32_t>(property); }

} // namespace

// --- the model ---

void PlayerController::ReloadPrototype() {
    if (!IsVisibleByPlayer()) return;  // queued again when it becomes visible
    UnloadSuitSFX();
    Player* data = player();
    if (!data) return;
    const CharPrototype* proto = data->GetProto();
    // A prototype with a race replaces the assembled body: the parts are destroyed, one whole
    // model is loaded, and LoadComplete adds the hand weapons. With race 0 or no prototype the
    // body is assembled from equipment below.
    if (proto && proto->charRace != 0) {
        if (FashionComponet* fashion = Fashion()) fashion->DestoryAll();
        LoadPlayerProtot();
        return;
    }
    if (plaf::GameObject* race = prototGo.Get()) race->SetActive(false);
    FashionComponet* fashion = Fashion();
    if (!fashion || fashion->doLoadingModlePart) return;  // the running assembly's result shows
    const auto career = static_cast<int32_t>(data->Career());
    // Empty slots are passed as item 0 instead of being skipped, so all 16 types are set on each
    // reload. The cast needs the Part values 0 to 15 to match the attach types.
    for (uint32_t type = 0; type <= kLastBodyAttachType; ++type) {
        const WorldItem* item = data->GetEquipment(type);
        fashion->SetModlePart(static_cast<Part>(type), item ? item->GetItemTypeID() : 0, career, 0);
    }
    fashion->SetModlePart(Part::Mount, Guid.value, career, 0);
    // Called once, after every part has been set, so the assembly starts from the full set.
    fashion->LoadModleParts(GetAnimationComponent());
    LoadSuitSFX();
}

void PlayerController::LoadPlayerProtot() {
    const Unit* unit = GetLocatable<Unit>();
    const CharPrototype* proto = unit ? DBMgr::Instance().tblCharPrototype->GetEntry(unit->GetEntry()) : nullptr;
    // Without a prototype row nothing is requested and the load step stays as it was.
    if (!proto) return;
    LoadResPathId(proto->modelId, 1.0f);
    m_eLoadMeshStep = LoadMeshStep::Check_Load;
}

void PlayerController::LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params) {
    // Set before anything else, because LoadWeapon passes prototGo to its load and AttachWeapon
    // looks for the hand bones under it.
    prototGo = obj.gameObject;
    plaf::GameObject* model = prototGo.Get();
    // The animation component is told even when no model arrived; it then gets a null animation.
    if (AnimationComponent* animation = GetAnimationComponent())
        animation->RePlayerPrototInit(model ? FirstAnimation(*model) : nullptr);
    UnitController::LoadComplete(obj, params);
    if (!model) return;  // nothing delivered: no weapons and no animation to set up
    const Player* data = player();
    uint32_t action = 0;
    // Replaces the weapon of one hand. A hand without a weapon or without a prototype row leaves
    // the action as it was, while a row with no model still sets it.
    auto hand = [&](AT type, bool left) {
        const WorldItem* weapon = data ? data->GetEquipment(static_cast<uint32_t>(type)) : nullptr;
        if (!weapon) return;
        left ? ClearWeaponL() : ClearWeaponR();
        const ItemEquipPrototype* proto = DBMgr::Instance().tblItemEquipPrototype->GetEntry(weapon->GetItemTypeID());
        if (!proto) return;
        if (!proto->itemModel.empty()) LoadWeapon(proto->itemModel[0], left);
        action = proto->ActionType;
    };
    hand(AT::Weapon, true);
    hand(AT::WeaponR, false);  // the right hand's action wins
    AnimationComponent* animation = GetAnimationComponent();
    // The action picks the name prefix: left 2 and right 5 give 5, left 2 with an empty right hand
    // gives 2, and two empty hands give 0. An action missing from the table keeps the current
    // prefix.
    const auto& prefixes = GameConfig::Instance().WeaponActionTypes;
    if (auto found = prefixes.find(action); animation && found != prefixes.end()) animation->SetPreName(found->second);
    // Entered last, after the prefix has been set for the new weapons.
    EnterAnimationState(STATE_ID::ACTION_STATE_IDLE);
}

void PlayerController::LoadWeaponL(uint32_t weaponId) { LoadWeapon(weaponId, true); }
void PlayerController::LoadWeaponR(uint32_t weaponId) { LoadWeapon(weaponId, false); }

void PlayerController::LoadWeapon(uint32_t weaponId, bool left) {
    // The load can finish after this controller is gone, so the callback holds a Ref instead of a
    // bare pointer and gives the result to ReleaseLoad when the Ref is empty.
    plaf::Ref<PlayerController> self(this);
    modelloads::StartLoad(
        weaponId, prototGo.Get(),
        [self, left](const LoadedObject& obj, LoadFinishedProcessor& params) {
            PlayerController* controller = self.Get();
            if (!controller) return modelloads::ReleaseLoad(obj, params);
            if (left)
                controller->AttachWeapon(obj, params, controller->m_WeaponAssetBundleRefHolderL, "zuoshou");
            else
                controller->AttachWeapon(obj, params, controller->m_WeaponAssetBundleRefHolderR, "youshou");
        },
        left ? "LoadWeaponL" : "LoadWeaponR");
}

void PlayerController::AttachWeapon(const LoadedObject& obj, LoadFinishedProcessor& params,
                                    plaf::Ref<AssetBundleRefHolder>& holder, const char* bone) {
    // Stored before the early returns, so that ClearWeapon can unload the bundle even when the
    // weapon or the bone is missing. The cast is unchecked, so this may only serve loads that
    // deliver a LoadFinishedGameObject.
    holder = static_cast<LoadFinishedGameObject&>(params).mAssetBundleRefHolder;
    plaf::GameObject* weapon = obj.gameObject;
    if (!weapon) return;
    plaf::GameObject* hand = prototGo ? GetGd(prototGo.Get(), bone) : nullptr;
    if (!hand) {
        weapon->SetActive(false);  // no bone: shown nowhere; the holder waits for the next clearing
        return;
    }
    // The local values are written after parenting, so they are relative to the bone. Under a bone
    // of scale 1, a weapon 2 units long shows 0.64 long.
    weapon->SetParent(hand, false);
    plaf::Transform& t = weapon->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(plaf::Euler(0, 0, 0));
    t.SetLocalScale({kWeaponScale, kWeaponScale, kWeaponScale});
}

void PlayerController::ClearWeaponL() { ClearWeapon(m_WeaponAssetBundleRefHolderL); }
void PlayerController::ClearWeaponR() { ClearWeapon(m_WeaponAssetBundleRefHolderR); }

// Takes the holder by reference so that the controller's own field ends up null. The bundle is
// unloaded before the object pointer is cleared, and the component is destroyed last; an empty
// holder makes a repeated call do nothing.
void PlayerController::ClearWeapon(plaf::Ref<AssetBundleRefHolder>& holder) {
    if (AssetBundleRefHolder* component = holder.Get()) {
        component->UnLoadAssetBundle();
        component->AssetInsGameObject = nullptr;
        plaf::GameObject::Destroy(component);
    }
    holder = nullptr;
}

// --- the assembly's reports ---

void PlayerController::LoadAllComplete() {
    // Runs as the fashion component's completion callback, by which time the object may be gone or
    // dying; then nothing is touched.
    plaf::GameObject* self = GetGameObject();
    if (!self || !self->IsAlive()) return;
    m_AnimationComponent = self->GetComponent<AnimationComponent>();
    const Player* data = player();
    const HeroCreateInfo* info =
        data ? DBMgr::Instance().tblHeroCreateInfo->GetEntry(static_cast<uint32_t>(data->Career())) : nullptr;
    // Gender falls back to 1 when there is no player or no row for its career.
    InitAnimation(info ? static_cast<int32_t>(info->Gender) : 1);
    m_NameHeight = 0;
    CollectHitPoints();
    m_heightTopGO = GetGd(self, "skeleton");
    // The pending id becomes the current one before ResetAppearce and is cleared only after it, so
    // both hold the new shape during that call.
    if (nPendingShapeShiftId != 0) {
        nShapeShiftId = nPendingShapeShiftId;
        ResetAppearce();
        nPendingShapeShiftId = 0;
    }
    RunHook(ControllerHooks::Get().EnableShadow, *self, false);
    if (!IsFlying()) CheckFakeShadow();
    if (plaf::GameObject* holder = m_MeshObject.Get())
        if (auto* assets = holder->GetComponent<AssetBundleRefHolder>()) mModleParent = assets->AssetInsGameObject;
    ResetVisibleState();
    EnterAnimationState(STATE_ID::ACTION_STATE_IDLE);
}

void PlayerController::InitAnimation(int32_t gender) {
    AnimationComponent* animation = GetAnimationComponent();
    if (!animation) return;
    animation->m_PlayerGender = gender;
    if (!animation->ReInit()) return;
    // Death is checked before the mount, so a dead player enters the dead state whether or not a
    // mount is loaded.
    if (IsDead()) {
        animation->EnterState(STATE_ID::ACTION_STATE_DEAD);
        return;
    }
    const FashionComponet* fashion = Fashion();
    // Only a player on the ground with a mount loaded goes on. Idle and run are entered again in
    // place, and any other state falls back to idle.
    if (!fashion || fashion->GetLoadId(Extra::E_FP_Mount) == 0 || IsFlying()) return;
    const STATE_ID state = animation->GetCurState();
    if (state == STATE_ID::ACTION_STATE_IDLE || state == STATE_ID::ACTION_STATE_RUN)
        animation->ReEnterCurState();
    else
        animation->EnterState(STATE_ID::ACTION_STATE_IDLE);
}

// Hiding destroys the assembled parts, but showing does not rebuild them here: it brings back the
// name and tells the animation component, while the parts come from ReloadPrototype.
void PlayerController::ResetVisibleState() {
    const bool visible = IsVisibleByPlayer();
    if (visible) {
        m_bNameVisible = true;
        ShowNameIcon();
    }
    FashionComponet* fashion = Fashion();
    if (!fashion) return;
    if (!visible) fashion->DestoryAll();
    if (AnimationComponent* animation = GetAnimationComponent()) animation->ResetVisibleState(visible);
}

// A missing fashion component counts as not complete.
bool PlayerController::IsFashionLoadComplete() const { return Fashion() && !Fashion()->IsLoading(); }

// --- the forged-suit effect ---

void PlayerController::LoadSuitSFX() {
    // Only one handle is kept, so a running effect has to be removed before its handle is
    // overwritten.
    if (m_suitSfxHandle != -1) UnloadSuitSFX();
    const Player* data = player();
    if (!data) return;
    std::vector<ItemSuitManager::Piece> pieces;
    // Starts at 1: equipment of type 0 does not count towards a suit, although ReloadPrototype
    // does pass it to the assembly.
    for (uint32_t type = 1; type <= kLastBodyAttachType; ++type)
        if (const WorldItem* item = data->GetEquipment(type))
            pieces.push_back({item->GetItemTypeID(), item->GetItemEquipForgeLevel()});
    const auto best = ItemSuitManager::Instance().GetBestForgeSuit(pieces);
    if (!best.suit) return;
    const size_t index = DataRules::SuitEffectIndex(best.suit->StrengLevel, best.value);
    if (index >= best.suit->effects.size()) return;  // a suit with fewer effects than thresholds
    const std::string name = DataIcons::GetResourceDBPath(best.suit->effects[index]).value_or("");
    if (name.empty()) return;
    EffectManager* pool = EffectManager::Instance();
    const int64_t handle = pool ? pool->PlayEffect(name, GetGameObject(), true, false) : -1;
    // A failed start or a missing pool leaves the handle at -1, so the next unload has nothing to
    // remove.
    if (handle != -1) m_suitSfxHandle = handle;
}

void PlayerController::UnloadSuitSFX() {
    EffectManager* pool = EffectManager::Instance();
    if (pool && m_suitSfxHandle != -1) pool->RemoveEffect(m_suitSfxHandle);
    // Reset even when the pool is gone, so the old handle is not used again.
    m_suitSfxHandle = -1;
}

// --- wing, weapon and their effects (queued extra parts) ---

void PlayerController::ResetWing(bool isSpecialEquip) {
    const Player* data = player();
    if (isSpecialEquip || !data || !Fashion()) return;
    // Only queues the wing; StartLoad, or ResetMount with allLoad, starts the loading of what is
    // queued.
    Fashion()->SetWaitLoadPart(Extra::E_FP_Wing, data->GetWingModelID(), 0, nullptr);
}

void PlayerController::ResetWingColor() {
    FashionComponet* fashion = Fashion();
    const Player* data = player();
    if (!fashion || !data) return;
    // Without the threshold row no slaughter value turns the wing.
    const GlobalValue* threshold = DataRules::GetGlobalValue(global_value_Id::ChangeWingRedPoint);
    const int64_t slaughter = data->GetS64Value(kSlaughterValue64);
    // Reaching the threshold is enough: with a threshold of 100, a value of 100 turns the wing and
    // 99 does not. False is passed on too, so the colour can change back.
    fashion->SetWingPkColor(threshold && slaughter >= static_cast<int64_t>(threshold->value));
}

void PlayerController::ResetWeapon(bool isSpecialEquip, bool isShape) {
    (void)isSpecialEquip, (void)isShape;
    FashionComponet* fashion = Fashion();
    const Player* data = player();
    if (!fashion || !data) return;
    // A shape-shifted player gets weapon model 0 instead of the equipped one.
    fashion->SetWaitLoadPart(Extra::E_FP_Weapon, IsShapeShift() ? 0 : data->GetWeaponModelID(), 0, nullptr);
    // The callback captures a bare this, so it must not run after the controller is destroyed.
    // ResetMount and SetFishRod set the same one.
    fashion->m_CallbackAll = [this] { LoadAllComplete(); };
}

void PlayerController::ResetWeaponEffect(bool isSpecialEquip) {
    FashionComponet* fashion = Fashion();
    if (!fashion) return;
    if (!isSpecialEquip) fashion->RestWeaponEffect();
    // Queued for special equipment as well; only the call above it is skipped then.
    fashion->SetWaitLoadPart(Extra::E_FP_WeaponEffect, 0, 0, nullptr);
}

void PlayerController::StartLoad() {
    if (FashionComponet* fashion = Fashion()) fashion->StartAllLoad();
}

// --- mount ---

void PlayerController::RideMountInClient() {
    Player* data = player();
    if (!data || IsDead() || IsInWater() || m_PlayOutAngel() != 0 || GameState::Instance().MapInfo) return;
    // The flag holds back the local player alone; for other players it is not looked at.
    if (IsLocalPlayer() && data->HasOneOfFlag(Cell(PP::PLAYER_FIELD_EQUIP_MOUNT), kNoClientRideFlag)) return;
    SetMountModelID();
    // False only queues the mount, so StartLoad has to follow. The camera comes last and is told
    // what IsMountInClient answers at that point.
    ResetMount(false);
    StartLoad();
    if (CameraController* camera = CameraController::Instance) camera->OnRideMountChange(IsMountInClient());
}

void PlayerController::SetMountModelID() {
    Player* data = player();
    if (!data) return;
    // Combat counts as having no mount: with a mount cell of 5 and the player in combat, the
    // display mount and the speed go to 0 while the mount cell keeps its 5. With the display cell
    // already 0, nothing is written.
    const bool noMount = data->GetS32Value(Cell(PP::PLAYER_FIELD_MOUNT)) == 0 || data->IsInCombat();
    if (noMount && data->GetS32Value(Cell(PP::PLAYER_FIELD_DISP_MOUNT)) != 0) {
        data->SetS32Value(Cell(PP::PLAYER_FIELD_DISP_MOUNT), 0);
        data->SetF32Value(kMountSpeedCell, 0.0f);
    }
}

void PlayerController::ResetMount(bool allLoad) {
    FashionComponet* fashion = Fashion();
    const Player* data = player();
    if (!fashion || !data) return;
    fashion->m_CallbackAll = [this] { LoadAllComplete(); };
    // Inactive mount data queues nothing; active data without riding queues id 0 in place of the
    // mount.
    if (data->pMountData.isActive)
        fashion->SetWaitLoadPart(Extra::E_FP_Mount, data->pMountData.isRide ? data->pMountData.mountId : 0, 0, nullptr);
    if (allLoad) fashion->StartAllLoad();
}

// Goes by the mount the fashion component has a load id for and not by the player's mount cells,
// so the two can differ.
bool PlayerController::IsMountInClient() const { return Fashion() && Fashion()->GetLoadId(Extra::E_FP_Mount) != 0; }

void PlayerController::DisMountInCutScene() {
    // Writes none of the player's mount cells.
    if (FashionComponet* fashion = Fashion()) fashion->UnloadMount();
}

// --- fishing rod and flight ---

void PlayerController::SetFishRod(uint32_t nFishRod, float yDegree) {
    FashionComponet* fashion = Fashion();
    if (IsFlying() || !player() || !fashion) return;
    // The player turns only when a rod is given; id 0 keeps the facing. The rod is then queued,
    // and the caller has to start the load.
    if (nFishRod != 0) SetDirection(plaf::Euler(0, yDegree, 0), true);
    fashion->m_CallbackAll = [this] { LoadAllComplete(); };
    fashion->SetWaitLoadPart(Extra::E_FP_FishRod, nFishRod, 0, nullptr);
}

void PlayerController::SetFlyState(bool isStart) {
    EnterAnimationState(STATE_ID::ACTION_STATE_FLY);
    if (isStart)
        if (FashionComponet* fashion = Fashion()) fashion->ShowWeapon(false);
    // The unit icon is hidden at the start and shown at the end; the weapon is touched only at the
    // start.
    if (UnitIcon2DManager* plates = UnitIcon2DManager::Instance()) plates->ShowUnitIcon(this, !isStart);
}

// --- water ---

void PlayerController::UpdateSwingEffect() {
    if (IsInWater())
        if (plaf::GameObject* main = m_ObjInWaterMain.Get()) {
            // The object follows the player in x and z but takes its height from m_waterHeight, so
            // it stays level when the player moves up or down.
            const plaf::Vector3 at = PositionReal();
            main->GetTransform().SetPosition({at.x, m_waterHeight, at.z});
        }
    // The swim objects are switched off once per change of state; after that the function ends
    // here.
    if (m_CurInWaterState == InWaterState::SS_NotInWater) return;
    m_CurInWaterState = InWaterState::SS_NotInWater;
    if (plaf::GameObject* idle = m_ObjSwimIdle.Get()) idle->SetActive(false);
    if (plaf::GameObject* run = m_ObjSwimRun.Get()) run->SetActive(false);
}

void PlayerController::ReleaseInWaterEffects() {
    if (!IsLocalPlayer()) return;
    for (int64_t* handle : {&m_EffectSwimIdleHandle, &m_EffectSwimRunHandle}) {
        // A handle of -1 means no effect. It is reset below even without a pool, so a second call
        // does not remove the same effect twice.
        if (*handle == -1) continue;
        if (EffectManager* pool = EffectManager::Instance()) pool->RemoveEffect(*handle);
        *handle = -1;
    }
    if (plaf::GameObject* main = m_ObjInWaterMain.Get()) plaf::GameObject::DestroyImmediate(main);
}

// --- the walk-only rule, equipment, the angel show ---

void PlayerController::ChangePlayerAnimShoesState() {
    AnimationComponent* animation = GetAnimationComponent();
    const Player* data = player();
    if (!animation || !data) return;
    // Set in both directions, so the state is lifted again once MayRun returns true.
    animation->SetActionState(AnimationComponent::ActionState::WalkOnly, !data->MayRun());
}

WorldItem* PlayerController::GetEquipItemByAttachType(uint32_t attachType) const {
    const Player* data = player();
    return data ? data->GetEquipment(attachType) : nullptr;
}

// The value lives in the player's own cell and not in the controller, and without a player it
// reads as 0.
int32_t PlayerController::m_PlayOutAngel() const {
    const Player* data = player();
    return data ? data->GetS32Value(kAngelPlayingCell) : 0;
}

void PlayerController::m_PlayOutAngel(int32_t value) {
    if (Player* data = player()) data->SetS32Value(kAngelPlayingCell, value);
}

void PlayerController::AngelPlayEnd() {
    // The flag is remembered because it is cleared before ResetAppearce, which then runs with the
    // show already over. If no show was playing, the cell is still zeroed but the look is not
    // rebuilt.
    const bool wasPlaying = IsPlayAngel;
    IsPlayAngel = false;
    m_PlayOutAngel(0);
    if (wasPlaying) ResetAppearce();
}
