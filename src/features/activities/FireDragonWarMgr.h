// The dragon invasion manager as the map entry asks it: the request for the invasion's open
// status, recorded. The activities code replaces this stand-in with the RPC 834 and its
// reply. Main thread only.
#pragma once

class FireDragonWarMgr {
public:
    // Made on first use.
    static FireDragonWarMgr& Instance();

    void SendGetFireDragonOpenStatus() { ++statusRequests; }

    int statusRequests = 0;
};
