// The platform's full memory collection. Native code has no collector: a request is counted
// and logged, and frees nothing.
#pragma once

namespace plaf {

class MemoryCollection {
public:
    static void Collect();
    // The requests since start-up (tests).
    static int Requests();
};

} // namespace plaf
