/*
 * Supplies the timeline behaviours for dialog text, fog height and hero animation. A clip or track
 * asset creates a new behaviour and passes its settings on, and the playable graph then drives it
 * through start, play, pause or per-frame calls. Scene objects are held as Ref and tested at each
 * use, since they may vanish while the timeline runs. Fog and hero requests go through
 * CutSceneHooks.
 */
#include "scene/cutscene/CutSceneTracks.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "scene/camera/CameraHooks.h"
#include "scene/cutscene/CutSceneHooks.h"

// --- dialog text ---

void CutSceneDialogBehavior::ProcessFrame(const plaf::Playable&, const plaf::FrameData&, plaf::Object* playerData) {
    // The cast lets through only a bound GameObject; null or another kind of object leaves the
    // text alone.
    if (auto* dialogObj = dynamic_cast<plaf::GameObject*>(playerData)) SetDialog(*dialogObj);
}

// Called for each processed frame, so the label is looked up anew and a changed binding takes
// effect on the next frame.
void CutSceneDialogBehavior::SetDialog(plaf::GameObject& dialogObj) {
    m_dialogObj = plaf::Ref<plaf::GameObject>(&dialogObj);
    m_label = plaf::Ref<plaf::Label>(dialogObj.GetComponentInChildren<plaf::Label>(true));
    if (plaf::Label* label = m_label.Get()) label->SetText(m_text);
}

std::shared_ptr<plaf::PlayableBehaviour> CutSceneDialogClip::CreatePlayable(plaf::PlayableGraph&, plaf::GameObject*) {
    auto behaviour = std::make_shared<CutSceneDialogBehavior>();
    behaviour->m_text = _template.m_text;
    return behaviour;
}

// Resolving needs the graph, so it is done once here and the results serve the later play and
// pause calls.
void ConversationPlayable::OnGraphStart(const plaf::PlayableGraph& graph) {
    _canvasObject = plaf::Ref<plaf::GameObject>(DialogObject.Resolve(graph));
    _dialogueTextDisplay = plaf::Ref<plaf::Label>(TextLabel.Resolve(graph));
}

void ConversationPlayable::OnBehaviourPlay() {
    if (plaf::GameObject* canvas = _canvasObject.Get()) plaf::UiTools::SetActive(canvas, true);
    if (plaf::Label* label = _dialogueTextDisplay.Get()) label->SetText(DialogueString);
}

void ConversationPlayable::OnBehaviourPause() {
    // Only the canvas is hidden; the label keeps its text until OnBehaviourPlay sets it again.
    if (plaf::GameObject* canvas = _canvasObject.Get()) plaf::UiTools::SetActive(canvas, false);
}

std::shared_ptr<plaf::PlayableBehaviour> ConversationClip::CreatePlayable(plaf::PlayableGraph&, plaf::GameObject*) {
    auto behaviour = std::make_shared<ConversationPlayable>();
    behaviour->DialogObject = _template.DialogObject;
    behaviour->TextLabel = _template.TextLabel;
    behaviour->DialogueString = _template.DialogueString;
    return behaviour;
}

// --- fog height ---

float Mixer_FogControlMixerBehavior::BlendFogY(const plaf::Playable& playable) {
    // A weighted sum that is not divided by the total weight. Heights 10 at 0.25 and 20 at 0.75
    // give 17.5, while a lone 10 at 0.5 gives 5. Inputs of another behaviour type add nothing.
    float fogY = 0;
    for (int i = 0; i < playable.GetInputCount(); ++i)
        if (const auto* input = playable.GetInputBehaviour<Mixer_FogControlBehavior>(i))
            fogY += playable.GetInputWeight(i) * input->FogY;
    return fogY;
}

void Mixer_FogControlMixerBehavior::ProcessFrame(const plaf::Playable& playable, const plaf::FrameData&,
                                                 plaf::Object* playerData) {
    auto* bound = dynamic_cast<plaf::GameObject*>(playerData);
    if (!bound) return;
    const float fogY = BlendFogY(playable);
    // The answer is not needed: an object without a fog setter is simply left unchanged.
    AskHook<bool>(CutSceneHooks::Get().SetSceneFogY, false, *bound, fogY);
}

std::shared_ptr<plaf::PlayableBehaviour> FogControlTrack::CreateTrackMixer(plaf::PlayableGraph&, plaf::GameObject*, int) {
    return std::make_shared<Mixer_FogControlMixerBehavior>();
}

std::shared_ptr<plaf::PlayableBehaviour> FogControlAsset::CreatePlayable(plaf::PlayableGraph&, plaf::GameObject*) {
    auto behaviour = std::make_shared<Mixer_FogControlBehavior>();
    behaviour->FogY = FogY;
    return behaviour;
}

// --- hero animation ---

void FashionAnimBehavior::OnBehaviourPlay() {
    if (!AskHook<plaf::GameObject*>(CameraHooks::Get().HeroControllerObject, nullptr)) return;
    auto& hooks = CutSceneHooks::Get();
    // False covers both an unfilled hook and a hero without an animation component, so
    // m_hasAnimComp is set only after the state was really entered.
    if (!AskHook<bool>(hooks.HeroEnterAnimState, false, m_clipId)) return;
    m_hasAnimComp = true;
    // The flying state also needs the shadow checked and the head plate hidden, which is skipped
    // when the state was not entered.
    if (m_clipId == ACTION_STATE_FLY) {
        RunHook(hooks.HeroCheckFakeShadow);
        RunHook(hooks.ShowHeroHeadPlate, false);
    }
}

std::shared_ptr<plaf::PlayableBehaviour> FashionAnimationClip::CreatePlayable(plaf::PlayableGraph&, plaf::GameObject*) {
    auto behaviour = std::make_shared<FashionAnimBehavior>();
    behaviour->m_clipId = _template.m_clipId;
    return behaviour;
}

void FashionAnimPlayable::OnGraphStart(const plaf::PlayableGraph& graph) {
    _fashionObject = plaf::Ref<plaf::GameObject>(FashionObject.Resolve(graph));
    // A graph may start more than once, and without clearing, the same animators would be held
    // twice. An unresolved object leaves the list empty, so OnBehaviourPlay has nothing to go
    // through.
    _animators.clear();
    if (plaf::GameObject* fashion = _fashionObject.Get())
        for (plaf::Animator* animator : fashion->GetComponentsInChildren<plaf::Animator>())
            _animators.emplace_back(animator);
}

void FashionAnimPlayable::OnBehaviourPlay() {
    for (const auto& held : _animators)
        if (plaf::Animator* animator = held.Get()) plaf::Log::Info(animator->GetGameObject()->Name() + " play " + Clip.name);
}
