// A handler family called directly on the player controller tests' scene: the family bound
// into its own table, every delivered event kept whole.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "control/PlayerControllerFixture.h"
#include "handlers/HandlerTestPackets.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"
#include "world/StaticObjectController.h"

namespace handlertest {

template <class Family> class FamilyTest : public playertest::PlayerControllerTest {
protected:
    void SetUp() override {
        PlayerControllerTest::SetUp();
        family.Register(table);
        bus.AddEventHandlerOfObj(&events, [this](const MPEventArgs& e) {
            if (e.Type != MPETypes::NEW_DAY_EVENT) events.push_back(e);
        });
    }
    // The message through the table, then one frame (events delivered).
    SessionHandleStatus Handle(Message& m) {
        const SessionHandleStatus status = table.HandlePacket(m.Packet());
        Step();
        return status;
    }
    size_t CountOf(MPETypes type) const {
        return static_cast<size_t>(
            std::count_if(events.begin(), events.end(), [type](const MPEventArgs& e) { return e.Type == type; }));
    }
    const MPEventArgs* LastOf(MPETypes type) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->Type == type) return &*it;
        return nullptr;
    }

    // A static object without loot, made by the registry from its create message.
    StaticObjectController* SpawnStatic(uint32_t uid) {
        ControllerClasses::Register(2, ControllerClassOf<StaticObjectController>("StaticObjectController"));
        worldwire::BodyWriter block;
        block.PropertyBody(2).LocatablePart({}).StaticPart(0, 88, 2.5f, {});
        NetBuffer packet = worldtest::Packet(block);
        app->SpawnGameObject(Id(2, uid), packet);
        return app->GetController<StaticObjectController>(Id(2, uid));
    }

    Family family;
    PacketHandlerTable table;
    std::vector<MPEventArgs> events;
};

} // namespace handlertest
