#include "presentation/appearance/WeaponLoader.h"

#include "platform/GameObject.h"
#include "platform/OutlineHighlighter.h"
#include "presentation/appearance/ModleColor.h"
#include "resources/AssetBundleRefHolder.h"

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

int32_t WeaponLoader::SetData(bool, plaf::GameObject*, const std::string&, uint32_t, bool, bool, const std::string&,
                              uint32_t, bool, bool, LoadFinishedProcessor::LoadFinishedCallback) {
    return 0;
}
bool WeaponLoader::IsNeedReload(const std::string&, const std::string&) const { return false; }
void WeaponLoader::RestGuaDian(bool) {}
void WeaponLoader::ResetFlowLight() {}
void WeaponLoader::ReInitFlowLightInfo() {}
plaf::OutlineHighlighter* WeaponLoader::RefreshWeaponGlow(plaf::GameObject*, bool) { return nullptr; }
plaf::GameObject* WeaponLoader::GetWeapon(int) const { return nullptr; }
const WeaponPoint* WeaponLoader::GetWeaponPoint(const std::string&) { return nullptr; }
void WeaponLoader::DestroyGo() {}
void WeaponLoader::DestroyRefHolder(plaf::Ref<AssetBundleRefHolder>&) {}
void WeaponLoader::StartLoadModle(plaf::GameObject*) {}
void WeaponLoader::WeaponLoaderComplete(const LoadedObject&, LoadFinishedProcessor&) {}
void WeaponLoader::OnDestroyed() { DestroyGo(); }
