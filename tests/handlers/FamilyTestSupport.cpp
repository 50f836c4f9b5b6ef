// The handler family tests' shared scene, out of line.
#include "handlers/FamilyTestSupport.h"

#include <algorithm>

#include "world/StaticObjectController.h"
#include "world/WorldBodyWriter.h"

namespace handlertest {

FamilyTestBase::FamilyTestBase() = default;
FamilyTestBase::~FamilyTestBase() = default;

// The base scene has to exist before the family's handlers are bound and the listener is added.
// The new-day event is dropped, so `events` does not mix it with what a test looks for.
void FamilyTestBase::SetUp() {
    PlayerControllerTest::SetUp();
    RegisterFamily(table);
    bus.AddEventHandlerOfObj(&events, [this](const MPEventArgs& e) {
        if (e.Type != MPETypes::NEW_DAY_EVENT) events.push_back(e);
    });
}

SessionHandleStatus FamilyTestBase::Handle(Message& m) {
    // The status is taken before the frame runs, so it reports the handler's own result.
    const SessionHandleStatus status = table.HandlePacket(m.Packet());
    Step();
    return status;
}

size_t FamilyTestBase::CountOf(MPETypes type) const {
    return static_cast<size_t>(
        std::count_if(events.begin(), events.end(), [type](const MPEventArgs& e) { return e.Type == type; }));
}

// Searches from the back, or returns null if there is none. The pointer leads into `events`, so a
// further recorded event can invalidate it.
const MPEventArgs* FamilyTestBase::LastOf(MPETypes type) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->Type == type) return &*it;
    return nullptr;
}

StaticObjectController* FamilyTestBase::SpawnStatic(uint32_t uid) {
    // The registry must know class 2 before the create packet is applied, as it picks the
    // controller type by that number.
    ControllerClasses::Register(2, ControllerClassOf<StaticObjectController>("StaticObjectController"));
    worldwire::BodyWriter block;
    block.PropertyBody(2).LocatablePart({}).StaticPart(0, 88, 2.5f, {});
    NetBuffer packet = worldtest::Packet(block);
    app->SpawnGameObject(Id(2, uid), packet);
    return app->GetController<StaticObjectController>(Id(2, uid));
}

} // namespace handlertest
