/*
 * Runs one hit number from its start to its return to the window's pool. Initialize readies a
 * reused cell, Begin stores target and style and starts a task, and the task refreshes position,
 * scale and colour once a frame. Both the end of life and disabling the object lead to
 * TweenFinished. m_beginAniTime ties these together: a value under 0.01 means the number is not
 * running.
 */
#include "combat/results/BattleTip.h"

#include "combat/results/BattleTipForm.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/FormManager.h"
#include "world/UnitController.h"

namespace {

const plaf::Vector3 kAboveTarget{0, 0.3f, 0};  // UI world units

float BattleTipRealNow() { return static_cast<float>(plaf::Time::RealtimeSinceStartup()); }

} // namespace

float BattleTip::m_passedAniTime() const { return m_beginAniTime < 0.01f ? 0 : BattleTipRealNow() - m_beginAniTime; }

void BattleTip::Initialize() {
    // Undoes the zero scale that TweenFinished leaves on a pooled cell.
    GetTransform().SetLocalScale({1, 1, 1});
    CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    cameraUI = plaf::Ref<plaf::Camera>(forms ? forms->GetUiCamera() : nullptr);
    _camera = plaf::Ref<plaf::Camera>(plaf::Camera::Main());
    m_beginAniTime = 0;
}

void BattleTip::Begin(UnitController& uc, BattleTipType type, const std::string& content, bool isCritial) {
    if (!_camera.Get()) {
        GetGameObject()->SetActive(false);  // ends the number (OnDisabled)
        return;
    }
    m_target = plaf::Ref<UnitController>(&uc);
    m_type = type;
    m_isCritial = isCritial;
    // The style is copied into the cell; without a window instance the cell keeps the style it
    // had.
    if (BattleTipForm* form = BattleTipForm::instance) m_battleTipData = form->GetBattleTipData(type);
    if (plaf::Label* label = lblNum.Get()) {
        label->SetText(content);
        label->fontSize = m_battleTipData.m_fontSize;
    }
    m_beginAniTime = BattleTipRealNow();
    StartTask("RunBattleTipAni", RunBattleTipAni());
}

plaf::Task BattleTip::RunBattleTipAni() {
    while (true) {
        const float t = m_passedAniTime();
        // The second test is needed because a stopped number reports a passed time of 0, which
        // would never reach a positive life time.
        if (t >= m_battleTipData.m_lifeTime || m_beginAniTime < 0.01f) break;
        RefreshTipPosition();
        RefreshTipScale();
        RefreshTipColor();
        co_await plaf::NextFrame{};
    }
    TweenFinished();
}

void BattleTip::RefreshTipPosition() {
    UnitController* target = m_target.Get();
    plaf::Camera* world = _camera.Get();
    plaf::Camera* ui = cameraUI.Get();
    // If the unit is gone the number stays at its last place, while scale and colour play on to
    // the end.
    if (!target || !world || !ui) return;
    // Viewport coordinates are the common ground between the two cameras: world point to viewport,
    // then viewport to the UI camera's world.
    const plaf::Vector3 viewport = world->WorldToViewportPoint(target->GetTransform().Position());
    plaf::Vector3 at = ui->ViewportToWorldPoint(viewport);
    at.z = 0;
    plaf::Transform& transform = GetTransform();
    transform.SetPosition(at + kAboveTarget);
    // The offset is in local units and is added to a position set afresh just above, so it does
    // not build up from frame to frame.
    transform.SetLocalPosition(transform.LocalPosition() + m_battleTipData.GetCurOffset(m_passedAniTime()));
}

void BattleTip::RefreshTipScale() { GetTransform().SetLocalScale(m_battleTipData.GetCurScale(m_passedAniTime(), m_isCritial)); }

void BattleTip::RefreshTipColor() {
    if (plaf::Label* label = lblNum.Get()) m_battleTipData.SetLableColorByCurTime(*label, m_passedAniTime());
}

void BattleTip::TweenFinished() {
    GetTransform().SetLocalScale({0, 0, 0});
    // Cleared so that the passed time reads 0 and a loop still running would stop.
    m_beginAniTime = 0;
    StopAllTasks();
    if (BattleTipForm* form = BattleTipForm::instance) form->RemoveBattleTip(*this);
}

void BattleTip::SetAllWidgetDepth(int depth) {
    if (plaf::Sprite* type = lblType.Get()) type->depth = depth;
    if (plaf::Label* num = lblNum.Get()) num->depth = depth;
    if (plaf::Widget* center = _center.Get()) center->depth = depth;
}

void BattleTip::ShowBattleTypeIcon(const std::string& spriteName) {
    plaf::Sprite* icon = lblType.Get();
    if (!icon) return;
    if (!icon->GetGameObject()->ActiveSelf()) icon->GetGameObject()->SetActive(true);
    icon->spriteName = spriteName;
    icon->MakePixelPerfect();
    // An empty name hides the icon by scale, leaving its object active.
    const float s = spriteName.empty() ? 0.f : 1.f;
    icon->GetTransform().SetLocalScale({s, s, s});
}

void BattleTip::OnReset() {
    DirtyNode::OnReset();
    ShowBattleTypeIcon("");
}

void BattleTip::OnDisabled() {
    DirtyNode::OnDisabled();
    TweenFinished();
}
