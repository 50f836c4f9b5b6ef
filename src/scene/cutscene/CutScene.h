// The scene script of a cutscene scene: drives the clip animation of the whole cutscene,
// preloads its effects, starts the cutscene manager's exclusive mode, pins the hero while the
// cutscene plays, and receives the animation's "CutSceneEvent" events (dialog lines, speed
// changes, hero animation states, and the argument-carrying commands of
// CutSceneEventHandler).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/ObjectRef.h"
#include "scene/AwakeBehaviour.h"
#include "scene/cutscene/CutSceneDescInfo.h"

namespace plaf {
class Animation;
}
class CutSceneActor;
class LoadFinishedProcessor;
struct LoadedObject;

class CutScene : public AwakeBehaviour, public plaf::MessageReceiver {
public:
    // Seconds after the manager's begin-play time at which the animation starts, and after
    // creation at which it starts anyway.
    static constexpr float kBeginPlayDelay = 0.5f;
    static constexpr float kStartAnyway = 5;
    static constexpr float kFastSpeed = 5;

    plaf::Ref<plaf::Animation> m_Anim;
    std::vector<plaf::Ref<CutSceneActor>> m_Actors;
    std::vector<CutSceneDescInfo> m_DescInfo;
    std::vector<std::string> m_PreLoadSFX;
    int32_t m_loadCompleteCount = 0;
    int32_t m_loadCompleteSFXCount = 0;
    int32_t m_nCurDescId = 0;
    bool m_bCanSkip = false;
    int32_t m_nRunFrame = 0;
    float m_startTime = 0;
    bool m_bBeginPlay = false;
    int32_t m_nNeedPlayAnim = 0;
    bool m_bHasMountAnim = false;
    std::vector<int32_t> m_HeroAnimList;

    void CutSceneEvent(const std::string& eventName);
    // Every actor whose object is named `goName` plays `anim`.
    void PlayAnim(const std::string& goName, const std::string& anim);
    bool IsCanSkip() const { return m_bCanSkip; }
    // No animation, or its clip's normalised time is past 0.99.
    bool IsEnd() const;
    void InitDialogDesc(uint32_t cutsceneId);
    void LoadComplete() { ++m_loadCompleteCount; }
    void LoadCompleteSFX(const LoadedObject& obj, LoadFinishedProcessor& processor);

    void OnMessage(std::string_view name, const std::any& argument) override;

protected:
    void Awake() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    // The name of the cutscene's clip ("" without an animation or clip).
    std::string ClipName() const;
    void PreloadEffects();
    // The scene step: starts the animation and the manager's exclusive mode once its time has come.
    void BeginPlayWhenDue();
    void PlayHeroAnim(const std::string& eventName);
};
