// A handler family called directly on the player controller tests' scene: the family bound
// into its own table, every delivered event kept whole.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/MPEventArgs.h"
#include "control/PlayerControllerFixture.h"
#include "handlers/HandlerTestPackets.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class StaticObjectController;

namespace handlertest {

// What every family's fixture shares, compiled once; the family itself is bound by
// `RegisterFamily`.
class FamilyTestBase : public playertest::PlayerControllerTest {
protected:
    FamilyTestBase();
    ~FamilyTestBase() override;

    void SetUp() override;
    virtual void RegisterFamily(PacketHandlerTable& table) = 0;

    // The message through the table, then one frame (events delivered).
    SessionHandleStatus Handle(Message& m);
    size_t CountOf(MPETypes type) const;
    const MPEventArgs* LastOf(MPETypes type) const;

    // A static object without loot, made by the registry from its create message.
    StaticObjectController* SpawnStatic(uint32_t uid);

    PacketHandlerTable table;
    std::vector<MPEventArgs> events;
};

template <class Family> class FamilyTest : public FamilyTestBase {
protected:
    void RegisterFamily(PacketHandlerTable& t) override { family.Register(t); }

    Family family;
};

} // namespace handlertest
