// The timeline transport player: a timeline object loaded from the bundle "Transport/" +
// its name, placed under a fresh "TransportRoot". While it plays the hero is frozen for
// input and follows a clone transform, the follow camera is in its cutscene mode, and
// spell buttons, tracker selections and touch input are refused. It ends when its timeline
// stops, when skipped, when its load fails, or before a map change. A plain object reached
// through Instance(), kept for the whole run. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ObjectRef.h"

namespace plaf {
class GameObject;
}

class TransportManager {
public:
    // The transport that covers the screen while it loads.
    static constexpr uint32_t kFadeId = 5100;
    static constexpr int32_t CHAR_CONTROL = 0;
    static constexpr int32_t CHAR_CLONE = 2;
    static constexpr int32_t TTT_PLAYER_CUTSCENE_END = 12;

    static TransportManager& Instance();

    static bool IsPlayCutScene() { return Instance().m_nCutSceneId != 0 && Instance().m_loadComplete; }
    static bool IsCutSceneEnd();
    static bool IsCutSceneCanSkip() { return false; }  // a hook: no transport may be skipped
    uint32_t GetLastCutSceneId() const { return m_nLastId; }

    void Play(uint32_t id);
    // Ends the transport and restores the hero and camera; nothing when idle.
    void Stop();
    void SkipCutScene() { Stop(); }
    // Before a scene switch: Stop, or, while a forced transport waits for the new scene,
    // only the UI camera drawing exactly "GUILayer".
    void BeforeLoadScene();

    // Back to the start state without restoring anything (module uninstall, tests).
    void Reset();

    uint32_t m_nCutSceneId = 0;
    bool m_loadComplete = false;
    // The transport that must play once the next scene is active; 0 for none.
    uint32_t m_nForcePlayNextCutSceneId = 0;
    uint32_t m_nLastId = 0;
    std::optional<std::string> m_strTransportName;
    plaf::Ref<plaf::GameObject> m_playableRoot;
    float m_lastFOV = 0;
    int32_t m_lastFashionBody = -1;
    float m_lastCamDistance = 0;

private:
    void LoadFinishedCallBack(plaf::GameObject* obj);
    void LoadFailedCallBack();
    void ReleaseForcedId(uint32_t id);

    int mTimelineStopListener = 0;
    plaf::Ref<plaf::GameObject> mTimelineObject;
    std::shared_ptr<uint64_t> mRequest = std::make_shared<uint64_t>(0);
};
