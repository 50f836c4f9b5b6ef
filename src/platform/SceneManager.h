// The engine's scenes: the named scenes of loaded scene bundles, run as object trees.
//
// A single-mode load replaces every running scene and makes the new one the active scene;
// an additive load adds a scene beside them (scene parts). A single-mode load's fraction
// (`progress`) grows with the frames, reaching 0.9 after `LoadFrames()` frames; there it
// waits while activation is held. Once activation is allowed, the scene is activated on the
// first check of a later frame: the old scenes are destroyed (scene-unloaded notifications),
// the new tree is made (scene-loaded notification) and the fraction is 1. The operation
// advances when it is checked (`progress`, `IsDone`). Additive loads and unloads complete
// like other asynchronous operations. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Bundle.h"

namespace plaf {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };
// The name the scene notifications give the mode ("Single", "Additive").
const char* LoadSceneModeName(LoadSceneMode mode);

enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

class SceneManager {
public:
    class SceneOperation final : public AsyncOperation {
    public:
        bool IsDone() override;
        bool Succeeded() { return IsDone() && mOk; }
        // 0 to 0.9 while loading, 1 once done.
        float progress();
        bool allowSceneActivation() const { return mAllowActivation; }
        void allowSceneActivation(bool allow);

    private:
        friend class SceneManager;
        void Complete() override;
        void Advance();
        std::function<bool()> mWork;
        bool mOk = false;
        bool mSingle = false;
        bool mAllowActivation = true;
        bool mActivated = false;
        int64_t mStartFrame = 0;
        int64_t mAllowedFrame = 0;
        float mProgress = 0;
    };

    using SceneLoaded = std::function<void(const std::string& sceneName, LoadSceneMode mode)>;
    using SceneUnloaded = std::function<void(const std::string& sceneName)>;

    static std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode);
    // Adds the named scene of a loaded scene bundle; activation is allowed at once.
    static std::shared_ptr<SceneOperation> LoadSceneAdditiveAsync(const std::string& sceneName);
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& sceneName);
    // The root object of a running scene, or null.
    static GameObject* SceneRoot(const std::string& sceneName);

    // The scene of the last single-mode load ("" before any). SetActiveScene names another
    // one (a host that starts in a scene of its own).
    static const std::string& GetActiveSceneName();
    static void SetActiveScene(const std::string& sceneName);

    // Listeners of the scene notifications; the ids remove them again.
    static int AddSceneLoaded(SceneLoaded listener);
    static void RemoveSceneLoaded(int id);
    static int AddSceneUnloaded(SceneUnloaded listener);
    static void RemoveSceneUnloaded(int id);

    static ThreadPriority backgroundLoadingPriority();
    static void backgroundLoadingPriority(ThreadPriority priority);

    // Frames a single-mode load takes to reach 0.9 (default 10; at least 1).
    static int LoadFrames();
    static void SetLoadFrames(int frames);

    // Destroys the running scenes without notifications and forgets the active scene, the
    // listeners and the settings (tests).
    static void ResetForTests();
};

} // namespace plaf
