// A monster or NPC (object type 9): a unit with its spawn id, race, quest relation, the
// dead-model step of its death and the NPC quest query. The creature part of a create block
// (after the unit part) is one u32, the spawn id. No message carries the template id: it
// stays 0. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "world/Unit.h"

// CREATURE_FIELD_RACE_TYPE (cell 31).
enum class CharRaceType : int32_t { Player = 0, Neutral = 1, HostileForces = 2, FriendlyForces = 3 };


class Creature : public Unit {
public:
    using WatchQuests = std::map<uint32_t, QUEST_STATUS>;

    Creature();
    ~Creature() override;

    // The unit part, then the spawn id.
    void ReadFromCreatePacket(NetBuffer& packet) override;

    uint32_t GetSpawnId() const { return m_spawnId; }
    uint32_t TemplateId() const { return m_templateId; }
    CharRaceType RaceType() const;
    // The prototype does not join combat and the race is Neutral; false without a prototype.
    bool IsNeutral() const;
    // The local player's kill objectives hold the template id.
    bool IsQuestRelation() const override;
    // The unit's death step, then the controller's dead model (when a controller is
    // registered for the creature).
    void OnDead() override;

    // A task of the application root: sends 104 with the creature's id and waits for the
    // reply. An error ends it; otherwise (u32 quest id, i8 status) pairs are read up to the end
    // of the reply (a cut pair ends the reading), the last status of each id kept, and
    // `callback` gets them when at least one pair was read. Nothing without a root or session.
    void QueryNPCWatchQuests(std::function<void(const WatchQuests&)> callback);

protected:
    uint32_t QuestSpawnId() const override { return m_spawnId; }
    uint32_t QuestPrototypeEntry() const override { return GetEntry(); }

private:
    uint32_t m_spawnId = 0;
    uint32_t m_templateId = 0;
};
