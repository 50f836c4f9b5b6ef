// The instance and world-event handler tests against the scripted game server on 127.0.0.1:
// a window fixture (the built-in placeholder templates of the settlement windows) with a
// client whose handler table is the real one. Each case is one message that the peer sends
// when the client asks for it (a character list request), followed by a marker message
// (841 with a case number); the events of the case are the delivered events before the
// marker's, each as "<type> uid <uid>: <type word> <value>, ...", and its windows are the
// main stack's entries that the dump shows after it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "handlers/GameSessionHandler.h"
#include "net/PeerHarness.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"

namespace instancetest {

// A message body written little-endian, field by field, as the server writes it.
class Body {
public:
    template <class T> Body& Put(T value) {
        uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        mBytes.insert(mBytes.end(), bytes, bytes + sizeof(T));
        return *this;
    }
    Body& Str(const std::string& text) {
        Put(static_cast<uint16_t>(text.size()));
        mBytes.insert(mBytes.end(), text.begin(), text.end());
        return *this;
    }
    Body& Vec3(float x, float y, float z) { return Put(x).Put(y).Put(z); }
    // The first `size` bytes only (a message cut short).
    Body& Cut(size_t size) {
        mBytes.resize(size);
        return *this;
    }
    size_t Size() const { return mBytes.size(); }
    std::string Hex() const;

private:
    std::vector<uint8_t> mBytes;
};

struct Case {
    std::string name;
    uint16_t opcode;
    Body body;
    std::vector<std::string> events;  // in delivery order
    std::string window;               // "" for none; else "<name>: <arguments>"
};

class PeerCaseTest : public uitest::UiTest {
protected:
    PeerCaseTest();
    ~PeerCaseTest() override;

    // Plays the cases in order against one peer; each case's events and windows are checked.
    void Play(const std::vector<Case>& cases);
    // Runs before each case's request (fixture state for that case).
    std::function<void(const Case&)> beforeCase;

    // The global value KillDragonType (199) of the generated tables.
    static constexpr uint32_t kDragonType = 3;

    uitest::UiTables tables;
    std::vector<std::string> journal;
};

} // namespace instancetest
