/*
 * Loads up to two weapon models for a role, hangs them on its attach points and sets their glow
 * and flow light. SetData either refreshes what is already there or drops it and starts new loads;
 * the completion callback stores each holder and does the lighting and placing once the last load
 * is in. Slots are filled in load order, not by hand, so a lone left weapon sits in slot 0 while
 * its flags stay in slot 1, and LightingOf bridges the two. A load serial separates current loads
 * from outdated ones.
 */
#include "presentation/appearance/WeaponLoader.h"

#include <charconv>
#include <memory>
#include <optional>

#include "app/PlafHelper.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ResourceRows.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mesh.h"
#include "platform/OutlineHighlighter.h"
#include "platform/Renderer.h"
#include "platform/SkinnedMeshRenderer.h"
#include "presentation/appearance/ModleColor.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceLookups.h"
#include "resources/ResourceManager.h"
#include "world/ModelLoads.h"

namespace {

// The item type id of a weapon's decimal text; none for "" or a text that is not a number.
std::optional<uint32_t> ItemIdOf(const std::string& text) {
    uint32_t id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text has to be consumed, so "12a" gives none, as do "-1" and a number above the
    // 32-bit range.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

// Where a weapon hangs: the attach point's name, its local position and rotation.
struct Placement {
    std::string point;
    plaf::Vector3 position{};
    plaf::Quaternion rotation{};
};

// A weapon-point text "point,x,y,z,rx,ry,rz"; none when it has fewer than seven fields or a
// field is not a number.
std::optional<Placement> ParsePlacement(const std::string& text) {
    // For example "hand,0,0.1,0,0,90,0" gives the point "hand", the position (0, 0.1, 0) and a
    // turn of 90 about y. Fields after the seventh are ignored.
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(text.substr(start, comma - start));
    // The text after the last comma is a field too, so six commas make seven fields.
    fields.push_back(text.substr(start));
    if (fields.size() < 7) return std::nullopt;
    float values[6];
    for (int i = 0; i < 6; ++i) {
        const std::string& f = fields[static_cast<size_t>(i) + 1];
        auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), values[i]);
        if (f.empty() || ec != std::errc() || end != f.data() + f.size()) return std::nullopt;
    }
    return Placement{fields[0], {values[0], values[1], values[2]}, plaf::Euler(values[3], values[4], values[5])};
}

// The object that carries a weapon's glow: the first active skinned mesh renderer's, else
// the first active mesh renderer's.
plaf::GameObject* GlowObjectOf(const plaf::GameObject& instance) {
    if (auto* skinned = instance.GetComponentInChildren<plaf::SkinnedMeshRenderer>()) return skinned->GetGameObject();
    if (auto* mesh = instance.GetComponentInChildren<plaf::MeshRenderer>()) return mesh->GetGameObject();
    return nullptr;
}

} // namespace

// The holder is not released here; DestroyGo does that before it calls this. Clearing mLastLoaded
// makes the next SetData with a weapon id load again.
void WeaponInfo::ResetData() {
    m_isExcellent = m_isSuit = false;
    strengthenLv = 0;
    mModelScale = 1;
    mGuaDian.clear();
    mWeaponRes.clear();
    mLastLoaded.clear();
    m_rendererArr.clear();
    m_ModleColor = nullptr;
}

void WeaponInfo::SetWeaponInfo(bool isExcellent, bool isSuit, uint32_t sLv) {
    m_isExcellent = isExcellent;
    m_isSuit = isSuit;
    strengthenLv = sLv;
}

// Returns the number of loads started. With 0 the callback is not called for this request, so the
// caller has to carry on by itself.
int32_t WeaponLoader::SetData(bool isSafeArea, plaf::GameObject* role, const std::string& rW, uint32_t rSLv,
                              bool rExcellent, bool rSuit, const std::string& lW, uint32_t lSLv, bool lExcellent,
                              bool lSuit, LoadFinishedProcessor::LoadFinishedCallback cb) {
    mIsSafeArea = isSafeArea;
    WeaponInfo& right = mWeaponInfos[0];
    WeaponInfo& left = mWeaponInfos[1];
    // The ids are compared with those last requested, not last finished. A repeated call during a
    // load therefore starts no second one; it only updates the flags, which the completion reads
    // later.
    if (!IsNeedReload(rW, lW)) {
        right.SetWeaponInfo(rExcellent, rSuit, rSLv);
        left.SetWeaponInfo(lExcellent, lSuit, lSLv);
        RestGuaDian(isSafeArea);
        ResetFlowLight();
        for (size_t i = 0; i < mWeaponInfos.size(); ++i)
            if (plaf::OutlineHighlighter* glow = mWeaponInfos[i].mHighlighter.Get())
                RefreshWeaponGlow(glow->GetGameObject(), ShowHighlighLight(LightingOf(i).strengthenLv));
        return 0;
    }
    // Must come before the new values are stored, since it resets both slots, and before the loads
    // start, since it changes the serial they capture.
    DestroyGo();
    right.SetWeaponInfo(rExcellent, rSuit, rSLv);
    right.mLastLoaded = rW;
    left.SetWeaponInfo(lExcellent, lSuit, lSLv);
    left.mLastLoaded = lW;
    mLoadFinishedNum = mNeedLoadNum = 0;
    m_cb = std::move(cb);

    ResourceManager* resources = ResourceManager::Instance();
    // Queues one weapon into the next free slot; n is both the slot and the index into the row's
    // models. With two weapons the right one takes model 0 and the left one model 1, while a left
    // weapon alone takes slot 0 and model 0. An id without a table row is skipped silently, and
    // one without a model path leaves a warning; neither counts as a load.
    auto queue = [&](const std::string& weapon, const char* point) {
        std::optional<uint32_t> id = ItemIdOf(weapon);
        const ItemEquipPrototype* row = id ? DBMgr::Instance().tblItemEquipPrototype->GetEntry(*id) : nullptr;
        if (!row) return;
        const auto n = static_cast<size_t>(mNeedLoadNum);
        const uint32_t model = n < row->itemModel.size() ? row->itemModel[n] : 0;
        std::string path = resources && model != 0 ? resources->GetBundlePath(model) : std::string();
        if (path.empty()) {
            plaf::Log::Warning("WeaponLoader: no model " + std::to_string(n) + " to load for the weapon " + weapon);
            return;
        }
        WeaponInfo& slot = mWeaponInfos[n];
        slot.mGuaDian = point;
        slot.mWeaponRes = std::move(path);
        slot.mModelScale = DataManager::GetResourceScale(model) * kScaleFactor;
        ++mNeedLoadNum;
    };
    // Right goes first, because the order of these calls decides the slots.
    queue(rW, kRightPoint);
    queue(lW, kLeftPoint);
    if (mNeedLoadNum == 0) return 0;
    // Both weapons are counted by now, so a load that finishes at once cannot be taken for the
    // last one.
    StartLoadModle(role);
    return mNeedLoadNum;
}

bool WeaponLoader::IsNeedReload(const std::string& rW, const std::string& Lw) const {
    return mWeaponInfos[0].mLastLoaded != rW || mWeaponInfos[1].mLastLoaded != Lw;
}

void WeaponLoader::StartLoadModle(plaf::GameObject* role) {
    ResourceManager* resources = ResourceManager::Instance();
    // Copied into each callback to tell later whether the loader has moved on since.
    const uint64_t serial = mLoadSerial;
    for (size_t i = 0; i < mWeaponInfos.size(); ++i) {
        WeaponInfo& slot = mWeaponInfos[i];
        if (slot.mWeaponRes.empty()) continue;
        const std::string path = slot.mWeaponRes;
        // From here on the field holds the bare file name, used as the asset name and later as the
        // key of the weapon point table.
        slot.mWeaponRes = ResourceLookups::FileNameWithoutExtension(path);
        if (!resources) {
            plaf::Log::Error("WeaponLoader: no resource manager to load " + path);
            continue;
        }
        auto request = std::make_shared<LoadFinishedWeaponObject>();
        request->mPartIndex = static_cast<int>(i);
        request->_holder = role;
        request->assetBundleName = path;
        request->assetName = slot.mWeaponRes;
        // The callback holds a Ref instead of a plain pointer, as the loader may be gone when the
        // load ends.
        request->_callBack = [self = plaf::Ref<WeaponLoader>(this), serial](const LoadedObject& obj,
                                                                            LoadFinishedProcessor& params) {
            WeaponLoader* loader = self.Get();
            // After a DestroyGo the slots belong to other weapons or to none, so a late result is
            // released instead of stored.
            if (!loader || loader->mLoadSerial != serial) return modelloads::ReleaseLoad(obj, params);
            loader->WeaponLoaderComplete(obj, params);
        };
        resources->LoadObjectBundle(path, request->assetName, request);
    }
}

void WeaponLoader::WeaponLoaderComplete(const LoadedObject& obj, LoadFinishedProcessor& request) {
    // The cast relies on StartLoadModle having made the request.
    auto& weaponRequest = static_cast<LoadFinishedWeaponObject&>(request);
    const auto index = static_cast<size_t>(weaponRequest.mPartIndex);
    if (index >= mWeaponInfos.size()) return;
    mWeaponInfos[index].mRefHolder = weaponRequest.mAssetBundleRefHolder;
    // With two loads the first completion only stores its holder; the second finds 2 of 2 and does
    // the rest for both slots.
    if (++mLoadFinishedNum != mNeedLoadNum) return;
    // Every loaded slot gets its glow, not only the one whose load came last.
    for (size_t i = 0; i < mWeaponInfos.size(); ++i) {
        plaf::GameObject* weapon = GetWeapon(static_cast<int>(i));
        plaf::GameObject* glowObject = weapon ? GlowObjectOf(*weapon) : nullptr;
        if (glowObject)
            mWeaponInfos[i].mHighlighter = RefreshWeaponGlow(glowObject, ShowHighlighLight(LightingOf(i).strengthenLv));
    }
    // Fills the renderer lists that ResetFlowLight walks; in the other order the new weapons would
    // get no flow light.
    ReInitFlowLightInfo();
    ResetFlowLight();
    RestGuaDian(mIsSafeArea);
    // Runs after placing, so a weapon that found no place is already released when the callback
    // asks for it. It receives the object of the load that ended last.
    if (m_cb) m_cb(obj, request);
}

// Reuses the highlighter that is there, so repeated refreshes do not stack components. Hiding
// switches the glow off and keeps the component.
plaf::OutlineHighlighter* WeaponLoader::RefreshWeaponGlow(plaf::GameObject* render, bool isShow) {
    if (!render) return nullptr;
    auto* glow = render->GetComponent<plaf::OutlineHighlighter>();
    if (!glow) glow = render->AddComponent<plaf::OutlineHighlighter>();
    if (!glow) return nullptr;
    glow->SetConstant(isShow);
    return glow;
}

void WeaponLoader::ReInitFlowLightInfo() {
    for (size_t i = 0; i < mWeaponInfos.size(); ++i) {
        plaf::GameObject* weapon = GetWeapon(static_cast<int>(i));
        if (!weapon) continue;
        WeaponInfo& slot = mWeaponInfos[i];
        // Inactive children count too, for the colour component as for the renderers.
        slot.m_ModleColor = weapon->GetComponentInChildren<ModleColor>(true);
        slot.m_rendererArr.clear();
        for (plaf::Renderer* renderer : weapon->GetComponentsInChildren<plaf::Renderer>(true))
            slot.m_rendererArr.emplace_back(renderer);
    }
}

// Gives a copy of the slot with the flags that belong to the weapon shown in it. Say only a left
// weapon of level 9 is worn: its model and renderers are in slot 0, its level in slot 1, and the
// copy for slot 0 carries level 9. With a right weapon in slot 0 the copy is unchanged.
WeaponInfo WeaponLoader::LightingOf(size_t index) const {
    WeaponInfo info = mWeaponInfos[index];
    if (index == 0 && info.mGuaDian == kLeftPoint) {
        const WeaponInfo& left = mWeaponInfos[1];
        info.mLastLoaded = left.mLastLoaded;
        info.SetWeaponInfo(left.m_isExcellent, left.m_isSuit, left.strengthenLv);
    }
    return info;
}

void WeaponLoader::ResetFlowLight() {
    for (size_t i = 0; i < mWeaponInfos.size(); ++i) {
        if (mWeaponInfos[i].m_rendererArr.empty()) continue;
        const WeaponInfo info = LightingOf(i);
        const auto level = static_cast<int32_t>(info.strengthenLv);
        for (const plaf::Ref<plaf::Renderer>& ref : info.m_rendererArr) {
            plaf::Renderer* renderer = ref.Get();
            if (!renderer) continue;
            for (const std::shared_ptr<plaf::Material>& material : renderer->Materials()) {
                if (!material) continue;
                if (ModleColor* color = info.m_ModleColor.Get()) {
                    // The bits add up, so they are cleared first. The -1 stands for excellent and
                    // the real level is added to it, so both can apply; SetModleColor comes last
                    // because it reads the result.
                    color->mTypeFlag = 0;
                    if (info.m_isExcellent) color->SetColorType(-1);
                    color->SetColorType(level);
                    color->SetModleColor(material, false);
                }
                material->SetFloat("_LGTz", info.m_isSuit ? 1.0f : 0.0f);
                // The thresholds are cumulative: level 11 sets the 11, 9 and 7 values to 1 and
                // leaves the 13 one at 0. Writing the zeros as well clears what a higher level had
                // set before.
                material->SetFloat("_LG13", level >= 13 ? 1.0f : 0.0f);
                material->SetFloat("_LG11", level >= 11 ? 1.0f : 0.0f);
                material->SetFloat("_LG9", level >= 9 ? 1.0f : 0.0f);
                material->SetFloat("_LG7", level >= 7 ? 1.0f : 0.0f);
            }
        }
    }
}

void WeaponLoader::RestGuaDian(bool isSafe) {
    plaf::GameObject* self = GetGameObject();
    for (size_t i = 0; i < mWeaponInfos.size(); ++i) {
        WeaponInfo& slot = mWeaponInfos[i];
        plaf::GameObject* weapon = GetWeapon(static_cast<int>(i));
        if (!weapon) continue;
        // The default is the hand's own point with no offset, used outside the safe area and
        // whenever the table text is empty or unusable.
        Placement placement{slot.mGuaDian, {}, {}};
        if (isSafe) {
            const WeaponPoint* row = GetWeaponPoint(slot.mWeaponRes);
            if (!row) {
                // In the safe area a weapon without a table row is not shown at all, so its
                // instance is released.
                DestroyRefHolder(slot.mRefHolder);
                continue;
            }
            // Slot 1 takes the left text; slot 0 takes the right one, or the left one when the
            // right is empty.
            const std::string& text = i == 1 || row->right.empty() ? row->left : row->right;
            if (!text.empty()) {
                if (std::optional<Placement> parsed = ParsePlacement(text))
                    placement = *parsed;
                else
                    plaf::Log::Error("WeaponLoader: the weapon point of " + slot.mWeaponRes + " is not usable: " + text);
            }
        }
        plaf::GameObject* point = self ? PlafHelper::Find(self, placement.point) : nullptr;
        if (!point) {
            // With no attach point to hang from, the weapon is released instead of staying where
            // it was loaded.
            DestroyRefHolder(slot.mRefHolder);
            continue;
        }
        // Parenting comes first, as the local values below are relative to the attach point.
        weapon->SetParent(point, false);
        plaf::Transform& t = weapon->GetTransform();
        t.SetLocalPosition(placement.position);
        t.SetLocalRotation(placement.rotation);
        t.SetLocalScale({slot.mModelScale, slot.mModelScale, slot.mModelScale});
    }
}

// Gives null for an index out of range, a slot still loading and a released one, so callers test
// only the result.
plaf::GameObject* WeaponLoader::GetWeapon(int idx) const {
    if (idx < 0 || idx >= mWeaponNum) return nullptr;
    AssetBundleRefHolder* holder = mWeaponInfos[static_cast<size_t>(idx)].mRefHolder.Get();
    return holder ? holder->AssetInsGameObject.Get() : nullptr;
}

const WeaponPoint* WeaponLoader::GetWeaponPoint(const std::string& name) {
    for (const WeaponPoint& row : DBMgr::Instance().tblWeaponPoint->GetPlainTable())
        if (row.weapon == name) return &row;
    return nullptr;
}

void WeaponLoader::DestroyRefHolder(plaf::Ref<AssetBundleRefHolder>& refHolder) {
    if (AssetBundleRefHolder* holder = refHolder.Get()) {
        // Goes through the holder, so it has to happen before the holder is destroyed.
        holder->UnLoadAssetBundle();
        plaf::GameObject::Destroy(holder);
    }
    refHolder = nullptr;
}

void WeaponLoader::DestroyGo() {
    // Outdates every load still under way, so its callback releases the result instead of filling
    // a slot.
    ++mLoadSerial;
    for (WeaponInfo& slot : mWeaponInfos) {
        DestroyRefHolder(slot.mRefHolder);
        slot.ResetData();
    }
    // Called on each pass, also when SetData clears the old weapons before loading new ones, not
    // only when the component ends.
    if (m_onDestory) m_onDestory();
}

void WeaponLoader::OnDestroyed() { DestroyGo(); }
