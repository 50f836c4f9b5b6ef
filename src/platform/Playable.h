// A stand-in for the engine's timeline sequencer: a playable graph with a table of exposed
// references (names to scene objects or components, filled by the director that plays it),
// calling graph-start, play and pause on its clip behaviours.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ObjectRef.h"

namespace plaf {

class PlayableGraph;

// A reference a clip stores by name and resolves through the graph that plays it.
template <class T> struct ExposedReference {
    std::string exposedName;
    T* Resolve(const PlayableGraph& graph) const;
};

class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnGraphStart(const PlayableGraph& graph) { (void)graph; }
    virtual void OnBehaviourPlay() {}
    virtual void OnBehaviourPause() {}
};

class PlayableGraph {
public:
    // The exposed-reference table.
    void SetReferenceValue(const std::string& name, Object* value) { mReferences[name] = Ref<Object>(value); }
    Object* GetReferenceValue(const std::string& name) const {
        auto it = mReferences.find(name);
        return it == mReferences.end() ? nullptr : it->second.Get();
    }
    void AddBehaviour(std::shared_ptr<PlayableBehaviour> behaviour) { mBehaviours.push_back(std::move(behaviour)); }

    // Graph-start on every behaviour, the first time only.
    void Start();
    // Starts the graph, then plays every behaviour.
    void Play();
    void Pause();

private:
    std::map<std::string, Ref<Object>> mReferences;
    std::vector<std::shared_ptr<PlayableBehaviour>> mBehaviours;
    bool mStarted = false;
};

template <class T> T* ExposedReference<T>::Resolve(const PlayableGraph& graph) const {
    return dynamic_cast<T*>(graph.GetReferenceValue(exposedName));
}

} // namespace plaf
