// The server-granted move speed of the local player with its speed sync number, and the
// once-per-frame move gate. One instance for the whole run. Main thread only.
#pragma once

#include <cstdint>

class MoveProver {
public:
    static MoveProver& Instance();

    uint32_t SpeedSyncInst() const { return m_SpeedSyncInst; }
    float MoveSpeedReal() const { return m_MoveSpeedReal; }
    void SyncMoveSpeed(uint32_t inst, float speed) {
        m_SpeedSyncInst = inst;
        m_MoveSpeedReal = speed;
    }
    // True for the first asker of a frame (by the frame driver's frame count), false after.
    bool GrapMoveOwnership4Frame();

    int32_t m_lastFrameCount4Move = 0;

private:
    uint32_t m_SpeedSyncInst = 0;
    float m_MoveSpeedReal = 0;
};
