// The controller of a player's eagle (object type 7). The server sets the eagle's status
// (create block and 845); every frame the controller flies the step of that status: perched on
// its master's attach point, patrolling around its network position, flying to and from the
// master's landing point, entering and leaving patrol. Every flying step starts from the
// position the eagle had at the end of the previous frame and never overshoots its target.
// The local player's eagle sends its master's chosen action (844) on configuration and when
// the saved choice changes. Main thread only.
#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "world/Eagle.h"
#include "world/LocatableLink.h"
#include "world/UnitController.h"

class GlobalValue;

class EagleController : public UnitController {
public:
    EagleController();
    ~EagleController() override;

    // Re-binds the animation, the base step, then keeps the model's renderers.
    void LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params) override;
    // The unit step; the model at the prototype's scale; the logic state; the row of global
    // value 208; the action Patrol.
    void ConfigComponent() override;
    // The idle state while the rush runs; patrolling stops meanwhile.
    void StartRushToTarget(ObjGUID tgtGuid, float speed) override;
    // Back to flying unless a spell (chant included) is cast.
    void StopRushToTarget() override;

    // Only for the local player's eagle: the fly state, 844 with `action`, kept as sent.
    void ChangeAction(Eagle::Action action);
    // The step of the current status; nothing without a data object or for another status.
    void UpdateEagleAction();
    void AttachOnMaster();
    void PatrolAround();
    void WaitAttach();
    void WaitDetach();
    void EnterPatrol();
    void LeavePatrol();

    Eagle* SelfEagle() const { return m_selfEagle.Get(); }

    // --- fields ---
    std::vector<plaf::Ref<plaf::Renderer>> mRenderer;
    const GlobalValue* m_pCfg = nullptr;
    plaf::Vector3 m_lastPos{};
    Eagle::Action m_lastAction = Eagle::Action::Patrol;
    bool m_isRushToTgt = false;

protected:
    // A new Eagle.
    std::shared_ptr<Locatable> NewDataObject() const override;
    // The unit step, then the step of the current status.
    void OnFrame() override;
    // Keeps the position the frame ended with.
    void OnLateFrame() override;

private:
    // The step from m_lastPos toward `target` at `speed` for this frame, cut to the distance.
    plaf::Vector3 StepToward(const plaf::Vector3& target, float speed) const;
    // The real position becomes m_lastPos + `step`, facing along it.
    void MoveBy(const plaf::Vector3& step);
    void FlyToward(const plaf::Vector3& target, float speed) { MoveBy(StepToward(target, speed)); }
    void EnterStateIfNot(STATE_ID state);
    // The master's real speed plus the key of global value 208 / 100.
    float CatchUpSpeed(LocatableController& master) const;

    LocatableLink<Eagle> m_selfEagle{*this};  // the data object, looked up on every use
    bool m_startingRush = false;
};
