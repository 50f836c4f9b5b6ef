// The summoned companions: Pet (object type 6) and Spirit (type 8), units with a master and
// a display name of their own. The master part of a create block (after the unit part) is
// the master's ObjGUID and name, replacing what the Locatable part gave; the eagle reads it
// too. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "world/Unit.h"

// Reads the master part into the object's master id and name.
void ReadMasterPart(Locatable& object, NetBuffer& packet);

class Companion : public Unit {
public:
    // The unit part, then the master part.
    void ReadFromCreatePacket(NetBuffer& packet) override;

    ObjGUID masterGuid() const { return m_masterGuid; }
    // Only the display name changes; the object's name stays.
    void ReName(const std::string& name) override { m_name = name; }
    // The display name once renamed, else the object's name.
    const std::string& GetName() const { return m_name ? *m_name : Name(); }

protected:
    explicit Companion(ObjectDef::OBJECT_TYPE type) : Unit(type) {}

private:
    std::optional<std::string> m_name;
};

class Pet : public Companion {
public:
    Pet() : Companion(ObjectDef::OBJECT_TYPE::TYPE_PET) {}
};

class Spirit : public Companion {
public:
    Spirit() : Companion(ObjectDef::OBJECT_TYPE::TYPE_SPIRIT) {}
};
