/*
 * Plays one clip and passes its end to a callback. StartVideo instantiates the window, picks a
 * camera and calls PlayVideo, which sets up the player, subscribes to its loop point and enables
 * it. When that point is reached, OnPlayEnd drops the subscription and runs the stored callback,
 * which for StartVideo destroys the window and then calls onEnd. Failures take a similar way out:
 * the callback runs before the failing call returns.
 */
#include "ui/CharacterVideoForm.h"

#include <cstdio>

#include "platform/BuiltInArchive.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

plaf::VideoPlayer* CharacterVideoForm::Player() {
    if (!m_videoPlayer) m_videoPlayer = GetGameObject()->GetComponent<plaf::VideoPlayer>();
    return m_videoPlayer.Get();
}

void CharacterVideoForm::OnEnabled() {
    if (mAwake) return;
    mAwake = true;
    // Keeps the player off until PlayVideo has given it a clip and a camera.
    if (plaf::VideoPlayer* player = Player()) player->SetEnabled(false);
}

void CharacterVideoForm::PlayVideo(plaf::Camera* playerTgt, std::function<void()> onFinishCb) {
    plaf::VideoPlayer* player = Player();
    auto clip = plaf::BuiltInArchive::Load<plaf::VideoClip>(m_videoPath, plaf::AssetKind::Video);
    if (!player || !clip) {
        plaf::Log::Error("CharacterVideoForm: no video at " + m_videoPath);
        if (onFinishCb) onFinishCb();
        return;
    }
    char length[32];
    std::snprintf(length, sizeof length, "%.1f", clip->length);
    plaf::Log::Info("CharacterVideoForm: playing " + m_videoPath + " (" + length + " s)");
    player->SetEnabled(false);
    player->renderMode = plaf::VideoRenderMode::CameraNearPlane;
    player->targetCamera = playerTgt;
    player->clip = clip;
    player->time = 0;
    player->Play();
    m_onFinishCb = std::move(onFinishCb);
    // The handler holds a reference instead of this, so an end reported after the window is gone
    // does nothing.
    plaf::Ref<CharacterVideoForm> self = this;
    mEndSubscription = player->AddLoopPointReached([self](plaf::VideoPlayer& source) {
        if (CharacterVideoForm* form = self.Get()) form->OnPlayEnd(source);
    });
    player->SetEnabled(true);
}

void CharacterVideoForm::OnPlayEnd(plaf::VideoPlayer& source) {
    // The callback is moved out first because it may destroy this window: the members are reset
    // before it runs, and none is touched afterwards.
    std::function<void()> done = std::move(m_onFinishCb);
    m_onFinishCb = nullptr;
    source.RemoveLoopPointReached(mEndSubscription);
    mEndSubscription = 0;
    plaf::Log::Info("CharacterVideoForm: the video ended");
    if (done) done();
}

void CharacterVideoForm::StartVideo(std::function<void()> onEnd) {
    auto prefab = plaf::BuiltInArchive::Load<plaf::Prefab>("BuiltIn/Game/CharacterVideoForm", plaf::AssetKind::Template);
    plaf::GameObject* window = prefab ? prefab->Instantiate() : nullptr;
    CharacterVideoForm* form = window ? window->GetComponent<CharacterVideoForm>() : nullptr;
    if (!form) {
        plaf::Log::Error("no start video window \"CharacterVideoForm\"");
        if (window) plaf::GameObject::Destroy(window);
        if (onEnd) onEnd();
        return;
    }
    plaf::Camera* camera = window->GetComponentInChildren<plaf::Camera>(true);
    if (!camera)
        if (plaf::GameObject* main = plaf::GameObject::Find("Main Camera")) camera = main->GetComponent<plaf::Camera>();
    plaf::Ref<plaf::GameObject> shown = window;
    // With no clip this runs inside PlayVideo, so form must not be used after the call.
    form->PlayVideo(camera, [shown, onEnd = std::move(onEnd)] {
        if (plaf::GameObject* go = shown.Get()) plaf::GameObject::Destroy(go);
        if (onEnd) onEnd();
    });
}
