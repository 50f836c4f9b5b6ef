// What the table database needs of subsystems that are built later. Each subsystem fills
// its slot at start-up (the host wires them); an empty slot does nothing, and with no
// resource manager wired the resources count as idle.
#pragma once

#include <functional>
#include <string>

struct DataHooks {
    // GameSetting::m_CurrentLanguage_save = name ("zh_cn", "zh_tw", "zh_vn").
    std::function<void(const std::string& name)> SetCurrentLanguage;
    // GameSetting::SetResolutionQuality(GameSetting::m_resolutionQuality_save).
    std::function<void()> ReapplyResolutionQuality;
    // ResourceManager::IsLoadFinish().
    std::function<bool()> IsResourceLoadFinish;
    // ResourceManager::UnLoadObjectBundle(path).
    std::function<void(const std::string& path)> UnLoadObjectBundle;
    // ResourcePath::CSVDir.
    std::function<std::string()> CSVDir;
    // ActivityMgr::LoadAllActivity().
    std::function<void()> LoadAllActivity;
    // ResourcePath::GetHotFileURI(fileName).
    std::function<std::string(const std::string& fileName)> GetHotFileURI;
    // Run on the main thread after the table loader ended, in place of
    // AppGame::Instance()->OnDBLoadFinished() (which runs when this is empty; tools and tests
    // set it).
    std::function<void()> OnDBLoadFinished;

    static DataHooks& Get();
    // Empties every slot (tests).
    static void Reset();
};
