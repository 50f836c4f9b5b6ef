// The weapons of a player model: a component on the model's skeleton that loads the right and
// left weapon models, hangs them on "BW_01" and "BW_02" (or, in a safe zone, on the places of
// the weapon-point table), scales them, gives them the flow light of their forge level, suit
// and excellent flags, and an outline glow above forge level 2. The models reload only when
// the weapon items change; otherwise a new SetData refreshes lighting, placement and glow.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "resources/LoadFinishedProcessor.h"

class AssetBundleRefHolder;
class ModleColor;
class WeaponPoint;
namespace plaf {
class GameObject;
class OutlineHighlighter;
class Renderer;
}

// One weapon slot.
struct WeaponInfo {
    bool m_isExcellent = false;
    bool m_isSuit = false;
    uint32_t strengthenLv = 0;  // forge level
    float mModelScale = 0;
    std::string mGuaDian;     // "BW_01" for a right weapon, "BW_02" for a left one
    std::string mWeaponRes;   // the bundle path until the load starts, then its file name
    std::string mLastLoaded;  // the weapon item type id text the slot was last set up for
    plaf::Ref<AssetBundleRefHolder> mRefHolder;
    plaf::Ref<plaf::OutlineHighlighter> mHighlighter;
    std::vector<plaf::Ref<plaf::Renderer>> m_rendererArr;  // empty: none collected
    plaf::Ref<ModleColor> m_ModleColor;

    // Flags, level and names cleared, scale 1; the holder and glow stay.
    void ResetData();
    void SetWeaponInfo(bool isExcellent, bool isSuit, uint32_t sLv);
};

class WeaponLoader : public plaf::Component {
public:
    static constexpr int mWeaponNum = 2;
    static constexpr const char* kRightPoint = "BW_01";
    static constexpr const char* kLeftPoint = "BW_02";
    static constexpr float kScaleFactor = 1.2f;

    bool mIsSafeArea = false;
    int32_t mLoadFinishedNum = 0;
    int32_t mNeedLoadNum = 0;
    LoadFinishedProcessor::LoadFinishedCallback m_cb;
    std::array<WeaponInfo, mWeaponNum> mWeaponInfos;
    std::function<void()> m_onDestory;  // run whenever the weapons are dropped

    // `rW`/`lW`: the weapon item type ids as decimal text ("" for none). The number of weapon
    // loads started; 0 when the ids are unchanged (then only flags, lighting, placement and
    // glow are refreshed and `cb` is not called).
    int32_t SetData(bool isSafeArea, plaf::GameObject* role, const std::string& rW, uint32_t rSLv, bool rExcellent,
                    bool rSuit, const std::string& lW, uint32_t lSLv, bool lExcellent, bool lSuit,
                    LoadFinishedProcessor::LoadFinishedCallback cb);
    bool IsNeedReload(const std::string& rW, const std::string& Lw) const;
    // Re-hangs the loaded weapons; in a safe zone a weapon without a weapon-point row (or whose
    // attach point is missing) is removed until the weapon ids change.
    void RestGuaDian(bool isSafe);
    void ResetFlowLight();
    void ReInitFlowLightInfo();
    static bool ShowHighlighLight(uint32_t strengthenLv) { return strengthenLv > 2; }
    // The object's outline glow, added when missing, with its constant glow set to `isShow`.
    plaf::OutlineHighlighter* RefreshWeaponGlow(plaf::GameObject* render, bool isShow);
    // The weapon instance of slot `idx`, or null when the slot holds none.
    plaf::GameObject* GetWeapon(int idx) const;
    // The first weapon-point row for a weapon model file name, or null.
    static const WeaponPoint* GetWeaponPoint(const std::string& name);
    void DestroyGo();
    static void DestroyRefHolder(plaf::Ref<AssetBundleRefHolder>& refHolder);
    void StartLoadModle(plaf::GameObject* role);
    void WeaponLoaderComplete(const LoadedObject& obj, LoadFinishedProcessor& request);

protected:
    void OnDestroyed() override;

private:
    // The record whose flags and level light slot `index`: a left weapon in slot 0 is lit
    // with slot 1's.
    WeaponInfo LightingOf(size_t index) const;
    // Each reload's number; a completion of an older load is released unplaced.
    uint64_t mLoadSerial = 0;
};
