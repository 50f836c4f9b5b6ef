// A placeholder of a cutscene scene filled with a game model: a creature, an NPC or a copy of
// the hero dressed like the hero. A creature's name may carry a sequence of animations,
// "anim-<word>-<clip>-<seconds>-<clip>-<seconds>...". The placeholder's renderers that take
// the model's meshes stay hidden until the cutscene plays.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/ObjectDef.h"
#include "platform/ObjectRef.h"
#include "scene/AwakeBehaviour.h"

namespace plaf {
class Animation;
class GameObject;
class SkinnedMeshRenderer;
}
struct LoadedObject;

class CutSceneActor : public AwakeBehaviour {
public:
    static constexpr const char* kHeroChild = "CutSceneHero";
    static constexpr float kPlayFade = 0.2f;

    ObjectDef::OBJECT_TYPE_FLAG m_Type = ObjectDef::OBJECT_TYPE_FLAG::TYPE_OBJECT_FLAG;
    uint32_t m_nTemplateId = 0;
    std::string m_sName;
    plaf::Ref<plaf::GameObject> m_HeroObj;
    plaf::Ref<plaf::GameObject> m_BundleObj;
    plaf::Ref<plaf::Animation> m_animation;
    std::string m_curAnimClip;
    int32_t m_nCurStrsIndex = 0;
    std::optional<std::vector<std::string>> strsAnim;
    float m_fWaitPlayTime = 0;
    float m_fAnimStartPlayTime = 0;
    std::vector<plaf::Ref<plaf::SkinnedMeshRenderer>> targetSkinnedMeshRenders;
    std::function<void()> m_LoadCompleteCallback;

    // Every active animation below the actor that has the clip cross-fades to it.
    void PlayAnim(const std::string& anim);

    void LoadActorComplete(const LoadedObject& model);
    // Fills the parts of a model made of named parts ("hair", "cloth", "wuqi").
    void LoadActorCompleteSplit(const LoadedObject& model);
    // A creature with a sequence: the model goes under the actor and starts the sequence.
    void LoadActorCompleteSpecial(const LoadedObject& model);
    void LoadFashionComplete();

    // Whether a running sequence has a step going.
    bool IsSequenceRunning() const {
        return strsAnim && m_nCurStrsIndex >= 0 && static_cast<size_t>(m_nCurStrsIndex) < strsAnim->size();
    }

protected:
    void Awake() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void CreateCreature();
    void CreateHero();
    void CreateNpc();
    // Loads the model's bundle; the callback gets the loaded template.
    void LoadModel(uint32_t modelId, void (CutSceneActor::*done)(const LoadedObject&));
    // A new instance of the loaded template at the origin (or under `parent`), or null.
    plaf::GameObject* Instantiate(const LoadedObject& model, plaf::GameObject* parent);
    // Starts the clip at `strsAnim[m_nCurStrsIndex]` and reads its duration after it; the
    // sequence ends when there is none.
    void StartStep();
    void EndSequence() { strsAnim.reset(); }
    bool IsStepDone() const;
    void RunLoadCallback() {
        if (m_LoadCompleteCallback) m_LoadCompleteCallback();
    }
};
