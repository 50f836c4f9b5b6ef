// Components that load an object from a bundle under themselves when they are created:
// CutSceneResourceLoader just places it; CutSceneMeshLoader also lends the loaded meshes
// and materials to the skinned mesh renderers below it of the same name, and keeps the
// loaded instance inactive. Code that adds a loader sets m_RelativePath on an inactive
// object and activates it afterwards.
#pragma once

#include <functional>
#include <string>

#include "platform/ObjectRef.h"
#include "scene/AwakeBehaviour.h"

namespace plaf {
class GameObject;
}
class LoadFinishedProcessor;

class CutSceneResourceLoader : public AwakeBehaviour {
public:
    std::string m_RelativePath;

protected:
    void Awake() override;
};

class CutSceneMeshLoader : public AwakeBehaviour {
public:
    std::string m_RelativePath;
    std::function<void()> m_LoadCompleteCallback;
    plaf::Ref<plaf::GameObject> m_bundleObj;

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    void Loaded(plaf::GameObject* instance, const LoadFinishedProcessor& request);
};
