// A player's companion bird (object type 7): a unit with a master, a status machine driven by
// the server, the look-ups of its master's controller and of the node it perches on, and the
// player's orders sent to the server. Its create block is the unit part, the master part
// (Companion.h), then the status: u8 status, u64 ms since the status changed. Main thread only.
//
// The master and the perch are found on first need and kept while their objects live: a
// controller or node that went away is looked up again at the next call.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/GameObject.h"
#include "platform/ObjectRef.h"
#include "world/Unit.h"

class Eagle : public Unit {
public:
    enum class Status : uint8_t { Attach = 0, Patrol = 1, WaitAttach = 2, WaitDetach = 3, EnterPatrol = 4, LeavePatrol = 5 };
    enum class Action : uint8_t { Patrol = 0, AutonomyAttack = 1, FollowAttack = 2, IndicateAttack = 3, Max = 4 };

    static constexpr const char* kMasterAttachNode = "ying";

    Eagle();
    ~Eagle() override;

    // The unit part, the master part, then the status.
    void ReadFromCreatePacket(NetBuffer& packet) override;
    // u8 status into CurStatus, u64 ms since the change: LastChangeStatusTime = now - ms / 1000
    // (now: real seconds since start-up).
    void UpdateEagleStatus(NetBuffer& packet);
    // 844 with the order as one byte, one-way; nothing without a session.
    void SendChangeAction(Action action);

    plaf::Vector3 GetNetPosition4Ground() const override { return GetNetPosition(); }
    // The eagle controller drives the animation states.
    void UpdateTurnAndMoveState(AnimationComponentView&) override {}

    // The master's player controller: the kept one; else the local player's controller for
    // the local player's id, or the player controller registered under the master id. An id
    // with no registered controller logs "can find player! guid : " and the id; none then.
    LocatableController* GetMaster();
    // The node named m_attachNode below the controller of m_attachGuid (the local player's
    // for its id): none for a null id or an empty name; the kept node for the same id and
    // name; else searched below the player's skeleton (a player controller) or the model
    // (any other), keeping the result. A target not registered logs "can find attach target!
    // guid : " and the id; without a search root the kept node is returned unchanged.
    plaf::GameObject* GetAttachPoint();
    // GetAttachPoint with the master id as the attach id (restored after), then the attach
    // node name becomes "ying": the first call uses the name the eagle had.
    plaf::GameObject* GetMasterAttachPoint();

    ObjGUID masterGuid() const { return m_masterGuid; }
    Status CurStatus = Status::Attach;
    float LastChangeStatusTime = 0;
    std::pair<ObjGUID, std::string> m_oldAttachInfo{ObjGUID::ObjGUID_NULL, std::string()};

private:
    plaf::Ref<LocatableController> m_master;
    plaf::Ref<plaf::GameObject> m_attachPoint;
};
