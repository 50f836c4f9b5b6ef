/*
 * Turns one touch on a spell cell into a tap cast or an aimed cast. The press message runs
 * ShowDirForm, which switches the overlay on and sets m_bShowDrag from the spell's first-level
 * cast; the later touch callbacks branch on that flag. While aiming, each move recomputes the knob
 * and the ground hint from the whole drag, and the release casts unless the finger is over the
 * cancel button. Hint and aim requests go to the hero's controller through hook slots.
 */
#include "combat/input/SpellDirForm.h"


#include "app/AppStart.h"
#include "combat/input/SpellButtonChecks.h"
#include "combat/input/SpellButtonHooks.h"
#include "combat/input/SpellCell.h"
#include "combat/input/SpellHintHooks.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "data/rows/SpellRows.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"

namespace {

using plaf::SetActive;

constexpr plaf::UiColor kWhite{1, 1, 1, 1};
constexpr plaf::UiColor kCircleColour{0, 1, 1, 1};

SpellHintHooks& Hints() { return SpellHintHooks::Get(); }

bool HasHeroController() { return AskHook<bool>(SpellButtonHooks::Get().HasHeroController, false); }

// The configured red of AppStart, or plain red while there is no AppStart instance.
plaf::UiColor Red() {
    const AppStart* start = AppStart::Instance();
    const plaf::Vector4 red = start ? start->Red : plaf::Vector4{1, 0, 0, 1};
    return {red.x, red.y, red.z, red.w};
}

// The world direction of a drag on the screen: screen right and up become the camera's right
// and forward, turned by the main camera's yaw only.
plaf::Vector3 WorldDirection(const plaf::Vector3& screenDir) {
    // Pitch and roll are dropped so the result stays level however the camera tilts. Without a
    // main camera the yaw stays 0, and a drag of (0, 1) becomes (0, 0, 1).
    float yaw = 0;
    if (plaf::Camera* camera = plaf::Camera::Main()) yaw = plaf::EulerAngles(camera->GetTransform().Rotation()).y;
    const plaf::Quaternion turn = plaf::Euler(0, yaw, 0);
    return plaf::Rotate(turn, {1, 0, 0}) * screenDir.x + plaf::Rotate(turn, {0, 0, 1}) * screenDir.y;
}

} // namespace

void SpellDirForm::OnCreated() {
    DragDropItem::OnCreated();
    m_SpellCell = plaf::Ref<SpellCell>(GetGameObject()->GetComponent<SpellCell>());
    m_bShowDrag = false;
}

// The template binds the parts after creation: they take their resting state here.
void SpellDirForm::OnFirstFrame() {
    DragDropItem::OnFirstFrame();
    // A second lookup for the case where OnCreated found no cell on the object.
    if (!m_SpellCell) m_SpellCell = plaf::Ref<SpellCell>(GetGameObject()->GetComponent<SpellCell>());
    if (plaf::TextureWidget* bg = m_bg.Get()) bg->GetGameObject()->SetActive(false);
    SetActive(m_goCancel, false);
    SetActive(m_dirGo, true);
    if (plaf::Sprite* cancel = m_sprCancel.Get()) cancel->color = kWhite;
}

bool SpellDirForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    (void)sender;
    if (message != "ShowDirForm") return false;
    ShowDirForm();
    return true;
}

void SpellDirForm::ShowDirForm() {
    // Clears the circle and the hint a previous touch may have left; they come back below only for
    // a spell that aims.
    ShowBtns(false);
    mOverlayEnabled = true;
    m_bDraged = false;
    plaf::GameObject* centre = m_CorrectBgInitPosition.Get();
    initPos = (centre ? centre : GetGameObject())->GetTransform().Position();
    if (plaf::TextureWidget* bg = m_bg.Get()) bg->GetTransform().SetPosition(initPos);
    // Each knob position of the drag is an offset from this one, so it is read before a move can
    // shift the knob.
    if (plaf::GameObject* knob = m_dirGo.Get()) m_initDirLocalPos = knob->GetTransform().LocalPosition();
    if (plaf::Sprite* cancel = m_sprCancel.Get()) cancel->color = kWhite;
    // Tap mode is the default: a missing cell, spell or first-level cast leaves the flag false.
    m_bShowDrag = false;

    const SpellCell* cell = m_SpellCell.Get();
    const SpellPrototype* spell =
        cell ? SpellMgr::Instance().GetSpellPrototype(static_cast<uint32_t>(cell->GetRealSpellId())) : nullptr;
    const Spell_Cast* cast = spell ? spell->FirstLevelCast() : nullptr;
    if (cast && cast->spellHintType != 0) {
        m_bShowDrag = true;
        ShowBtns(true);
    }
}

void SpellDirForm::HideDirForm() {
    mOverlayEnabled = false;
    ShowBtns(false);
    if (plaf::GameObject* knob = m_dirGo.Get()) knob->GetTransform().SetLocalPosition({0, 0, 0});
}

void SpellDirForm::Reset() {
    HideDirForm();
    // HideDirForm leaves m_bShowDrag as it was, so the flag still tells here whether this touch
    // aimed.
    if (m_bShowDrag) RunHook(Hints().SetManualAim, false);
}

void SpellDirForm::ShowBtns(bool show) {
    if (plaf::TextureWidget* bg = m_bg.Get()) bg->GetGameObject()->SetActive(show);
    SetActive(m_goCancel, show);
    if (!show) {
        RunHook(Hints().HideSpellHintEffect);
        return;
    }
    if (const SpellCell* cell = m_SpellCell.Get())
        RunHook(Hints().ShowSpellHintEffect, static_cast<uint32_t>(cell->GetRealSpellId()));
}

plaf::Vector3 SpellDirForm::ScaledTouchDelta() const {
    const plaf::Vector2 drag = plaf::UiInput::TouchDelta();
    // Scaling makes distances comparable with radius and kTapDistance: at an adjustment of 2, a
    // drag of 10 pixels counts as 20 units.
    const float scale = plaf::UiRoot::PixelSizeAdjustmentOf(GetGameObject());
    return {drag.x * scale, drag.y * scale, 0};
}

bool SpellDirForm::CheckIfOnCancelBtn() const {
    plaf::GameObject* cancel = m_goCancel.Get();
    // The hovered object must be the button object itself, and a hidden button never cancels.
    return cancel && cancel->ActiveInHierarchy() && cancel == plaf::UiCamera::HoveredObject();
}

bool SpellDirForm::CheckIfOnCurBtn() const { return ScaledTouchDelta().Magnitude() < kTapDistance; }

void SpellDirForm::OnDragDropStart() {
    // The toolkit starts no drag on an overlay that is off.
    if (!mOverlayEnabled) return;
    if (Hero::Instance().IsFollowLeader()) {
        SpellButtonChecks::Prompt(SpellButtonChecks::kTextFollowingLeader);
        return;
    }
    DragDropItem::OnDragDropStart();
    // Tells OnClick that OnDragDropRelease decides about this touch, so a short drag does not cast
    // twice.
    m_bDraged = true;
}

void SpellDirForm::OnDragDropMove(const plaf::Vector3& delta) {
    (void)delta;  // the whole drag since the press counts, not the step
    if (!m_bShowDrag) return;
    plaf::Vector3 v = ScaledTouchDelta();
    // Measures the drag from the circle's centre: with the centre at local (10, 0), a drag of (50,
    // 0) leaves (40, 0).
    if (plaf::GameObject* centre = m_CorrectBgInitPosition.Get()) v = v - centre->GetTransform().LocalPosition();
    const float length = v.Magnitude();
    const plaf::Vector3 n = length > 0 ? v * (1.0f / length) : plaf::Vector3{};
    float strength = 0;
    plaf::Vector3 knobPos;
    // Beyond the radius the knob stops at the rim and the strength stays 1. With radius 100, a
    // length of 150 puts the knob at 100 and a length of 50 gives strength 0.5.
    if (length > radius) {
        knobPos = m_initDirLocalPos + n * radius;
        strength = 1;
    } else {
        knobPos = m_initDirLocalPos + v;
        strength = radius > 0 ? length / radius : 1;
    }
    if (plaf::GameObject* knob = m_dirGo.Get()) knob->GetTransform().SetLocalPosition(knobPos);

    // Asked once, so the hint and the cancel button always agree on the colour.
    const bool overCancel = CheckIfOnCancelBtn();
    if (HasHeroController()) {
        RunHook(Hints().SetSpellHint, WorldDirection(n), strength);
        if (overCancel) RunHook(Hints().SetSpellHintColorError);
        else RunHook(Hints().SetSpellHintColorRight, false);
        RunHook(Hints().SetManualAim, true);
    }
    ColourCancel(overCancel);
}

void SpellDirForm::ColourCancel(bool overCancel) {
    const plaf::UiColor cancelColour = overCancel ? Red() : kWhite;
    if (plaf::Sprite* cancel = m_sprCancel.Get()) cancel->color = cancelColour;
    if (plaf::TextureWidget* bg = m_bg.Get()) bg->color = overCancel ? Red() : kCircleColour;
}

void SpellDirForm::OnDragDropRelease(plaf::GameObject* surface) {
    DragDropItem::OnDragDropRelease(surface);
    SpellCell* cell = m_SpellCell.Get();
    if (m_bShowDrag) {
        // This check needs the cancel button still active, so it comes before HideDirForm. Over
        // the button the cast is skipped, but the clean-up below still runs.
        if (!CheckIfOnCancelBtn() && cell) {
            // The hero turns before the cast is released, so that the cast follows the hint.
            if (HasHeroController()) RunHook(Hints().SetPlayerDirBySpellHint);
            cell->OnRelease(false);
        }
        if (plaf::GameObject* knob = m_dirGo.Get()) knob->GetTransform().SetLocalPosition(m_initDirLocalPos);
        HideDirForm();
        RunHook(Hints().SetManualAim, false);
        return;
    }
    // Without aiming, only a drag shorter than kTapDistance casts: 25 units do, 30 do not.
    if (CheckIfOnCurBtn() && cell) cell->OnRelease(true);
}

void SpellDirForm::OnPress(bool pressed) {
    // Also covers an aiming touch that ends without a drag, where OnDragDropRelease has nothing to
    // clean up.
    if (!pressed && m_bShowDrag) HideDirForm();
}

void SpellDirForm::OnClick() {
    if (!HasHeroController() || Hero::Instance().IsFollowLeader()) {
        SpellButtonChecks::Prompt(SpellButtonChecks::kTextFollowingLeader);
        return;
    }
    // Handles the touch that never became a drag; it casts as a tap even when the spell could have
    // been aimed.
    if (!m_bDraged) {
        if (SpellCell* cell = m_SpellCell.Get()) cell->OnRelease(true);
    }
}
