/*
 * Binds the start-up and data hook slots to ResourcePath and ResourceManager, so their callers
 * need no direct dependency on either.
 */
#include "resources/ResourceHookWiring.h"

#include "app/AppHooks.h"
#include "data/DataHooks.h"
#include "platform/GameObject.h"
#include "resources/AndroidApKFiles.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"

void InstallResourceHooks() {
    // Bound by reference, since the assignments have to reach the shared slots and not a copy.
    auto& startUp = AppHooks::Get().startUp;
    startUp.InitPersistentPath = [] { ResourcePath::InitPersistentPath(); };
    startUp.PersistentFileURI = [](const std::string& name) { return ResourcePath::GetPersistentFileURI(name); };
    startUp.AddPackageFileList = [](plaf::GameObject& go) { go.AddComponent<AndroidApKFiles>(); };
    startUp.AddResourceManager = [](plaf::GameObject& go) { go.AddComponent<ResourceManager>(); };

    auto& data = DataHooks::Get();
    data.GetHotFileURI = [](const std::string& fileName) { return ResourcePath::GetHotFileURI(fileName); };
    data.CSVDir = [] { return ResourcePath::CSVDir(); };
    data.IsResourceLoadFinish = [] {
        // The loader is looked up at call time because it is created later, through
        // AddResourceManager; until then loading counts as finished.
        ResourceManager* loader = ResourceManager::Instance();
        return !loader || loader->IsLoadFinish();
    };
    data.UnLoadObjectBundle = [](const std::string& path) {
        if (ResourceManager* loader = ResourceManager::Instance()) loader->UnLoadObjectBundle(path);
    };
}
