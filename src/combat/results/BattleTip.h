// One floating hit number: a pooled cell of the hit-number window that follows its unit on
// screen and moves, scales and colours itself by its kind's style over its life (real time,
// so a paused or slowed game clock does not hold the numbers).
#pragma once

#include <string>

#include "app/DirtyNode.h"
#include "combat/results/BattleTipData.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "world/CombatLog.h"

namespace plaf {
class Camera;
class Label;
class Sprite;
class Widget;
}
class UnitController;

class BattleTip : public DirtyNode {
public:
    plaf::Ref<plaf::Sprite> lblType;  // a kind icon; cleared on every reuse
    plaf::Ref<plaf::Label> lblNum;
    plaf::Ref<plaf::Widget> _center;  // the cell's root widget; its depth orders the cells
    plaf::Ref<plaf::Camera> _camera;
    plaf::Ref<plaf::Camera> cameraUI;

    plaf::Ref<UnitController> m_target;
    BattleTipType m_type = BattleTipType::Count;
    bool m_isCritial = false;
    BattleTipData m_battleTipData;
    float m_beginAniTime = 0;  // real seconds since start-up; 0 = not running

    // Real seconds since the number started; 0 while it is not running.
    float m_passedAniTime() const;

    void Initialize();
    // Starts the number over `uc`; ends at once without a world camera.
    void Begin(UnitController& uc, BattleTipType type, const std::string& content, bool isCritial);
    void RefreshTipPosition();
    void RefreshTipScale();
    void RefreshTipColor();
    // Invisible (scale zero), routines stopped, back in the window's free list.
    void TweenFinished();
    void SetAllWidgetDepth(int depth);
    void ShowBattleTypeIcon(const std::string& spriteName);
    bool IsRunning() const { return IsTaskRunning("RunBattleTipAni"); }

protected:
    void OnReset() override;
    void OnDisabled() override;

private:
    plaf::Task RunBattleTipAni();
};
