/*
 * Keeps the wanted models of a player in two stores. Body part ids go straight into mModleParts,
 * which the weapon class checks read; extra part ids wait in mQueued until StartAllLoad moves them
 * to mLoadIds, the array behind GetLoadId and IsMountInClient. LoadModleParts raises the loading
 * flag, and a final PartsLoaded or DestoryAll lowers it.
 */
#include "presentation/FashionComponet.h"

#include <utility>

#include "data/DataRules.h"
#include "data/rows/ItemRows.h"

void FashionComponet::SetFashionCls(int32_t playerCareer) {
    career = playerCareer;
    calls.push_back("SetFashionCls");
}

void FashionComponet::ConfigureComponent(plaf::Component& owner) {
    controller = &owner;
    calls.push_back("ConfigureComponent");
}

void FashionComponet::SetModlePart(ItemModelPart part, uint64_t loadID, int32_t playerCareer, int32_t ipcTransferNum) {
    (void)ipcTransferNum;
    const auto index = static_cast<size_t>(part);
    // The cast turns a negative part into a huge index, so one test rejects both ends; a rejected
    // part also leaves career and the call list untouched.
    if (index >= kBodyParts) return;
    mModleParts[index] = loadID;
    career = playerCareer;
    calls.push_back("SetModlePart " + std::to_string(index) + " " + std::to_string(loadID));
}

uint32_t FashionComponet::GetWeaponClass(ItemModelPart weapon) const {
    const uint64_t item = ModlePart(weapon);
    // Ids above 32 bits are no item types. Without the bound the narrowing would turn 4294967301
    // into item 5.
    const ItemPrototype* proto = item != 0 && item <= UINT32_MAX ? DataRules::GetItemPrototype(static_cast<uint32_t>(item)) : nullptr;
    return proto ? proto->item3rdClass : 0;
}

bool FashionComponet::CheckWeapon(uint32_t weaponLimits) const {
    // The modulo keeps the shift below 32, past which it is undefined: class 35 tests bit 3, so
    // limits of 8 accept it.
    const auto isSet = [weaponLimits](uint32_t weaponClass) { return ((weaponLimits >> (weaponClass % 32)) & 1u) != 0; };
    return isSet(GetWeaponClass(ItemModelPart::WeaponR)) || isSet(GetWeaponClass(ItemModelPart::WeaponL));
}

void FashionComponet::LoadModleParts(AnimationComponent* animationComponent) {
    animation = animationComponent;
    doLoadingModlePart = true;
    calls.push_back("LoadModleParts");
}

void FashionComponet::PartsLoaded(bool final) {
    // Lowered before the callback runs, so a callback that starts the next assembly keeps its new
    // loading flag.
    if (final) doLoadingModlePart = false;
    if (m_CallbackAll) {
        auto callback = m_CallbackAll;  // the callback may replace itself
        callback();
    }
}

void FashionComponet::DestoryAll() {
    mModleParts.fill(0);
    mLoadIds.fill(0);
    // Dropping the flags is enough to empty the queue, since StartAllLoad reads mQueued only where
    // a flag is set.
    mIsQueued.fill(false);
    doLoadingModlePart = false;
    mountShowing = false;
    calls.push_back("DestoryAll");
}

void FashionComponet::SetWaitLoadPart(FashionPart part, uint64_t waitLoadId, int32_t extValue,
                                      std::function<void()> callback) {
    (void)extValue;
    (void)callback;
    const auto index = static_cast<size_t>(part);
    if (index >= kFashionParts) return;
    mQueued[index] = waitLoadId;
    // A flag of its own is needed because 0 is a valid queued id, the removal.
    mIsQueued[index] = true;
    calls.push_back("SetWaitLoadPart " + std::to_string(index) + " " + std::to_string(waitLoadId));
}

void FashionComponet::StartAllLoad() {
    for (size_t i = 0; i < kFashionParts; ++i) {
        if (!mIsQueued[i]) continue;
        mLoadIds[i] = mQueued[i];
        mIsQueued[i] = false;
    }
    // Must follow the loop: IsMountInClient reads the mount's load id that the loop may just have
    // replaced.
    mountShowing = IsMountInClient();
    calls.push_back("StartAllLoad");
}

void FashionComponet::RestWeaponEffect() {
    mLoadIds[static_cast<size_t>(FashionPart::E_FP_WeaponEffect)] = 0;
    mLoadIds[static_cast<size_t>(FashionPart::E_FP_L_WeaponEffect)] = 0;
    calls.push_back("RestWeaponEffect");
}

void FashionComponet::UnloadMount() {
    mLoadIds[static_cast<size_t>(FashionPart::E_FP_Mount)] = 0;
    mountShowing = false;
    calls.push_back("UnloadMount");
}

bool FashionComponet::ReLoadMount() {
    calls.push_back("ReLoadMount");
    return reloadsMount;
}

void FashionComponet::ReLoadElves() { calls.push_back("ReLoadElves"); }

void FashionComponet::SetWingPkColor(bool isPkColor) {
    wingPkColor = isPkColor;
    calls.push_back(std::string("SetWingPkColor ") + (isPkColor ? "1" : "0"));
}

void FashionComponet::ShowWeapon(bool isShow) {
    weaponShown = isShow;
    calls.push_back(std::string("ShowWeapon ") + (isShow ? "1" : "0"));
}

void FashionComponet::SetPlayerAlpha(float value) {
    alpha = value;
    calls.push_back("SetPlayerAlpha");
}

void FashionComponet::SetShadowMatrix(const plaf::Transform& transform) {
    (void)transform;
    ++shadowUpdates;
}
