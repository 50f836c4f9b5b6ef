/*
 * Turns the server's create block into the state of a placed object and links that object back to
 * its scene controller. The block fills the property body first, then the net transform, master,
 * attachment and life time; later setter calls change the net transform alone. controller()
 * resolves the identifier through AppGame and keeps a registry hit until the registry's change
 * counter moves or SetGuid resets it.
 */
#include "world/Locatable.h"

#include "app/AppGame.h"
#include "app/InstGUID.h"
#include "buffer/NetBuffer.h"
#include "platform/Time.h"

namespace {

// The engine's normalisation: a vector too short to have a direction becomes zero.
plaf::Vector3 Normalized(const plaf::Vector3& v) {
    float length = v.Magnitude();
    if (length <= 1e-5f) return {};
    return v * (1.0f / length);
}

} // namespace

Locatable::Locatable(ObjectDef::OBJECT_TYPE type) : ObjectProperty(type) {}

Locatable::~Locatable() = default;

void Locatable::ReadFromCreatePacket(NetBuffer& packet) {
    ObjectProperty::ReadFromCreatePacket(packet);
    InstGUID instance;
    packet.Read(instance);
    packet.Read(m_netPosition);
    packet.Read(m_netDirection);
    packet.Read(m_masterGuid);
    packet.Read(m_masterName);
    packet.Read(m_attachGuid);
    // The node name is in the packet only behind a non-null attach id, so reading it
    // unconditionally would consume the bytes of the life time and age.
    if (m_attachGuid != ObjGUID::ObjGUID_NULL) packet.Read(m_attachNode);
    int32_t lifeTimeMs = 0;
    int32_t ageMs = 0;
    packet.Read(lifeTimeMs);
    packet.Read(ageMs);
    double now = plaf::Time::RealtimeSinceStartup();
    // With now at 100 s, an age of 2500 ms and a life time of 10000 ms, the spawn time is 97.5 and
    // the end of life 107.5.
    m_spawnTime = static_cast<float>(now - ageMs / 1000.0);
    m_lastLifeTime = lifeTimeMs == -1 ? -1.0f : static_cast<float>(m_spawnTime + lifeTimeMs / 1000.0);
}

void Locatable::ReName(const std::string& name) { m_NM = name; }

bool Locatable::IsQuestRelation() const { return false; }

plaf::Vector3 Locatable::GetNetPosition4Ground() const { return m_netPosition; }

uint32_t Locatable::GetQuestConditionId(QuestObjType objType) const {
    using OT = ObjectDef::OBJECT_TYPE;
    switch (objType) {
    case QuestObjType::NPC: return IsType(OT::TYPE_CREATURE) ? QuestSpawnId() : 0;
    case QuestObjType::SObj: return IsType(OT::TYPE_STATICOBJECT) ? QuestSpawnId() : 0;
    case QuestObjType::NPCPt: return IsType(OT::TYPE_CREATURE) ? QuestPrototypeEntry() : 0;
    case QuestObjType::SObjPt: return IsType(OT::TYPE_STATICOBJECT) ? QuestPrototypeEntry() : 0;
    default: return 0;
    }
}

LocatableController* Locatable::controller() const {
    AppGame* game = AppGame::Instance();
    if (!game || m_guid.IsNull()) return nullptr;
    if (m_controllerAt == AppGame::DirChanges()) return m_controller;
    if (LocatableController* registered = game->FindRegistered(m_guid)) {
        m_controller = registered;
        m_controllerAt = AppGame::DirChanges();
        return registered;
    }
    // This answer is not remembered, so an object missing from m_Dir goes through both look-ups on
    // each call.
    return game->GetLocatableController(m_guid);  // the hero's, which need not be in m_Dir
}

void Locatable::SetNetDirection(const plaf::Vector3& direction) { m_netDirection = Normalized(direction); }

void Locatable::RelocateNetTransform(const plaf::Vector3& position, const plaf::Vector3& direction) {
    m_netPosition = position;
    m_netDirection = direction;
}
