// The hosting form's shared counters: the online-hosting experience it shows and whether
// that counter sums the running messages.
//
// Stand-in: the activities issue builds the form around these.
#pragma once

#include <cstdint>

class HostingTable {
public:
    static uint64_t expOnline;
    static bool opt_expOnlineShowSum;

    // Adds getExp to expOnline when the form shows the sum, else replaces it.
    static void MSG_HostingRunning(uint64_t getExp) {
        expOnline = opt_expOnlineShowSum ? expOnline + getExp : getExp;
    }
};
