// One scene part of a large map: a component on a child of the scene-part manager, whose box
// collider marks the part's extent. Each frame the manager lets it compare its bounds with a
// cube around the hero; it asks to be loaded when the hero comes within AddSceneDist of it on
// every axis and to be unloaded when the hero is farther than RemoveSceneDist on some axis.
// A part that fails to load is not asked for again for ten seconds. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "scene/streaming/AxisBox.h"

class LoadSceneAyscProcessor;
class SceneProxyManager;

class SceneLoader : public plaf::Component {
public:
    enum class LoadStep : int32_t {
        Check_Load = 0,
        Load_Begin = 1,
        Load_Finished = 2,
        Check_UnLoad = 3,
        UnLoad_Begin = 4,
        UnLoad_Finished = 5,
    };
    static constexpr double kRetryDelaySeconds = 10;

    // Settable per object.
    std::string sceneName;
    float RemoveSceneDist = 150;
    float AddSceneDist = 100;

    // The part's world bounds, taken from its box collider at start.
    AxisBox SceneBounds;
    LoadStep m_LoadStep = LoadStep::Check_Load;
    // Waiting in the manager's queue or loading.
    bool IsLoading() const { return m_LoadStep == LoadStep::Load_Begin; }

    // The box with corners p1 and p2.
    static AxisBox GetBounds(const plaf::Vector3& p1, const plaf::Vector3& p2) { return AxisBox::Spanning(p1, p2); }
    // One step of the part's state against the hero's true position.
    void Check(SceneProxyManager& manager, const plaf::Vector3& hero);
    // Takes the bounds from the object's box collider and turns the collider off.
    void TakeBounds();

    void BeginLoadScene();
    void BeginRemoveScene();

protected:
    void OnFirstFrame() override { TakeBounds(); }
    void OnDestroyed() override;

private:
    void LoadCallBack();
    void LoadAssetCallBack();
    void LoadFailed();
    void UnLoadCallBack();

    bool mBoundsTaken = false;
    double mRetryAt = 0;
    std::shared_ptr<LoadSceneAyscProcessor> mProcessor;
};
