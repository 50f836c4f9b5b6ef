/*
 * Fetches UI templates, atlases, textures and player models for the rest of the client, from
 * loaded bundles or from the built-in archive. GetGui and GetAltas answer at once from a loaded
 * bundle or a built-in copy, while the sprite and texture loaders fill in a processor and pass it
 * to LoadObjectBundle, which reports back through callbacks. A web texture is first looked for as
 * a local bundle; if that load fails it is downloaded and the local load is run again. The shadow
 * and face expression objects are instances the manager keeps between calls.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "app/AppGame.h"
#include "platform/BuiltInArchive.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadAssetProcessors.h"
#include "resources/ResourceLookups.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"
#include "resources/web/PlafWebRequestHelper.h"

namespace {

// Windows needed before or while the bundles load: always the built-in templates.
constexpr std::array<std::string_view, 7> kBuiltInWindows{
    "ResUpdateForm", "SplashForm", "MessageBox", "WaitingBox", "CGForm", "CharacterVideoForm", "LoadingForm"};

// Both paths are tested with IsHasAssetbundle before anything is read from them, so the getters
// below still give an answer when the bundle is not there.
constexpr const char* kGuiBundle = "Gui/gui";
constexpr const char* kAtlasBundle = "Gui/uiatlas";

} // namespace

// Tries the GUI bundle first and falls back on the built-in template if the bundle is not there,
// has no such asset or holds something other than a prefab. The names in kBuiltInWindows skip the
// bundle: "LoadingForm" comes from "BuiltIn/Game/LoadingForm" even when Gui/gui is loaded.
std::shared_ptr<plaf::Prefab> ResourceManager::GetGui(const std::string& fileName) {
    bool builtInOnly = std::find(kBuiltInWindows.begin(), kBuiltInWindows.end(), fileName) != kBuiltInWindows.end();
    if (!builtInOnly && IsHasAssetbundle(kGuiBundle))
        if (auto prefab = std::dynamic_pointer_cast<plaf::Prefab>(GetLoadedObjectBundle(kGuiBundle, fileName))) return prefab;
    return plaf::BuiltInArchive::Load<plaf::Prefab>("BuiltIn/Game/" + fileName, plaf::AssetKind::Template);
}

// The filled fields tell the source. Without the atlas bundle only builtIn is set; with it, prefab
// is set if found, and atlas points at its UIAtlas component. A prefab with a null atlas therefore
// means a template without that component, which SetFaceExpression relies on.
ResourceManager::AtlasResult ResourceManager::GetAltas(const std::string& fileName) {
    AtlasResult result;
    if (!IsHasAssetbundle(kAtlasBundle)) {
        result.builtIn = plaf::BuiltInArchive::Load<plaf::Atlas>(fileName, plaf::AssetKind::Atlas);
        return result;
    }
    result.prefab = GetAtlasPrefab(fileName);
    // The atlas pointer refers into the prefab's own component list, so it may be used only while
    // the prefab is alive; the result carries both together. If several components match, the last
    // one wins.
    if (result.prefab)
        for (const auto& c : result.prefab->Root().components)
            if (c.cls && c.cls->name == "UIAtlas") result.atlas = &c;
    return result;
}

// Null covers three cases: the atlas bundle is not there, the asset is not found or not a prefab,
// or the prefab is of a kind other than Template. The folder part of the name is not used for the
// look-up inside the bundle.
std::shared_ptr<plaf::Prefab> ResourceManager::GetAtlasPrefab(const std::string& fileName) {
    if (!IsHasAssetbundle(kAtlasBundle)) return nullptr;
    auto asset = GetLoadedObjectBundle(kAtlasBundle, ResourceLookups::FileNameWithoutExtension(fileName));
    auto prefab = std::dynamic_pointer_cast<plaf::Prefab>(asset);
    return prefab && prefab->Kind() == plaf::AssetKind::Template ? prefab : nullptr;
}

// Returns the live UIFaceExpression component of an instance kept under this manager, or null if
// the atlas bundle or the component is not there. The prefab is expected to carry UIFaceExpression
// and no UIAtlas; one with a UIAtlas is turned down.
plaf::Component* ResourceManager::SetFaceExpression() {
    AtlasResult result = GetAltas("UIAtlas/UI_FaceExpression/UI_FaceExpression_Contents");
    if (result.atlas || !result.prefab) return nullptr;
    auto isFace = [](const plaf::ComponentClass* cls) { return cls && cls->name == "UIFaceExpression"; };
    const auto& components = result.prefab->Root().components;
    if (std::none_of(components.begin(), components.end(), [&](const auto& c) { return isFace(c.cls); })) return nullptr;
    // The instance is reused while it is alive and the bundle still gives the same prefab object.
    // After a reload the prefab pointer differs, so the old instance is destroyed and a new one is
    // made.
    if (!mFaceExpressionObject || mFaceExpressionPrefab != result.prefab) {
        if (plaf::GameObject* old = mFaceExpressionObject.Get()) plaf::GameObject::Destroy(old);
        plaf::GameObject* holder = GetGameObject()->FindChild("FaceExpression");
        if (!holder) {
            holder = plaf::GameObject::Create("FaceExpression", GetGameObject());
            // The holder is inactive, so the instance below it serves as data and is not active in
            // the scene.
            holder->SetActive(false);
        }
        mFaceExpressionObject = plaf::Ref<plaf::GameObject>(result.prefab->Instantiate({}, {}, holder));
        mFaceExpressionPrefab = result.prefab;
    }
    plaf::GameObject* face = mFaceExpressionObject.Get();
    const plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    // The prefab check above looked at class descriptions; this loop finds the matching component
    // on the instance itself and skips one that is no longer alive.
    for (size_t i = 0; face && i < face->ComponentCount(); ++i)
        if (plaf::Component* c = face->ComponentAt(i); c && c->IsAlive() && isFace(factory.ClassOf(*c))) return c;
    return nullptr;
}

// The bare file name serves both as the asset name and, behind "Texture/", as the bundle path, so
// the two must agree in the packed data. Any folder given in assetName plays no part in the bundle
// path.
void ResourceManager::Load2DSprite(plaf::GameObject* holder, const std::string& assetName,
                                   LoadFinishedProcessor::LoadFinishedCallback _callBack) {
    std::string name = ResourceLookups::FileNameWithoutExtension(assetName);
    auto processor = std::make_shared<LoadAutoMatFinishedProcessor>();
    processor->_holder = holder;
    processor->_callBack = std::move(_callBack);
    processor->assetName = name;
    processor->assetBundleName = "Texture/" + name;
    LoadObjectBundle(processor->assetBundleName, name, processor);
}

// Shared start of the three texture loads, which differ in bundle folder, source path and failure
// handler. A null widget ends the call without running either callback.
void ResourceManager::LoadTextureInto(plaf::UITextureData* uiTexture, const std::string& name, const std::string& bundleDir,
                                      const std::string& resPath, LoadFinishedProcessor::LoadFinishedCallback success,
                                      LoadFinishedProcessor::LoadEventCallback failure) {
    if (!uiTexture) return;
    // The holder left by an earlier load on this widget is removed before the next load is
    // started, so that it does not stay beside the new one.
    if (auto* previous = uiTexture->GetGameObject()->GetComponent<AssetBundleRefHolder>())
        plaf::GameObject::Destroy(previous);
    auto processor = std::make_shared<LoadUITextureFinishedProcessor>();
    processor->_holder = uiTexture;
    processor->_callBack = std::move(success);
    processor->_callBackFail = std::move(failure);
    processor->assetName = name;
    processor->assetBundleName = bundleDir + name;
    // Keeps the name as the caller gave it; for a web texture this is the URL that
    // LoadUIWebTextureFailed downloads.
    processor->_resPath = resPath;
    LoadObjectBundle(processor->assetBundleName, name, processor);
}

void ResourceManager::LoadUITexture(plaf::UITextureData* uiTexture, const std::string& assetName,
                                    LoadFinishedProcessor::LoadFinishedCallback _callBack) {
    LoadTextureInto(uiTexture, ResourceLookups::FileNameWithoutExtension(assetName), "Texture/", assetName,
                    std::move(_callBack), &ResourceManager::LoadUITextureFailed);
}

// Reads a texture already stored under "WebTexture/". Its failure handler does not download, so
// the reload after a fetch cannot start a second fetch and loop.
void ResourceManager::LoadLocalWebTexture(plaf::UITextureData* uiTexture, const std::string& assetName,
                                          LoadFinishedProcessor::LoadFinishedCallback _callBack) {
    LoadTextureInto(uiTexture, ResourceLookups::FileNameWithoutExtension(assetName), "WebTexture/", assetName,
                    std::move(_callBack), &ResourceManager::LoadUITextureFailed);
}

// Starts with the local copy and goes to the network only from the failure handler. The text after
// the last "/" names the texture: a URL ending in "/icons/7.png" gives "7.png", which then loses
// its extension. Two URLs with the same last part share one local file.
void ResourceManager::LoadWebTexture(plaf::UITextureData* uiTexture, const std::string& url,
                                     LoadFinishedProcessor::LoadFinishedCallback _callBack) {
    size_t slash = url.find_last_of('/');
    std::string last = slash == std::string::npos ? url : url.substr(slash + 1);
    LoadTextureInto(uiTexture, ResourceLookups::FileNameWithoutExtension(last), "WebTexture/", url, std::move(_callBack),
                    &ResourceManager::LoadUIWebTextureFailed);
}

// Ends a failed local load with no retry and no download.
void ResourceManager::LoadUITextureFailed(LoadFinishedProcessor&) {}

// Downloads the missing bundle into the persistent folder, then loads it through
// LoadLocalWebTexture. It does nothing if the parameter is not a texture processor or the widget
// is already gone.
void ResourceManager::LoadUIWebTextureFailed(LoadFinishedProcessor& _params) {
    auto* processor = dynamic_cast<LoadUITextureFinishedProcessor*>(&_params);
    if (!processor || !processor->_holder) return;
    // The loader's processor ends with this call: the fetch keeps a copy for its callback.
    auto fetch = std::make_shared<LoadUITextureFinishedProcessor>(*processor);
    // The widget is looked up again here because it may be destroyed during the download, in which
    // case no callback runs. A failed fetch, or a manager that is gone by now, gives the caller an
    // empty LoadedObject.
    auto done = [fetch](bool success) {
        plaf::UITextureData* widget = fetch->_holder.Get();
        if (!widget) return;
        ResourceManager* loader = Instance();
        if (success && loader) {
            loader->LoadLocalWebTexture(widget, fetch->assetName, fetch->_callBack);
        } else if (fetch->_callBack) {
            fetch->_callBack(LoadedObject{}, *fetch);
        }
    };
    PlafWebRequestHelper* helper = PlafWebRequestHelper::Instance();
    if (!helper) {
        plaf::Log::Error("no web request helper to fetch " + processor->_resPath);
        // Goes through the same path as a failed download, so the caller's callback still hears of
        // it.
        done(false);
        return;
    }
    // The target is built from the bundle name so that the following local load can find it:
    // "WebTexture/7" is stored as "WebTexture/7.plaf3d" below the persistent root.
    helper->DownloadFile(processor->_resPath, ResourcePath::PersistentPath() + processor->assetBundleName + ".plaf3d",
                         PlafWebRequestHelper::FileCallback(processor->_holder.Get(), "LoadUIWebTextureFailed", done));
}

std::shared_ptr<plaf::Asset> ResourceManager::GetBuiltIn(const std::string& name, plaf::AssetKind systemTypeInstance) const {
    return plaf::BuiltInArchive::Load("BuiltIn/" + name, systemTypeInstance);
}

// Takes the full archive path, unlike GetBuiltIn, which puts "BuiltIn/" in front and asks for a
// given asset kind.
std::shared_ptr<plaf::Asset> ResourceManager::GetAssetByPath(const std::string& text) const {
    if (text.empty()) {
        plaf::Log::Error("there is not Path : " + text);
        return nullptr;
    }
    return plaf::BuiltInArchive::Load(text);
}

// Every career other than 0 gets the second model, so an unknown number does not give null by
// itself.
std::shared_ptr<plaf::Prefab> ResourceManager::GetPlayerGameObject(int playerCareer) const {
    const char* path = playerCareer == 0 ? "BuiltIn/Player/35000_player_huashan" : "BuiltIn/Player/35003_player_tangmen";
    return plaf::BuiltInArchive::Load<plaf::Prefab>(path, plaf::AssetKind::Template);
}

// Hands out a cached shadow or makes a new one; null means that the template could not be loaded.
// A reused shadow keeps the parent and transform it was cached with, so the caller has to place
// it.
plaf::GameObject* ResourceManager::GetShadowGo() {
    plaf::GameObject* shadow = nullptr;
    // Cached objects can be destroyed while they wait, for example along with their parent. Dead
    // entries are dropped until a live one turns up or the cache is empty.
    while (!shadow && !m_ShadowCaches.empty()) {
        shadow = m_ShadowCaches.back().Get();
        m_ShadowCaches.pop_back();
    }
    if (!shadow) {
        auto prefab = plaf::BuiltInArchive::Load<plaf::Prefab>("BuiltIn/Player/Shadow", plaf::AssetKind::Template);
        if (!prefab) return nullptr;
        shadow = prefab->Instantiate({0, 0, 0}, {});
    }
    shadow->SetActive(true);
    return shadow;
}

// Takes a shadow back for GetShadowGo. Null and dead objects are ignored.
void ResourceManager::FreeShadowGo(plaf::GameObject* go) {
    if (!go || !go->IsAlive()) return;
    // Caps the cache at 20: with 19 entries this one is still stored, with 20 it is destroyed.
    if (m_ShadowCaches.size() > 19) {
        plaf::GameObject::Destroy(go);
        return;
    }
    go->SetActive(false);
    // Without an application object or cache root the shadow stays under its present parent and is
    // cached all the same.
    if (AppGame* app = AppGame::Instance(); app && app->_CacheRoot) go->SetParent(app->_CacheRoot, true);
    m_ShadowCaches.emplace_back(go);
}
