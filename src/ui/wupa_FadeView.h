// The full-screen cover of teleports and cutscenes: it fades in and out with the clips
// "PanelFadeIn" and "PanelFadeOut", over a snapshot of the last frame when one was taken
// just before, else over a plain cover. The window manager activates it directly (it is on
// no stack); the end of a fade-out closes it and clears the manager's FadeForm.
#pragma once

#include <memory>

#include "platform/LegacyAnimation.h"
#include "platform/ObjectRef.h"
#include "platform/RenderTexture.h"
#include "platform/TextureData.h"
#include "ui/Form.h"

namespace plaf {
class Camera;
class Panel;
}

namespace CodeShare {

class wupa_FadeView : public Form {
public:
    enum class State { FadeIn = 0, FadeOut = 1 };

    plaf::Ref<plaf::Animation> m_PanelAnim;
    plaf::Ref<plaf::Panel> m_Panel;
    plaf::Ref<plaf::UITextureData> texUI;     // the snapshot
    plaf::Ref<plaf::UITextureData> m_TexBack;  // the plain cover

    // Renders `camera` once into the snapshot, which the next fade shows.
    void RenderLastTexture(plaf::Camera* camera);
    void FadeIn(bool keepIn, float speed);
    void FadeOut(float speed);
    void FadeOver();
    bool IsFadeIn() const;
    bool IsFadeOut() const;

    void OnOpen() override { Form::OnOpen(); }
    FormType GetFormType() const override { return FormType::FORM_TYPE_FADE_VIEW; }

    State CurrentState() const { return m_state; }
    const std::shared_ptr<plaf::RenderTexture>& RenderTarget() const { return rt; }
    const std::shared_ptr<plaf::Texture2D>& ScreenShot() const { return screenShot; }

protected:
    void OnLateFrame() override;

private:
    // Shows the snapshot when one was taken for this fade (once), else the plain cover.
    void ChooseCover();
    void Play(const char* clip, float speed);

    std::shared_ptr<plaf::RenderTexture> rt;
    std::shared_ptr<plaf::Texture2D> screenShot;
    State m_state = State::FadeIn;
    bool bFadeInKeep = false;
    bool bUseRenderOnNext = false;
};

} // namespace CodeShare
