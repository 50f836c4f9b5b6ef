// The hot-fix engine: loads code patches (shared libraries) from bytes in memory and runs
// their entry point. It loads exactly the bytes it is handed (an anonymous in-memory file,
// never a path on disk), so what was checked is what runs. A loaded patch stays loaded
// for the life of the process: its code may be referenced from anywhere once its entry
// point ran. Bytes equal to a patch this engine already loaded are not loaded again.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/MemoryLibrary.h"

class HotFixEngine {
public:
    struct LoadResult {
        bool loaded = false;          // the patch is in force (now or from an earlier load)
        bool alreadyLoaded = false;   // equal bytes were loaded before; nothing ran again
        std::string error;            // why it is not in force (empty when loaded)
    };

    HotFixEngine() = default;
    HotFixEngine(const HotFixEngine&) = delete;
    HotFixEngine& operator=(const HotFixEngine&) = delete;

    // Loads the patch held in `bytes` and calls its HotFixPatchInit. `name` only labels the
    // in-memory file and the messages. Never throws.
    LoadResult Load(std::span<const uint8_t> bytes, const std::string& name);

    // Patches in force, in load order.
    size_t LoadedCount() const { return mLoaded.size(); }

private:
    using Digest = std::array<uint8_t, 32>;
    struct Loaded {
        Digest digest;
        plaf::MemoryLibrary library;
    };
    bool IsLoaded(const Digest& digest) const;

    std::vector<Loaded> mLoaded;
};
