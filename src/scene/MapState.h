// The state of the current map instance: its navigation physics flags and its arena fight
// stage. The map entry makes a new one per visit (NewInstance); the server's map-state
// messages change it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

// The arena fight stage as the server sends it (i8); only the fighting stage is told apart.
enum class ArenaFightStage : int8_t { eFighting = 3 };

class MapState {
public:
    // The current instance (made on first use).
    static MapState& Instance();
    // A fresh state becomes the current instance.
    static MapState& NewInstance();

    void SetNavPhysicsFlags(uint16_t flags) { m_navPhysicsFlags = flags; }
    uint16_t GetNavPhysicsFlags() const { return m_navPhysicsFlags; }
    void SetFightStage(ArenaFightStage stage) { m_fightStage = stage; }
    ArenaFightStage GetFightStage() const { return m_fightStage; }
    bool IsFightingStage() const { return m_fightStage == ArenaFightStage::eFighting; }

private:
    uint16_t m_navPhysicsFlags = 0;
    ArenaFightStage m_fightStage{};
};
