/*
 * Keeps the scene choice and the map's delayed routines in static state. Scene id and model name
 * change together: SetSceneId derives the name from the id, and SetSceneModelFile zeroes the id.
 * Delayed routines run as tasks of the AppGame root, with their ids filed in one set so that they
 * can be stopped together.
 */
#include "app/AppState.h"

#include <set>

#include "app/AppGame.h"
#include "app/SceneHooks.h"
#include "platform/Log.h"

int32_t AppState::GsID = 0;
uint32_t AppState::GsLogicId = 0;
std::string AppState::SceneModelFile;
uint32_t AppState::sSceneId = 0;

namespace {
std::set<plaf::TaskId>& MapRoutines() {
    static std::set<plaf::TaskId> routines;
    return routines;
}

// The routine's task files itself under its id at the start and leaves the file when done.
plaf::Task MapRoutine(std::function<void()> routine, float seconds, std::shared_ptr<plaf::TaskId> id) {
    // The destructor takes the id out of the set when the coroutine's frame goes, so a routine
    // that throws is unfiled too. The id is shared because it is known only after StartTask
    // returns.
    struct Unfile {
        std::shared_ptr<plaf::TaskId> id;
        ~Unfile() { MapRoutines().erase(*id); }
    } unfile{id};
    co_await plaf::WaitSeconds{seconds};
    routine();
}
} // namespace

std::string AppState::WithoutExtension(const std::string& file) {
    size_t slash = file.find_last_of('/');
    size_t dot = file.find_last_of('.');
    // A dot before the last slash belongs to a folder: "maps/a.b" becomes "maps/a", but "v1.2/a"
    // stays whole.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file;
    return file.substr(0, dot);
}

std::optional<std::string> AppState::SceneModelFileOf(uint32_t id) {
    if (const auto& modelOf = SceneHooks::Get().SceneModelFileOf) return modelOf(id);
    return std::nullopt;
}

void AppState::SetSceneId(uint32_t sceneId) {
    if (sceneId == sSceneId) return;
    std::optional<std::string> model = SceneModelFileOf(sceneId);
    if (!model) {
        plaf::Log::Error("there is not scene resource : ." + std::to_string(sceneId));
        return;
    }
    // Assigned only after the lookup succeeded, so an unknown id leaves the old id and name as a
    // matching pair.
    sSceneId = sceneId;
    SceneModelFile = WithoutExtension(*model);
}

void AppState::SetSceneModelFile(const std::string& name) {
    SceneModelFile = name;
    sSceneId = 0;
    RunHook(SceneHooks::Get().ClearGameStateMap);
}

void AppState::AddDelayRoutine4Map(std::function<void()> routine, float seconds) {
    AppGame* root = AppGame::Instance();
    if (!root || !routine) {
        plaf::Log::Warning("AddDelayRoutine4Map: no root object");
        return;
    }
    auto id = std::make_shared<plaf::TaskId>(0);
    plaf::TaskId started = root->StartTask(MapRoutine(std::move(routine), seconds, id));
    if (started == 0) return;
    *id = started;
    MapRoutines().insert(started);
}

void AppState::CancelAllDelayRoutines4Map() {
    // The ids are moved out first, since a stopped task may erase its own id from the set while
    // the loop runs.
    auto routines = std::move(MapRoutines());
    MapRoutines().clear();
    if (AppGame* root = AppGame::Instance())
        for (plaf::TaskId id : routines) root->StopTask(id);
}

size_t AppState::DelayRoutine4MapCount() { return MapRoutines().size(); }

void AppState::Reset() {
    GsID = 0;
    GsLogicId = 0;
    SceneModelFile.clear();
    sSceneId = 0;
    MapRoutines().clear();
}
