/*
 * Drives a static object in the scene. ConfigComponent requests the prototype's model and then the
 * prize's; when a load ends, LoadComplete settles the object on the ground and applies the look
 * that depends on the loaded meshes. From the first frame on, level changes and quest objective
 * events lead to RefreshInteractiveState, while OnFrame runs a throttled distance check against
 * the local player. The data object and the loot may be absent, so the steps that need them test
 * for them first. OnDestroyed undoes the subscriptions made in OnFirstFrame.
 */
#include "world/StaticObjectController.h"

#include <memory>
#include <optional>
#include <string>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/AppWorldHooks.h"
#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "app/PlafHelper.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataIcons.h"
#include "data/DataRules.h"
#include "data/ObjectProperties.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemSideRows.h"
#include "net/GameSession.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/OutlineHighlighter.h"
#include "platform/Physics.h"
#include "platform/Renderer.h"
#include "platform/SpriteRenderer.h"
#include "resources/LoadFinishedProcessor.h"
#include "resources/SceneWalk.h"
#include "world/ControllerHooks.h"
#include "world/Hero.h"
#include "world/SceneObjectHooks.h"
#include "world/SceneObjectParts.h"
#include "world/SpriteRendererComponent.h"
#include "world/WorldHooks.h"

namespace {

constexpr uint32_t kLevelCell = static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL);
// Prize ids up to this are money kinds, shown as the money item kMoneyItemBase + id.
constexpr uint32_t kMoneyKindMax = 99;
// Prize id 5 becomes item 500005. With a count of 23, ids 500000 to 500022 take their model from
// the amount; id 40 becomes 500040 and keeps the model of its table row.
constexpr uint32_t kMoneyItemBase = 500000;
constexpr uint32_t kMoneyItemCount = 23;
// Lifts the start of the ground ray above the object, so ground slightly higher than the object's
// position is still hit from above.
constexpr float kStaticObjectControllerGroundRayRaise = 2.5f;
const std::string kDropAnimName = "dropAnim";

LocatableController* StaticObjectControllerLocalPlayerController() {
    return AskHook<LocatableController*>(AppWorldHooks::Get().HeroController, nullptr);
}

// Empty when there is no object, no loot or no hook to answer, so callers need a single test.
std::optional<PrizeItemLook> PrizeItemOf(const StaticObject* object) {
    if (!object || !object->GetItemProp()) return std::nullopt;
    return AskHook<std::optional<PrizeItemLook>>(SceneObjectHooks::Get().PrizeItem, std::nullopt, *object->GetItemProp());
}

// The money model of `count`: resource i for the first threshold i above it, resource n
// when none is; 0 when the resource list is too short.
uint32_t MoneyModel(uint32_t count) {
    std::vector<uint32_t> thresholds = DataRules::GetGlobalValueU32Vals(global_value_Id::MoneyLoopNum);
    std::vector<uint32_t> models = DataRules::GetGlobalValueU32Vals(global_value_Id::MoneyLoopSta);
    // Starts at the last model, the one for amounts that reach the highest threshold.
    size_t index = thresholds.size();
    for (size_t i = 0; i < thresholds.size(); ++i) {
        // The comparison is strict: with thresholds 100 and 1000, a count of 50 gives model 0, 100
        // gives model 1 and 5000 gives model 2.
        if (thresholds[i] > count) {
            index = i;
            break;
        }
    }
    // There must be one model more than there are thresholds, since the index can equal the number
    // of thresholds. The check keeps the access below in range, also when both lists are empty.
    if (models.size() < thresholds.size() + 1) return 0;
    return models[index];
}

} // namespace

StaticObjectController::StaticObjectController() = default;
StaticObjectController::~StaticObjectController() = default;

std::shared_ptr<Locatable> StaticObjectController::NewDataObject() const { return std::make_shared<StaticObject>(); }

void StaticObjectController::ConfigComponent() {
    LocatableController::ConfigComponent();
    plaf::GameObject* go = GetGameObject();
    go->SetTag("NPC");
    go->SetLayer(plaf::LayerMask::NameToLayer("NpcLayer"));
    // Tag and layer are set even without a data object; the steps below need one.
    if (!staticObject) return;
    LoadModle();
    SetLogicActive(staticObject->isActive);
    const SObjPrototype* proto = staticObject->GetProto();
    if (proto && proto->sobjFlags.isShowUIAlways)
        RunHook(ControllerHooks::Get().ShowUnitIconByOp, static_cast<LocatableController&>(*this));
    // Comes after LoadModle, so a drop with both a prototype model and a prize model requests the
    // prize second.
    RefreshLootPrizes(*staticObject);
}

void StaticObjectController::LoadModle() {
    const SObjPrototype* proto = staticObject ? staticObject->GetProto() : nullptr;
    if (!proto) return;
    uint32_t id = proto->modelId;
    if (proto->sobjFlags.is2DModel) {
        plaf::GameObject& go = *GetGameObject();
        // An existing sprite component is reused: scale, tilt and binding are set only when it is
        // first added, while the body part is queued again on each call.
        SpriteRendererComponent* sprite = go.GetComponent<SpriteRendererComponent>();
        if (!sprite) {
            sprite = AskHook<SpriteRendererComponent*>(ControllerHooks::Get().AddSpriteRendererComponent, nullptr, go);
            if (!sprite) return;
            sprite->ResetMeshTransform(2 * DataIcons::GetResourceScale(id), 90);
            sprite->ConfigureComponent(*this);
        }
        pSpriteRendererComponent = sprite;
        // The part has to be queued before StartAllLoad, which starts what has been queued.
        sprite->SetWaitLoadPart(SpriteRendererComponent::E_FP_Body, id, 0);
        sprite->StartAllLoad();
    } else if (id != 0) {
        m_eLoadMeshStep = LoadMeshStep::Check_Load;
        LoadResPathId(id, proto->modelScale);
    }
}

void StaticObjectController::RefreshLootPrizes(StaticObject& object) {
    uint32_t itemTypeId = object.GetLootPrizesId();
    // Id 0 means no prize. Ids 1 to 99 are moved into the money item range before the table
    // lookup, so the row is sought under the moved id.
    if (itemTypeId == 0) return;
    if (itemTypeId <= kMoneyKindMax) itemTypeId += kMoneyItemBase;
    const DropItemModle* row = DBMgr::Instance().tblDropItemModle->GetEntry(itemTypeId);
    uint32_t resourceID = row ? row->resourceID : 0;
    // The lower bound is tested first because the subtraction is unsigned and would wrap for
    // smaller ids. Inside the range the amount's model replaces the row's, even when MoneyModel
    // answers 0, and then nothing is loaded.
    if (itemTypeId >= kMoneyItemBase && itemTypeId - kMoneyItemBase < kMoneyItemCount) {
        uint32_t count = object.GetItemProp() ? object.GetItemProp()->itemCount : 0;
        resourceID = MoneyModel(count);
    }
    if (resourceID == 0) return;
    LootPrizes(resourceID);
}

void StaticObjectController::LootPrizes(uint32_t resourceID) {
    LoadResPathId(resourceID, DataIcons::GetResourceScale(resourceID));
    // The animation goes on the mesh holder; without a holder the model is still requested but no
    // drop animation plays.
    plaf::GameObject* holder = m_MeshObject.Get();
    if (!holder) return;
    auto* animation = holder->AddComponent<plaf::Animation>();
    if (!animation) return;
    AppGame* game = AppGame::Instance();
    if (game && game->mDropAnim) {
        // Works on a copy, so the rename does not touch the clip shared through AppGame. The name
        // must match the one given to Play below.
        plaf::AnimationClip clip = *game->mDropAnim;
        clip.name = kDropAnimName;
        animation->clips.push_back(clip);
    }
    animation->Play(kDropAnimName);
}

void StaticObjectController::LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params) {
    LocatableController::LoadComplete(obj, params);
    plaf::RaycastHit hit;
    // An object at height 1 casts from 3.5 straight down. The first surface hit on the two named
    // layers gives the new position; without a hit the object stays where it is.
    plaf::Vector3 origin = PositionReal() + plaf::Vector3{0, kStaticObjectControllerGroundRayRaise, 0};
    if (plaf::Physics::Raycast(origin, {0, -1, 0}, plaf::Physics::Infinity,
                               plaf::LayerMask::GetMask({"Default", "RefractLayer"}), &hit))
        SetPositionReal(hit.point);
    const SObjPrototype* proto = staticObject ? staticObject->GetProto() : nullptr;
    if (proto && proto->sobjTypeId != 0)
        RunHook(ControllerHooks::Get().AddUnitIcon, static_cast<LocatableController&>(*this));
    // The effect is attached to the child named "MeshGo" and is skipped when that child is not
    // found.
    if (proto && !proto->modelSfx.empty()) {
        if (plaf::GameObject* mesh = PlafHelper::Find(GetGameObject(), "MeshGo"))
            RunHook(SceneObjectHooks::Get().PlayEffect, proto->modelSfx, *mesh, true, false);
    }
    // The ground snap, icon and effect above do not need the loaded object; the steps below search
    // it.
    if (!obj.gameObject) return;
    std::vector<ModleColorBase*> colors = scenewalk::ComponentsInChildren<ModleColorBase>(*obj.gameObject, true);
    // Must be set before ResetEquipmentFlowLight, because RestFolw reads it for each material. It
    // is cleared when the new model has no such component, so the former model's is not used
    // again.
    mModleColor = colors.empty() ? nullptr : colors.front();
    ResetEquipmentFlowLight(scenewalk::ComponentsInChildren<plaf::Renderer>(*obj.gameObject, true));
    RefreshWeaponGlow(*obj.gameObject);
}

void StaticObjectController::ResetEquipmentFlowLight(const std::vector<plaf::Renderer*>& renderers) {
    if (renderers.empty() || !staticObject || !staticObject->GetItemProp()) return;
    std::optional<PrizeItemLook> item = PrizeItemOf(staticObject.Get());
    // Money and ordinary items leave here with their materials unchanged; only equipment gets the
    // flow light.
    if (!item || !item->isEquip) return;
    auto level = static_cast<int32_t>(staticObject->GetItemProp()->itemEquipForgeLevel);
    for (plaf::Renderer* renderer : renderers) SetFlowLight(level, item->isExcellent, item->isSuit, *renderer);
}

void StaticObjectController::SetFlowLight(int32_t strengthenLv, bool isExcellent, bool isSuit, plaf::Renderer& renderer) {
    // Empty material slots and materials without a shader are skipped, as RestFolw dereferences
    // the material without a test.
    for (const std::shared_ptr<plaf::Material>& material : renderer.Materials())
        if (material && material->HasShader()) RestFolw(strengthenLv, isExcellent, isSuit, material);
}

void StaticObjectController::RestFolw(int32_t strengthenLv, bool isExcellent, bool isSuit,
                                      const std::shared_ptr<plaf::Material>& material) {
    if (ModleColorBase* color = mModleColor.Get()) {
        // The flag is cleared first, so the types set below do not add to those of the previous
        // material or prize. The excellent type, -1, is set before the level, and the colour is
        // applied after both.
        color->mTypeFlag = 0;
        if (isExcellent) color->SetColorType(-1);
        color->SetColorType(strengthenLv);
        color->SetModleColor(material, false);
    }
    // These switches are set even when the model has no colour component. The level ones are
    // cumulative: level 10 turns on _LG9 and _LG7 and leaves _LG11 and _LG13 off. Zeros are
    // written too, so a switch left on by a higher level is turned off.
    material->SetFloat("_LGTz", isSuit ? 1.0f : 0.0f);
    material->SetFloat("_LG13", strengthenLv >= 13 ? 1.0f : 0.0f);
    material->SetFloat("_LG11", strengthenLv >= 11 ? 1.0f : 0.0f);
    material->SetFloat("_LG9", strengthenLv >= 9 ? 1.0f : 0.0f);
    material->SetFloat("_LG7", strengthenLv >= 7 ? 1.0f : 0.0f);
}

void StaticObjectController::RefreshWeaponGlow(plaf::GameObject& object) {
    std::optional<PrizeItemLook> item = PrizeItemOf(staticObject.Get());
    if (!item || !item->isWeapon) return;
    plaf::OutlineHighlighter* highlighter = object.GetComponent<plaf::OutlineHighlighter>();
    // Reuses a highlighter already on the model, so a repeated refresh does not add a second one.
    if (!highlighter) highlighter = object.AddComponent<plaf::OutlineHighlighter>();
    mHighlighter = highlighter;
    if (highlighter) highlighter->ConstantOn();
}

bool StaticObjectController::CanTouch() {
    const SObjPrototype* proto = staticObject ? staticObject->GetProto() : nullptr;
    return proto && proto->triggerSpellID != 0;
}

void StaticObjectController::OnClick() {
    // The cheap local tests come first; nothing is sent unless the object reacts to touch and the
    // hero's position may be reported, since the request carries that position and direction.
    if (!CanTouch() || !Hero::Instance().CanSyncPosition2Server()) return;
    LocatableController* hero = StaticObjectControllerLocalPlayerController();
    GameSession* session = GameSession::Instance();
    if (!hero || !session) return;
    session->SendObjectInteractive(Guid, AskHook<uint32_t>(SceneObjectHooks::Get().SpeedSyncInstance, 0u),
                                   hero->PositionReal(), hero->DirectionReal());
}

void StaticObjectController::SendPickUpLoot() {
    if (GameSession* session = GameSession::Instance()) session->SendPickUpPrizes(Guid);
}

void StaticObjectController::RefreshInteractiveState() {
    if (CanTouch()) {
        // Passes the current mesh flag back in, so a refresh does not change whether the mesh is
        // meant to be shown.
        ShowSelf(m_bShowSelfMesh);
        return;
    }
    RemovePlayerEffect();
    m_bNameVisible = false;
    // The flags are cleared before ShowMiniIcon, so that it runs with the icon already switched
    // off.
    m_bShowIcon = false;
    ShowMiniIcon();
}

void StaticObjectController::OnMPEventHandler(const MPEventArgs& args) {
    if (args.Type != MPETypes::QUEST_ADD_OBJECTIVE && args.Type != MPETypes::QUEST_REMOVE_OBJECTIVE) return;
    // The event's id is compared with the prototype's type id, not with this object's Guid, so one
    // objective event refreshes each object of that type.
    if (staticObject && static_cast<uint32_t>(args.UID) == staticObject->GetEntry()) RefreshInteractiveState();
}

void StaticObjectController::MyOnAttrDataChanged(uint32_t attrId) {
    if (attrId == kLevelCell) RefreshInteractiveState();
}

void StaticObjectController::OnFirstFrame() {
    LocatableController::OnFirstFrame();
    // Both handlers capture this as a plain pointer and are registered under it as owner.
    // OnDestroyed removes them by the same key, which must happen before the controller goes away.
    Hero::Instance().AddAttrEventHandlerOfObj(this, [this](uint32_t index) { MyOnAttrDataChanged(index); });
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& args) { OnMPEventHandler(args); });
    // Sets the initial state, as the handlers react only to later changes.
    RefreshInteractiveState();
}

void StaticObjectController::OnFrame() {
    LocatableController::OnFrame();
    UpdateProximity();
}

void StaticObjectController::UpdateProximity() {
    LocatableController* hero = StaticObjectControllerLocalPlayerController();
    if (!hero) return;
    auto now = static_cast<uint32_t>(AppTime::RealServerTime());
    // With an interval of 2, a check at second 100 is followed by the next at 102. The stamp is
    // taken only once a local player exists, so waiting for one does not delay the first check.
    if (now < UpdateTime + UpdateIntervalTime) return;
    UpdateTime = now;
    float distSq = GetDistanceSq(*hero);
    // Compares squared distances, 100 for a proximity of 10, which spares a square root.
    constexpr float kProximitySq = kProximity * kProximity;
    // The flag makes each crossing act once. A distance of exactly 10 counts as outside, and
    // leaving is handled even if the object can no longer be touched.
    if (IsPlayEfx && distSq >= kProximitySq) {
        IsPlayEfx = false;
        RemovePlayerEffect();
    } else if (!IsPlayEfx && CanTouch() && distSq < kProximitySq) {
        IsPlayEfx = true;
    }
}

void StaticObjectController::OnDestroyed() {
    // Subscriptions and effect go before the base step, so no event reaches a controller that is
    // already partly torn down.
    Hero::Instance().RemoveAllAttrEventHandlerOfObj(this);
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    RemovePlayerEffect();
    LocatableController::OnDestroyed();
}

void StaticObjectController::RemovePlayerEffect() {
    // The id -1 means no effect. It is restored after removal, so repeated calls, as from
    // RefreshInteractiveState and then OnDestroyed, remove an effect only once.
    if (playerEffectId == -1) return;
    RunHook(WorldHooks::Get().RemoveEffect, playerEffectId);
    playerEffectId = -1;
}

void StaticObjectController::SetState(StaticObject::MINE_STATE state) {
    if (staticObject) staticObject->state = state;
}

void StaticObjectController::LoadFinishedCallback(const LoadedObject& obj, LoadFinishedProcessor&) {
    std::shared_ptr<plaf::Texture2D> texture = obj.As<plaf::Texture2D>();
    plaf::SpriteRenderer* renderer = mSpriteRenderer.Get();
    // The cast gives null when the loaded object is not a texture; the sprite shown so far then
    // stays.
    if (!texture || !renderer) return;
    renderer->sprite = std::make_shared<plaf::SceneSprite>(plaf::SceneSprite::Whole(std::move(texture), {0.5f, 0.5f}));
}
