// Every placed world object: identifier, name, the last position and direction the server
// reported (the net transform the movement code changes), master, attachment and life time.
// It reads its part of every create block right after the property body.
//
// The virtual operations of the data class tree, in this order, each introduced by the class
// named: ReadFromCreatePacket (ObjectProperty); ReName, IsQuestRelation, GetNetPosition4Ground
// (Locatable); OnDead, Update, UpdateTurnAndMoveState, GetAttackSpeed, GetMoveSpeed,
// GetTurnSpeed, GetMoveDeltaTime, HasMoveOwnership4Frame, CanSyncPosition2Server (Unit);
// Reset, GetEquipment (Player). Later classes only override. Two protected look-ups below
// let the creature and static-object classes supply the ids of GetQuestConditionId.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "data/ObjectDef.h"
#include "data/ports/QuestNpcPort.h"
#include "platform/Math.h"
#include "world/ObjectProperty.h"

class LocatableController;

class Locatable : public ObjectProperty, public RuleLocatable {
public:
    // isActive true, name "Unknown", then the store of `type`.
    explicit Locatable(ObjectDef::OBJECT_TYPE type);
    ~Locatable() override;

    // The identifier stays null until the first create block has been read.
    ObjGUID Guid() const { return m_guid; }
    void SetGuid(ObjGUID guid) {
        m_guid = guid;
        m_controllerAt = 0;
    }
    const std::string& Name() const { return m_NM; }
    void SetName(const std::string& name) { m_NM = name; }

    // The property body, then the Locatable part: instance id (dropped), position,
    // direction (as sent), master id and name, attach id, the attach node only when the
    // attach id is not null (else m_attachNode is kept), life time and age in ms. With
    // now = real seconds since start-up: m_spawnTime = now - age / 1000 and
    // m_lastLifeTime = -1 for a life time of -1, else m_spawnTime + life / 1000.
    void ReadFromCreatePacket(NetBuffer& packet) override;

    virtual void ReName(const std::string& name);
    virtual bool IsQuestRelation() const;
    // Where the controller places the model: the net position.
    virtual plaf::Vector3 GetNetPosition4Ground() const;

    // The id quest conditions name this object by: the spawn id for NPC / SObj, the
    // prototype entry for NPCPt / SObjPt, when the object is exactly a creature or a static
    // object respectively; 0 for anything else.
    uint32_t GetQuestConditionId(QuestObjType objType) const override;

    // The controller registered in AppGame for Guid, or none. What m_Dir held is remembered
    // until m_Dir changes (a unit asks every frame).
    LocatableController* controller() const;
    // That controller when it is a T, else none (include world/LocatableController.h).
    template <class T> T* GetController() const { return dynamic_cast<T*>(controller()); }

    const plaf::Vector3& GetNetPosition() const { return m_netPosition; }
    const plaf::Vector3& GetNetDirection() const { return m_netDirection; }
    void SetNetPosition(const plaf::Vector3& position) { m_netPosition = position; }
    // Stored normalised to length 1 (a zero vector stays zero).
    void SetNetDirection(const plaf::Vector3& direction);
    // Both replaced, the direction as given.
    void RelocateNetTransform(const plaf::Vector3& position, const plaf::Vector3& direction);
    void ApplyNetDeltaPosition(const plaf::Vector3& delta) { m_netPosition = m_netPosition + delta; }

    std::string m_shopname;
    bool isActive = true;
    float m_spawnTime = 0;
    float m_lastLifeTime = 0;
    ObjGUID m_masterGuid;
    std::string m_masterName;
    ObjGUID m_attachGuid;
    std::string m_attachNode;

protected:
    // The spawn id and prototype entry of a creature or static object; the classes that
    // carry them answer, every other class 0.
    virtual uint32_t QuestSpawnId() const { return 0; }
    virtual uint32_t QuestPrototypeEntry() const { return 0; }

private:
    ObjGUID m_guid;
    mutable LocatableController* m_controller = nullptr;  // controller() as m_Dir had it
    mutable uint64_t m_controllerAt = 0;  // AppGame::DirChanges() then, 0 for nothing remembered
    std::string m_NM = "Unknown";
    plaf::Vector3 m_netPosition;
    plaf::Vector3 m_netDirection;
};
