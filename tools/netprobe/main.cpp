// netprobe: connects to a game server, logs in and prints every packet it receives; with
// --character it logs that character in once the character list has come.
// Usage: netprobe HOST PORT ACCOUNT_ID TOKEN [--gs ID] [--reconnect-token HEX] [--character ID] [--seconds N]
// A TOKEN of "-" is read from the first line of standard input, so that a real token
// never shows in the process list.
// Exits 0 after N seconds of an orderly session, 1 on a disconnect or bad arguments.
// Tokens are never printed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include "app/MPEventManager.h"
#include "net/GameSession.h"
#include "net/ReconnectManager.h"
#include "platform/Log.h"

namespace {

class ProbeSession : public GameSession {
public:
    uint32_t character = 0;  // logged in after the character list, when not 0

    // Every packet comes to Probe first, which hands it on to the session's own table.
    ProbeSession() {
        for (size_t op = 0; op < PacketHandlerTable::kSize; ++op)
            mProbe.Register(static_cast<GAME_OPCODE>(op), [this](NetPacketPtr& pck) { return Probe(pck); });
        DispatchThrough(&mProbe);
    }

private:
    SessionHandleStatus Probe(NetPacketPtr& pck) {
        const char* name = GameOpcodeName(pck->Opcode);
        std::printf("packet opcode=%u (%s) size=%d", pck->Opcode, name ? name : "?", pck->ReadableSize());
        NetBuffer peek = *pck;  // decode a copy; the handlers read the packet itself
        try {
            switch (static_cast<GAME_OPCODE>(pck->Opcode)) {
            case GAME_OPCODE::SMSG_PONG: std::printf(" server_ms=%lld", (long long)Decode<SMsgPong>(peek).serverMs); break;
            case GAME_OPCODE::SMSG_KICK: std::printf(" reason=%u", Decode<SMsgKick>(peek).reason); break;
            case GAME_OPCODE::SMSG_MMORPG_LOGIN_RESP: {
                SMsgMmorpgLoginResp reply = Decode<SMsgMmorpgLoginResp>(peek);
                std::printf(" err=%d text=\"%s\" reconnect_token_bytes=%zu", reply.err, reply.text.c_str(),
                            reply.reconnectToken.size());
                break;
            }
            default: break;
            }
        } catch (const std::exception& e) {
            std::printf(" (undecodable: %s)", e.what());
        }
        std::printf("\n");
        std::fflush(stdout);
        SessionHandleStatus status = Handlers().HandlePacket(pck);
        if (pck && pck->Opcode == static_cast<uint16_t>(GAME_OPCODE::SMSG_CHARACTER_LIST_RESP) && character != 0) {
            std::printf("character login id=%u\n", character);
            SendLoginCharacter(std::exchange(character, 0u));
        }
        return status;
    }

    template <class Message> static Message Decode(NetBuffer& buffer) {
        Message message;
        message.Read(buffer);
        return message;
    }

    PacketHandlerTable mProbe;
};

bool ParseHex(const std::string& hex, std::vector<uint8_t>& out) {
    if (hex.size() % 2) return false;
    for (size_t i = 0; i < hex.size(); i += 2) {
        char* end = nullptr;
        std::string byte = hex.substr(i, 2);
        long v = std::strtol(byte.c_str(), &end, 16);
        if (*end) return false;
        out.push_back(static_cast<uint8_t>(v));
    }
    return true;
}

int Usage() {
    std::fprintf(stderr, "usage: netprobe HOST PORT ACCOUNT_ID TOKEN|- [--gs ID] [--reconnect-token HEX] "
                         "[--character ID] [--seconds N]\n");
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) return Usage();
    std::string host = argv[1];
    int port = std::atoi(argv[2]);
    LoginIdentity identity;
    identity.accountId = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
    identity.accountToken = argv[4];
    if (identity.accountToken == "-") {
        std::string line;
        int c;
        while ((c = std::getchar()) != EOF && c != '\n') line.push_back(static_cast<char>(c));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        identity.accountToken = line;
    }
    double seconds = 10;
    uint32_t character = 0;
    std::vector<uint8_t> reconnectToken;
    for (int i = 5; i + 1 < argc; i += 2) {
        std::string opt = argv[i];
        if (opt == "--gs") identity.gsID = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (opt == "--seconds") seconds = std::atof(argv[i + 1]);
        else if (opt == "--character") character = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (opt == "--reconnect-token") {
            if (!ParseHex(argv[i + 1], reconnectToken)) return Usage();
        } else return Usage();
    }
    if (port <= 0 || port > 65535) return Usage();

    MPEventManager bus;
    ProbeSession session;
    session.character = character;
    ReconnectManager reconnect;
    reconnect.m_lastReconnectToken = reconnectToken;
    session.loginIdentity = [&] { return identity; };
    int exitCode = -1;
    const int listener = 0;  // the bus keys handlers by owner
    bus.AddEventHandlerOfObj(&listener, [&](const MPEventArgs& e) {
        if (e.Type == MPETypes::OnConnected) std::printf("connected\n");
        if (e.Type == MPETypes::OnDisconnected) {
            auto cause = static_cast<KConnection::CloseConnectionBy>(e.Param<int32_t>(0));
            std::printf("disconnected cause=%d (%s)\n", ToInt(cause), CloseCauseName(cause));
            exitCode = cause == KConnection::CloseConnectionBy::Shutdown ? 0 : 1;
        }
        std::fflush(stdout);
    });
    session.ConnectServer(host, static_cast<uint16_t>(port));
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (exitCode < 0) {
        if (std::chrono::steady_clock::now() >= end) session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        session.Update();
        bus.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(33));
    }
    return exitCode;
}
