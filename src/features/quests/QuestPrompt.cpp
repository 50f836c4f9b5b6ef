/*
 * Plays a quest banner from start to end: ShowPromt picks the picture and the effect for the kind
 * it is given, and ShowAnim runs as a task that scales and fades the picture and then closes the
 * form. The kind travels between the two in _curPromptText, so it has to be set before the task
 * starts. Disabling the form stops its tasks, which ends a banner early.
 */
#include "features/quests/QuestPrompt.h"

#include <algorithm>

#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "ui/UiClassFields.h"

namespace {
constexpr int kBannerDepth = 10000;
constexpr float kLevelUpExtraScale = 0.5f;
} // namespace

void QuestPrompt::RegisterClass() {
    auto b = plaf::ComponentFactory::Instance().Register<QuestPrompt>("QuestPrompt");
    CodeShare::FormFields(b);
    b.Field("m_sprite", &QuestPrompt::m_sprite)
        .Field("m_sfx", &QuestPrompt::m_sfx)
        .Field("F_APPERA_TIME", &QuestPrompt::F_APPERA_TIME)
        .Field("F_DISAPPERA_TIME", &QuestPrompt::F_DISAPPERA_TIME)
        .Field("F_STOP_SHOW_TIME", &QuestPrompt::F_STOP_SHOW_TIME)
        .Field("F_START_SIZE", &QuestPrompt::F_START_SIZE)
        .Field("F_CHANGE_TIME_ARR", &QuestPrompt::F_CHANGE_TIME_ARR)
        .Field("F_CHANGE_SIZE_ARR", &QuestPrompt::F_CHANGE_SIZE_ARR);
}

// Runs before each show. A tween still active from an interrupted banner would otherwise go on
// changing the scale or alpha that ShowAnim is about to set.
void QuestPrompt::Reset() {
    plaf::GameObject* go = GetGameObject();
    plaf::Panel* panel = go->GetComponent<plaf::Panel>();
    if (!panel) panel = go->AddComponent<plaf::Panel>();
    panel->depth = kBannerDepth;
    for (plaf::Tweener* tween : plaf::UiTools::ComponentsInChildren<plaf::Tweener>(*go, true)) tween->SetEnabled(false);
}

void QuestPrompt::ShowPromt(int32_t textType) {
    Reset();
    _curPromptText = static_cast<PromptText>(textType);
    std::string effect;
    plaf::Sprite* sprite = m_sprite.Get();
    if (_curPromptText == PromptText::E_JieQu) {
        if (sprite) sprite->spriteName = "get_task";
        effect = "sfx_ui_jqcg_001";
    } else if (_curPromptText == PromptText::E_WanCheng) {
        if (sprite) sprite->spriteName = "finish_task";
        effect = "sfx_ui_mbdc_001";
    }
    // The size is taken from the picture chosen above, so this has to come after spriteName is
    // set.
    if (sprite) sprite->MakePixelPerfect();
    // Kinds other than E_JieQu and E_WanCheng arrive here with an empty name, which makes PlaySfx
    // hide the effect object instead of leaving the last effect on screen.
    PlaySfx(effect);
    // Two runs at once would tween the same picture, and the older one would close the form under
    // the new banner.
    StopTask("ShowAnim");
    StartTask("ShowAnim", ShowAnim());
}

void QuestPrompt::PlaySfx(const std::string& name) {
    SfxUILoader* loader = m_sfx.Get();
    if (!loader) return;
    if (name.empty()) {
        loader->GetGameObject()->SetActive(false);
        return;
    }
    loader->LoadSfx(name);
    loader->GetGameObject()->SetActive(true);
}

plaf::Task QuestPrompt::ShowAnim() {
    plaf::Sprite* sprite = m_sprite.Get();
    if (!sprite) co_return;
    plaf::GameObject* picture = sprite->GetGameObject();
    const bool levelUp = _curPromptText == PromptText::E_LevelUp;
    picture->GetTransform().SetLocalPosition(levelUp ? plaf::Vector3{-38, 234, 0} : plaf::Vector3{0, 207, 0});
    picture->GetTransform().SetLocalScale({F_START_SIZE, F_START_SIZE, 1});
    sprite->SetAlpha(0);
    plaf::TweenAlpha::Begin(picture, F_APPERA_TIME, 1);
    // Times and sizes are paired by index and the shorter list sets the count: 3 times with 2
    // sizes give 2 beats.
    const size_t beats = std::min(F_CHANGE_TIME_ARR.size(), F_CHANGE_SIZE_ARR.size());
    for (size_t i = 0; i < beats; ++i) {
        // A size entry of 1 ends the beat at scale 1.5 for E_LevelUp and at 1 for the other kinds.
        const float size = F_CHANGE_SIZE_ARR[i] + (levelUp ? kLevelUpExtraScale : 0);
        plaf::TweenScale::Begin(picture, F_CHANGE_TIME_ARR[i], {size, size, 1});
        // The wait equals the tween's own duration, so the next beat starts where this one ended.
        co_await plaf::WaitSeconds(F_CHANGE_TIME_ARR[i]);
    }
    co_await plaf::WaitSeconds(F_STOP_SHOW_TIME);
    plaf::TweenAlpha::Begin(picture, F_DISAPPERA_TIME, 0);
    co_await plaf::WaitSeconds(F_DISAPPERA_TIME);
    Close();
}

void QuestPrompt::OnDisabled() {
    Form::OnDisabled();
    StopAllTasks();
}
