/*
 * Drives start-up as a chain of callbacks: the start video's end leads to the hot-fix step, whose
 * end leads to StartGame. Each step reaches other subsystems through the StartUpHooks slots, and
 * an empty video or hot-fix slot passes straight on to the next step. StartGame puts the managers
 * on this component's own scene object, then starts the task that reads the configuration into the
 * public fields.
 */
#include "app/AppStart.h"

#include <string>

#include "app/AppGame.h"
#include "app/ConfigIni.h"
#include "app/StartUpHooks.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/LocalFileRequest.h"
#include "platform/Log.h"
#include "platform/OutlineHighlighter.h"
#include "platform/Settings.h"

namespace {
AppStart* gAppStart = nullptr;

// Calls a slot that ends through a callback; an empty slot ends at once.
void RunWithEnd(const std::function<void(std::function<void()>)>& slot, std::function<void()> onEnd) {
    // A filled slot takes over the callback and has to call it when done; if it never does,
    // start-up stops at that step.
    if (slot)
        slot(std::move(onEnd));
    else
        onEnd();
}
} // namespace

AppStart::AppStart()
    : CSWebSite(plaf::Settings::Get("CSWebSite")),
      ResUpdateSite(plaf::Settings::Get("ResUpdateSite", kDefaultResUpdateSite)) {
    gAppStart = this;
}

AppStart::~AppStart() {
    if (gAppStart == this) gAppStart = nullptr;
}

AppStart* AppStart::Instance() { return gAppStart; }

void AppStart::OnCreated() {
    auto& hooks = StartUpHooks::Get();
    RunHook(hooks.InitPersistentPath);
    // The video may outlast this component, so the callback holds a Ref and does nothing once that
    // gives null.
    plaf::Ref<AppStart> self = this;
    RunWithEnd(hooks.PlayStartVideo, [self] {
        if (auto* start = self.Get()) start->OnStartVideoEnd();
    });
}

void AppStart::OnDestroyed() {
    // Instance() gives null from here on, without waiting for the destructor. The comparison keeps
    // a newer instance registered when an older one goes.
    if (gAppStart == this) gAppStart = nullptr;
}

void AppStart::OnStartVideoEnd() {
    auto& hooks = StartUpHooks::Get();
    RunHook(hooks.ShowHotFixObject, true);
    RunHook(hooks.LoadHotFixPatch);
    BeforeDownloadHotFix();
    plaf::Ref<AppStart> self = this;
    RunWithEnd(hooks.StartHotFix, [self] {
        if (auto* start = self.Get()) start->StartGame();
    });
}

void AppStart::BeforeDownloadHotFix() {
    auto& hooks = StartUpHooks::Get();
    // DebugTools::InitDebugCfg would come first: this client defines no debug configuration.
    RunHook(hooks.GenericBinaryHelperInit);
    RunHook(hooks.AddPackageFileList, *GetGameObject());
}

void AppStart::StartGame() {
    if (mGameStarted) return;  // the hot-fix step ends once
    // Set before any manager is added, so that a second end callback cannot add them twice.
    mGameStarted = true;
    auto& hooks = StartUpHooks::Get();
    plaf::GameObject& self = *GetGameObject();
    RunHook(hooks.ShowHotFixObject, false);
    RunHook(hooks.CreateCustomTexture2DMgr);
    // A device-information manager would come first: the platform's DeviceInfo is read where needed.
    RunHook(hooks.AddDeviceStatistics, self);
    // An AppGame already on the object is kept, and it is there before the manager slots that
    // follow are called.
    if (!self.GetComponent<AppGame>()) self.AddComponent<AppGame>();
    RunHook(hooks.AddResourceManager, self);
    RunHook(hooks.AddEffectManager, self);
    RunHook(hooks.AddSpellEffectManager, self);
    RunHook(hooks.AddCoolDownMgr, self);
    RunHook(hooks.AddQualityController, self);
    RunHook(hooks.AddDownLoadManager, self);
    RunHook(hooks.AddBubblingBoxManager, self);
    RunHook(hooks.AddWebRequestHelper, self);
    RunHook(hooks.AsyncLoadInitTexts, static_cast<plaf::Component&>(*this));
    StartTask("ReadConfigIni", ReadConfigIni());
}

void AppStart::InitLightingComponent() {
    if (mLightingInited) return;
    plaf::Camera* camera = plaf::Camera::Main();
    if (!camera) return;  // no main camera yet: a later scene set-up adds it
    // Set only once a camera is found, so a call made too early can be repeated. After that a new
    // main camera gets no renderer from here.
    mLightingInited = true;
    plaf::GameObject* object = camera->GetGameObject();
    if (!object->GetComponent<plaf::OutlineHighlightRenderer>()) object->AddComponent<plaf::OutlineHighlightRenderer>();
}

plaf::Task AppStart::ReadConfigIni() {
    const auto& resolve = StartUpHooks::Get().PersistentFileURI;
    // A filled slot resolves the file name to its address; an empty one leaves that to ConfigIni.
    auto request = plaf::LocalFileRequest::Get(resolve ? resolve(std::string(ConfigIni::kFileName)) : ConfigIni::FileUri());
    plaf::WaitUntil done{[request] { return request->IsDone(); }};
    co_await done;
    if (!request->Error().empty()) {
        // A failed read also goes through ApplyConfig, so IsConfigLoaded() turns true either way
        // and nobody waits forever on a missing file.
        ApplyConfig(ConfigIni::Missing(request->Error()));
    } else {
        const auto& bytes = request->Bytes();
        ApplyConfig(ConfigIni::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    }
    request->Dispose();
}

void AppStart::ApplyConfig(const ConfigIni& config) {
    // Checked before the cast: 0 to 2 are taken as they are, while -1 or 3 gives LANG_CN.
    langType = config.LangType >= LANG_EN && config.LangType < LANG_MAX ? static_cast<MULTILANG>(config.LangType)
                                                                        : LANG_CN;
    WebSite = config.WebSite;
    GMWebSite = config.GMWebSite;
    AccountType = config.AccountType;
    isDebug = config.Debug;
    mUpdateUrl = config.updateurl;
    mConfigLoaded = true;
}
