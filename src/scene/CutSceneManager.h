// The cutscene player: a cutscene is a scene of its own bundle, loaded additively over the
// map, played by the timeline player on its first root object and unloaded when it ends.
// From the scene's load until the stop the game is held in the cutscene's exclusive mode
// (hero frozen, follow camera off, the UI camera drawing only "GUICGLayer", head plates
// hidden, touch input ignored, only cutscene audio playing); every kind of stop puts all of
// it back. A plain object reached through Instance(), kept for the whole run. Main thread only.
//
// States: idle (no id), loading (an id, scene not loaded yet), playing (an id, loaded).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ObjectRef.h"

class CutSceneManager {
public:
    // The cutscene that covers the screen at normal speed on the normal UI layer.
    static constexpr uint32_t kPlainFadeId = 5100;
    // A cutscene does not start again within this many seconds of its own stop.
    static constexpr float kReplayGuardSeconds = 3;

    static CutSceneManager& Instance();

    // --- queries (cheap, no side effects) ---
    static bool IsPlayOrLoadCutScene() { return Instance().m_nCutSceneId != 0; }
    static bool IsLoadingCutScene() { return Instance().m_nCutSceneId != 0 && !Instance().m_LoadComplete; }
    static bool IsPlayCutScene() { return Instance().m_nCutSceneId != 0 && Instance().m_LoadComplete; }
    static bool IsCutSceneEnd();
    // Hooks for cutscene rules not decided yet: no cutscene may be skipped, none uses the
    // hero's own model.
    static bool IsCutSceneCanSkip() { return false; }
    static bool IsHeroBody() { return false; }
    static float GetCurCutSceneBeginPlayTime() { return Instance().m_fCutSceneBeginPlayTime; }

    // --- commands ---
    // Starts cutscene `id` (its scene is the resource-model row's file name) for `questId`.
    void Play(uint32_t id, uint32_t questId);
    // Ends the current cutscene and restores everything; nothing when idle.
    void Stop();
    void SkipCutScene() { Stop(); }
    // The frame step (the frame loop's cutscene step).
    void Update();
    // Switches the exclusive mode on for the loaded cutscene with that root object.
    void BeginPlay(plaf::GameObject* cutSceneRootObject);
    void AddPlayAudio(const std::string& audioName) { m_listPlayAudio.push_back(audioName); }
    void AddPlayEffect(int64_t sfxId) { m_effectSfxList.push_back(sfxId); }
    // The hero's model on "UnActiveGUILayer" (hidden) or back on "MyHeroLayer".
    void DoHideHero(bool hide);
    // The career's double of the hero inside a cutscene ("zhujueweiyi", "zhujueweiyi_sfx").
    void SelectHeroObject(int32_t heroCareer, plaf::GameObject* rootObj);
    // Activates direct child `index` of `objBody` and deactivates the others; a warning and
    // null when there is no such child.
    plaf::GameObject* EnableExcluse(plaf::GameObject* objBody, int32_t index);
    // Adds to `target` a component of the class of `original` and copies every field the
    // class registers for templates (a class without a table copies none).
    template <class T> static T* CopyComponent(const T& original, plaf::GameObject& target) {
        T* copy = target.AddComponent<T>();
        if (copy) CopyRegisteredFields(original, *copy);
        return copy;
    }
    static void CopyRegisteredFields(const plaf::Component& from, plaf::Component& to);

    // The scene name of a cutscene or transport id: the resource-model row's file name
    // without extension and surrounding white space; none (logged) without a row.
    static std::optional<std::string> SceneNameOf(uint32_t id);

    // Back to the start state, dropping subscriptions without restoring anything (module
    // uninstall, tests).
    void Reset();

    // --- fields ---
    uint32_t m_nCutSceneId = 0;
    float m_fCutSceneBeginPlayTime = 0;
    uint32_t m_nRelatedQuestId = 0;
    float m_fFadeOutScale = 0.2f;
    std::function<void()> OnCutSceneEndHandler;
    bool m_LoadComplete = false;
    uint32_t m_nForcePlayNextCutSceneId = 0;
    float m_fPlayerTime = 0;
    // Held as the id itself: a float would let ids above 2^24 collide.
    uint32_t m_fLastPlayId = 0;
    std::vector<int64_t> m_effectSfxList;
    std::vector<std::string> m_listPlayAudio;
    std::optional<std::string> m_strSceneName;  // none = no scene

private:
    void LoadCutSceneFinishedCallBack(bool hasBundle);
    void LoadCutSceneFailedCallBack();
    void LoadFinishedScene(const std::string& sceneName);
    void UnLoadFinshedScene();
    void WatchTimelineStop(plaf::GameObject& root);
    void UnwatchTimelineStop();
    void RestoreMusic();

    int mSceneLoadedListener = 0;
    int mSceneUnloadedListener = 0;
    int mTimelineStopListener = 0;
    plaf::Ref<plaf::GameObject> mTimelineObject;
    // Each Play's generation: a callback of an earlier request finds a newer one and does nothing.
    std::shared_ptr<uint64_t> mRequest = std::make_shared<uint64_t>(0);
};
