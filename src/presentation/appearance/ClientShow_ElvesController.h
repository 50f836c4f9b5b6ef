// The movement of a follower elf: a component on the elf's root that, each frame while
// enabled, keeps the elf circling at a fixed offset from its owner or wandering near him, and
// flies it to nearby loot that its row lets it collect (only the local player's elf asks the
// server for the loot). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/Random.h"

class CharPrototype;
class ElfConfig;
class StaticObjectController;
class UnitController;

enum class ClientShow_ElvesShowType : int32_t {
    None = 0,
    LocateOnPlayer = 1,             // the root is a child of the model's "ELve" node
    FollowPlayer_rotateAround = 2,  // a fixed offset from the owner, turning with him
    FollowPlayer_moveItself = 3,    // wanders near the owner
};

class ClientShow_ElvesController : public plaf::Component {
public:
    // The seconds between two pick-up requests for the same loot while the elf stays at it.
    static constexpr double kPickUpRepeatSeconds = 1.0;

    ClientShow_ElvesShowType m_showType = ClientShow_ElvesShowType::None;
    plaf::Ref<UnitController> m_playerController;  // the owner
    const CharPrototype* m_proto = nullptr;
    const ElfConfig* m_elveCfg = nullptr;
    plaf::Vector3 m_offset{};
    plaf::Vector3 m_tgtPos{};
    plaf::Vector3 m_tgtForward{};
    float m_moveSpeed = 0;    // units per second
    float m_rotateSpeed = 0;  // degrees per second
    bool m_isReached = true;
    int32_t m_canMoveLayer = 0;
    float m_autoPickRange = 0;
    plaf::Vector3 m_lastCalTgtPos{};
    std::vector<plaf::Vector3> m_navPath;

    // The wander draws (seeded from the system unless a test sets its own).
    void SetRandom(plaf::Random random) { mRandom = std::move(random); }

    void SetBaseInfo(ClientShow_ElvesShowType showType, UnitController* pc, const CharPrototype* proto,
                     const ElfConfig* elveCfg, const plaf::Vector3& offset);
    void ResetSpeed();
    // True while the elf goes for (or stands at) loot; nothing else moves it then.
    bool AutoPickupMoney();
    void MoveToTgtPosition(bool& isReached);
    void MoveToTgtByNav(bool& isReached);
    void CalMovePath();
    bool IsCurNavPath4TgtPos() const;
    void StartType_FollowPlayer_rotateAround();
    void StartType_FollowPlayer_MoveItself();

protected:
    void OnFrame() override;

private:
    // The pick-up request for `loot` when the elf is the local player's and the request has
    // not gone out for this loot in the last kPickUpRepeatSeconds.
    void RequestPickUp(StaticObjectController& loot);

    plaf::Random mRandom = plaf::Random::NewSeeded();
    ObjGUID mPickUpLoot = ObjGUID::ObjGUID_NULL;  // the loot of the last pick-up request
    double mPickUpTime = 0;                       // and its time (real seconds)
};
