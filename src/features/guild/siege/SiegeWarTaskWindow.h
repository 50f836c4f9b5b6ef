// The main screen's siege task panel, as the siege war manager reaches it; it records the
// calls until the panel itself is built.
#pragma once

class SiegeWarTaskWindow {
public:
    static SiegeWarTaskWindow& Instance();

    // Fills the panel from the manager's participants and post skills (recorded).
    void Init() { ++initCalls; }

    int initCalls = 0;
};
