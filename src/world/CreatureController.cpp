/*
 * Drives what a creature shows in the scene: its model or a placeholder, weapons, facing, shape
 * shifts, outline, bubbles, a tower's warning circle and the model left at death. ConfigComponent
 * picks the model from the prototype, loads then finish through callbacks, and LoadComplete puts
 * animation, weapons and effects back on each new model. Callbacks that need the controller hold a
 * Ref and test it, because the creature may be gone when the load ends. ShapeShiftBegin,
 * LoadComplete and ShapeShiftEnd share the current id, the pending id and the busy flag, while
 * OnFrame keeps facing and the circle up to date.
 */
#include "world/CreatureController.h"

#include <memory>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "app/MPEventArgs.h"
#include "app/GameTools.h"
#include "app/PlafHelper.h"
#include "app/TextFields.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataIcons.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/ObjectDef.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/CreatureEnums.h"
#include "data/rows/CreatureRows.h"
#include "frontend/settings/GameSetting.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/Log.h"
#include "platform/OutlineHighlighter.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceLookups.h"
#include "resources/ResourceManager.h"
#include "resources/SceneWalk.h"
#include "world/Creature.h"
#include "world/ControllerHooks.h"
#include "world/EffectInstance.h"
#include "world/ModelLoads.h"
#include "world/Hero.h"
#include "world/SpriteRendererComponent.h"
#include "world/UnitControllerHooks.h"
#include "world/WorldHooks.h"

namespace {

constexpr uint32_t kBattleColorCell = static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_BATTLE_COLOR);
constexpr uint32_t kDisplayInfoCell = static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_DISPLAYINFO);

constexpr uint32_t kLeftWeaponCell = static_cast<uint32_t>(ObjectDef::CREATURE_PROPERTIES::CREATURE_FIELD_L_WEAPON_ID);
constexpr uint32_t kRightWeaponCell = static_cast<uint32_t>(ObjectDef::CREATURE_PROPERTIES::CREATURE_FIELD_R_WEAPON_ID);

// The outline of the nearest interactive creature.
constexpr plaf::Vector4 kHighlightGreen{0, 1, 0, 1};
// Speech bubbles over creatures.
constexpr float kBubbleHeight = 2.7f;

// ConfigComponent turns this answer into m_bIsDirUnAltered, which then stops UpdateFaceTo from
// turning the creature towards its target.
bool NeverTurns(uint32_t playType) {
    return playType == CreatureController::kPlayTower || playType == CreatureController::kPlayStayStand ||
           playType == CreatureController::kPlayBattleCountryFlag || playType == CreatureController::kPlayBattleCountryDoor;
}

} // namespace

CreatureController::CreatureController() = default;
CreatureController::~CreatureController() = default;

std::shared_ptr<Locatable> CreatureController::NewDataObject() const { return std::make_shared<Creature>(); }

// Null while there is no unit or the unit has no prototype. The yes-or-no questions below answer
// false in that case.
const CharPrototype* CreatureController::Proto() const {
    const Unit* unit = GetLocatable<Unit>();
    return unit ? unit->GetProto() : nullptr;
}

bool CreatureController::IsNPC() const {
    const CharPrototype* proto = Proto();
    return proto && proto->charElite == static_cast<uint32_t>(CharEliteType::None);
}

// Not simply the opposite of IsNPC: without a prototype both are false, so a caller must not
// conclude one from the other.
bool CreatureController::IsMonster() const {
    const CharPrototype* proto = Proto();
    return proto && proto->charElite != static_cast<uint32_t>(CharEliteType::None);
}

bool CreatureController::IsBoss() const {
    const CharPrototype* proto = Proto();
    return proto && proto->charFlags.IsBoss;
}

bool CreatureController::IsShowHeadInfoUI() const {
    const CharPrototype* proto = Proto();
    return proto && proto->charFlags.showHeadInfoUI;
}

// A country flag counts as a tower only while the hero has gang info. kPlayTower is not in this
// list; creatures of that type are kept from turning by NeverTurns instead.
bool CreatureController::IsTowerType() const {
    const CharPrototype* proto = Proto();
    if (!proto) return false;
    if (proto->playType == kPlayBattleCountryFlag) return Hero::Instance().HasGangInfo();
    return proto->playType == kPlayGangIntrusionTower || proto->playType == kPlayBattleCountryDoor;
}

void CreatureController::ConfigComponent() {
    UnitController::ConfigComponent();
    // Set before the models, since AddCapsuleCollider copies this object's layer onto the
    // colliders it adds.
    GetGameObject()->SetLayer(plaf::LayerMask::NameToLayer("CreatureLayer"));
    if (!m_Creature) return;
    m_specialAnimController.Init(*this);
    const CharPrototype* proto = Proto();
    if (proto) {
        // A 2D creature takes only the sprite path: the placeholder choice, the NPC icon and the
        // capsule below belong to the other branch.
        if (proto->charFlags.is2DModel) {
            LoadSpriteModel(proto->modelId);
        } else if (proto->modelId != 0) {
            // Only creatures with this flag can be replaced by the placeholder, and only while the
            // game reports its creature limit as reached. Without an AppGame the real model is
            // shown.
            if (proto->charFlags.CanDeformEgg) {
                AppGame* game = AppGame::Instance();
                mShowModle = !(game && game->IsMaxCreatureCount());
            }
            if (mShowModle)
                LoadResPathId(proto->modelId, proto->modelScale);
            else
                LoadCreature2D();
            // An NPC gets an icon and no capsule here. Others get the capsule on the mesh object,
            // if there is one at this point.
            if (IsNPC()) {
                RunHook(ControllerHooks::Get().AddUnitIcon, static_cast<LocatableController&>(*this));
            } else if (plaf::GameObject* holder = m_MeshObject.Get()) {
                AddCapsuleCollider(*holder);
            }
        }
        if (proto->charFlags.isShowUIAlways)
            RunHook(ControllerHooks::Get().ShowUnitIconByOp, static_cast<LocatableController&>(*this));
        if (NeverTurns(proto->playType)) m_bIsDirUnAltered = true;
        if (proto->bossType == static_cast<uint32_t>(CreatureBossType::InstanceBoss)) {
            if (AppGame* game = AppGame::Instance()) game->PlayAudio("1016_ui_warning", PlayAudioType::UI, false);
        }
        if (!proto->defaultSfx.empty()) PlayDefaultSfx(proto->defaultSfx);
    }
    SetLogicActive(m_Creature->isActive);
    // OnHideOtherMonsterChanged only reaches controllers that exist when the setting changes, so a
    // new monster has to apply the current setting itself.
    ResetIsMonsterVisible();
}

void CreatureController::PlayDefaultSfx(const std::string& defaultSfx) {
    // The text is a list of node:effect pairs parted by '|'. For example, "head:fxA|fxB|foot:fxC"
    // plays fxA on head and fxC on foot; the middle piece has no ':' and is skipped. A node that
    // is not found loses only its own effect.
    for (std::string_view piece : SplitText(defaultSfx, '|')) {
        std::vector<std::string_view> parts = SplitText(piece, ':');
        if (parts.size() != 2) continue;
        plaf::GameObject* node = GetGd(GetGameObject(), std::string(parts[0]));
        if (node) RunHook(UnitControllerHooks::Get().PlayEffectOn, std::string(parts[1]), *node, true);
    }
}

void CreatureController::LoadSpriteModel(uint32_t modelId) {
    plaf::GameObject& go = *GetGameObject();
    SpriteRendererComponent* sprite = go.GetComponent<SpriteRendererComponent>();
    // A component already on the object is used again; the hook is asked to add one only if there
    // is none. If that fails too, the creature stays without a sprite.
    if (!sprite) sprite = AskHook<SpriteRendererComponent*>(ControllerHooks::Get().AddSpriteRendererComponent, nullptr, go);
    if (!sprite) return;
    pSpriteRendererComponent = sprite;
    sprite->ConfigureComponent(*this);
    // The mesh gets twice the resource scale, so a scale of 1.5 gives 3.
    sprite->ResetMeshTransform(DataIcons::GetResourceScale(modelId) * 2, 90);
    // The body part has to be named before StartAllLoad, which is not told what to load.
    sprite->SetWaitLoadPart(SpriteRendererComponent::E_FP_Body, modelId, 0);
    sprite->StartAllLoad();
}

// Fills the one template on AppGame that all creature controllers copy from. Until it is loaded,
// AddCapsuleCollider does nothing.
void CreatureController::LoadCapsuleColliderTemplate(AppGame& game) {
    game.mCapsuleCollider = plaf::BuiltInArchive::Load<plaf::Prefab>(AppGame::kCapsuleColliderPath, plaf::AssetKind::Template);
    if (!game.mCapsuleCollider) plaf::Log::Error("CreatureController: no built-in " + AppGame::kCapsuleColliderPath);
}

void CreatureController::AddCapsuleCollider(plaf::GameObject& parent) {
    AppGame* game = AppGame::Instance();
    if (!game || !game->mCapsuleCollider) return;
    plaf::Transform& at = parent.GetTransform();
    plaf::GameObject* copy = game->mCapsuleCollider->Instantiate(at.Position(), at.Rotation(), &parent);
    // The copy arrives with the layers of its template; it and its children are moved to the
    // creature's layer.
    scenewalk::SetLayerRecursively(*copy, GetGameObject()->Layer());
}

void CreatureController::OnFrame() {
    UnitController::OnFrame();
    UpdateFaceTo();
    UpdateAttackZoneSFX();
}

void CreatureController::OnDestroyed() {
    UnitController::OnDestroyed();
    // The circle was started at a world position without a parent object, so it is taken away by
    // its id.
    RemoveAttackZone();
    m_specialAnimController.StopRunPlaySpecialAnim();
}

// --- facing ---

void CreatureController::UpdateFaceTo() {
    // Turns the creature to its target only if every condition holds: no direction lock, alive,
    // not a tower, under normal movement control, in combat, not casting, and the target's own
    // mesh shown.
    if (_lockDirection || IsDead() || IsTowerType()) return;
    LocatableController* target = GetTargetLocatable();
    if (!target || !IsFaceDir() || m_eMoveType != MoveType::MT_IN_CONTROL) return;
    if (!IsInCombat() || IsCastingSpell(true) || m_bIsDirUnAltered || !target->m_bShowSelfMesh) return;
    // Target minus own position points at the target: from (2, 0, 2) to (5, 0, 6) the direction is
    // (3, 0, 4).
    SetDirection(target->PositionReal() - PositionReal(), true);
}

void CreatureController::FaceToTarget(plaf::GameObject* go) {
    // A running LockDirection wins over requests to face something else.
    if (_lockDirection || IsDead()) return;
    UnitController::FaceToTarget(go);
}

void CreatureController::LockDirection(const plaf::Vector3& dir, float duration) {
    _lockDirection = true;
    SetDirection(dir, true);
    // `duration` is in milliseconds and the task waits in seconds, so 1500 holds the direction for
    // 1.5 seconds.
    StartTask(UnlockDirection(duration / 1000.0f));
}

plaf::Task CreatureController::UnlockDirection(float seconds) {
    co_await plaf::WaitSeconds{seconds};
    _lockDirection = false;
}

// --- the tower circle ---

void CreatureController::UpdateAttackZoneSFX() {
    const CharPrototype* proto = Proto();
    if (!proto || proto->playType != kPlayTower || !m_Creature) return;
    int32_t heroColor = Hero::Instance().GetS32Value(kBattleColorCell);
    // Checked each frame because either colour can change while the circle is up; equal colours
    // take it away.
    if (heroColor == m_Creature->GetS32Value(kBattleColorCell)) return RemoveAttackZone();
    LocatableController* hero = AskHook<LocatableController*>(AppWorldHooks::Get().HeroController, nullptr);
    if (!hero) return;
    float distSq = hero->GetDistanceSq(*this);
    // Two limits keep the circle from flickering at the edge. If they were 100 and 121, a hero at
    // squared distance 110 would keep the circle if it was on and get none if it was off. Squared
    // distances are compared, which avoids a square root.
    if (distSq <= kZoneShowDistSq) {
        // -1 stands for no circle. Any other value means one is already up, and a second would
        // overwrite the only id by which the first can be removed.
        if (m_nSfxSpecialAttackZone != -1) return;
        plaf::Transform& t = GetGameObject()->GetTransform();
        // The fallback is -1 as well, so if no effect is started the next frame tries again.
        m_nSfxSpecialAttackZone = AskHook<int64_t>(UnitControllerHooks::Get().PlayEffect, int64_t{-1},
                                                   std::string("sfx_tongyong_yujing_yuanxing"),
                                                   t.Position() + plaf::Vector3{0, 0.2f, 0}, t.Rotation(),
                                                   plaf::Vector3{1.2f, 1, 1.2f});
    } else if (distSq >= kZoneHideDistSq) {
        RemoveAttackZone();
    }
}

void CreatureController::RemoveAttackZone() {
    if (m_nSfxSpecialAttackZone != -1) RunHook(WorldHooks::Get().RemoveEffect, m_nSfxSpecialAttackZone);
    // The reset makes repeated calls harmless, which matters because UpdateAttackZoneSFX calls
    // this on every frame in which the colours match.
    m_nSfxSpecialAttackZone = -1;
}

// --- models ---

void CreatureController::ReloadModel(uint32_t modelId, float scale) {
    // Shared by the switch from the placeholder and by shape shifts, so both put the load step
    // back to Check_Load.
    LoadResPathId(modelId, scale);
    m_eLoadMeshStep = LoadMeshStep::Check_Load;
}

// Swaps the placeholder for the real model, once: it returns false if the real model was already
// chosen.
bool CreatureController::ReLoadModle() {
    if (mShowModle) return false;
    // Set before anything else, so that a placeholder still loading sees it in its callback and is
    // released instead of shown.
    mShowModle = true;
    const CharPrototype* proto = Proto();
    if (proto && proto->modelId != 0) ReloadModel(proto->modelId, proto->modelScale);
    // Both references are empty if the placeholder has not arrived yet; then there is nothing to
    // free here.
    if (AssetBundleRefHolder* holder = mCreature2D.Get()) holder->UnLoadAssetBundle();
    if (plaf::GameObject* placeholder = mCreature2DInstance.Get()) plaf::GameObject::Destroy(placeholder);
    mCreature2D = nullptr;
    mCreature2DInstance = nullptr;
    return true;
}

void CreatureController::LoadCreature2D() {
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return;
    auto request = std::make_shared<LoadFinishedGameObject>();
    request->_holder = mGoNoRotation;
    request->assetBundleName = AppGame::mCreature2D;
    // The Ref does not keep the controller alive; it yields null once the controller is destroyed.
    request->_callBack = [self = plaf::Ref<CreatureController>(this)](const LoadedObject& obj,
                                                                    LoadFinishedProcessor& params) {
        auto& loaded = static_cast<LoadFinishedGameObject&>(params);
        CreatureController* controller = self.Get();
        if (!controller || controller->mShowModle) {
            // Removed, or switched to the real model before the placeholder arrived.
            return modelloads::ReleaseLoad(obj, params);
        }
        // The bundle holder and the instance are both kept because ReLoadModle has to release the
        // one and destroy the other.
        controller->mCreature2D = loaded.mAssetBundleRefHolder;
        controller->mCreature2DInstance = obj.gameObject;
        if (obj.gameObject) controller->AddCapsuleCollider(*obj.gameObject);
    };
    resources->LoadObjectBundle(AppGame::mCreature2D, request);
}

void CreatureController::LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params) {
    const CharPrototype* proto = Proto();
    if (AnimationComponent* animation = GetAnimationComponent()) {
        // The new model brings its own animations, so the component is set up again before a state
        // is played.
        animation->ReInit();
        // EnterState and ReEnterCurState play at the state speed 1.
        if (proto && DataRules::GetGlobalValueValue(global_value_Id::RefineMovieTime) == proto->charTypeId)
            animation->EnterState(STATE_ID::ACTION_STATE_CHAT);
        else
            animation->ReEnterCurState();
    }
    isShapeShifting = false;
    // The pending id is copied and cleared first, then the current model is finished completely,
    // and only then does the queued shift start. Starting it earlier would mix two loads.
    uint32_t pending = nPendingShapeShiftId;
    nPendingShapeShiftId = 0;
    LoadCreatureWeapon();
    UnitController::LoadComplete(obj, params);
    RestartEffects();
    // Only the latest request survives. If 502 and then 503 are asked for while 501 loads, the
    // pending id is 503 and it starts here; 502 is never loaded.
    if (pending != 0) {
        nShapeShiftId = pending;
        isShapeShifting = true;
        ReloadModel(pending, 1);
    }
}

void CreatureController::RestartEffects() {
    plaf::GameObject* holder = m_MeshObject.Get();
    if (!holder) return;
    for (EffectInstance* effect : scenewalk::ComponentsInChildren<EffectInstance>(*holder, false)) {
        plaf::GameObject* go = effect->GetGameObject();
        // Switching an object off and on again makes its effect start from the beginning on the
        // new model.
        go->SetActive(false);
        go->SetActive(true);
    }
}

void CreatureController::LoadFinishedCallback(const LoadedObject& obj, LoadFinishedProcessor&) {
    std::shared_ptr<plaf::Texture2D> texture = obj.As<plaf::Texture2D>();
    plaf::SpriteRenderer* renderer = mSpriteRenderer.Get();
    // An asset that is not a texture, or a renderer that is gone, leaves the old sprite in place.
    if (!texture || !renderer) return;
    // The sprite covers the whole texture, with its pivot in the centre.
    renderer->sprite = std::make_shared<plaf::SceneSprite>(plaf::SceneSprite::Whole(std::move(texture), {0.5f, 0.5f}));
}

void CreatureController::UnLoadAssetBundle() {
    const CharPrototype* proto = Proto();
    plaf::GameObject* holder = m_MeshObject.Get();
    if (proto && holder &&
        (proto->playType == kPlayBattleCountryDoor || proto->playType == kPlayBattleCountryFlag ||
         proto->playType == kPlayGangIntrusionTower)) {
        // Doors, flags and gang towers stop blocking here. This comes before the base call, while
        // m_MeshObject still leads to the colliders.
        scenewalk::ForEach(*holder, true, [](plaf::GameObject& go) {
            for (auto* collider : go.GetComponents<plaf::CapsuleCollider>()) collider->SetEnabled(false);
            for (auto* collider : go.GetComponents<plaf::BoxCollider>()) collider->SetEnabled(false);
        });
    }
    UnitController::UnLoadAssetBundle();
}

// --- shape shifts ---

void CreatureController::ShapeShiftBegin(uint32_t modelid, bool) {
    // While a shift is loading, a new one only overwrites the pending id. A request with 0
    // therefore cancels the one that was waiting.
    if (isShapeShifting) {
        nPendingShapeShiftId = modelid;
        return;
    }
    // Stored even when it is 0, so such a call clears the current id without loading anything.
    nShapeShiftId = modelid;
    if (modelid == 0) return;
    ReloadModel(modelid, 1);
    isShapeShifting = true;
}

void CreatureController::ShapeShiftEnd(uint32_t modelid) {
    // An end for another model is ignored: if 502 has replaced 501, a late end for 501 leaves 502
    // on.
    if (modelid != nShapeShiftId) return;
    if (m_Creature) {
        // The way back leads to the model in the display cell, at scale 1. If the cell is 0,
        // nothing is reloaded and only the id is cleared.
        auto display = static_cast<uint32_t>(m_Creature->GetS32Value(kDisplayInfoCell));
        if (display != 0) ReloadModel(display, 1);
    }
    nShapeShiftId = 0;
}

// --- visibility and events ---

void CreatureController::ResetIsMonsterVisible() {
    // Creatures that are not monsters are left alone, so the setting does not affect NPCs.
    if (IsMonster()) VisibleByPlayer(!GameSetting::Instance().m_bHideMonsterModel());
}

void CreatureController::OnMPEventHandler(const MPEventArgs& args) {
    UnitController::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::NEW_LOCATABLE_INTERACTIVE: {
        // The pointer form of any_cast gives null for a parameter of another type instead of
        // throwing. An empty parameter list is caught before it is indexed.
        const auto* nearest = args.m_Params.empty() ? nullptr
                                                    : std::any_cast<plaf::Ref<LocatableController>>(&args.m_Params[0]);
        // The event names one controller; any other that receives it does nothing.
        if (nearest && nearest->Get() == this && locatable() &&
            locatable()->GetObjectType() == ObjectDef::OBJECT_TYPE::TYPE_CREATURE)
            Highlight();
        break;
    }
    case MPETypes::REFRESH_LOCATABLE_INTERACTIVE:
        // No check for the nearest one here: every controller that gets the event and has an
        // outline switches it off.
        if (plaf::OutlineHighlighter* highlighter = m_highlighter.Get()) highlighter->ConstantOff();
        break;
    case MPETypes::OnHideOtherMonsterChanged:
        ResetIsMonsterVisible();
        break;
    default:
        break;
    }
}

void CreatureController::Highlight() {
    // Looks for the highlighter in the cached reference, then on the object, and adds one only if
    // both fail.
    plaf::OutlineHighlighter* highlighter = m_highlighter.Get();
    if (!highlighter) highlighter = GetGameObject()->GetComponent<plaf::OutlineHighlighter>();
    if (!highlighter) {
        highlighter = GetGameObject()->AddComponent<plaf::OutlineHighlighter>();
        // Exclude mode with the effects in the filter list keeps them out of the outline. The list
        // is filled only when the component is created.
        highlighter->filterMode = plaf::OutlineHighlighter::FilterMode::Exclude;
        if (plaf::GameObject* holder = m_MeshObject.Get())
            for (EffectInstance* effect : scenewalk::ComponentsInChildren<EffectInstance>(*holder, true))
                highlighter->filterList.emplace_back(effect->GetGameObject());
    }
    m_highlighter = highlighter;
    highlighter->SetConstantColor(kHighlightGreen);
    highlighter->ConstantOn();
    highlighter->SetDirty();
}

void CreatureController::ShowBubble(const std::string& text, float lifeTime) {
    plaf::GameObject* go = GetGameObject();
    if (!go) return;
    // `lifeTime` comes in milliseconds and is passed on in seconds: 3000 gives a bubble of 3
    // seconds.
    RunHook(ControllerHooks::Get().PopMsgBox, Guid, text, *go, lifeTime / 1000.0f, kBubbleHeight, 0.0f);
}

// --- weapons ---

void CreatureController::LoadCreatureWeapon() {
    const CharPrototype* proto = Proto();
    if (!m_Creature || !proto) return;
    // Each hand is worked out from its own cell and the prototype's weapon model. A result of 0
    // means that nothing is loaded for that hand.
    uint32_t left = modelloads::WeaponModel(*m_Creature, kLeftWeaponCell, proto->weaponLModelId);
    uint32_t right = modelloads::WeaponModel(*m_Creature, kRightWeaponCell, proto->weaponRModelId);
    if (left != 0) LoadWeaponL(left);
    if (right != 0) LoadWeaponR(right);
}

// `hand` is captured as a bare pointer and read when the load ends, so it must point to text that
// lives on, such as a string literal.
void CreatureController::LoadWeapon(uint32_t weaponId, const char* hand) {
    float scale = DataIcons::GetResourceScale(weaponId);
    modelloads::StartLoad(weaponId, GetGameObject(),
              [self = plaf::Ref<CreatureController>(this), scale, hand](const LoadedObject& obj,
                                                                        LoadFinishedProcessor& params) {
                  CreatureController* controller = self.Get();
                  if (!controller) return modelloads::ReleaseLoad(obj, params);
                  controller->OnWeaponLoaded(scale, hand, obj.gameObject);
              },
              "CreatureController");
}

void CreatureController::OnWeaponLoaded(float scale, const char* hand, plaf::GameObject* weapon) {
    if (!weapon) return;
    plaf::GameObject* anchor = PlafHelper::Find(GetGameObject(), hand);
    if (!anchor) return;  // the weapon stays where it loaded
    // Once under the anchor, the local position and rotation are reset so that the weapon sits
    // exactly on it, and the scale comes from the resource table.
    weapon->SetParent(anchor, false);
    plaf::Transform& t = weapon->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(plaf::Quaternion{});
    t.SetLocalScale({scale, scale, scale});
    SetUnitWeapon(weapon);
}

// --- death ---

void CreatureController::LoadCreatureDeadModel() {
    const CharPrototype* proto = Proto();
    AppGame* game = AppGame::Instance();
    if (!proto || proto->deadLoadModelId == 0 || !game) return;
    float scale = DataIcons::GetResourceScale(proto->deadLoadModelId);
    float lifeTime = proto->deadModelLifeTime;
    // The position is local and is applied under _UnitRoot, so it fits only if the creature's
    // object has that same parent.
    plaf::Vector3 position = GetGameObject()->GetTransform().LocalPosition();
    // The rotation is taken from the mesh, which can be turned apart from the creature's object;
    // without a mesh the model stands unrotated.
    plaf::Quaternion rotation = m_MeshObject ? m_MeshObject->GetTransform().Rotation() : plaf::Quaternion{};
    int layer = GetGameObject()->Layer();
    // The dead model does not depend on this controller: it lives on after the creature goes.
    modelloads::StartLoad(proto->deadLoadModelId, game->_UnitRoot,
              [scale, lifeTime, position, rotation, layer](const LoadedObject& obj, LoadFinishedProcessor& params) {
                  plaf::GameObject* model = obj.gameObject;
                  if (!model) return;
                  scenewalk::SetLayerRecursively(*model, layer);
                  // A model without an animation is still shown; it just does not move.
                  if (auto* animation = model->GetComponentInChildren<plaf::Animation>()) animation->Play();
                  plaf::Transform& t = model->GetTransform();
                  t.SetLocalPosition(position);
                  t.SetRotation(rotation);
                  t.SetLocalScale({scale, scale, scale});
                  plaf::Ref<AssetBundleRefHolder> holder = static_cast<LoadFinishedGameObject&>(params).mAssetBundleRefHolder;
                  plaf::Ref<plaf::GameObject> instance(model);
                  // The model removes itself when its time is up. Both references are tested,
                  // since the holder or the instance may already be gone by then.
                  GameTools::DelayToInvokeDo(
                      [holder, instance] {
                          if (AssetBundleRefHolder* h = holder.Get()) h->UnLoadAssetBundle();
                          if (plaf::GameObject* go = instance.Get()) plaf::GameObject::Destroy(go);
                      },
                      lifeTime, 1);
              },
              "CreatureController");
}
