// What the table database needs of subsystems that are built later. Each subsystem fills
// its slot at start-up (through its module); an empty slot does nothing, and with no
// resource manager wired the resources count as idle.
#pragma once

#include <string>

#include "platform/HookSlot.h"

struct DataHooks : plaf::HookGroupOf<DataHooks> {
    DataHooks() : HookGroupOf("DataHooks") {}

    // GameSetting::m_CurrentLanguage_save = name ("zh_cn", "zh_tw", "zh_vn").
    HOOK_SLOT(SetCurrentLanguage, void(const std::string& name));
    // GameSetting::SetResolutionQuality(GameSetting::m_resolutionQuality_save).
    HOOK_SLOT(ReapplyResolutionQuality, void());
    // ResourceManager::IsLoadFinish().
    HOOK_SLOT(IsResourceLoadFinish, bool());
    // ResourceManager::UnLoadObjectBundle(path).
    HOOK_SLOT(UnLoadObjectBundle, void(const std::string& path));
    // ResourcePath::CSVDir.
    HOOK_SLOT(CSVDir, std::string());
    // ActivityMgr::LoadAllActivity().
    HOOK_SLOT(LoadAllActivity, void());
    // ResourcePath::GetHotFileURI(fileName).
    HOOK_SLOT(GetHotFileURI, std::string(const std::string& fileName));
};
HOOK_GROUP_EXTERN(DataHooks);
