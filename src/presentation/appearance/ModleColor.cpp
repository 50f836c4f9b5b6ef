/*
 * Turns a piece's strengthen level and excellent flag into bits, and those bits into shader values
 * on one material that pulse frame by frame. The bits must be set before SetModleColor, which
 * reads them to choose the mode and start the pulse; OnFrame then moves the colour. The controller
 * keeps one such component per part index and passes levels and materials on to it.
 */
#include "presentation/appearance/ModleColor.h"

#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

// Bits only accumulate here, so a caller that wants a fresh state zeroes mTypeFlag first.
void ModleColor::SetColorType(int32_t strengthenLv) {
    if (strengthenLv < 0) mTypeFlag |= kExcellent;
    else if (strengthenLv == 3 || strengthenLv == 4) mTypeFlag |= kLevel3To4;
    else if (strengthenLv == 5 || strengthenLv == 6) mTypeFlag |= kLevel5To6;
}

void ModleColor::SetModleColor(std::shared_ptr<plaf::Material> mat, bool isMerge) {
    mMat = std::move(mat);
    mIsMerge = isMerge;
    if (mMat) mMat->SetFloat("_ZyLen", 1);
    SetEnabled(mTypeFlag != 0);
    if (mTypeFlag == 0) {
        mStart = false;
        if (mMat) {
            mMat->SetFloat("_ColorAdd", 0);
            mMat->SetVector("_MainColor", {0, 0, 0, 1});
        }
        return;
    }
    if (mMat) mMat->SetFloat("_ColorAdd", 1);
    if (mTypeFlag & (kLevel3To4 | kLevel5To6)) {
        // The lower level band wins if both bits are set.
        const size_t index = (mTypeFlag & kLevel3To4) ? 0 : 1;
        // A missing entry falls back to white, which has no saturation, so the pulse then runs
        // through greys.
        const plaf::Vector4 single = index < Colors.size() ? Colors[index] : plaf::Vector4{1, 1, 1, 1};
        hsv = plaf::RGBToHSV(single);
        mOneColor = true;
    } else if (mMat) {
        mMat->SetFloat("_ZyLen", 2);
    }
    mStart = true;
}

void ModleColor::OnFrame() {
    if (!mStart) return;
    time += plaf::Time::DeltaTime();
    if (mTypeFlag & kExcellent) {
        const float t = plaf::PingPong(time * mZySet.z, mZySet.y - mZySet.x);
        const plaf::Gradient& gradient = (mTypeFlag & kLevel3To4) ? mZy3 : (mTypeFlag & kLevel5To6) ? mZy5 : mZy;
        color = gradient.Evaluate(t);
    } else if (mOneColor) {
        // With mSet (0.5, 1, 1) and time 0.75, the ping-pong over 0.5 gives 0.25, so the
        // brightness is 0.75.
        const float v = plaf::PingPong(time * mSet.z, mSet.y - mSet.x) + mSet.x;
        hsv.z = v;
        color = plaf::HSVToRGB(hsv.x, hsv.y, v);
    } else {
        return;
    }
    if (mMat) mMat->SetVector("_MainColor", color);
}

void ModleColorCtr::SetPartColor(int32_t index, int32_t level, bool) {
    // The count check keeps the lookup from inserting an empty entry.
    ModleColor* part = mDic.count(index) ? mDic[index].Get() : nullptr;
    if (!part) {
        if (!mModleColor)
            mModleColor = plaf::BuiltInArchive::Load<plaf::Prefab>(kTemplate, plaf::AssetKind::Template);
        plaf::GameObject* made = mModleColor ? mModleColor->Instantiate({}, {}, GetGameObject())
                                             : plaf::GameObject::Create(kTemplate, GetGameObject());
        part = made->GetComponent<ModleColor>();
        if (!part) part = made->AddComponent<ModleColor>();
        mDic[index] = plaf::Ref<ModleColor>(part);
    }
    part->SetColorType(level);
}

void ModleColorCtr::SetModleColor(int32_t index, std::shared_ptr<plaf::Material> mat) {
    auto found = mDic.find(index);
    if (found == mDic.end()) return;
    if (ModleColor* part = found->second.Get()) part->SetModleColor(std::move(mat), false);
}

// Only the bits go; a material keeps its tint until the next SetModleColor.
void ModleColorCtr::ResetFlags() {
    for (auto& [index, ref] : mDic)
        if (ModleColor* part = ref.Get()) part->mTypeFlag = 0;
}
