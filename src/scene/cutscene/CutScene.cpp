/*
 * Runs a cutscene scene from one animation clip whose events call back into the script. Awake
 * stops the animation, gives the actors their load callbacks and requests the sound effects named
 * in the clip. Playback starts from OnFrame or InitDialogDesc once the manager's begin time plus a
 * delay has passed, or from OnLateFrame after a timeout; m_bBeginPlay is shared by these paths so
 * that the clip starts once. CutSceneEvent handles dialog, speed and hero animation itself and
 * hands the remaining events to CutSceneEventHandler.
 */
#include "scene/cutscene/CutScene.h"

#include "platform/GameObject.h"
#include "platform/LegacyAnimation.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "resources/LoadFinishedProcessor.h"
#include "resources/ResourceManager.h"
#include "scene/CutSceneManager.h"
#include "scene/camera/CameraHooks.h"
#include "scene/cutscene/AnimEffectEventDelegate.h"
#include "scene/cutscene/CutSceneActor.h"
#include "scene/cutscene/CutSceneEventHandler.h"
#include "scene/cutscene/CutSceneObjectHooks.h"
#include "data/DataManager.h"
#include "ui/FormManager.h"

namespace {

float RealNow() { return static_cast<float>(plaf::Time::UnscaledNow()); }

// The topmost object above `object`: the root of its scene.
plaf::GameObject* SceneRootOf(plaf::GameObject* object) {
    while (object && object->Parent()) object = object->Parent();
    return object;
}

} // namespace

void CutScene::Awake() {
    plaf::Log::Info("CutScene");
    if (plaf::Animation* anim = GetGameObject()->GetComponent<plaf::Animation>()) {
        m_Anim = anim;
        anim->wrapMode = plaf::WrapMode::ClampForever;  // the last frame holds
        anim->playAutomatically = false;  // the scene step starts it
        anim->Stop();
    }
    m_Actors.clear();
    for (CutSceneActor* actor : GetGameObject()->GetComponentsInChildren<CutSceneActor>(true)) {
        plaf::Ref<CutScene> self(this);
        // Holds a Ref instead of `this`, so a load that finishes after the script has gone does
        // nothing.
        actor->m_LoadCompleteCallback = [self] {
            if (CutScene* script = self.Get()) script->LoadComplete();
        };
        m_Actors.emplace_back(actor);
    }
    m_loadCompleteCount = 0;
    m_startTime = RealNow();
    m_bBeginPlay = false;
    m_PreLoadSFX.clear();
    PreloadEffects();
}

// The default clip wins, else the first in the list. Speed changes, the end test and preloading
// all use this name, so they address the same clip.
std::string CutScene::ClipName() const {
    plaf::Animation* anim = m_Anim.Get();
    if (!anim) return {};
    if (!anim->defaultClip.empty()) return anim->defaultClip;
    return anim->clips.empty() ? std::string() : anim->clips.front().name;
}

void CutScene::PreloadEffects() {
    plaf::Animation* anim = m_Anim.Get();
    const plaf::AnimationClip* clip = anim ? anim->GetClip(ClipName()) : nullptr;
    if (!clip) return;
    for (const plaf::AnimationEvent& event : clip->events) {
        // A cheap filter before the split; the exact comparison below still rejects an event that
        // merely contains the word. "playsfx|sfx_cutscene_a" requests "SFX/sfx_cutscene_a", while
        // "playsfx|click" is skipped.
        if (event.stringParameter.find("playsfx") == std::string::npos) continue;
        const std::vector<std::string> parts = AnimEffectEventDelegate::Split(event.stringParameter);
        if (parts.size() < 2 || parts[0] != "playsfx" || parts[1].empty() ||
            parts[1].find("sfx_cutscene") == std::string::npos)
            continue;
        m_PreLoadSFX.push_back(parts[1]);
        ResourceManager* resources = ResourceManager::Instance();
        if (!resources) continue;
        auto request = std::make_shared<LoadFinishedProcessor>();
        plaf::Ref<CutScene> self(this);
        request->_callBack = [self](const LoadedObject& obj, LoadFinishedProcessor& processor) {
            if (CutScene* script = self.Get()) script->LoadCompleteSFX(obj, processor);
        };
        resources->LoadObjectBundle("SFX/" + parts[1], request);
    }
}

void CutScene::LoadCompleteSFX(const LoadedObject& /*obj*/, LoadFinishedProcessor& /*processor*/) { ++m_loadCompleteSFXCount; }

void CutScene::OnMessage(std::string_view name, const std::any& argument) {
    if (name != "CutSceneEvent") return;
    // The pointer form of any_cast gives null for another type, so a message without a std::string
    // is dropped instead of throwing.
    if (const auto* text = std::any_cast<std::string>(&argument)) CutSceneEvent(*text);
}

void CutScene::CutSceneEvent(const std::string& eventName) {
    CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    if (eventName == "pushdialog") {
        // With three lines, ids 0 to 2 are shown and a fourth "pushdialog" does nothing.
        if (m_nCurDescId < 0 || static_cast<size_t>(m_nCurDescId) >= m_DescInfo.size()) return;
        const CutSceneDescInfo& line = m_DescInfo[static_cast<size_t>(m_nCurDescId)];
        if (forms) forms->PushCutSceneDialog(DataManager::GetTextById(line.m_strDesc), line.m_fShowTime);
        // Advances even without a form manager, so later events still meet their own lines.
        ++m_nCurDescId;
    } else if (eventName == "hidedialog") {
        if (forms) forms->PopCutSceneDialog();
    } else if (eventName == "playfast" || eventName == "playnormal") {
        if (plaf::Animation* anim = m_Anim.Get()) anim->SetSpeed(ClipName(), eventName == "playfast" ? kFastSpeed : 1.0f);
    } else if (eventName.find("playeranim") != std::string::npos) {
        PlayHeroAnim(eventName);
    } else {
        CutSceneEventHandler::ParseEvent(GetGameObject(), eventName);
    }
}

void CutScene::PlayHeroAnim(const std::string& eventName) {
    const std::vector<std::string> parts = AnimEffectEventDelegate::Split(eventName);
    if (parts.size() < 2) return;
    const std::optional<int32_t> state = CutSceneEventHandler::ReadS32(parts[1]);
    if (!state) {
        plaf::Log::Warning("cutscene event \"" + eventName + "\": the animation state is not a number");
        return;
    }
    CutSceneObjectHooks& hooks = CutSceneObjectHooks::Get();
    RunHook(hooks.HeroEnterAnimState, *state);
    // The state has already been entered once; without a mount part it is also remembered for
    // OnFrame, where 0 means that nothing waits.
    if (!AskHook<bool>(hooks.HeroHasMountPart, false)) {
        // Entered again once the mount part has loaded.
        m_nNeedPlayAnim = *state;
        m_bHasMountAnim = false;
    }
}

void CutScene::PlayAnim(const std::string& goName, const std::string& anim) {
    // Compares the object's name, not the actor's m_sName, which the actor replaces with a display
    // text.
    for (const auto& ref : m_Actors)
        if (CutSceneActor* actor = ref.Get(); actor && actor->GetGameObject()->Name() == goName) actor->PlayAnim(anim);
}

bool CutScene::IsEnd() const {
    plaf::Animation* anim = m_Anim.Get();
    // A 20-second clip counts as ended after 19.8 seconds of clip time, so playing it fast ends it
    // sooner.
    return !anim || anim->NormalizedTime(ClipName()) > 0.99f;
}

void CutScene::InitDialogDesc(uint32_t /*cutsceneId*/) {
    m_nRunFrame = 0;
    m_HeroAnimList.clear();
    BeginPlayWhenDue();
}

void CutScene::BeginPlayWhenDue() {
    if (m_bBeginPlay || RealNow() <= CutSceneManager::GetCurCutSceneBeginPlayTime() + kBeginPlayDelay) return;
    // Set before the manager is called, so a nested call cannot start the cutscene twice. With a
    // begin time of 10, the start falls on the first check after 10.5.
    m_bBeginPlay = true;
    if (plaf::Animation* anim = m_Anim.Get()) anim->Play();
    // The root of this scene, so that the manager finds the cutscene camera under it.
    CutSceneManager::Instance().BeginPlay(SceneRootOf(GetGameObject()));
}

void CutScene::OnFrame() {
    CutSceneObjectHooks& hooks = CutSceneObjectHooks::Get();
    if (m_nNeedPlayAnim != 0 && !m_bHasMountAnim && AskHook<bool>(hooks.HeroHasMountPart, false)) {
        RunHook(hooks.HeroEnterAnimState, m_nNeedPlayAnim);
        m_bHasMountAnim = true;
        m_nNeedPlayAnim = 0;
    }
    BeginPlayWhenDue();
}

void CutScene::OnLateFrame() {
    ++m_nRunFrame;
    // The timeout plays the clip alone: the manager's BeginPlay is not called, and the flag keeps
    // BeginPlayWhenDue from doing so later.
    if (!m_bBeginPlay && RealNow() - m_startTime >= kStartAnyway) {
        m_bBeginPlay = true;
        if (plaf::Animation* anim = m_Anim.Get()) anim->Play();
    }
    if (!CutSceneManager::IsPlayCutScene()) return;
    if (plaf::GameObject* hero = AskHook<plaf::GameObject*>(CameraHooks::Get().HeroControllerObject, nullptr)) {
        // Repeated each late frame, so movement applied to the hero earlier in the frame is undone
        // and it stays at its parent's origin.
        hero->GetTransform().SetLocalPosition({});
        hero->GetTransform().SetLocalRotation({});
    }
}
