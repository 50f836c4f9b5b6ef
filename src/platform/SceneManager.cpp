/*
 * Keeps the running scenes as a map from name to root object in one static state, next to the
 * active name, the listeners and the load settings. A load or unload only creates an operation
 * holding its work as a closure; nothing changes until that work runs. Single-mode operations
 * count frames in Advance, which runs when they are checked, and do their work there. Additive
 * loads and unloads go through AsyncOperation and do it in Complete. Callers must therefore keep
 * checking a single-mode operation, or its scene is never activated.
 */
#include "platform/SceneManager.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectRef.h"
#include "platform/Time.h"

namespace plaf {

namespace {

// The highest progress a single-mode load reaches before activation; only activation moves it on
// to 1.
constexpr float kHeldFraction = 0.9f;

// Both listener maps draw ids from the one counter, so an id is never used in both.
struct SceneState {
    std::map<std::string, Ref<GameObject>> roots;
    std::string active;
    std::map<int, SceneManager::SceneLoaded> loaded;
    std::map<int, SceneManager::SceneUnloaded> unloaded;
    int nextListener = 1;
    ThreadPriority priority = ThreadPriority::Normal;
    int loadFrames = 10;
};

SceneState& SceneManagerState() {
    static SceneState state;
    return state;
}

// Listeners may add or remove listeners: the call runs over a copy.
void NotifyLoaded(const std::string& name, LoadSceneMode mode) {
    // Because of the copy, a listener removed during the round is still called in it, and an added
    // one waits for the next notification.
    auto listeners = SceneManagerState().loaded;
    for (auto& [id, listener] : listeners)
        if (listener) listener(name, mode);
}

void NotifyUnloaded(const std::string& name) {
    auto listeners = SceneManagerState().unloaded;
    for (auto& [id, listener] : listeners)
        if (listener) listener(name);
}

// Gives null, after logging the reason, when no loaded bundle holds the scene, when the asset
// isn't a Prefab, or when loading throws. Callers need only test for null.
std::shared_ptr<Prefab> SceneAsset(const std::string& sceneName) {
    auto bundle = AssetBundle::FindSceneBundle(sceneName);
    if (!bundle) {
        Log::Error("Scene '" + sceneName + "' couldn't be loaded: no loaded scene bundle holds it");
        return nullptr;
    }
    try {
        auto scene = std::dynamic_pointer_cast<Prefab>(bundle->LoadAsset(sceneName));
        if (!scene) Log::Error("Scene '" + sceneName + "' couldn't be loaded: not a scene");
        return scene;
    } catch (const std::exception& e) {
        Log::Error("Scene '" + sceneName + "' couldn't be loaded: " + e.what());
        return nullptr;
    }
}

void DestroyRoot(const std::string& name) {
    auto& roots = SceneManagerState().roots;
    auto it = roots.find(name);
    if (it == roots.end()) return;
    // The entry is erased before the object is destroyed, so code run by the destruction no longer
    // finds this scene through SceneRoot.
    Ref<GameObject> root = it->second;
    roots.erase(it);
    if (GameObject* object = root.Get()) GameObject::DestroyImmediate(object);
}

bool ActivateSingle(const std::string& sceneName) {
    // Looked up before anything is destroyed: a failed load leaves the running scenes and the
    // active name as they were.
    auto scene = SceneAsset(sceneName);
    if (!scene) return false;
    // The names are copied because DestroyRoot erases from the map, which would break a loop over
    // it.
    std::vector<std::string> old;
    for (const auto& [name, root] : SceneManagerState().roots) old.push_back(name);
    for (const std::string& name : old) {
        DestroyRoot(name);
        NotifyUnloaded(name);
    }
    SceneManagerState().roots[sceneName] = scene->Instantiate();
    // Root and active name are both set before the notification, so loaded listeners see the new
    // scene. The unloaded listeners called above still read the previous active name.
    SceneManagerState().active = sceneName;
    NotifyLoaded(sceneName, LoadSceneMode::Single);
    return true;
}

bool AddScene(const std::string& sceneName) {
    auto scene = SceneAsset(sceneName);
    if (!scene) return false;
    // Adding a scene that is already running replaces its tree, without an unloaded notification.
    // The active scene doesn't change.
    DestroyRoot(sceneName);
    SceneManagerState().roots[sceneName] = scene->Instantiate();
    NotifyLoaded(sceneName, LoadSceneMode::Additive);
    return true;
}

} // namespace

const char* LoadSceneModeName(LoadSceneMode mode) { return mode == LoadSceneMode::Single ? "Single" : "Additive"; }

// --- operations ----------------------------------------------------------------------

void SceneManager::SceneOperation::Complete() {
    // Single-mode work belongs to Advance; doing it here too could activate the scene twice.
    if (!mSingle) mOk = mWork && mWork();
}

// Done doesn't mean loaded: a failed activation also sets mActivated, and Succeeded() tells the
// two apart.
bool SceneManager::SceneOperation::IsDone() {
    if (!mSingle) return AsyncOperation::IsDone();
    Advance();
    return mActivated;
}

float SceneManager::SceneOperation::progress() {
    if (!mSingle) return IsDone() ? 1.0f : 0.0f;
    Advance();
    return mProgress;
}

void SceneManager::SceneOperation::allowSceneActivation(bool allow) {
    // Only the change from held to allowed records the frame, so allowing again doesn't delay
    // activation. Allowed in frame 20, a fully counted load activates on a check in frame 21 or
    // later.
    if (allow && !mAllowActivation) mAllowedFrame = Time::FrameCount();
    mAllowActivation = allow;
}

// With 10 load frames and a start in frame 100, a check in frame 105 gives 0.9 * 5/10 = 0.45. A
// check in frame 110 reaches 0.9 and, if activation was never held, activates the scene in that
// same call.
void SceneManager::SceneOperation::Advance() {
    if (mActivated) return;
    const int frames = std::max(SceneManagerState().loadFrames, 1);
    // Without a frame driver no frames are waited for: the first check goes straight to 0.9 and
    // activates if allowed.
    const bool stepped = FrameDriver::Instance() != nullptr;
    const int64_t elapsed = Time::FrameCount() - mStartFrame;
    float fraction = stepped ? kHeldFraction * std::min<float>(1.0f, static_cast<float>(elapsed) / frames) : kHeldFraction;
    // Never lets progress fall, for instance when SetLoadFrames raises the count during a load.
    mProgress = std::max(mProgress, fraction);
    if (mProgress < kHeldFraction || !mAllowActivation) return;
    if (stepped && Time::FrameCount() <= mAllowedFrame) return;  // activation takes a frame of its own
    // Set before the work runs, because listeners called by it may check this operation; they then
    // return early instead of starting the activation again. Until the work returns, progress()
    // still gives 0.9 and mOk is false.
    mActivated = true;
    mOk = mWork && mWork();
    mProgress = 1.0f;
}

// --- loads -----------------------------------------------------------------------------

std::shared_ptr<SceneManager::SceneOperation> SceneManager::LoadSceneAsync(const std::string& sceneName,
                                                                           LoadSceneMode mode) {
    auto op = std::shared_ptr<SceneOperation>(new SceneOperation());
    if (mode == LoadSceneMode::Additive) {
        // The name is captured by value, since the work runs after this call has returned.
        op->mWork = [sceneName] { return AddScene(sceneName); };
        return op;
    }
    op->mSingle = true;
    op->mStartFrame = Time::FrameCount();
    op->mAllowedFrame = op->mStartFrame;
    op->mWork = [sceneName] { return ActivateSingle(sceneName); };
    return op;
}

std::shared_ptr<SceneManager::SceneOperation> SceneManager::LoadSceneAdditiveAsync(const std::string& sceneName) {
    return LoadSceneAsync(sceneName, LoadSceneMode::Additive);
}

std::shared_ptr<SceneManager::SceneOperation> SceneManager::UnloadSceneAsync(const std::string& sceneName) {
    auto op = std::shared_ptr<SceneOperation>(new SceneOperation());
    op->mWork = [sceneName] {
        // Unloading a scene that isn't running fails without a notification.
        if (!SceneManagerState().roots.count(sceneName)) return false;
        DestroyRoot(sceneName);
        // Unloading the active scene leaves the active name empty; no other running scene takes
        // its place.
        if (SceneManagerState().active == sceneName) SceneManagerState().active.clear();
        NotifyUnloaded(sceneName);
        return true;
    };
    return op;
}

GameObject* SceneManager::SceneRoot(const std::string& sceneName) {
    auto it = SceneManagerState().roots.find(sceneName);
    return it == SceneManagerState().roots.end() ? nullptr : it->second.Get();
}

const std::string& SceneManager::GetActiveSceneName() { return SceneManagerState().active; }

// Stores only the name: nothing is loaded or notified, and the scene needn't be running.
void SceneManager::SetActiveScene(const std::string& sceneName) { SceneManagerState().active = sceneName; }

// --- notifications and settings ---------------------------------------------------------

int SceneManager::AddSceneLoaded(SceneLoaded listener) {
    int id = SceneManagerState().nextListener++;
    SceneManagerState().loaded[id] = std::move(listener);
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) { SceneManagerState().loaded.erase(id); }

int SceneManager::AddSceneUnloaded(SceneUnloaded listener) {
    int id = SceneManagerState().nextListener++;
    SceneManagerState().unloaded[id] = std::move(listener);
    return id;
}

void SceneManager::RemoveSceneUnloaded(int id) { SceneManagerState().unloaded.erase(id); }

ThreadPriority SceneManager::backgroundLoadingPriority() { return SceneManagerState().priority; }

void SceneManager::backgroundLoadingPriority(ThreadPriority priority) { SceneManagerState().priority = priority; }

int SceneManager::LoadFrames() { return SceneManagerState().loadFrames; }

void SceneManager::SetLoadFrames(int frames) { SceneManagerState().loadFrames = std::max(frames, 1); }

void SceneManager::ResetForTests() {
    std::vector<std::string> names;
    for (const auto& [name, root] : SceneManagerState().roots) names.push_back(name);
    // Must come before the state is replaced, which discards the map of roots.
    for (const std::string& name : names) DestroyRoot(name);
    // Ids start from 1 again, so one kept from before the reset may match a new listener.
    SceneManagerState() = SceneState{};
}

} // namespace plaf
