/*
 * Dresses a character in counted passes. SetModlePart opens a pass with None, then compares each
 * slot's wanted bundle path with the one in place and either counts the slot as done or queues it.
 * LoadModleParts starts the queued loads, and their completions advance the same counter,
 * mLoadCompletePartNum, until the body can be merged onto the skeleton. If the skeleton is still
 * absent, mWaitMerge hands the merge over to its arrival. Overlay effects, part lighting and the
 * attachment task follow the merge, because they hang on the skeleton or on the part materials.
 */
#include "presentation/appearance/FashionComponet.h"

#include <string>
#include <utility>

#include "app/AppGame.h"
#include "app/PlafHelper.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataIcons.h"
#include "data/GameConfig.h"
#include "data/ObjectDef.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/LevelRows.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Mesh.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Transform.h"
#include "presentation/animation/AnimationComponent.h"
#include "presentation/appearance/ClientShow_ElvesLoader.h"
#include "presentation/appearance/MeshHelper.h"
#include "presentation/appearance/ModleColor.h"
#include "presentation/appearance/WeaponLoader.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceManager.h"
#include "resources/SceneWalk.h"
#include "data/ports/ItemPort.h"
#include "world/EffectInstance.h"
#include "world/Hero.h"
#include "world/LocatableController.h"
#include "world/Player.h"
#include "world/WorldItem.h"

namespace fashion_body_detail {

constexpr const char* kSkeletonPath = "Role/skeleton";
constexpr const char* kMeshObj = "MeshObj";
constexpr const char* kMeshUI = "MeshUI";
constexpr const char* kShadowChild = "shadow";
constexpr const char* kUnActiveLayer = "UnActiveGUILayer";
// Equipment of this item subclass also brings the default head into slot 0, so that both are part
// of the merged body.
constexpr uint32_t kHeadSubClass = 2;
// At this forge level and above, an item with a nonzero ModelID gets an overlay model besides its
// normal one.
constexpr uint32_t kOverlayForgeLevel = 15;
// Spacing of the class blocks in the transfer table's keys: class 3 with transfer 2 is row 3002.
constexpr uint32_t kCareerStride = 1000;

// Default part names and overlay names are stored without their folder and need this prefix. Paths
// from GetBundlePath are used as they come.
std::string EquipPath(const std::string& name) { return "Equip/" + name; }

// The part or overlay of a slot that has both an instance and a material of its own.
bool HasMaterial(const FashionComponet::PartInfo& info) { return info.refHolder.Get() && info.material; }

} // namespace fashion_body_detail

using namespace fashion_body_detail;
using IMP = FashionComponet::ItemModelPart;

// Both vectors get one entry for each of the 18 slots up front, so later code can index them
// without growing them. The entries of m_need15SfxPart start as null pointers, meaning no overlay
// has been loaded in that slot yet.
FashionComponet::FashionComponet()
    : mDefaultPartNames(kParts), m_need15SfxPart(kParts), m_elvesShow(std::make_unique<ClientShow_ElvesLoader>()) {}

// Defined here rather than in the header because destroying the unique_ptr member needs the
// complete ClientShow_ElvesLoader type, which the header only forward-declares.
FashionComponet::~FashionComponet() = default;

void FashionComponet::OnDestroyed() { DestoryAll(); }

// --- set-up and queries ---

void FashionComponet::SetPlayerController(LocatableController* controller) {
    // Only records the controller. ConfigureComponent is the call that also sets up the mesh
    // parent and requests the skeleton.
    m_PlayerController = plaf::Ref<LocatableController>(controller);
}

LocatableController* FashionComponet::playerController() const { return m_PlayerController.Get(); }

// The class selects the default part rows, so it has to be set before SetModlePart chooses parts.
void FashionComponet::SetFashionCls(uint32_t cls) { m_playerCls = cls; }

// Prepares the object under which skeleton and parts are loaded. With a controller, its own mesh
// object is used and turned to the controller's heading; without one, a neutral object is created
// once and reused by later calls.
void FashionComponet::ConfigureComponent(LocatableController* pc) {
    plaf::GameObject* self = GetGameObject();
    if (pc) {
        m_PlayerController = plaf::Ref<LocatableController>(pc);
        // The mesh object belongs to the controller and is created only if it has none, so
        // reconfiguring keeps whatever already hangs under it.
        if (!pc->m_MeshObject.Get()) pc->m_MeshObject = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create(kMeshObj));
        plaf::GameObject* mesh = pc->m_MeshObject.Get();
        mesh->SetParent(self, false);
        plaf::Transform& at = mesh->GetTransform();
        at.SetLocalScale({1, 1, 1});
        at.SetLocalPosition({0, 0, 0});
        // The local rotation combines the fixed correction AmendQuat with the controller's real
        // rotation; the operand order matters because quaternion products do not commute.
        at.SetLocalRotation(plaf::Multiply(LocatableController::AmendQuat, pc->RotationReal()));
        m_MeshParent = plaf::Ref<plaf::GameObject>(mesh);
        pc->ReInitSFXPos();
    } else if (!m_MeshParent.Get()) {
        plaf::GameObject* mesh = plaf::GameObject::Create(kMeshUI, self);
        plaf::Transform& at = mesh->GetTransform();
        at.SetLocalScale({1, 1, 1});
        at.SetLocalPosition({0, 0, 0});
        at.SetLocalRotation({});
        m_MeshParent = plaf::Ref<plaf::GameObject>(mesh);
    }
    // A skeleton already in place is kept. The merge needs it, but parts may arrive first, since
    // OnLoadNudeComplete copes with either order.
    if (!mSkeleton.Get()) LoadSkeleton(m_MeshParent.Get(), Bind(&FashionComponet::OnLoadSkeletonComplete));
}

plaf::GameObject* FashionComponet::Skeleton() const {
    plaf::SkinnedMeshRenderer* skeleton = mSkeleton.Get();
    return skeleton ? skeleton->GetGameObject() : nullptr;
}

// False without a controller, so window models and other uncontrolled models do not count as other
// players and keep their own merge mode in LoadModleParts.
bool FashionComponet::IsOtherPlayer() const {
    const LocatableController* controller = m_PlayerController.Get();
    return controller && controller->Guid != Hero::Instance().Guid();
}

uint32_t FashionComponet::GetLoadId(int part) const {
    // An index outside 0 to 13 yields 0, the same value as a part with no id recorded.
    return part >= 0 && static_cast<size_t>(part) < kFashionParts ? m_LoadIds[part] : 0;
}

// The stored weapon type counts only for a model without a controller. With one, the player's
// current weapon decides, and a controller that has no Player record gives none.
ItemDef::EquipWeaponType FashionComponet::itemWeaponType() const {
    if (!m_PlayerController.Get()) return mItemWeaponType;
    const Player* player = ControllerPlayer();
    return player ? player->GetCurWeaponType() : ItemDef::EquipWeaponType::none;
}

Player* FashionComponet::ControllerPlayer() const {
    LocatableController* controller = m_PlayerController.Get();
    return controller ? controller->GetLocatable<Player>() : nullptr;
}

const WorldItem* FashionComponet::WornItem(ItemModelPart part) const {
    const Player* player = ControllerPlayer();
    return player ? player->GetEquipment(static_cast<uint32_t>(part)) : nullptr;
}

LoadFinishedProcessor::LoadFinishedCallback FashionComponet::Bind(void (FashionComponet::*fn)(const LoadedObject&,
                                                                                               LoadFinishedProcessor&)) {
    // The component is held through a reference resolved when the load ends, not through a raw
    // pointer, because it may be destroyed while a bundle is still loading.
    return [self = plaf::Ref<FashionComponet>(this), fn](const LoadedObject& obj, LoadFinishedProcessor& request) {
        if (FashionComponet* fashion = self.Get()) (fashion->*fn)(obj, request);
    };
}

// --- choosing the body parts ---

const PlayerTransfer* FashionComponet::TransferRow() const {
    // Transfer number 0 means no transfer and skips the lookup. A null result, from 0 or from a
    // missing row, makes the callers fall back to the creation row.
    return m_transferNum == 0 ? nullptr : DBMgr::Instance().tblPlayerTransfer->GetEntry(m_transferNum + m_playerCls * kCareerStride);
}

const HeroCreateInfo* FashionComponet::CreateRow() const { return DBMgr::Instance().tblHeroCreateInfo->GetEntry(m_playerCls); }

// Slots 0 and 1 both map to the head name, which lets slot 1 hold a helmet while slot 0 shows the
// head. The transfer row wins over the creation row; slots from 6 up and a missing pair of rows
// give an empty name.
std::string FashionComponet::DefaultPartName(size_t slot, const PlayerTransfer* transfer, const HeroCreateInfo* create) const {
    if (transfer) {
        const std::string* names[] = {&transfer->HeadName, &transfer->HeadName, &transfer->ChestName,
                                      &transfer->HandName, &transfer->LegName, &transfer->FootName};
        return slot < kBodySlots ? *names[slot] : std::string();
    }
    if (create) {
        const std::string* names[] = {&create->HeadName, &create->HeadName, &create->ChestName,
                                      &create->HandName, &create->LegName, &create->FootName};
        return slot < kBodySlots ? *names[slot] : std::string();
    }
    return "";
}

void FashionComponet::SetModlePart(int32_t part, uint32_t loadID, uint32_t career, uint32_t ipcTransferNum) {
    SetModlePart(static_cast<ItemModelPart>(part), uint64_t{loadID}, static_cast<int32_t>(career),
                 static_cast<int32_t>(ipcTransferNum));
}

// Chooses one slot's model and queues it without loading. A pass has to run in order: None first
// to reset the counter, then slots 1 to 5, then LoadModleParts. A slot that is skipped is not
// counted, so the total needed for the merge would not be reached.
void FashionComponet::SetModlePart(ItemModelPart part, uint64_t loadID, int32_t career, int32_t ipcTransferNum) {
    m_playerCareer = career;
    m_transferNum = static_cast<uint32_t>(ipcTransferNum);
    const auto slot = static_cast<size_t>(part);
    if (part == IMP::None) {
        mAdd15ReMerge = false;
        // The counter starts at 1, not 0, because slot 0 is taken as already in place. The branch
        // for head items below takes that one back when slot 0 has to change.
        mLoadCompletePartNum = 1;
        return;
    }
    if (slot >= kParts) return;
    // Slots beyond the body keep only the resource id as text. They neither touch the counter nor
    // queue a bundle here.
    if (slot >= kBodySlots) {
        mDefaultPartNames[slot].res = std::to_string(loadID);
        return;
    }
    // A caller that passes 0 may simply not know the transfer, so the player's own field is
    // consulted. Without a player it stays 0 and the creation row supplies the defaults.
    if (m_transferNum == 0)
        if (const Player* player = ControllerPlayer())
            m_transferNum = static_cast<uint32_t>(player->GetS32Value(static_cast<uint32_t>(ObjectProperties::PLAYER_PROPERTIES::PLAYER_FIELD_TRANSFER_NUM)));
    const PlayerTransfer* transfer = TransferRow();
    const HeroCreateInfo* create = transfer ? nullptr : CreateRow();
    mPartName = "";
    PartInfo& info = mDefaultPartNames[slot];
    info.ResetData();
    // An id too large for 32 bits is not looked up, since narrowing it could hit an unrelated row.
    // Such an id, like one without a row, gives the slot its default look.
    const ItemEquipPrototype* equip =
        loadID <= UINT32_MAX ? DBMgr::Instance().tblItemEquipPrototype->GetEntry(static_cast<uint32_t>(loadID)) : nullptr;
    if (equip) {
        const ItemPrototype* item = DBMgr::Instance().tblItemPrototype->GetEntry(equip->itemTypeID);
        if (item && item->itemSubClass == kHeadSubClass) {
            PartInfo& head = mDefaultPartNames[0];
            head.ResetData();
            // The name for slot 1 equals the one for slot 0, so this is the default head for the
            // current class or transfer.
            mPartName = EquipPath(DefaultPartName(1, transfer, create));
            if (head.res != mPartName) {
                // Slot 0 was counted as done when the pass opened, and now it must load. With a
                // counter of 1 this gives 0, and the load's completion adds the one back.
                --mLoadCompletePartNum;
                head.DestroyPart();
                head.waitRes = mPartName;
            }
        }
        // The career is an index into the item's models. A negative career becomes a huge value in
        // the cast and fails the bounds test below, leaving the path empty.
        const auto model = static_cast<size_t>(career);
        ResourceManager* resources = ResourceManager::Instance();
        mPartName = resources && model < equip->itemModel.size() ? resources->GetBundlePath(equip->itemModel[model]) : "";
        // The null item is replaced by the worn one when a controller is set; otherwise the slot's
        // level drops to 0. Lighting is left for the end of the pass, when the new materials
        // exist.
        SetPartForgeLv(part, nullptr, false);
    } else {
        if (!info.res15.empty()) {
            // The overlay is already part of a merged mesh, so destroying the slot's copy is not
            // enough. The flag makes the pass merge the overlays again without it.
            mAdd15ReMerge = true;
            info.Destroy15();
        }
        mPartName = DefaultPartName(slot, transfer, create);
        if (!mPartName.empty()) mPartName = EquipPath(mPartName);
    }
    // A different path frees the old part and leaves the slot uncounted until its load ends. The
    // same path needs no load, so the slot is counted at once below.
    if (info.res != mPartName) {
        info.DestroyPart();
        info.waitRes = mPartName;
        return;
    }
    ++mLoadCompletePartNum;
}

// Fills a slot directly for models that do not go through the counted pass. Topclass has to come
// first, because it tears down the skeleton and every part before writing its own slot.
void FashionComponet::SetModlePart(ItemModelPart part, uint32_t itemTypeID, int32_t career, const std::string& modelName) {
    const auto slot = static_cast<size_t>(part);
    if (slot >= kParts) return;
    if (part == IMP::Topclass) {
        ClearLoadData();
        mDefaultPartNames[0].res.clear();
        mDefaultPartNames[0].strengthenLv = 0;
    }
    PartInfo& info = mDefaultPartNames[slot];
    if (slot >= kBodySlots) {
        info.res = std::to_string(itemTypeID);
        return;
    }
    const ItemEquipPrototype* equip = DBMgr::Instance().tblItemEquipPrototype->GetEntry(itemTypeID);
    if (!equip) {
        // With no equipment row, modelName is the slot's own part. For a head item with a row, it
        // instead names the head placed in slot 0, and the slot's part comes from the row.
        info.res = modelName.empty() ? std::string() : EquipPath(modelName);
        return;
    }
    const ItemPrototype* item = DBMgr::Instance().tblItemPrototype->GetEntry(itemTypeID);
    if (item && item->itemSubClass == kHeadSubClass) mDefaultPartNames[0].res = EquipPath(modelName);
    ResourceManager* resources = ResourceManager::Instance();
    const auto model = static_cast<size_t>(career);
    info.res = resources && model < equip->itemModel.size() ? resources->GetBundlePath(equip->itemModel[model]) : "";
}

void FashionComponet::SetPartForgeLv(int32_t part, const RuleItem* equip, bool resetFlow) {
    // An item that is not a WorldItem turns into null here and is then treated as no item.
    SetPartForgeLv(static_cast<ItemModelPart>(part), dynamic_cast<const WorldItem*>(equip), resetFlow);
}

// Records the forge level and decides whether the slot has an overlay. An overlay is only queued
// here; LoadModleParts loads it.
void FashionComponet::SetPartForgeLv(ItemModelPart part, const WorldItem* equip, bool resetFlow) {
    const auto slot = static_cast<size_t>(part);
    if (slot >= kParts) return;
    // With a controller the item actually worn replaces the argument, even when nothing is worn.
    // The argument therefore matters only for models without a controller.
    if (m_PlayerController.Get()) equip = WornItem(part);
    PartInfo& info = mDefaultPartNames[slot];
    uint32_t forge = 0;
    const ItemEquipPrototype* row = nullptr;
    if (equip) {
        forge = equip->GetItemEquipForgeLevel();
        info.IsSuit = equip->IsSuit();
        info.IsExcellent = equip->IsExcellent();
        row = DBMgr::Instance().tblItemEquipPrototype->GetEntry(equip->GetItemTypeID());
    }
    // Level 15 with ModelID 0 takes the other branch, just as level 14 does: an existing overlay
    // is removed and the overlays are marked for merging again.
    if (forge >= kOverlayForgeLevel && row && row->ModelID != 0) {
        const std::string overlay = EquipPath(DataIcons::GetResourceDBPath(row->ModelID).value_or(""));
        // An overlay that is already in place is kept, so repeated calls with the same item cause
        // no new load.
        if (info.res15 != overlay) {
            info.Destroy15();
            info.waitRes15 = overlay;
        }
    } else if (!info.res15.empty()) {
        mAdd15ReMerge = true;
        info.Destroy15();
    }
    info.strengthenLv = forge;
    // Callers that change the level outside a body pass ask for the refresh here; within a pass it
    // would be premature.
    if (resetFlow) RefreshFlowLight();
}

// --- loading the body ---

void FashionComponet::LoadModleParts(UiAnimationComponent* animationComponent) {
    LoadModleParts(dynamic_cast<presentation::AnimationComponent*>(animationComponent));
}

// Starts the queued loads of the six body slots. If everything is already in place, it performs
// the closing steps itself, since no load completion will arrive to do so.
void FashionComponet::LoadModleParts(presentation::AnimationComponent* animationComponent) {
    mAdd15Count = 0;
    doLoadingModlePart = true;
    mAnimationComponent = plaf::Ref<presentation::AnimationComponent>(animationComponent);
    mMergeModeChanged = false;
    if (IsOtherPlayer()) {
        const bool merge = AppGame::Instance() && AppGame::Instance()->MergePlayerTexture();
        // The comparison must precede the assignment. A changed mode means the body has to be
        // merged again even if no part differs.
        mMergeModeChanged = merge != m_isMergeTexture;
        MergeTexture(merge);
    }
    for (size_t slot = 0; slot < kBodySlots; ++slot) {
        PartInfo& info = mDefaultPartNames[slot];
        if (!info.waitRes15.empty()) {
            // Each overlay raises the number of completions the pass waits for, on top of the six
            // body slots.
            ++mAdd15Count;
            info.res15 = info.waitRes15;
            LoadNudeModelByName(static_cast<int>(slot), info.res15, m_MeshParent.Get(), Bind(&FashionComponet::OnLoadNude15Complete));
        } else if (info.res15.empty() && m_need15SfxPart[slot]) {
            // With no overlay in the slot, its old effect points are emptied so that Load15Sfx
            // does not play effects for an item no longer worn.
            m_need15SfxPart[slot]->clear();
        }
        if (!info.waitRes.empty()) {
            info.res = info.waitRes;
            LoadNudeModelByName(static_cast<int>(slot), info.res, m_MeshParent.Get(), Bind(&FashionComponet::OnLoadNudePartComplete));
        }
    }
    // Six counted slots mean no body part is outstanding. The flag is tested too because a load
    // can fail at once inside the loop, for instance with no mesh parent, and its completion may
    // already have closed the pass.
    if (mLoadCompletePartNum != static_cast<int32_t>(kBodySlots) || !doLoadingModlePart) return;
    // Nothing had to be loaded.
    m_elvesShow->UnloadElve(false);
    UnloadHair();
    Clear15Sfx();
    if (mMergeModeChanged) {
        MeshHelper::ReactivateParts(mDefaultPartNames);  // put away by the earlier merge
        MergeBody();
    }
    // Reached when an overlay was removed while the body parts stayed the same: only the overlay
    // mesh is rebuilt.
    if (mAdd15ReMerge && mSkeleton.Get())
        MeshHelper::MergeMeshesAndMaterials15(mSkeleton15, SkeletonName, mSkeleton.Get(), mDefaultPartNames);
    RefreshFlowLight();
    if (m_CallbackAll) {
        auto callback = m_CallbackAll;  // the callback may replace itself
        callback();
    }
    doLoadingModlePart = false;
    Load15Sfx();
    StartOtherParts();
}

void FashionComponet::LoadSkeleton(plaf::GameObject* holder, LoadFinishedProcessor::LoadFinishedCallback callback) {
    ResourceManager* resources = ResourceManager::Instance();
    // Without a resource manager or holder nothing is requested and the callback does not run, so
    // mSkeleton stays null. OnLoadNudeComplete asks again at the end of a later pass.
    if (!resources || !holder) return;
    auto request = std::make_shared<LoadFinishedGameObject>();
    request->_holder = plaf::Ref<plaf::GameObject>(holder);
    request->_callBack = std::move(callback);
    resources->LoadObjectBundle(kSkeletonPath, request);
}

void FashionComponet::LoadNudeModelByName(int index, const std::string& name, plaf::GameObject* holder,
                                          LoadFinishedProcessor::LoadFinishedCallback callback) {
    ResourceManager* resources = ResourceManager::Instance();
    auto request = std::make_shared<LoadFinishedModleObject>();
    request->_holder = plaf::Ref<plaf::GameObject>(holder);
    request->mPartIndex = index;
    request->_callBack = std::move(callback);
    // A part that cannot be loaded counts as in place with its slot left empty, so the pass
    // still completes and the body merges.
    request->_callBackFail = [self = plaf::Ref<FashionComponet>(this), name, index](LoadFinishedProcessor&) {
        plaf::Log::Error("Load Failed : " + name);
        FashionComponet* fashion = self.Get();
        if (!fashion) return;
        PartInfo& info = fashion->mDefaultPartNames[static_cast<size_t>(index)];
        // Clearing the path makes the next SetModlePart see a difference and queue the part again.
        // If a newer choice has replaced the name meanwhile, neither test matches and that choice
        // is left alone.
        if (info.res == name) info.res.clear();
        else if (info.res15 == name) info.res15.clear();
        fashion->OnLoadNudeComplete(nullptr);
    };
    // Failing through the same callback as a real load keeps the counter right, but it happens
    // before this method returns.
    if (!resources || !holder || name.empty()) {
        request->_callBackFail(*request);
        return;
    }
    resources->LoadObjectBundle(name, request);
}

void FashionComponet::OnLoadSkeletonComplete(const LoadedObject& obj, LoadFinishedProcessor& request) {
    auto& loaded = static_cast<LoadFinishedGameObject&>(request);
    // Kept so that ClearLoadData can unload the skeleton's bundle.
    mSkeletonHolder = loaded.mAssetBundleRefHolder;
    plaf::GameObject* skeleton = obj.gameObject;
    if (!skeleton) return;
    auto* renderer = skeleton->GetComponent<plaf::SkinnedMeshRenderer>();
    if (!renderer) renderer = skeleton->AddComponent<plaf::SkinnedMeshRenderer>();
    mSkeleton = plaf::Ref<plaf::SkinnedMeshRenderer>(renderer);
    scenewalk::SetLayerRecursively(*skeleton, GetGameObject()->Layer());
    // The last part arrived before the skeleton, so the merge was put off until now.
    if (mWaitMerge) OnAllPartLoadCoomplete();
}

void FashionComponet::OnLoadNudePartComplete(const LoadedObject& obj, LoadFinishedProcessor& request) {
    auto& loaded = static_cast<LoadFinishedModleObject&>(request);
    const auto slot = static_cast<size_t>(loaded.mPartIndex);
    // The holder marks the slot as having an instance; HasMaterial relies on it to decide whether
    // the slot can be lit or tinted.
    if (slot < kParts) mDefaultPartNames[slot].refHolder = loaded.mAssetBundleRefHolder;
    OnLoadNudeComplete(obj.gameObject);
}

// Besides storing the overlay, notes which of the configured effect points exist in it, each once,
// so that Load15Sfx later plays effects only where this overlay provides a point.
void FashionComponet::OnLoadNude15Complete(const LoadedObject& obj, LoadFinishedProcessor& request) {
    auto& loaded = static_cast<LoadFinishedModleObject&>(request);
    const auto slot = static_cast<size_t>(loaded.mPartIndex);
    if (slot < kParts) {
        mDefaultPartNames[slot].refHolder15 = loaded.mAssetBundleRefHolder;
        if (!m_need15SfxPart[slot]) m_need15SfxPart[slot] = std::make_unique<std::vector<std::string>>();
        std::vector<std::string>& points = *m_need15SfxPart[slot];
        points.clear();
        for (const std::string& point : GameConfig::Instance().m_equip15SfxPoint)
            if (obj.gameObject && PlafHelper::Find(obj.gameObject, point) &&
                std::find(points.begin(), points.end(), point) == points.end())
                points.push_back(point);
    }
    OnLoadNudeComplete(obj.gameObject);
}

void FashionComponet::OnLoadNudeComplete(plaf::GameObject* part) {
    // The source parts go to a layer of their own, whereas the skeleton that receives the merged
    // mesh takes the component's layer.
    if (part) scenewalk::SetLayerRecursively(*part, plaf::LayerMask::NameToLayer(kUnActiveLayer));
    // Say three slots were counted in advance, and three parts and one overlay are loading. The
    // completions see 3, 4, 5 and 6, and only the last equals 1 + 6 - 1. Testing for equality lets
    // the merge run once, not again for a later completion.
    const int32_t before = mLoadCompletePartNum++;
    if (before != mAdd15Count + static_cast<int32_t>(kBodySlots) - 1) return;
    doLoadingModlePart = false;
    if (!mSkeleton.Get()) LoadSkeleton(m_MeshParent.Get(), Bind(&FashionComponet::OnLoadSkeletonComplete));
    mWaitMerge = !mSkeleton.Get();
    if (!mWaitMerge) OnAllPartLoadCoomplete();
}

void FashionComponet::MergeBody() {
    plaf::SkinnedMeshRenderer* skeleton = mSkeleton.Get();
    if (!skeleton) return;
    if (m_isMergeTexture)
        MeshHelper::MergeMaterials(skeleton, mDefaultPartNames, materials, bones, combineInstances, tempBones);
    else
        MeshHelper::MergeMeshes(skeleton, mDefaultPartNames, materials, bones, combineInstances, tempBones);
}

// Closes a pass that loaded something. Hair, elf and overlay effects are removed before the body
// is rebuilt, then effects and attachments are started again on the new result.
void FashionComponet::OnAllPartLoadCoomplete() {
    UnloadHair();
    m_elvesShow->UnloadElve(false);
    Clear15Sfx();
    MergeBody();
    plaf::SkinnedMeshRenderer* skeleton = mSkeleton.Get();
    if (!skeleton) return;
    // The shadow child is picked up only when textures are not merged; SetShadowMatrix makes the
    // same distinction.
    if (!m_isMergeTexture) {
        plaf::GameObject* shadow = PlafHelper::Find(skeleton->GetGameObject(), kShadowChild);
        if (auto* renderer = shadow ? shadow->GetComponent<plaf::SkinnedMeshRenderer>() : nullptr) {
            mShadowSkinn = plaf::Ref<plaf::SkinnedMeshRenderer>(renderer);
            mShadowMaterial = renderer->SharedMaterial();
        }
    }
    // Needed both when an overlay was added and when one was removed, as the old merged overlay
    // would otherwise remain.
    if (mAdd15Count > 0 || mAdd15ReMerge)
        MeshHelper::MergeMeshesAndMaterials15(mSkeleton15, SkeletonName, skeleton, mDefaultPartNames);
    RefreshFlowLight();
    skeleton->updateWhenOffscreen = true;
    Load15Sfx();
    StartOtherParts();
}

void FashionComponet::StartOtherParts() { StartTask("LoadOtherPart", LoadOtherPart(0.5f)); }

// --- the "+15" effects ---

void FashionComponet::Load15Sfx() {
    EffectManager* pool = EffectManager::Instance();
    plaf::GameObject* skeleton = Skeleton();
    const std::string name = GameConfig::Instance().m_equip15SfxName.value_or("");
    if (!pool) return;
    for (const auto& points : m_need15SfxPart) {
        if (!points) continue;
        for (const std::string& point : *points) {
            plaf::GameObject* target = skeleton ? PlafHelper::Find(skeleton, point) : nullptr;
            const int64_t handle = pool->PlayEffect(name, target, true, false, [](plaf::GameObject& effect) {
                if (auto* instance = effect.GetComponentInChildren<EffectInstance>(true)) {
                    instance->m_bLoop = true;
                    instance->SetEnabled(false);
                }
            });
            // The handles are the only record of these effects, and Clear15Sfx removes them
            // through it.
            m_lv15SfxHandle.push_back(handle);
        }
    }
}

void FashionComponet::Clear15Sfx() {
    if (EffectManager* pool = EffectManager::Instance())
        for (int64_t handle : m_lv15SfxHandle) pool->RemoveEffect(handle);
    m_lv15SfxHandle.clear();
}

// --- enhancement lighting and tints ---

void FashionComponet::RefreshFlowLight() {
    // With merged textures the parts are not lit one by one, so neither the materials nor the
    // colour component are touched.
    if (m_isMergeTexture) return;
    plaf::GameObject* skeleton = Skeleton();
    if (!mModleColorCtr.Get()) {
        if (!skeleton) return;
        mModleColorCtr = plaf::Ref<ModleColorCtr>(skeleton->AddComponent<ModleColorCtr>());
    } else {
        // The component outlives a change of equipment, so its flags are reset before the parts
        // set theirs again.
        mModleColorCtr->ResetFlags();
    }
    RefreshForOnePart();
}

// Goes over all slots despite its name, skipping those without an instance or material. The level
// switches add up: level 12 turns on _LG7, _LG9 and _LG11 but leaves _LG13 off.
void FashionComponet::RefreshForOnePart() {
    ModleColorCtr* colors = mModleColorCtr.Get();
    for (size_t i = 0; i < kParts; ++i) {
        const PartInfo& info = mDefaultPartNames[i];
        if (!HasMaterial(info)) continue;
        plaf::Material& material = *info.material;
        const uint32_t lv = info.strengthenLv;
        material.SetFloat("_LGTz", info.IsSuit ? 1.0f : 0.0f);
        material.SetFloat("_LG13", lv >= 13 ? 1.0f : 0.0f);
        material.SetFloat("_LG11", lv >= 11 ? 1.0f : 0.0f);
        material.SetFloat("_LG9", lv >= 9 ? 1.0f : 0.0f);
        material.SetFloat("_LG7", lv >= 7 ? 1.0f : 0.0f);
        if (!colors) continue;
        const auto index = static_cast<int32_t>(i);
        // An excellent item at level 5 makes both calls, first with -1 and then with 5. From level
        // 7 on, the level shows through the material switches instead.
        if (info.IsExcellent) colors->SetPartColor(index, -1, true);
        if (lv >= 3 && lv <= 6) colors->SetPartColor(index, static_cast<int32_t>(lv), true);
        colors->SetModleColor(index, info.material);
    }
}

void FashionComponet::SetMethysisState(bool methysis) {
    for (size_t i = 0; i < kParts; ++i) {
        const PartInfo& info = mDefaultPartNames[i];
        if (!HasMaterial(info)) continue;
        plaf::Material& material = *info.material;
        material.SetFloat("_ColorAdd", methysis ? 1.0f : 0.0f);
        if (methysis) {
            // The colour must be read before green overwrites it, because switching the state off
            // restores it from here.
            m_oldColor[i] = material.GetVector("_MainColor");
            material.SetVector("_MainColor", {0, 1, 0, 1});
        } else {
            material.SetVector("_MainColor", m_oldColor[i]);
        }
    }
}

void FashionComponet::SetShadowMatrix(const plaf::Transform& trans) {
    if (m_isMergeTexture || !mSkeleton.Get() || !mShadowMaterial) return;
    // The two matrices are inverse views of the same ground transform, so they have to be set
    // together.
    mShadowMaterial->SetMatrix("_World2Ground", trans.WorldToLocalMatrix());
    mShadowMaterial->SetMatrix("_Ground2World", trans.LocalToWorldMatrix());
}

void FashionComponet::SetShadowShow(bool isShow) {
    plaf::SkinnedMeshRenderer* shadow = mShadowSkinn.Get();
    plaf::GameObject* object = shadow ? shadow->GetGameObject() : nullptr;
    if (object && object->ActiveSelf() != isShow) object->SetActive(isShow);
}

void FashionComponet::ShowMesh(bool show) {
    plaf::GameObject* mesh = m_MeshParent.Get();
    if (mesh && mesh->ActiveSelf() != show) mesh->SetActive(show);
}

void FashionComponet::ShowWeapon(bool isShow) {
    // Remembered even when no weapon object exists at the moment.
    mShowWeapon = isShow;
    for (FashionPart part : {FashionPart::E_FP_Weapon, FashionPart::E_FP_L_Weapon})
        if (plaf::GameObject* weapon = GetPartGameObject(part); weapon && weapon->ActiveSelf() != isShow)
            weapon->SetActive(isShow);
    ShowWeaponEffect(isShow);
}

void FashionComponet::ShowWeaponEffect(bool isShow) {
    EffectManager* pool = EffectManager::Instance();
    if (!pool) return;
    for (int64_t handle : {m_WeaponEffectHandle, m_LWeaponEffectHandle}) {
        // -1 means no effect was started for that hand.
        if (handle == -1) continue;
        EffectProxy* effect = pool->GetEffectById(handle);
        plaf::GameObject* object = effect ? effect->GetGameObject() : nullptr;
        if (object) object->SetActive(isShow);
    }
}

// Forgets only the recorded ids. The running effects and their handles stay as they are.
void FashionComponet::RestWeaponEffect() {
    m_LoadIds[static_cast<size_t>(FashionPart::E_FP_WeaponEffect)] = 0;
    m_LoadIds[static_cast<size_t>(FashionPart::E_FP_L_WeaponEffect)] = 0;
}

// --- unloading ---

void FashionComponet::ClearLoadData() {
    if (plaf::SkinnedMeshRenderer* skeleton = mSkeleton.Get()) {
        if (plaf::SkinnedMeshRenderer* shadow = mShadowSkinn.Get())
            if (shadow->sharedMesh) shadow->sharedMesh->Destroy();
        mShadowSkinn = nullptr;
        mShadowMaterial = nullptr;
        UnloadCloak();
        if (plaf::SkinnedMeshRenderer* overlay = mSkeleton15.Get())
            if (overlay->sharedMesh) overlay->sharedMesh->Destroy();
        if (m_isMergeTexture)
            if (auto material = skeleton->SharedMaterial()) material->SetTexture("_MainTex", "");
        if (skeleton->sharedMesh) skeleton->sharedMesh->Destroy();
        plaf::GameObject::Destroy(skeleton->GetGameObject());
        mSkeleton = nullptr;
        mSkeleton15 = nullptr;
        mModleColorCtr = nullptr;
        if (AssetBundleRefHolder* holder = mSkeletonHolder.Get()) {
            // The bundle is released through the holder, so this has to come before the holder
            // itself is destroyed.
            holder->UnLoadAssetBundle();
            plaf::GameObject::Destroy(holder);
        }
        mSkeletonHolder = nullptr;
        // These lists refer to the bones and materials of the model just destroyed.
        bones.clear();
        materials.clear();
        combineInstances.clear();
    }
    // Slots are indexed up to 17 throughout, so a vector of another size is rebuilt before use.
    if (mDefaultPartNames.size() != kParts) mDefaultPartNames.assign(kParts, PartInfo{});
    for (PartInfo& info : mDefaultPartNames) {
        info.ResetData();
        info.Destroy15();
        info.DestroyPart();
    }
    if (WeaponLoader* weapons = mWeaponLoader.Get()) weapons->DestroyGo();
    if (!mSkeleton.Get()) mWeaponLoader = nullptr;  // it lived on the skeleton
}

void FashionComponet::DestoryAll() {
    ClearLoadData();
    ClearWing();
    // ClearLoadData unloads the cloak only if a skeleton exists; this call covers the case without
    // one.
    UnloadCloak();
    UnloadMount();
    UnloadHair();
    if (m_elvesShow) m_elvesShow->UnloadElve(true);
    ClearHookParts();
}
