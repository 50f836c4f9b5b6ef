// Static state of the current session: the chosen server and the scene to load, and the
// delayed routines filed for the current map.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class AppState {
public:
    static int32_t GsID;        // the chosen server's id
    static uint32_t GsLogicId;  // its logical id, sent in the login message
    // The scene to load or now loaded; the login scene's name on the login scene.
    static std::string SceneModelFile;

    static uint32_t SceneId() { return sSceneId; }
    // Looks the scene up in the resource-model table and takes its model file's name
    // without extension. An unknown id logs an error and changes nothing; the same id again
    // does nothing.
    static void SetSceneId(uint32_t sceneId);
    // The model file name of a resource-model row (a scene, cutscene or transport id);
    // none without a row.
    static std::optional<std::string> SceneModelFileOf(uint32_t id);
    // `file` without its extension (a dot in a folder name is kept).
    static std::string WithoutExtension(const std::string& file);
    // Sets the name directly: scene id 0, and the game state forgets its map.
    static void SetSceneModelFile(const std::string& name);

    // Runs `routine` once after `seconds` of game time, as a task of the root, filed among
    // the current map's routines until it has run.
    static void AddDelayRoutine4Map(std::function<void()> routine, float seconds);
    // Stops every filed routine.
    static void CancelAllDelayRoutines4Map();
    static size_t DelayRoutine4MapCount();

    // Back to the start values (tests).
    static void Reset();

private:
    static uint32_t sSceneId;
};
