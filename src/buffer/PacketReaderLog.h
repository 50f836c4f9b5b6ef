// What a stand-in's message readers were handed: each reader notes its name and the unread
// bytes of the message (what follows the opcode) and takes them all, so the message counts as
// read. The real readers replace the stand-ins that keep one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class NetBuffer;

class PacketReaderLog {
public:
    struct ReaderCall {
        std::string reader;
        std::vector<uint8_t> body;
    };

    void Note(const char* reader, NetBuffer& packet);
    // Oldest first.
    const std::vector<ReaderCall>& Calls() const { return m_calls; }

private:
    std::vector<ReaderCall> m_calls;
};
