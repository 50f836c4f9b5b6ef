/*
 * Plays the splash as a small state machine stepped once per frame. OnOpen starts the LoadSplash
 * task, and UpdateSplash does nothing until that task sets m_loadFinish. ShowNextSplash then puts
 * up a picture and starts step 0: fade in, wait for the file list, check the network, hold, fade
 * out. When no picture is left it moves on to step 5, which closes the window once the UI load
 * count is reached. OnClose stops the task and passes control to AppGame::ResInit.
 */
#include "frontend/SplashForm.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/AppGame.h"
#include "platform/BuiltInArchive.h"
#include "platform/ComponentFactory.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/WebDecoders.h"
#include "platform/WebRequest.h"
#include "resources/AndroidApKFiles.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"
#include "ui/FormManager.h"
#include "ui/MessageManager.h"
#include "ui/UiClassFields.h"

namespace {

constexpr int kFontSize = 18;

void Hide(const plaf::Ref<plaf::TextureWidget>& picture) {
    if (picture) picture->GetGameObject()->SetActive(false);
}

// Without a resource manager there is nothing to wait for, so that counts as idle.
bool ResourcesIdle() {
    ResourceManager* loader = ResourceManager::Instance();
    return !loader || loader->IsLoadFinish();
}

} // namespace

void SplashForm::OnOpen() {
    m_bTryConnection = false;
    StartTask("LoadSplash", LoadSplash());
    // Equal counts mean that no UI load is pending, so the checks in steps 3 and 5 pass at once.
    loadUICount = 1;
    loadUITotalCOunt = 1;
    PrepareFont();
    Form::OnOpen();
}

// Asks the font for its whole word list ahead of use, so these characters are in its texture
// before later windows need them at this size. Without the word list, the label or a dynamic font
// it does nothing.
void SplashForm::PrepareFont() {
    auto words = plaf::BuiltInArchive::Load<plaf::TextAsset>(kFontWords, plaf::AssetKind::Text);
    plaf::Label* label = fontText.Get();
    plaf::DynamicFont* font = label ? label->Font() : nullptr;
    if (!words || !font) return;
    font->RequestCharactersInTexture(words->text, kFontSize, plaf::FontStyle::Normal);
    plaf::Log::Info("FontTexture:Width" + std::to_string(font->TextureWidth()) + ",FontTexture:Height" +
                    std::to_string(font->TextureHeight()));
}

plaf::Task SplashForm::LoadSplash() {
    m_SplashCount = 1;
    // The wait's lambda holds its own copy of the request pointer, which keeps the request alive
    // while the task is suspended.
    auto request = plaf::WebRequest::Get(ResourcePath::GetUrlHeader() + ResourcePath::GetRawPath() + kPicture);
    plaf::WaitUntil done{[request] { return request->IsDone(); }};
    co_await done;
    // The picture is shown once the window has had its first redraw.
    plaf::WaitUntil redrawn{[this] { return !IsDirty(); }};
    co_await redrawn;
    std::string error = request->Error();
    std::shared_ptr<plaf::Texture2D> texture;
    // Decoding reports its failure through the same error text, so the log below covers both a
    // failed request and bad picture data.
    if (error.empty()) texture = plaf::DecodeTexture(request->Bytes(), kPicture, false, error);
    const plaf::Ref<plaf::TextureWidget> builtIn = m_TexSplashsOut.empty() ? plaf::Ref<plaf::TextureWidget>() : m_TexSplashsOut[0];
    // The list gets exactly one entry, possibly a null reference, so the sequence runs for one
    // picture.
    m_TexSplashs = {builtIn};
    m_loadFinish = true;
    if (!texture) {
        plaf::Log::Info("load splash error:" + error);
    } else {
        m_SplashCount = 2;
        if (plaf::TextureWidget* picture = builtIn.Get()) {
            picture->textureName = kPicture;
            picture->MarkAsChanged();
        }
        m_TexSplash = builtIn;
    }
    // Shows entry 0 and moves m_curSplashId to 1; from here on UpdateSplash drives the sequence.
    ShowNextSplash();
}

// Puts the sequence back to its start and forgets the current picture. LoadSplash waits for the
// redraw before showing anything, so this does not undo its work.
void SplashForm::OnReset() {
    Form::OnReset();
    m_curStep = 0;
    m_curTime = 0;
    m_curSplashId = 0;
    m_TexSplash = plaf::Ref<plaf::TextureWidget>();
    int width = 0, height = 0;
    CodeShare::FormManager* manager = CodeShare::FormManager::Instance();
    if (plaf::Camera* camera = manager ? manager->GetUiCamera() : nullptr) {
        const plaf::Vector3 corner = GetTransform().InverseTransformPoint(camera->ViewportToWorldPoint({1, 1, 0}));
        // The view's top right corner in local coordinates is half the size when the window is
        // centred: a corner at (480, 270) gives 960 by 540. Without a camera both stay 0.
        width = static_cast<int>(std::fabs(2 * corner.x));
        height = static_cast<int>(std::fabs(2 * corner.y));
    }
    for (const auto& ref : m_TexSplashs) {
        plaf::TextureWidget* picture = ref.Get();
        if (!picture) continue;
        picture->GetGameObject()->SetActive(false);
        picture->width = width;
        picture->height = height;
        picture->MarkAsChanged();
    }
}

void SplashForm::OnClose() {
    Form::OnClose();
    // The task uses this window's members, so it must not resume after the close.
    StopAllTasks();
    if (AppGame* app = AppGame::Instance()) app->ResInit();
}

bool SplashForm::HasNextSplash() const {
    const size_t next = static_cast<size_t>(m_curSplashId) + 1;
    return !m_TexSplashs.empty() && m_curSplashId >= 0 && next < m_TexSplashs.size() && m_TexSplashs[next].Get();
}

void SplashForm::ShowNextSplash() {
    if (m_TexSplashs.empty()) return;
    // Past the last picture: called from step 4, this moves to step 5, the closing step.
    if (m_curSplashId < 0 || static_cast<size_t>(m_curSplashId) >= m_TexSplashs.size()) {
        ++m_curStep;
        return;
    }
    Hide(m_TexSplash);
    m_TexSplash = m_TexSplashs[static_cast<size_t>(m_curSplashId)];
    // An entry without a widget has nothing to fade, so the splash ends here.
    if (!m_TexSplash) {
        SafeClose();
        return;
    }
    m_TexSplash->GetGameObject()->SetActive(true);
    SetAlpha(0);
    m_curStep = 0;
    m_curTime = 0;
    // From now on the id names the next picture, not the one on screen.
    ++m_curSplashId;
}

void SplashForm::SetAlpha(float alpha) {
    // Clamped because a frame can overshoot the fade: 0.52 s of 0.5 s would give 1.04.
    if (plaf::TextureWidget* picture = m_TexSplash.Get()) picture->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void SplashForm::OnFrame() {
    Form::OnFrame();
    // Tested after the base call, which may have closed the window.
    if (!IsClosed()) UpdateSplash();
}

void SplashForm::UpdateSplash() {
    if (!m_loadFinish || m_TexSplashs.size() < static_cast<size_t>(std::max(m_curSplashId, 0))) return;
    // Unscaled time keeps the fades running even if the game's time scale is 0.
    const float dt = plaf::Time::UnscaledDeltaTime();
    switch (m_curStep) {
    case 0:
        if (m_curTime < UpTime) {
            m_curTime += dt;
            SetAlpha(UpTime > 0 ? m_curTime / UpTime : 1);
        }
        // Not an else: the frame that reaches UpTime also ends the step. With UpTime 0 the picture
        // is fully shown on the first frame.
        if (m_curTime >= UpTime) {
            SetAlpha(1);
            ++m_curStep;
            m_curTime = 0;
        }
        break;
    case 1: {
        AndroidApKFiles* files = AndroidApKFiles::Instance();
        if (files && files->IsLoadFinish()) ++m_curStep;
        break;
    }
    case 2:
        // m_bTryConnection stays set once the box is up, so that a new box does not open every
        // frame.
        if (!ResourcesIdle() || m_bTryConnection) break;
        if (AppGame::NetWorkOk) {
            ++m_curStep;
        } else {
            m_bTryConnection = true;
            MessageManager::Instance().PopMsgBox(
                "当前网络不可用", "退出", [this](MessageBox* box) { SbQuit(box); }, nullptr, true);
        }
        break;
    case 3:
        if (!ResourcesIdle()) break;
        // On the last picture the hold does not begin until the pending UI loads are counted in,
        // so the splash stays visible meanwhile.
        if (!HasNextSplash() && loadUICount < loadUITotalCOunt) {
            plaf::Log::Info("WaitLoading gui resources");
            break;
        }
        m_curTime += dt;
        if (m_curTime >= WaitingTime) {
            ++m_curStep;
            m_curTime = 0;
        }
        break;
    case 4:
        if (m_curTime < DownTime) {
            m_curTime += dt;
            // Runs from 1 down to 0: after 0.1 s of 0.5 s the alpha is 0.8.
            SetAlpha(DownTime > 0 ? 1 - m_curTime / DownTime : 0);
        }
        if (m_curTime >= DownTime) {
            m_curTime = 0;
            // Either starts the next picture at step 0 or, with none left, moves to step 5.
            ShowNextSplash();
        }
        break;
    case 5:
        if (loadUICount >= loadUITotalCOunt) {
            // Step 6 has no case, so later frames do not ask for the close again.
            m_curStep = 6;
            SafeClose();
        }
        break;
    default:
        break;
    }
}

// Each finished load raises the count that steps 3 and 5 compare with the total.
void SplashForm::LoadUIBundleFinish(const LoadedObject&, LoadFinishedProcessor&) { ++loadUICount; }

void SplashForm::SbQuit(MessageBox*) {
    if (plaf::FrameDriver* driver = plaf::FrameDriver::Instance()) driver->RequestQuit();
}

void SplashForm::TryConnection(MessageBox*) { m_bTryConnection = false; }

void SplashForm::OnClickEnableLog() { plaf::Log::SetEnabled(true); }

bool SplashForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickEnableLog") return false;
    OnClickEnableLog();
    return true;
}

void SplashForm::Register() {
    auto b = plaf::ComponentFactory::Instance().Register<SplashForm>("SplashForm");
    CodeShare::FormFields(b);
    b.Field("UpTime", &SplashForm::UpTime)
        .Field("WaitingTime", &SplashForm::WaitingTime)
        .Field("DownTime", &SplashForm::DownTime)
        .Field("m_TexSplashsOut", &SplashForm::m_TexSplashsOut)
        .Field("m_TexSplashs", &SplashForm::m_TexSplashs)
        .Field("fontText", &SplashForm::fontText);
}
