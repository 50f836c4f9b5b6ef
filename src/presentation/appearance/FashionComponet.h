// The assembled model of a player character: the shared skeleton ("Role/skeleton"), six body
// parts chosen from the career, the transfer and the worn equipment, the "+15" overlays of
// items forged to 15 or more, all merged onto the skeleton; then the attachments phase
// (weapons, wing, mount, follower elf, cloak, hair), after which the owner's m_CallbackAll
// runs. One component serves the world's players, the models of windows and the statues;
// window owners, statues and cutscene actors also name single parts by resource id through
// the loading hooks (SetWaitLoadPart, StartAllLoad). Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

#include "features/items/records/ItemDef.h"
#include "platform/Math.h"
#include "platform/Mesh.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "presentation/PartLoadBatch.h"
#include "presentation/appearance/PartInfo.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedProcessor.h"
#include "world/StatueFashionComponet.h"

class ClientShow_ElvesLoader;
class ModleColorCtr;
class PlayerTransfer;
class HeroCreateInfo;
class Player;
class WeaponLoader;
class WorldItem;
namespace presentation {
class AnimationComponent;
}
namespace plaf {
class GameObject;
class Material;
class Renderer;
class SkinnedMeshRenderer;
class Transform;
}

class FashionComponet : public StatueFashionComponet {
public:
    using LoadFinishedCallback = std::function<void()>;
    using PartInfo = FashionPartInfo;

    enum class FashionPart : int32_t {
        E_FP_Body = 0, E_FP_Hair = 1, E_FP_Weapon = 2, E_FP_L_Weapon = 3, E_FP_Wing = 4, E_FP_Mount = 5,
        E_FP_HairColor = 6, E_FP_BodyColor = 7, E_FP_WeaponEffect = 8, E_FP_L_WeaponEffect = 9, E_FP_Sfx = 10,
        E_FP_FootSfx = 11, E_FP_FishRod = 12, E_FP_CLOAK = 13, E_FP_Count = 14,
    };
    // Values 0 to 15 are the equipment attach types.
    enum class ItemModelPart : int32_t {
        None = 0, Topclass = 1, Armorclass = 2, Gloveclass = 3, Pantclass = 4, Bootclass = 5, Weapon = 6,
        WeaponL = 6, WeaponR = 7, Necklace = 8, Ring = 9, Ring1 = 10, EarringL = 11, EarringR = 12, Amulet = 13,
        Wing = 14, Pet_Guard = 15, ItemAttachTypeEnd = 16, Mount = 17, Max = 18,
    };
    enum class NeedLoadOtherPart : int32_t { Weapon = 0, Wing = 1, Mount = 2, Elve = 3, Cloak = 4, Hair = 5, Count = 6 };
    enum class NeedShadowPart : int32_t { WeaponR = 0, WeaponL = 1, Wing = 2, Mount = 3, Cloak = 4, Hair = 5, Count = 6 };

    static constexpr size_t kParts = static_cast<size_t>(ItemModelPart::Max);
    static constexpr size_t kFashionParts = static_cast<size_t>(FashionPart::E_FP_Count);
    static constexpr size_t kBodySlots = 6;
    static constexpr size_t kShadowParts = static_cast<size_t>(NeedShadowPart::Count);
    // The name under which the mesh merging caches the skeleton's bone table.
    static constexpr const char* SkeletonName = "skeleton";

    FashionComponet();
    ~FashionComponet() override;

    // --- set-up and queries ---
    void SetPlayerController(LocatableController* controller) override;
    LocatableController* playerController() const override;
    void SetFashionCls(uint32_t cls) override;
    void ConfigureComponent(LocatableController* playerController) override;
    plaf::GameObject* Skeleton() const;
    bool MergeTexture() const { return m_isMergeTexture; }
    void MergeTexture(bool merge) { m_isMergeTexture = merge; }
    bool IsOtherPlayer() const;
    bool IsLoading() const { return m_loadingFlag != 0; }
    uint32_t GetLoadId(FashionPart part) const { return m_LoadIds[static_cast<size_t>(part)]; }
    uint32_t GetLoadId(int part) const override;
    bool IsMountInClient() const { return GetLoadId(FashionPart::E_FP_Mount) != 0; }
    ItemDef::EquipWeaponType itemWeaponType() const;
    void itemWeaponType(ItemDef::EquipWeaponType type) { mItemWeaponType = type; }
    plaf::GameObject* MeshParent() const override { return m_MeshParent.Get(); }
    const PartInfo& Part(ItemModelPart part) const { return mDefaultPartNames[static_cast<size_t>(part)]; }

    // --- the body ---
    void SetModlePart(ItemModelPart part, uint64_t loadID, int32_t career, int32_t ipcTransferNum);
    void SetModlePart(ItemModelPart part, uint32_t loadID, int32_t career, int32_t ipcTransferNum) {
        SetModlePart(part, uint64_t{loadID}, career, ipcTransferNum);
    }
    void SetModlePart(int32_t part, uint32_t loadID, uint32_t career, uint32_t ipcTransferNum) override;
    // The second form: writes the slot's part directly, without counting or loading.
    void SetModlePart(ItemModelPart part, uint32_t itemTypeID, int32_t career, const std::string& modelName);
    void SetPartForgeLv(ItemModelPart part, const WorldItem* equip, bool resetFlow);
    void SetPartForgeLv(int32_t part, const RuleItem* equip, bool resetFlow) override;
    void LoadModleParts(presentation::AnimationComponent* animationComponent);
    void LoadModleParts(UiAnimationComponent* animationComponent) override;
    void RefreshFlowLight();
    void RefreshForOnePart();
    void ClearLoadData();
    void DestoryAll() override;

    // --- presentation switches ---
    void SetMethysisState(bool methysis);
    void SetShadowMatrix(const plaf::Transform& trans);
    void SetShadowShow(bool isShow) override;
    void ShowMesh(bool show);
    void ShowWeapon(bool isShow);
    void ShowWeaponEffect(bool isShow);
    void RestWeaponEffect();
    // Keeps the value (0.5 while the player is invisible); nothing draws it.
    void SetPlayerAlpha(float alphaValue) { mPlayerAlpha = alphaValue; }

    // --- the loading hooks ---
    void SetWaitLoadPart(FashionPart fashionPart, uint64_t waitLoadId, int32_t extvalue, LoadFinishedCallback loadCallFinish);
    void SetWaitLoadPart(int32_t part, uint32_t id, uint32_t extValue) override;
    void StartAllLoad() override;
    plaf::GameObject* GetPartGameObject(FashionPart part) const;

    // --- the attachments phase ---
    plaf::Task LoadOtherPart(float timeOut);
    void OnOtherPartLoadFinish(NeedLoadOtherPart part);
    bool LoadWeapon();
    void OnWeaponLoadFinish(const LoadedObject& obj, LoadFinishedProcessor& request);
    void OnDestoryWeapon();
    bool LoadWing();
    void LoadFinishedWing(const LoadedObject& obj, LoadFinishedProcessor& request);
    void ClearWing();
    bool GetNeedReloadMountID(uint32_t& needLoadID) const;
    bool ReLoadMount();
    void StartLoadMount(uint32_t loadResID);
    void LoadFinishedMount(const LoadedObject& obj, LoadFinishedProcessor& request);
    void UnloadMount();
    bool ReLoadElves();
    void OnElveLoadFinish();
    bool LoadCloak();
    void LoadFinishedCloak(const LoadedObject& obj, LoadFinishedProcessor& request);
    void UnloadCloak();
    bool ReloadHair();
    void LoadFinishedHair(const LoadedObject& obj, LoadFinishedProcessor& request);
    void UnloadHair();
    bool MountShowing() const { return mMountRefHolder.Get() != nullptr; }
    void SetWingPkColor(bool isPkColor);
    void ResetAnimByWeapon();
    uint32_t GetWeaponClass(ItemModelPart weapon) const;
    bool CheckWeapon(uint32_t weaponLimits) const;
    void LoadPartShadow(NeedShadowPart part, plaf::GameObject* partObj);
    void UnloadPartShadow(NeedShadowPart part);
    static void SetSpringBoneEnable(plaf::GameObject* obj, bool isEnable);
    static const char* NeedLoadOtherPartName(NeedLoadOtherPart part);

    // --- fields ---
    uint32_t m_playerCls = 0;
    plaf::Ref<plaf::GameObject> m_MeshParent;
    int64_t m_WeaponEffectHandle = -1;
    int64_t m_LWeaponEffectHandle = -1;
    LoadFinishedCallback m_loadcomplete;
    LoadFinishedCallback m_loadfail;
    bool m_bIsHero = false;
    std::array<uint32_t, kFashionParts> m_LoadIds{};
    bool m_bUseHighMode = true;
    plaf::Ref<LocatableController> m_PlayerController;
    uint32_t m_loadingFlag = 0;
    std::shared_ptr<plaf::Material> mShadowMaterial;
    plaf::Ref<plaf::SkinnedMeshRenderer> mShadowSkinn;
    bool mShowWeapon = true;
    ItemDef::EquipWeaponType mItemWeaponType = ItemDef::EquipWeaponType::none;
    std::string mPartName;
    int32_t mLoadCompletePartNum = 0;
    plaf::Ref<AssetBundleRefHolder> mSkeletonHolder;
    plaf::Ref<plaf::SkinnedMeshRenderer> mSkeleton;
    plaf::Ref<plaf::SkinnedMeshRenderer> mSkeleton15;
    std::vector<PartInfo> mDefaultPartNames;
    plaf::Ref<presentation::AnimationComponent> mAnimationComponent;
    int32_t m_playerCareer = 0;
    uint32_t m_transferNum = 0;
    int32_t mAdd15Count = 0;
    bool mAdd15ReMerge = false;
    bool doLoadingModlePart = false;
    std::vector<std::unique_ptr<std::vector<std::string>>> m_need15SfxPart;
    bool mWaitMerge = false;
    bool m_isMergeTexture = false;
    std::vector<int64_t> m_lv15SfxHandle;
    std::vector<plaf::Ref<plaf::GameObject>> bones;
    std::vector<std::shared_ptr<plaf::Material>> materials;
    std::vector<plaf::CombineInstance> combineInstances;
    std::unordered_map<std::string, plaf::Ref<plaf::GameObject>> tempBones;
    uint32_t m_needLoadOtherPart = 0;
    uint32_t m_loadedOtherPart = 0;
    std::array<std::shared_ptr<plaf::Material>, kShadowParts> m_partShadowMaterial{};
    std::array<plaf::Ref<plaf::SkinnedMeshRenderer>, kShadowParts> m_partShadowSkinn{};
    std::vector<plaf::CombineInstance> m_partTempCombine;
    std::vector<plaf::Ref<plaf::GameObject>> m_partTempBones;
    bool m_isLoadedHair = false;
    plaf::Ref<AssetBundleRefHolder> m_hairBundleHolder;
    bool m_isLoadedHairFromCache = true;
    plaf::Ref<AssetBundleRefHolder> m_cloakBundleHolder;
    bool m_isLoadedCloak = false;
    bool m_isLoadedCloakFromCache = true;
    plaf::Ref<WeaponLoader> mWeaponLoader;
    plaf::Ref<AssetBundleRefHolder> mWingAssetBundleRefHolder;
    plaf::Ref<plaf::Renderer> m_WingRenderer;
    plaf::Ref<AssetBundleRefHolder> mMountRefHolder;
    plaf::Ref<plaf::GameObject> m_mountHolderObj;
    uint32_t m_needLoadMountID = 0;
    std::unique_ptr<ClientShow_ElvesLoader> m_elvesShow;
    plaf::Ref<ModleColorCtr> mModleColorCtr;
    std::array<plaf::Vector4, kParts> m_oldColor{};
    float mPlayerAlpha = 1.0f;

protected:
    void OnDestroyed() override;

private:
    // The controller's player record, or null.
    Player* ControllerPlayer() const;
    // The item worn in an attach slot: another player's equipment, or the hero's containers.
    const WorldItem* WornItem(ItemModelPart part) const;
    const PlayerTransfer* TransferRow() const;
    const HeroCreateInfo* CreateRow() const;
    std::string DefaultPartName(size_t slot, const PlayerTransfer* transfer, const HeroCreateInfo* create) const;
    void RecordForge(ItemModelPart part, const WorldItem* item, bool isSuit, bool isExcellent, bool resetFlow);
    void LoadSkeleton(plaf::GameObject* holder, LoadFinishedProcessor::LoadFinishedCallback callback);
    void LoadNudeModelByName(int index, const std::string& name, plaf::GameObject* holder,
                             LoadFinishedProcessor::LoadFinishedCallback callback);
    void OnLoadSkeletonComplete(const LoadedObject& obj, LoadFinishedProcessor& request);
    void OnLoadNudePartComplete(const LoadedObject& obj, LoadFinishedProcessor& request);
    void OnLoadNude15Complete(const LoadedObject& obj, LoadFinishedProcessor& request);
    void OnLoadNudeComplete(plaf::GameObject* part);
    void OnAllPartLoadCoomplete();
    void MergeBody();
    void Clear15Sfx();
    void Load15Sfx();
    void StartOtherParts();
    // Loads a resource id's bundle under `holder`; `done` runs on arrival (no failure callback).
    void LoadAttachment(uint32_t resId, plaf::GameObject* holder, LoadFinishedProcessor::LoadFinishedCallback done);
    // A callback of this component's that runs only while it lives.
    LoadFinishedProcessor::LoadFinishedCallback Bind(void (FashionComponet::*fn)(const LoadedObject&, LoadFinishedProcessor&));
    // The loading hooks: starting and ending one part's load.
    void StartHookPart(int32_t part, uint32_t id);
    void HookPartEnded(int32_t part, LoadFinishedProcessor* request);
    void RemoveHookPart(int32_t part);
    void ClearHookParts();
    // A world player's own model (configured with its controller): the body pass and its
    // attachments build it, so the hooks only record its parts. A model that only names a
    // controller (the spell preview's hero) loads them.
    bool HooksOnlyRecord() const;

    PartLoadBatch mHookBatch{static_cast<int32_t>(kFashionParts)};
    std::array<plaf::Ref<AssetBundleRefHolder>, kFashionParts> m_hookParts{};
    std::array<LoadFinishedCallback, kFashionParts> m_hookCallbacks{};
    bool mMergeModeChanged = false;
};
