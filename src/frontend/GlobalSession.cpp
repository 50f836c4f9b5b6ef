/*
 * Prepares the resource update from the chosen version record and keeps the login target
 * consistent. OnSelectResConfig first checks the package version, then learns from the flag file
 * what the device holds, and passes that to DownLoadManager and AppGame before raising its event.
 * The manager, the app and the event bus may each be absent, and the steps needing them are then
 * skipped. Both ways of choosing a server end in SetDefaultServer, which sets the AppState ids and
 * the config's entry together.
 */
#include "frontend/GlobalSession.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "app/AppGame.h"
#include "app/AppState.h"
#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "data/ServerDataCache.h"
#include "frontend/PlafPlugin.h"
#include "frontend/ServerItem.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/PlatformIdentity.h"
#include "resources/ResourcePath.h"
#include "ui/MessageManager.h"
#include "update/DownLoadManager.h"
#include "update/GlobalRes.h"
#include "update/RawFileFlag.h"
#include "update/UpdateHooks.h"

namespace fs = std::filesystem;

namespace {

using ResType = AppGame::CLIENTRESTYPE;

// What the flag file says about the device's files, read before anything is changed.
struct HeldFiles {
    // These defaults mean that nothing usable is held; ReadFlag returns them unchanged for another
    // application version's flag.
    bool sameApplication = false;
    ResType resType = ResType::NONE;
    int32_t worldDbVersion = -1;
};

// Field 1 is skipped; fields 2 and 3 are always read, field 4 only for the running
// application's own flag. Throws RawFileFlagError for a short or damaged file.
HeldFiles ReadFlag(const std::string& path) {
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = plaf::ReadWholeFile(path, error);
    if (!bytes) throw RawFileFlagError("RawFile.flag unreadable: " + error);
    RawFileFlagReader reader(*bytes);
    reader.ReadInt32();
    int32_t resType = reader.ReadInt32();
    std::string appVersion = reader.ReadString();
    HeldFiles held;
    // Returns before the range check, so an unfamiliar resource set written by another version is
    // not an error.
    if (appVersion != plaf::Application::VersionName()) return held;
    // The number comes from a file, so its range is checked before it is cast to the enum.
    if (resType < static_cast<int32_t>(ResType::NONE) || resType > static_cast<int32_t>(ResType::ALL))
        throw RawFileFlagError("RawFile.flag has an unknown resource set " + std::to_string(resType));
    held.worldDbVersion = reader.ReadInt32();
    held.sameApplication = true;
    held.resType = static_cast<ResType>(resType);
    return held;
}

std::optional<HeldFiles> ReadHeldFiles() {
    const std::string& folder = ResourcePath::PersistentPath();
    std::error_code ec;
    std::string path = RawFileFlag::Path();
    // No folder or no flag file is a normal state and gives the defaults; nullopt is kept for a
    // flag that exists but can't be read.
    if (folder.empty() || !fs::is_directory(folder, ec) || !fs::is_regular_file(path, ec)) return HeldFiles{};
    try {
        return ReadFlag(path);
    } catch (const RawFileFlagError& e) {
        plaf::Log::Error(e.what());
        return std::nullopt;
    }
}

void ShowPackageTooOld() {
    DataManager& dm = DataManager::Instance();
    MessageManager::Instance().PopMsgBox(
        dm.GetInitText(1022), dm.GetInitText(1020),
        [](MessageBox*) {
            if (auto& quit = UpdateHooks::Get().QuitGame) quit();
        },
        nullptr, false);
}

} // namespace

void GlobalSession::OnSelectResConfig(const GlobalRes& resConfig) {
    resConfig.Log();
    PlafPlugin* plugin = PlafPlugin::Instance();
    int32_t packageVersion = plugin ? plugin->GetRealApplicationPackageVersion() : plaf::Application::VersionCode();
    // Equal versions pass: with _appVersion 15, package 14 is refused and 15 goes on. A refusal
    // returns before any version is set or RES_UPDATE is raised, so the update doesn't proceed
    // from here.
    if (packageVersion < resConfig._appVersion) {
        ShowPackageTooOld();
        return;
    }
    DownLoadManager* manager = DownLoadManager::Instance();
    AppGame* app = AppGame::Instance();
    if (manager) manager->SetServerVersion(DownLoadStep::DLS_EnterDown, resConfig._resVersion);

    // A damaged flag, already logged, is treated here like a missing one.
    HeldFiles held = ReadHeldFiles().value_or(HeldFiles{});
    if (manager) manager->SetClientVersion(DownLoadStep::DLS_EnterDown, -1);
    if (held.sameApplication) {
        if (manager) {
            // The files belong to this application version, so the client version of
            // DLS_Initialize is set equal to the server's.
            manager->SetClientVersion(DownLoadStep::DLS_Initialize,
                                      manager->GetServerVersion(DownLoadStep::DLS_Initialize));
            manager->SetWorldDbVersion(held.worldDbVersion);
        }
        if (app) {
            app->m_ClientResType = held.resType;
            app->m_DownType = held.resType;
        }
    } else if (app) {
        // Only m_ClientResType is reset; m_DownType keeps its value.
        app->m_ClientResType = ResType::NONE;
    }
    // Raised last, so that its handlers find the versions and resource types already set.
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RES_UPDATE);
}

void GlobalSession::SetRecommandServer(const GameServerInfo& gsInfo) {
    // A fresh entry: the one held may also be an entry of the server pages.
    auto item = std::make_shared<ServerItem>();
    item->FromGameServerInfo(gsInfo);
    SetDefaultServer(std::move(item));
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RECOMMEND_SERVER_LIST, 0, {true});
}

void GlobalSession::SetDefaultServer(std::shared_ptr<ServerItem> item) {
    // The ids are read before the move below empties item. A null item sets both to 0 and clears
    // the default server.
    AppState::GsID = item ? static_cast<int32_t>(item->ID) : 0;
    AppState::GsLogicId = item ? item->LogicId : 0;
    ServerDataCache::Instance()._serverListConfig.defaultRecommandServer = std::move(item);
}
