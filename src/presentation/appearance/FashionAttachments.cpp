// The attachments phase of FashionComponet: weapons, wing, mount, follower elf, cloak and
// hair, their planar shadows, the weapon-dependent animation prefix and the weapon class test.
#include <charconv>
#include <string>

#include "app/AppGame.h"
#include "app/PlafHelper.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataRules.h"
#include "data/GameConfig.h"
#include "data/ObjectDef.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/LevelRows.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/ResourceRows.h"
#include "data/rows/WingRows.h"
#include "frontend/settings/GameSetting.h"
#include "platform/BuiltInArchive.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mesh.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/animation/AnimationComponent.h"
#include "presentation/appearance/ClientShow_ElvesLoader.h"
#include "presentation/appearance/FashionComponet.h"
#include "presentation/appearance/MeshHelper.h"
#include "presentation/appearance/WeaponLoader.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceHooks.h"
#include "resources/ResourceManager.h"
#include "resources/SceneWalk.h"
#include "ui/text/ColorTools.h"
#include "world/LocatableController.h"
#include "world/Player.h"
#include "world/UnitController.h"
#include "world/WorldItem.h"

namespace fashion_attach_detail {

constexpr const char* kMountHolder = "Mount Holder";
constexpr const char* kRideBone = "root_renwu";
constexpr const char* kWingPoint = "Wing";
constexpr const char* kHairPoint = "toufa";
constexpr const char* kShadowMaterial = "Shader/Character/ShadowMat";
constexpr uint32_t kSpellswordCareer = 6;
constexpr uint32_t kElfSubClass = 1;

using IMP = FashionComponet::ItemModelPart;
using NLP = FashionComponet::NeedLoadOtherPart;
using NSP = FashionComponet::NeedShadowPart;

// The enum value is the bit position in the needed and loaded masks, so a part with value 2 maps
// to 1 << 2 = 4.
uint32_t Bit(NLP part) { return 1u << static_cast<uint32_t>(part); }

// Decimal text as an unsigned number; false for anything else.
template <class T> bool ParseId(const std::string& text, T& value) {
    // The whole text must be consumed: "12" succeeds, while "", "-1", " 12" and "12a" fail. A
    // failed parse can still leave a number behind ("12a" leaves 12), so callers must test the
    // result before using the value.
    value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// The holder is needed to unload its bundle, so it is destroyed second. Clearing the ref makes a
// repeated call do nothing.
void ReleaseHolder(plaf::Ref<AssetBundleRefHolder>& ref) {
    if (AssetBundleRefHolder* holder = ref.Get()) {
        holder->UnLoadAssetBundle();
        plaf::GameObject::Destroy(holder);
    }
    ref = nullptr;
}

// Gives null once the holder is gone, so the instance has to be fetched before ReleaseHolder runs.
plaf::GameObject* HeldInstance(const plaf::Ref<AssetBundleRefHolder>& ref) {
    AssetBundleRefHolder* holder = ref.Get();
    return holder ? holder->AssetInsGameObject.Get() : nullptr;
}

// Indexed by the enum value, so the table must keep the enum's order. LoadPartShadow builds the
// shadow object's name from the result.
const char* ShadowPartName(NSP part) {
    static const char* const kNames[] = {"WeaponR", "WeaponL", "Wing", "Mount", "Cloak", "Hair"};
    const auto i = static_cast<size_t>(part);
    return i < FashionComponet::kShadowParts ? kNames[i] : "Count";
}

} // namespace fashion_attach_detail

using namespace fashion_attach_detail;

// The table follows the order of NeedLoadOtherPart; a new part needs its name at the matching
// index, or timeouts are logged under the wrong name.
const char* FashionComponet::NeedLoadOtherPartName(NeedLoadOtherPart part) {
    static const char* const kNames[] = {"Weapon", "Wing", "Mount", "Elve", "Cloak", "Hair"};
    const auto i = static_cast<size_t>(part);
    return i < static_cast<size_t>(NeedLoadOtherPart::Count) ? kNames[i] : "Count";
}

// --- the phase ---

plaf::Task FashionComponet::LoadOtherPart(float timeOut) {
    // Without a skeleton there is nothing to attach to, and the phase ends without running
    // m_CallbackAll.
    if (!mSkeleton.Get()) co_return;
    // Both masks are cleared before any starter runs, because a load may complete inside its
    // starter and set its bits straight away.
    m_needLoadOtherPart = 0;
    m_loadedOtherPart = 0;
    using Starter = bool (FashionComponet::*)();
    const std::pair<Starter, NLP> starters[] = {
        {&FashionComponet::LoadWeapon, NLP::Weapon},   {&FashionComponet::LoadWing, NLP::Wing},
        {&FashionComponet::ReLoadMount, NLP::Mount},   {&FashionComponet::ReLoadElves, NLP::Elve},
        {&FashionComponet::LoadCloak, NLP::Cloak},     {&FashionComponet::ReloadHair, NLP::Hair},
    };
    // A starter returns true when there is a load to wait for, and false when the part is absent,
    // hidden or already in place. If weapon (bit 0) and hair (bit 5) start, the needed mask is 1 |
    // 32 = 33.
    for (const auto& [start, part] : starters)
        if ((this->*start)()) m_needLoadOtherPart |= Bit(part);
    const double started = plaf::Time::RealtimeSinceStartup();
    // Checked once per frame. When no part started, both masks are 0 and the phase goes on without
    // waiting a frame.
    while (m_needLoadOtherPart != m_loadedOtherPart && plaf::Time::RealtimeSinceStartup() - started <= timeOut)
        co_await plaf::NextFrame{};
    // XOR leaves the parts that differ: needed 33 with loaded 32 gives 1, so "Weapon" is logged.
    // The timeout cancels nothing; the callback below still runs, and a load that completes later
    // still reaches its own handler.
    if (m_needLoadOtherPart != m_loadedOtherPart)
        for (int32_t i = 0; i < static_cast<int32_t>(NLP::Count); ++i)
            if (((m_needLoadOtherPart ^ m_loadedOtherPart) >> i) & 1u)
                plaf::Log::Error(std::string("Load other part timeOut : ") + NeedLoadOtherPartName(static_cast<NLP>(i)));
    if (m_CallbackAll) {
        // Called through a copy, so that a callback that replaces or clears m_CallbackAll does not
        // destroy the function while it is executing.
        auto callback = m_CallbackAll;
        callback();
    }
}

// Sets the needed bit as well as the loaded one. A completion that comes before its starter has
// returned, or from a load begun earlier, therefore cannot make the two masks differ.
void FashionComponet::OnOtherPartLoadFinish(NeedLoadOtherPart part) {
    m_needLoadOtherPart |= Bit(part);
    m_loadedOtherPart |= Bit(part);
}

void FashionComponet::LoadAttachment(uint32_t resId, plaf::GameObject* holder,
                                     LoadFinishedProcessor::LoadFinishedCallback done) {
    // Without a resource manager or a holder no request is made, and `done` is not called.
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources || !holder) return;
    auto request = std::make_shared<LoadFinishedGameObject>();
    request->_holder = plaf::Ref<plaf::GameObject>(holder);
    request->_callBack = std::move(done);
    resources->LoadObjectBundle(resources->GetBundlePath(resId), request);
}

// --- weapons ---

bool FashionComponet::LoadWeapon() {
    // Runs ahead of the skeleton check, so the animation prefix follows the weapon slots even when
    // no weapon model can be loaded.
    ResetAnimByWeapon();
    plaf::GameObject* skeleton = Skeleton();
    if (!skeleton) return false;
    if (!mWeaponLoader.Get()) {
        auto* loader = skeleton->AddComponent<WeaponLoader>();
        // The loader component lives on the skeleton and may be destroyed at another time than
        // this object, so its callback goes through a Ref rather than a raw pointer.
        loader->m_onDestory = [self = plaf::Ref<FashionComponet>(this)] {
            if (FashionComponet* fashion = self.Get()) fashion->OnDestoryWeapon();
        };
        mWeaponLoader = plaf::Ref<WeaponLoader>(loader);
    }
    PartInfo& right = mDefaultPartNames[static_cast<size_t>(IMP::WeaponR)];
    PartInfo& left = mDefaultPartNames[static_cast<size_t>(IMP::WeaponL)];
    bool safe = false;
    // Forge levels are refreshed from the worn items when there is a controller, with 0 for an
    // empty hand. Without one, the levels already stored in the part entries are used and the
    // safe-zone flag stays false.
    if (m_PlayerController.Get()) {
        const WorldItem* r = WornItem(IMP::WeaponR);
        const WorldItem* l = WornItem(IMP::WeaponL);
        right.strengthenLv = r ? r->GetItemEquipForgeLevel() : 0;
        left.strengthenLv = l ? l->GetItemEquipForgeLevel() : 0;
        const Player* player = ControllerPlayer();
        safe = player && player->HasPvpFlag(ObjectDef::PVP_FLAG::PVP_FLAG_ENABLE_ZONE_SAFE);
    }
    // A nonzero result tells LoadOtherPart to wait for OnWeaponLoadFinish.
    return mWeaponLoader->SetData(safe, skeleton, right.res, right.strengthenLv, right.IsExcellent, right.IsSuit, left.res,
                                  left.strengthenLv, left.IsExcellent, left.IsSuit,
                                  Bind(&FashionComponet::OnWeaponLoadFinish)) != 0;
}

void FashionComponet::OnWeaponLoadFinish(const LoadedObject&, LoadFinishedProcessor& request) {
    // Reported before the early return below, so a model without a UnitController does not hold up
    // the phase until its timeout.
    OnOtherPartLoadFinish(NLP::Weapon);
    auto* controller = dynamic_cast<UnitController*>(m_PlayerController.Get());
    if (!controller) return;
    auto& loaded = static_cast<LoadFinishedGameObject&>(request);
    controller->SetUnitWeapon(loaded._holder.Get());
    WeaponLoader* weapons = mWeaponLoader.Get();
    if (auto* animation = dynamic_cast<presentation::AnimationComponent*>(controller->GetAnimationComponent());
        animation && weapons) {
        // Index 0 goes to the animation's main weapon and index 1 to its WeaponL counterpart.
        animation->SetWeaponObj(weapons->GetWeapon(0));
        animation->SetWeaponLObj(weapons->GetWeapon(1));
    }
}

// Reached through the weapon loader's m_onDestory. Both hands are cleared together, as the
// callback does not say which weapon went away.
void FashionComponet::OnDestoryWeapon() {
    UnloadPartShadow(NSP::WeaponL);
    UnloadPartShadow(NSP::WeaponR);
}

// Picks the animation prefix from the weapon slots. The left hand is read last and wins if it has
// an equip row: action types 2 on the right and 5 on the left give key 5, while an empty left hand
// leaves 2. On a mount the key is the item's item3rdClass instead, looked up in mountActions.
void FashionComponet::ResetAnimByWeapon() {
    const bool riding = MountShowing();
    uint32_t key = 0;
    for (IMP weapon : {IMP::WeaponR, IMP::WeaponL}) {
        uint32_t id = 0;
        if (!ParseId(mDefaultPartNames[static_cast<size_t>(weapon)].res, id)) continue;
        const ItemEquipPrototype* row = DBMgr::Instance().tblItemEquipPrototype->GetEntry(id);
        if (!row) continue;
        if (!riding) {
            key = row->ActionType;
        } else {
            const ItemPrototype* item = DBMgr::Instance().tblItemPrototype->GetEntry(id);
            key = item ? item->item3rdClass : 0;
        }
    }
    const GameConfig& config = GameConfig::Instance();
    const auto& table = riding ? config.mountActions : config.WeaponActionTypes;
    auto found = table.find(key);
    // Key 0, used when neither hand yields a row, is looked up like the others. A key missing from
    // the table leaves the current prefix unchanged.
    if (found == table.end()) return;
    if (presentation::AnimationComponent* animation = mAnimationComponent.Get()) animation->SetPreName(found->second);
}

// Returns 0 for a slot out of range, for text that is not a plain number and for an item without a
// row, so 0 cannot be told apart from a real class 0.
uint32_t FashionComponet::GetWeaponClass(ItemModelPart weapon) const {
    const auto slot = static_cast<size_t>(weapon);
    uint32_t id = 0;
    if (slot >= kParts || !ParseId(mDefaultPartNames[slot].res, id)) return 0;
    const ItemPrototype* item = DBMgr::Instance().tblItemPrototype->GetEntry(id);
    return item ? item->item3rdClass : 0;
}

bool FashionComponet::CheckWeapon(uint32_t weaponLimits) const {
    // Each bit of the limits stands for one weapon class: limits of 8 accept class 3. The class
    // wraps at 32 to keep the shift defined, so class 35 also tests bit 3, and a slot without a
    // weapon tests bit 0.
    const auto isSet = [weaponLimits](uint32_t weaponClass) { return ((weaponLimits >> (weaponClass % 32)) & 1u) != 0; };
    return isSet(GetWeaponClass(IMP::WeaponR)) || isSet(GetWeaponClass(IMP::Weapon));
}

// --- wing ---

bool FashionComponet::LoadWing() {
    // The old wing goes first, so each of the false returns below leaves the model without one.
    // This is also how a changed hide setting takes effect.
    ClearWing();
    uint32_t item = 0;
    if (!ParseId(mDefaultPartNames[static_cast<size_t>(IMP::Wing)].res, item) || item == 0) return false;
    if (IsOtherPlayer() && GameSetting::Instance().m_bHideOtherWing()) return false;
    plaf::GameObject* skeleton = Skeleton();
    if (!skeleton) return false;
    LocatableController* controller = m_PlayerController.Get();
    // Without a controller, as for a model that is not tied to a world object, the node is
    // searched for directly in the skeleton.
    plaf::GameObject* holder = controller ? controller->GetGd(skeleton, kWingPoint) : PlafHelper::Find(skeleton, kWingPoint);
    const ItemWingPrototype* row = DBMgr::Instance().tblItemWingPrototype->GetEntry(item);
    if (!row || !holder) return false;
    LoadAttachment(row->itemModel, holder, Bind(&FashionComponet::LoadFinishedWing));
    return true;
}

void FashionComponet::LoadFinishedWing(const LoadedObject& obj, LoadFinishedProcessor& request) {
    // The shadow is built from the wing instance just loaded and replaces any earlier wing shadow.
    LoadPartShadow(NSP::Wing, obj.gameObject);
    SetSpringBoneEnable(obj.gameObject, true);
    OnOtherPartLoadFinish(NLP::Wing);
    mWingAssetBundleRefHolder = static_cast<LoadFinishedGameObject&>(request).mAssetBundleRefHolder;
    if (presentation::AnimationComponent* animation = mAnimationComponent.Get()) animation->ChangeOnWing(obj.gameObject);
    plaf::Renderer* renderer = obj.gameObject ? obj.gameObject->GetComponentInChildren<plaf::Renderer>(true) : nullptr;
    // Stored before ResetWingColor is called, because SetWingPkColor does nothing without a
    // renderer. Just the one renderer returned by the search, which includes inactive children, is
    // kept for tinting.
    m_WingRenderer = plaf::Ref<plaf::Renderer>(renderer);
    if (auto* controller = dynamic_cast<UnitController*>(m_PlayerController.Get())) controller->ResetWingColor();
}

// Turning the PK colour off writes _ColorAdd 0 and plain white, so the method can be called
// repeatedly in either direction.
void FashionComponet::SetWingPkColor(bool isPkColor) {
    plaf::Renderer* renderer = m_WingRenderer.Get();
    if (!renderer) return;
    auto material = renderer->GetMaterial();
    if (!material) return;
    material->SetFloat("_ColorAdd", isPkColor ? 1.0f : 0.0f);
    const plaf::UiColor color =
        isPkColor ? ColorTools::GetColorByColorType(CommonColorType::Special_Wing_Color) : plaf::UiColor{1, 1, 1, 1};
    material->SetVector("_MainColor", {color.r, color.g, color.b, color.a});
}

void FashionComponet::ClearWing() {
    if (mWingAssetBundleRefHolder.Get()) {
        // Spring bones are switched off while the instance can still be reached through its
        // holder; ReleaseHolder clears that path.
        SetSpringBoneEnable(HeldInstance(mWingAssetBundleRefHolder), false);
        ReleaseHolder(mWingAssetBundleRefHolder);
        m_WingRenderer = nullptr;
        if (presentation::AnimationComponent* animation = mAnimationComponent.Get()) animation->ChangeOnWing(nullptr);
    }
    // Outside the holder check, so a shadow is removed even if the wing's holder is already gone.
    UnloadPartShadow(NSP::Wing);
}

// --- mount ---

bool FashionComponet::GetNeedReloadMountID(uint32_t& needLoadID) const {
    // The mount slot's text holds the 64-bit GUID of a player, not an item id, and the model id is
    // read from that player. The result has two parts: needLoadID 0 means no mount is wanted or
    // the player was not found, while a nonzero id with a false return means that mount is already
    // loaded or requested.
    needLoadID = 0;
    uint64_t guid = 0;
    if (!ParseId(mDefaultPartNames[static_cast<size_t>(IMP::Mount)].res, guid)) return false;
    AppGame* app = AppGame::Instance();
    LocatableController* controller = app ? app->GetLocatableController(ObjGUID(guid)) : nullptr;
    const Player* player = controller ? controller->GetLocatable<Player>() : nullptr;
    if (!player) return false;
    needLoadID = static_cast<uint32_t>(player->GetMountModelID());
    return needLoadID != 0 && needLoadID != m_needLoadMountID;
}

bool FashionComponet::ReLoadMount() {
    uint32_t needLoadID = 0;
    // With mount 7 current, a wanted id of 9 unloads 7 and starts 9, a wanted 7 changes nothing,
    // and 0 falls through to the unload below. The last two return false, as there is nothing to
    // wait for.
    if (GetNeedReloadMountID(needLoadID)) {
        UnloadMount();
        StartLoadMount(needLoadID);
        return true;
    }
    if (needLoadID == 0) UnloadMount();
    return false;
}

void FashionComponet::StartLoadMount(uint32_t loadResID) {
    // Recorded before the request, since LoadFinishedMount reads it to see whether the mount is
    // still wanted and to find the animation row.
    m_needLoadMountID = loadResID;
    if (!m_mountHolderObj.Get()) {
        plaf::GameObject* holder = plaf::GameObject::Create(kMountHolder, m_MeshParent.Get());
        // The holder is created once and kept inactive, so the mount stays hidden until
        // LoadFinishedMount has seated the rider.
        holder->SetActive(false);
        plaf::Transform& at = holder->GetTransform();
        at.SetLocalPosition({0, 0, 0});
        at.SetLocalRotation({});
        at.SetLocalScale({1, 1, 1});
        m_mountHolderObj = plaf::Ref<plaf::GameObject>(holder);
    }
    LoadAttachment(loadResID, m_mountHolderObj.Get(), Bind(&FashionComponet::LoadFinishedMount));
}

void FashionComponet::LoadFinishedMount(const LoadedObject& obj, LoadFinishedProcessor& request) {
    // Stored before the check for a cancelled load, because UnloadMount releases the bundle
    // through this ref.
    mMountRefHolder = static_cast<LoadFinishedGameObject&>(request).mAssetBundleRefHolder;
    OnOtherPartLoadFinish(NLP::Mount);
    // An id of 0 means UnloadMount ran while the load was under way, so the model that has just
    // arrived is released again.
    if (m_needLoadMountID == 0) {
        UnloadMount();
        return;
    }
    plaf::GameObject* mount = obj.gameObject;
    plaf::GameObject* skeleton = Skeleton();
    if (skeleton && mount) {
        scenewalk::SetLayerRecursively(*mount, skeleton->Layer());
        LocatableController* controller = m_PlayerController.Get();
        plaf::GameObject* seat = controller ? controller->GetGd(mount, kRideBone) : PlafHelper::Find(mount, kRideBone);
        if (seat) {
            // The character's skeleton becomes a child of the mount's seat bone and so moves with
            // it. UnloadMount reverses this.
            skeleton->SetParent(seat, false);
            skeleton->GetTransform().SetLocalPosition({0, 0, 0});
            skeleton->GetTransform().SetLocalRotation({});
        }
    }
    LoadPartShadow(NSP::Mount, mount);
    if (plaf::GameObject* holder = m_mountHolderObj.Get()) holder->SetActive(true);
    const MountAct* act = DBMgr::Instance().tblMountAct->GetEntry(m_needLoadMountID);
    if (presentation::AnimationComponent* animation = mAnimationComponent.Get())
        animation->ChangeOnMount(act ? act->actName : std::string(), mount);
    // Riding uses a different prefix table and a different key, so the prefix is chosen again once
    // the mount is in place.
    ResetAnimByWeapon();
}

void FashionComponet::UnloadMount() {
    if (mMountRefHolder.Get()) {
        // The skeleton hangs under the mount's seat bone, so it is moved back to the mesh parent
        // before the mount's holder is released.
        if (plaf::GameObject* skeleton = Skeleton()) {
            skeleton->SetParent(m_MeshParent.Get(), false);
            skeleton->GetTransform().SetLocalPosition({0, 0, 0});
            skeleton->GetTransform().SetLocalRotation({});
        }
        if (LocatableController* controller = m_PlayerController.Get()) controller->ReInitSFXPos();
        ReleaseHolder(mMountRefHolder);
        if (presentation::AnimationComponent* animation = mAnimationComponent.Get()) animation->ChangeOnMount("", nullptr);
        ResetAnimByWeapon();
    }
    // Done even when no mount has arrived: it marks a pending load as unwanted and lets the same
    // mount id be requested again later.
    m_needLoadMountID = 0;
    if (plaf::GameObject* holder = m_mountHolderObj.Get(); holder && holder->ActiveSelf()) holder->SetActive(false);
    UnloadPartShadow(NSP::Mount);
}

// --- follower elf ---

bool FashionComponet::ReLoadElves() {
    LocatableController* controller = m_PlayerController.Get();
    const Player* player = ControllerPlayer();
    uint32_t item = 0;
    // Any of these conditions leaves the item at 0, and LoadElve then removes an elf that is
    // already shown. The hide setting applies to other players alone.
    const bool hidden = !mSkeleton.Get() || !controller || !player ||
                        player->HasOneOfFlag(static_cast<uint32_t>(ObjectProperties::PLAYER_PROPERTIES::PLAYER_FIELD_FLAGS),
                                             static_cast<uint32_t>(ObjectDef::PLAYER_FLAG::IS_EQUIP_PET)) ||
                        (IsOtherPlayer() && GameSetting::Instance().m_bHideOtherElve());
    if (!hidden)
        if (const WorldItem* worn = WornItem(IMP::Pet_Guard)) {
            const ItemPrototype* proto = worn->GetItemProto();
            // The guard-pet slot can hold other items too, so both class and subclass must match
            // before the item counts as an elf.
            if (proto && proto->itemClass == static_cast<uint32_t>(ItemClass::Pet) && proto->itemSubClass == kElfSubClass)
                item = worn->GetItemTypeID();
        }
    // The mask keeps the low 32 bits: GUID 0x100000005 gives the name "5".
    const std::string name = controller ? std::to_string(static_cast<uint32_t>(controller->Guid.value & 0xFFFFFFFFu)) : "";
    // LoadElve returns false for an unchanged item, so the phase does not wait for an elf that is
    // already in place. The callback holds a Ref because the load may finish after this component
    // is gone.
    return m_elvesShow->LoadElve(dynamic_cast<UnitController*>(controller), item, Skeleton(), name,
                                 [self = plaf::Ref<FashionComponet>(this)] {
                                     if (FashionComponet* fashion = self.Get()) fashion->OnElveLoadFinish();
                                 });
}

void FashionComponet::OnElveLoadFinish() { OnOtherPartLoadFinish(NLP::Elve); }

// --- cloak ---

bool FashionComponet::LoadCloak() {
    // Other careers have no cloak, and one left from an earlier career is removed here.
    if (static_cast<uint32_t>(m_playerCareer) != kSpellswordCareer) {
        UnloadCloak();
        return false;
    }
    // The flag is set on completion, not at the request, so it means that a cloak has actually
    // arrived.
    if (m_isLoadedCloak) return false;
    UnloadCloak();
    // The flag is true just for the duration of the call. LoadFinishedCloak sees it set if the
    // load completes inside LoadAttachment and cleared if it completes later, and passes the
    // inverse to ResetCloak.
    m_isLoadedCloakFromCache = true;
    LoadAttachment(DataRules::GetGlobalValueValue(global_value_Id::SwordsmanCloak), Skeleton(),
                   Bind(&FashionComponet::LoadFinishedCloak));
    m_isLoadedCloakFromCache = false;
    return true;
}

void FashionComponet::LoadFinishedCloak(const LoadedObject& obj, LoadFinishedProcessor& request) {
    m_cloakBundleHolder = static_cast<LoadFinishedGameObject&>(request).mAssetBundleRefHolder;
    LoadPartShadow(NSP::Cloak, obj.gameObject);
    SetSpringBoneEnable(obj.gameObject, true);
    OnOtherPartLoadFinish(NLP::Cloak);
    if (presentation::AnimationComponent* animation = mAnimationComponent.Get())
        animation->ResetCloak(obj.gameObject, !m_isLoadedCloakFromCache);
    m_isLoadedCloak = true;
}

void FashionComponet::UnloadCloak() {
    // m_isLoadedCloak is reset together with the holder, which allows LoadCloak to request the
    // cloak again.
    if (m_cloakBundleHolder.Get()) {
        SetSpringBoneEnable(HeldInstance(m_cloakBundleHolder), false);
        ReleaseHolder(m_cloakBundleHolder);
        if (presentation::AnimationComponent* animation = mAnimationComponent.Get()) animation->ResetCloak(nullptr, false);
        m_isLoadedCloak = false;
    }
    UnloadPartShadow(NSP::Cloak);
}

// --- hair ---

bool FashionComponet::ReloadHair() {
    if (m_isLoadedHair) return false;
    UnloadHair();
    const auto career = static_cast<uint32_t>(m_playerCareer);
    uint32_t id = 0;
    if (m_transferNum != 0) {
        // Transfer rows are keyed by career and transfer number together: career 6 with transfer 2
        // reads row 6002. Without a transfer, the hair comes from the career's creation row. A
        // missing row or a Hair of 0 means no load.
        const PlayerTransfer* row = DBMgr::Instance().tblPlayerTransfer->GetEntry(m_transferNum + career * 1000u);
        id = row ? row->Hair : 0;
    } else {
        const HeroCreateInfo* row = DBMgr::Instance().tblHeroCreateInfo->GetEntry(career);
        id = row ? row->Hair : 0;
    }
    if (id != 0) {
        // Works like the cloak's flag: it tells LoadFinishedHair whether the load completed during
        // this call or afterwards.
        m_isLoadedHairFromCache = true;
        LoadAttachment(id, m_MeshParent.Get(), Bind(&FashionComponet::LoadFinishedHair));
        m_isLoadedHairFromCache = false;
    }
    return id != 0;
}

void FashionComponet::LoadFinishedHair(const LoadedObject& obj, LoadFinishedProcessor& request) {
    plaf::GameObject* skeleton = Skeleton();
    plaf::GameObject* point = skeleton ? PlafHelper::Find(skeleton, kHairPoint) : nullptr;
    if (!point || !obj.gameObject) return;
    m_isLoadedHair = true;
    // The hair is loaded under the mesh parent and moved to the skeleton's hair node here; the
    // local transform is reset so that it sits exactly on that node.
    obj.gameObject->SetParent(point, false);
    plaf::Transform& at = obj.gameObject->GetTransform();
    at.SetLocalPosition({0, 0, 0});
    at.SetLocalRotation({});
    at.SetLocalScale({1, 1, 1});
    SetSpringBoneEnable(obj.gameObject, true);
    m_hairBundleHolder = static_cast<LoadFinishedGameObject&>(request).mAssetBundleRefHolder;
    LoadPartShadow(NSP::Hair, obj.gameObject);
    if (presentation::AnimationComponent* animation = mAnimationComponent.Get())
        animation->ResetHair(obj.gameObject, !m_isLoadedHairFromCache);
    OnOtherPartLoadFinish(NLP::Hair);
}

void FashionComponet::UnloadHair() {
    if (m_hairBundleHolder.Get()) {
        SetSpringBoneEnable(HeldInstance(m_hairBundleHolder), false);
        ReleaseHolder(m_hairBundleHolder);
        // ReloadHair returns at once while this flag is set, so a change of hair has to pass
        // through here first.
        m_isLoadedHair = false;
        if (presentation::AnimationComponent* animation = mAnimationComponent.Get()) animation->ResetHair(nullptr, false);
    }
    UnloadPartShadow(NSP::Hair);
}

// --- spring bones and attachment shadows ---

void FashionComponet::SetSpringBoneEnable(plaf::GameObject* obj, bool isEnable) {
    // Null is accepted, so callers can pass the result of HeldInstance unchecked. Bones on
    // inactive children are switched too.
    if (!obj) return;
    for (SpringBoneBase* bone : obj->GetComponentsInChildren<SpringBoneBase>(true)) bone->SetEnabled(isEnable);
}

// Builds one skinned mesh from the part's active skinned renderers and draws it with the shadow
// material. The previous shadow is dropped first, so a null part simply leaves the slot empty.
void FashionComponet::LoadPartShadow(NeedShadowPart part, plaf::GameObject* partObj) {
    UnloadPartShadow(part);
    if (!partObj) return;
    std::vector<std::shared_ptr<plaf::Mesh>> extracted;
    for (plaf::SkinnedMeshRenderer* renderer : scenewalk::ActiveComponentsInChildren<plaf::SkinnedMeshRenderer>(*partObj)) {
        if (!renderer->sharedMesh) continue;
        for (int s = 0; s < renderer->sharedMesh->SubMeshCount(); ++s) {
            // Each sub-mesh becomes a mesh of its own, which is why the combine entry uses index
            // 0. Two renderers with 2 and 1 sub-meshes give three entries.
            std::shared_ptr<plaf::Mesh> mesh = MeshHelper::CreateMesh(*renderer->sharedMesh, s);
            extracted.push_back(mesh);
            m_partTempCombine.push_back(plaf::CombineInstance{mesh, 0, {}});
        }
        for (const auto& bone : renderer->bones) m_partTempBones.push_back(bone);
    }
    plaf::GameObject* parent = partObj->Parent();
    const std::string name = std::string(ShadowPartName(part)) + "_shadow";
    // The shadow sits beside the part, not under it, with a name such as "Wing_shadow". An object
    // left from an earlier load is reused; position and layer are copied just when it is created.
    plaf::GameObject* shadow = parent ? PlafHelper::Find(parent, name) : nullptr;
    if (!shadow) {
        shadow = plaf::GameObject::Create(name, parent);
        shadow->GetTransform().SetPosition(partObj->GetTransform().Position());
        shadow->SetLayer(partObj->Layer());
    }
    shadow->SetActive(true);
    auto* renderer = shadow->GetComponent<plaf::SkinnedMeshRenderer>();
    if (!renderer) {
        renderer = shadow->AddComponent<plaf::SkinnedMeshRenderer>();
        renderer->sharedMesh = std::make_shared<plaf::Mesh>();
        auto material = plaf::BuiltInArchive::Load<plaf::Material>(kShadowMaterial, plaf::AssetKind::Material);
        if (material) renderer->SetSharedMaterial(material);
    }
    renderer->sharedMesh->CombineMeshes(m_partTempCombine, true, false);
    renderer->bones = m_partTempBones;
    // These lists are members shared by all shadow parts; left filled, they would add this part's
    // geometry and bones to the next shadow.
    m_partTempCombine.clear();
    m_partTempBones.clear();
    // The extracted meshes were only input for the combine and are destroyed once the merged mesh
    // has been built.
    for (const auto& mesh : extracted) mesh->Destroy();
    const auto i = static_cast<size_t>(part);
    m_partShadowSkinn[i] = plaf::Ref<plaf::SkinnedMeshRenderer>(renderer);
    m_partShadowMaterial[i] = renderer->SharedMaterial();
}

void FashionComponet::UnloadPartShadow(NeedShadowPart part) {
    const auto i = static_cast<size_t>(part);
    // Rejects Count and anything above it before the value indexes the two arrays.
    if (i >= kShadowParts) return;
    // Destroys the renderer component and not its object, which LoadPartShadow can find again by
    // name.
    if (plaf::SkinnedMeshRenderer* renderer = m_partShadowSkinn[i].Get()) plaf::GameObject::Destroy(renderer);
    m_partShadowSkinn[i] = nullptr;
    m_partShadowMaterial[i] = nullptr;
}
