/*
 * Connects the resource classes to the slots of the start-up, table and data code, and registers
 * the component classes they need. Install fills the slots with small functions that run only when
 * the slot's owner calls them, so no manager or helper has to exist yet. Uninstall empties those
 * slots through gFills and removes the picture loader.
 */
#include "resources/ResourcesModule.h"

#include "app/StartUpHooks.h"
#include "data/DataHooks.h"
#include "data/ports/ResourcePort.h"
#include "platform/GameObject.h"
#include "resources/AndroidApKFiles.h"
#include "resources/PictureLoader.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"
#include "resources/SetRenderQueue.h"
#include "resources/SfxUILoader.h"
#include "resources/web/CustomTexture2DMgr.h"
#include "resources/web/PlafWebRequestHelper.h"
#include "resources/web/WebTextureClasses.h"

namespace ResourcesModule {

namespace {
// Keeps track of the slots filled below. A new slot has to be filled through it as well, or
// ClearAll in Uninstall will not reach it.
plaf::HookFills gFills;
}

void Install() {
    auto& startUp = StartUpHooks::Get();
    gFills.Fill(startUp.InitPersistentPath, [] { ResourcePath::InitPersistentPath(); });
    gFills.Fill(startUp.PersistentFileURI, [](const std::string& name) { return ResourcePath::GetPersistentFileURI(name); });
    // This and the similar slots add their component to whichever object start-up passes in; the
    // module itself neither creates nor keeps one.
    gFills.Fill(startUp.AddPackageFileList, [](plaf::GameObject& go) { go.AddComponent<AndroidApKFiles>(); });
    gFills.Fill(startUp.AddResourceManager, [](plaf::GameObject& go) { go.AddComponent<ResourceManager>(); });
    gFills.Fill(startUp.CreateCustomTexture2DMgr, [] { CustomTexture2DMgr::CreateInstance(); });
    gFills.Fill(startUp.AddWebRequestHelper, [](plaf::GameObject& go) { go.AddComponent<PlafWebRequestHelper>(); });
    RegisterWebTextureClasses();
    SetRenderQueue::RegisterClass();
    SfxUILoader::RegisterClass();
    PictureLoader::Install();

    // The resource directories and the UI effect loader of the table look-ups.
    ResourcePort& port = ResourcePort::Get();
    gFills.Fill(port.PlayerDir, [] { return ResourcePath::PlayerDir(); });
    gFills.Fill(port.GetResourceSubDir, [](uint32_t resourceId) { return ResourcePath::GetResourceSubDir(resourceId); });
    gFills.Fill(port.GetBundleDirById, [](uint32_t resourceId) { return ResourcePath::GetBundleDirById(resourceId); });
    // Reuses a loader that is already on the holder, so repeated calls do not pile up components
    // on one object.
    gFills.Fill(port.GetOrAddSfxLoader, [](plaf::GameObject& holder) -> UiSfxLoader* {
        if (SfxUILoader* loader = holder.GetComponent<SfxUILoader>()) return loader;
        return holder.AddComponent<SfxUILoader>();
    });

    auto& data = DataHooks::Get();
    gFills.Fill(data.GetHotFileURI, [](const std::string& fileName) { return ResourcePath::GetHotFileURI(fileName); });
    gFills.Fill(data.CSVDir, [] { return ResourcePath::CSVDir(); });
    // Without a manager nothing can be loading, so the answer is true; false would leave code that
    // waits for the loads to finish waiting with nothing to end it.
    gFills.Fill(data.IsResourceLoadFinish, [] {
        ResourceManager* loader = ResourceManager::Instance();
        return !loader || loader->IsLoadFinish();
    });
    // The manager is looked up at call time, so a call before it exists or after it is gone does
    // nothing.
    gFills.Fill(data.UnLoadObjectBundle, [](const std::string& path) {
        if (ResourceManager* loader = ResourceManager::Instance()) loader->UnLoadObjectBundle(path);
    });
}

void Uninstall() {
    gFills.ClearAll();
    PictureLoader::Uninstall();
}

} // namespace ResourcesModule
