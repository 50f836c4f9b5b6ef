// The offline hang-up manager as the server's offline escrow messages reach it: the reward
// report opens the reward window, the start answer is recorded. The hang-up code replaces
// this stand-in (the floating text 17605 and the log-out 5 seconds after a success, the
// hang-up point and its requests). Main thread only.
#pragma once

#include <vector>

class NetBuffer;

class OffLineOnHookMgr {
public:
    // Made on first use.
    static OffLineOnHookMgr& Instance();

    // Reads u64 hostedSeconds, u64, u64, u64 coins, u8 n, n x {u32, u32}, u8 m,
    // m x {u32, u32}, and one more u64 when bytes remain (not used); opens "OffLineOnHookView"
    // with (bool true, a FormParamter of (the four u64, the first list flattened, the second
    // list flattened)). A cut message throws the buffer's read error and opens nothing.
    void HandlerOfflineEscrowRewards(NetBuffer& packet);
    void HandleOfflineEscrowResp(bool isSuccess) { escrowAnswers.push_back(isSuccess); }

    std::vector<bool> escrowAnswers;
};
