// The touch surface of one spell cell, on the cell's own object. A tap casts the cell's
// spell. For a spell with a ground hint a drag aims it: a knob follows the finger inside an
// aiming circle, the hero's hint turns and stretches with it, and the release casts along
// the hint unless the finger is over the cancel button. Every cast goes through
// SpellCell::OnRelease.
//
// The overlay is off between touches: a touch prepares it (ShowDirForm, which the template
// sends at the press: the message "ShowDirForm"), and drags start only once it is on.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragDrop.h"

namespace plaf {
class GameObject;
class Sprite;
class TextureWidget;
}
class SpellCell;

class SpellDirForm : public plaf::DragDropItem,
                     public plaf::UiPressHandler,
                     public plaf::UiClickHandler,
                     public plaf::UiMessageReceiver {
public:
    // A touch that moved less than this (UI units) still counts as a tap on the cell.
    static constexpr float kTapDistance = 30.0f;

    plaf::Ref<plaf::TextureWidget> m_bg;      // the aiming circle
    plaf::Ref<plaf::GameObject> m_dirGo;      // the knob
    plaf::Ref<plaf::GameObject> m_goCancel;   // the cancel button
    plaf::Ref<plaf::Sprite> m_sprCancel;
    // The centre of the aiming circle; without it the overlay's own position places the
    // circle and the drag is not corrected.
    plaf::Ref<plaf::GameObject> m_CorrectBgInitPosition;
    plaf::Vector3 initPos{};
    plaf::Vector3 m_initDirLocalPos{};
    float radius = 100;  // knob travel in UI units
    plaf::Ref<SpellCell> m_SpellCell;
    bool m_bDraged = false;
    bool m_bShowDrag = false;

    // Prepares the overlay for a new touch; aims when the cell's spell has a ground hint.
    void ShowDirForm();
    // Off: circle and cancel button hidden, no ground hint, the knob back at zero.
    void HideDirForm();
    // HideDirForm, and the manual aim ends when this touch aimed.
    void Reset();
    void ShowBtns(bool show);
    bool CheckIfOnCancelBtn() const;
    bool CheckIfOnCurBtn() const;
    bool IsOverlayEnabled() const { return mOverlayEnabled; }

    void OnDragDropStart() override;
    void OnDragDropMove(const plaf::Vector3& delta) override;
    void OnDragDropRelease(plaf::GameObject* surface) override;
    void OnPress(bool pressed) override;
    void OnClick() override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    // The current touch's drag since its press, in UI units.
    plaf::Vector3 ScaledTouchDelta() const;
    void ColourCancel(bool overCancel);

    bool mOverlayEnabled = false;
};
