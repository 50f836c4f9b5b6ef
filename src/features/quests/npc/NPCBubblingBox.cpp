/*
 * Sizes a speech bubble to its text, keeps it over its target and takes it away when its time is
 * up. ShowBox fills the box and starts the countdown; OnFrame then counts m_time down, starts the
 * fade, and calls CloseBox once the panel is practically invisible. CloseBox hides the object and
 * releases its identifier in the manager, which makes the box free for another speaker.
 */
#include "features/quests/npc/NPCBubblingBox.h"

#include <algorithm>

#include "app/AppGame.h"
#include "features/quests/npc/NpcBubblingManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/FormManager.h"
#include "ui/TargetAnchor.h"

namespace {
// A panel below this alpha counts as fully faded, which spares an exact comparison with 0.
constexpr float kFadedAlpha = 0.000001f;

// The label's size for its text under its current overflow.
void LayOut(plaf::Label& label) {
    const plaf::Vector2 size = label.PrintedSize();
    // A label that resizes in height keeps the width it was given; the height is at least one line
    // of the font.
    if (label.overflow == plaf::Label::Overflow::ResizeFreely) label.width = static_cast<int>(size.x);
    label.height = std::max(static_cast<int>(size.y), label.fontSize);
    label.MarkAsChanged();
}
} // namespace

plaf::Panel& NPCBubblingBox::BubblePanel() {
    if (!m_panel) {
        plaf::Panel* panel = GetGameObject()->GetComponent<plaf::Panel>();
        if (!panel) panel = GetGameObject()->AddComponent<plaf::Panel>();
        m_panel = plaf::Ref<plaf::Panel>(panel);
    }
    return *m_panel.Get();
}

void NPCBubblingBox::ShowBox(ObjGUID guid, const std::string& text, plaf::GameObject* target, float time,
                             float height) {
    // Stored before the empty-text exit, because CloseBox erases this identifier from the
    // manager's set.
    m_guid = guid;
    m_height = height;
    plaf::Label* label = tipsLabel.Get();
    // A reused box may still be set to wrap from a longer text, so measuring starts unwrapped.
    if (label) label->overflow = plaf::Label::Overflow::ResizeFreely;
    if (text.empty()) {
        CloseBox();
        return;
    }
    if (label) {
        label->SetText("[CAC7EB]" + text + "[-]");
        LayOut(*label);
        // A text printed 200 wide is set to 147 and laid out again, so that the height covers the
        // wrapped lines.
        if (label->PrintedSize().x > kWrapWidth) {
            label->overflow = plaf::Label::Overflow::ResizeHeight;
            label->width = static_cast<int>(kWrapWidth);
            LayOut(*label);
        }
    }
    targetGB = plaf::Ref<plaf::GameObject>(target);
    m_hasTarget = target != nullptr;
    if (plaf::Sprite* bg = tipsBG.Get(); bg && label) {
        bg->height = label->height + 200;
        bg->width = label->width + 21;
        bg->MarkAsChanged();
    }
    BubblePanel().alpha = 1;
    m_time = time;
    CalcPos();
    CancelInvoke("CloseBox");
}

void NPCBubblingBox::OnFrame() {
    Form::OnFrame();
    if (!GetGameObject()->ActiveInHierarchy()) return;
    if (m_hasTarget && !targetGB) {
        CloseBox();
        return;
    }
    // With 0.01 seconds left and a frame of 0.016, m_time drops below 0 and the fade starts, once;
    // later frames take the other branch and wait for the alpha.
    if (m_time > 0) {
        const AppGame* game = AppGame::Instance();
        m_time -= game ? game->RealDeltaTime(false) : 0;
        if (m_time <= 0) plaf::TweenAlpha::Begin(GetGameObject(), kFadeSeconds, 0);
    } else if (BubblePanel().alpha < kFadedAlpha) {
        CloseBox();
        return;
    }
    CalcPos();
}

void NPCBubblingBox::CloseBox() {
    Close();
    GetGameObject()->SetActive(false);
    if (NpcBubblingManager* manager = NpcBubblingManager::Instance()) manager->m_npcGUID.erase(m_guid);
}

void NPCBubblingBox::CalcPos() {
    plaf::GameObject* target = targetGB.Get();
    if (!target) return;
    const plaf::Camera* mainCamera = plaf::Camera::Main();
    const CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    const plaf::Camera* uiCamera = forms ? forms->GetUiCamera() : nullptr;
    if (mainCamera && uiCamera) {
        const CodeShare::TargetAnchor at = CodeShare::AnchorOverTarget(*target, m_height, *mainCamera, *uiCamera);
        // Off screen the box keeps its x and y and moves to kOffScreenZ in depth.
        GetTransform().SetPosition({at.world.x, at.world.y - OffsetY, at.offScreen ? kOffScreenZ : at.world.z});
    }
    if (plaf::Sprite* bg = tipsBG.Get()) {
        if (const plaf::Label* label = tipsLabel.Get()) bg->height = label->height + 40;
        bg->MarkAsChanged();
    }
}
