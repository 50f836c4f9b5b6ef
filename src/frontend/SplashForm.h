// The start-up splash: a full-screen picture ("splash.png" from the package's raw folder,
// or the built-in one) fades in, waits for the package file list, idle resources and a
// reachable network, holds, fades out, and the window closes into the resource update
// window. An unreachable network shows one box whose only way on is to quit. The window
// runs its own sequence each frame while it is open, so opening it by name is enough.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "ui/Form.h"

class MessageBox;
struct LoadedObject;
class LoadFinishedProcessor;

class SplashForm : public CodeShare::Form, public plaf::UiMessageReceiver {
public:
    static constexpr const char* kName = "SplashForm";
    static constexpr const char* kPicture = "splash.png";
    static constexpr const char* kFontWords = "BuiltIn/Fonts/chineseWords";

    float UpTime = 0.5f;
    float WaitingTime = 0.5f;
    float DownTime = 0.5f;
    std::vector<plaf::Ref<plaf::TextureWidget>> m_TexSplashsOut{plaf::Ref<plaf::TextureWidget>()};
    std::vector<plaf::Ref<plaf::TextureWidget>> m_TexSplashs;
    plaf::Ref<plaf::TextureWidget> m_TexSplash;
    int32_t m_curSplashId = 0;
    int32_t m_curStep = 0;
    float m_curTime = 0;
    bool m_loadFinish = false;
    float m_SplashCount = 1;
    int32_t loadUICount = 0;
    int32_t loadUITotalCOunt = 0;
    bool m_bTryConnection = false;
    plaf::Ref<plaf::Label> fontText;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_SPLASH; }
    bool ForceDestory() override { return true; }
    void OnOpen() override;
    void OnReset() override;
    void OnClose() override;

    void UpdateSplash();
    bool HasNextSplash() const;
    void ShowNextSplash();
    void LoadUIBundleFinish(const LoadedObject& obj, LoadFinishedProcessor& params);
    void SbQuit(MessageBox* messageBox);
    void TryConnection(MessageBox* messageBox);
    void OnClickEnableLog();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register();

protected:
    void OnFrame() override;

private:
    plaf::Task LoadSplash();
    void PrepareFont();
    void SetAlpha(float alpha);
};
