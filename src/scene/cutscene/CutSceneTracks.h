// The game's own timeline tracks and clips: the dialog-text track, the conversation clip,
// the fog-height track with its blending mixer, and the hero-animation track. The timeline
// player makes their behaviours when it builds its graph and calls them while it plays;
// each does nothing when its bound object or resolved reference is missing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/LegacyAnimation.h"
#include "platform/ObjectRef.h"
#include "platform/Timeline.h"

namespace plaf {
class Animator;
class GameObject;
class Label;
}

// --- dialog text ---

class CutSceneDialogBehavior : public plaf::FramePlayableBehaviour {
public:
    std::string m_text;
    plaf::Ref<plaf::GameObject> m_dialogObj;
    plaf::Ref<plaf::Label> m_label;

    void ProcessFrame(const plaf::Playable& playable, const plaf::FrameData& info, plaf::Object* playerData) override;
    // Writes the text into the first label at or below the dialog object.
    void SetDialog(plaf::GameObject& dialogObj);
};

// Binds a dialog object (a game object).
class CutSceneDialogTrack : public plaf::TrackAsset {};

class CutSceneDialogClip : public plaf::PlayableAsset {
public:
    CutSceneDialogBehavior _template;
    std::shared_ptr<plaf::PlayableBehaviour> CreatePlayable(plaf::PlayableGraph& graph, plaf::GameObject* owner) override;
};

// Shows a line of text while its clip plays.
class ConversationPlayable : public plaf::PlayableBehaviour {
public:
    plaf::ExposedReference<plaf::GameObject> DialogObject;
    plaf::ExposedReference<plaf::Label> TextLabel;
    std::string DialogueString;
    plaf::Ref<plaf::GameObject> _canvasObject;
    plaf::Ref<plaf::Label> _dialogueTextDisplay;

    void OnGraphStart(const plaf::PlayableGraph& graph) override;
    void OnBehaviourPlay() override;
    void OnBehaviourPause() override;
};

// The clip asset that plays a ConversationPlayable with its own values.
class ConversationClip : public plaf::PlayableAsset {
public:
    ConversationPlayable _template;
    std::shared_ptr<plaf::PlayableBehaviour> CreatePlayable(plaf::PlayableGraph& graph, plaf::GameObject* owner) override;
};

// --- fog height ---

class Mixer_FogControlBehavior : public plaf::FramePlayableBehaviour {
public:
    float FogY = 0;
};

class Mixer_FogControlMixerBehavior : public plaf::FramePlayableBehaviour {
public:
    // The weighted sum of the inputs' heights, handed to the bound object's fog setter.
    void ProcessFrame(const plaf::Playable& playable, const plaf::FrameData& info, plaf::Object* playerData) override;
    static float BlendFogY(const plaf::Playable& playable);
};

class FogControlTrack : public plaf::TrackAsset {
public:
    std::shared_ptr<plaf::PlayableBehaviour> CreateTrackMixer(plaf::PlayableGraph& graph, plaf::GameObject* owner,
                                                             int inputCount) override;
};

class FogControlAsset : public plaf::PlayableAsset {
public:
    float FogY = 0;
    std::shared_ptr<plaf::PlayableBehaviour> CreatePlayable(plaf::PlayableGraph& graph, plaf::GameObject* owner) override;
};

// --- hero animation ---

class FashionAnimBehavior : public plaf::FramePlayableBehaviour {
public:
    static constexpr int32_t ACTION_STATE_FLY = 13;
    int32_t m_clipId = 0;
    bool m_hasAnimComp = false;  // the hero's animation component was found

    // Puts the hero into the clip's animation state.
    void OnBehaviourPlay() override;
};

class FashionAnimationTrack : public plaf::TrackAsset {};

class FashionAnimationClip : public plaf::PlayableAsset {
public:
    FashionAnimBehavior _template;
    std::shared_ptr<plaf::PlayableBehaviour> CreatePlayable(plaf::PlayableGraph& graph, plaf::GameObject* owner) override;
};

// Logs which animators play which clip; plays nothing.
class FashionAnimPlayable : public plaf::PlayableBehaviour {
public:
    plaf::ExposedReference<plaf::GameObject> FashionObject;
    plaf::AnimationClip Clip;
    plaf::Ref<plaf::GameObject> _fashionObject;
    std::vector<plaf::Ref<plaf::Animator>> _animators;

    void OnGraphStart(const plaf::PlayableGraph& graph) override;
    void OnBehaviourPlay() override;
};
