/*
 * Drives the game-server connection from login to loss, together with its ping and its request and
 * reply calls. A connect event on the bus starts the ping and sends the login; an accepted login
 * then leads either to the last chosen character or to the character list. Update has to run each
 * frame, because packet dispatch, RPC time-outs, pings and reconnecting advance there. Requests go
 * out one-way through SendMessage or as calls through RPCInvoke, whose replies arrive as packets
 * of one opcode and pass through HandleRpcInvokeResp.
 */
#include "net/GameSession.h"

#include <string>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/MPEventManager.h"
#include "net/MapEntryMessages.h"
#include "net/ReconnectManager.h"
#include "net/RequestMessages.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"

namespace {
GameSession* gGameSession = nullptr;
constexpr size_t kMaxPingsInFlight = 16;
constexpr uint32_t kKickReasonReconnect = 51;
} // namespace

GameSession::GameSession() {
    gGameSession = this;
    DispatchThrough(&mHandlers);
    RegisterConnectionHandlers(mHandlers);
    // The second table keeps these handlers reachable through HandleConnectionMessage, whatever is
    // registered in mHandlers later.
    RegisterConnectionHandlers(mConnectionHandlers);
    SubscribeEvents();
}

GameSession::~GameSession() {
    // The bus handler captures this object, so it must be gone before the object is.
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    // A newer session may already be the instance; destroying an older one must not clear it.
    if (gGameSession == this) gGameSession = nullptr;
}

GameSession* GameSession::Instance() { return gGameSession; }

void GameSession::SubscribeEvents() {
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& args) { OnMPEvent(args); });
}

void GameSession::RegisterConnectionHandlers(PacketHandlerTable& table) {
    table.On<SMsgPong>([this](const SMsgPong& pong) { HandlePong(pong); });
    table.On<SMsgSyncTime>([this](const SMsgSyncTime& time) { HandleSyncTime(time); });
    table.On<SMsgKick>([this](const SMsgKick& kick) { HandleKick(kick); });
    table.On<SMsgMmorpgLoginResp>([this](const SMsgMmorpgLoginResp& reply) { HandleMmorpgLoginResp(reply); });
    table.Register(GAME_OPCODE::SMSG_RPC_INVOKE_RESP, [this](NetPacketPtr& pck) { return HandleRpcInvokeResp(pck); });
}

void GameSession::Update() {
    // Draining comes first so that a reply already received is handled before the sweep can time
    // its call out.
    Session::Update();
    UpdateTimeoutSweep();
    UpdatePing();
    if (ReconnectManager* reconnect = ReconnectManager::Instance()) reconnect->Update();
}

void GameSession::OnMPEvent(const MPEventArgs& args) {
    if (args.Type == MPETypes::OnConnected) {
        // A connect event that reaches a stopped session must neither start the ping nor send a
        // login.
        if (!IsRunning()) return;
        StartTimeoutSweep();
        mPinging = true;
        // Send times left from an earlier connection would be paired with the new connection's
        // pongs and give false round trips.
        mPingSentAt.clear();
        mNextPing = plaf::Clock::AppTime() + kPingInterval;
        LoginIdentity id = loginIdentity ? loginIdentity() : LoginIdentity{};
        SendMmorpgLogin(id.gsID, id.accountId);
    } else if (args.Type == MPETypes::OnDisconnected) {
        mPinging = false;
        mPingSentAt.clear();
        // The first event parameter is the close cause; an event without parameters stops the ping
        // but does not reach the slot.
        if (onDisconnected && !args.m_Params.empty())
            onDisconnected(static_cast<KConnection::CloseConnectionBy>(args.Param<int32_t>(0)));
    }
}

void GameSession::UpdatePing() {
    if (!mPinging || !IsRunning()) return;
    double now = plaf::Clock::AppTime();
    if (now < mNextPing) return;
    // Counting from now instead of the missed due time avoids a burst after a stall: due at 10.0
    // but checked at 17.5, one ping goes out and the next is due at 20.5.
    mNextPing = now + kPingInterval;
    SendPing();
}

// --- requests ---

void GameSession::SendMmorpgLogin(uint32_t gsID, uint32_t acct) {
    const plaf::DeviceInfo& device = plaf::DeviceInfo::Current();
    // Only the language and the account token are taken from the identity here; the server and
    // account ids are the caller's.
    LoginIdentity id = loginIdentity ? loginIdentity() : LoginIdentity{};
    ReconnectManager* reconnect = ReconnectManager::Instance();
    CMsgMmorpgLogin login;
    login.deviceModel = device.deviceModel;
    login.operatingSystem = device.operatingSystem;
    login.graphicsDeviceName = device.graphicsDeviceName;
    login.graphicsDeviceVersion = device.graphicsDeviceVersion;
    login.language = id.language;
    login.gsID = gsID;
    login.acct = acct;
    // The reconnect token takes precedence over the account token. The flag is true only for the
    // reconnect token, although the token field is filled from one source or the other.
    login.tokenWasSent = reconnect && reconnect->HasToken();
    if (login.tokenWasSent)
        login.token.assign(reconnect->m_lastReconnectToken.begin(), reconnect->m_lastReconnectToken.end());
    else
        login.token = id.accountToken;
    SendMessage(login);
}

void GameSession::SendGetCharacterList() { SendMessage(CMsgCharacterList{}); }

void GameSession::SendLoadMapFinish() { SendMessage(CMsgPlayerLoadMapFinish{}); }

void GameSession::SendLogoutCharacter() { SendMessage(CMsgCharacterLogout{}); }

void GameSession::SendGangApply(uint32_t gangId) {
    CMsgGuildApply apply;
    apply.gangId = gangId;
    SendMessage(apply);
}

void GameSession::SendEquipSpell(uint32_t spellId, uint8_t slot, bool isPC) {
    const auto request = netmsg::Make<CMsgSpellEquip>(spellId, slot, isPC);
    NetPacketPtr pck = NetPacket::New(CMsgSpellEquip::kOpcode);
    request.Write(*pck);
    // The new slots arrive by their own message; the spell windows refresh at once.
    AsyncRPCInvokeAndCheck(std::move(pck), [](NetBuffer&, bool) {
        if (MPEventManager* events = MPEventManager::Instance()) events->AddNewEvent(MPETypes::RefreshSpellData);
    });
}

void GameSession::SendGetItemUseNum(uint32_t itemId, std::function<void(NetBuffer&)> onReply) {
    const auto request =
        netmsg::Make<CMsgItemDelayProperty>(CMsgItemDelayProperty::kSlotTypeBag, itemId, CMsgItemDelayProperty::kQueryUseNum);
    AsyncRPCInvokeAndCheck(PackMessage(request), [onReply = std::move(onReply)](NetBuffer& body, bool) {
        if (onReply) onReply(body);
    });
}

void GameSession::SendGetTitle(uint32_t titleId) {
    CMsgTitleGetTitle claim;
    claim.titleId = titleId;
    SendMessage(claim);
}

void GameSession::SendLoginCharacter(uint32_t playerID) {
    CMsgCharacterLogin login;
    login.playerID = playerID;
    SendMessage(login);
    // This also runs when HandleMmorpgLoginResp logs the last character in again, not just after a
    // choice by the player.
    if (ReconnectManager* reconnect = ReconnectManager::Instance()) reconnect->OnSelectRole(playerID);
}

void GameSession::SendDeleteCharacter(uint32_t playerID) {
    SendMessage(netmsg::Make<CMsgCharacterDelete>(playerID));
}

void GameSession::SendCreatePlayerRole() { SendMessage(CMsgCharacterCreateCheck{}); }

void GameSession::SendGetDeleteResetCharacterState(uint32_t playerID,
                                                   std::function<void(NetBuffer&, int32_t, bool)> onReceive) {
    const auto request = netmsg::Make<CMsgGetDeleteResetCharacterState>(playerID);
    NetPacketPtr pck = NetPacket::New(CMsgGetDeleteResetCharacterState::kOpcode);
    request.Write(*pck);
    AsyncRPCInvoke(std::move(pck), std::move(onReceive));
}

void GameSession::SendPing() {
    CMsgPing ping;
    ping.clientMs = plaf::Clock::WallClockMs();
    // A ping that was not sent gets no entry, since no pong would remove it and later pongs would
    // be measured against the wrong time.
    if (!SendMessage(ping)) return;
    mPingSentAt.push_back(plaf::Clock::AppTime());
    // Bounds the queue while pongs stay away; at one ping every 3 s, 16 entries span about 48 s.
    if (mPingSentAt.size() > kMaxPingsInFlight) mPingSentAt.pop_front();
}

void GameSession::AsyncRPCInvoke(NetPacketPtr pck, std::function<void(NetBuffer&, int32_t, bool)> callback) {
    RPCInvoke(std::move(pck), kDefaultTimeout, [callback = std::move(callback)](WaitRPCPacketResp& wait) {
        if (!callback) return;
        if (wait.info.err == 0 && wait.pck) {
            callback(*wait.pck, 0, wait.info.eof);
        } else {
            // The callback takes a reference, so a failure needs a real buffer. This one lives
            // only until the callback returns and must not be kept.
            NetBuffer empty(0);
            callback(empty, wait.info.err, wait.info.eof);
        }
    });
}

void GameSession::AsyncRPCInvoke(NetPacketPtr pck, std::function<void(NetBuffer&, bool)> callback) {
    RPCInvoke(std::move(pck), kDefaultTimeout, [callback = std::move(callback)](WaitRPCPacketResp& wait) {
        if (wait.info.err != 0 || !wait.pck) {
            plaf::Log::Warning("RPC Invoke opcode[" + std::to_string(wait.RequestOpcode()) + "] failed, " +
                               std::to_string(wait.info.err) + ".");
            return;
        }
        if (callback) callback(*wait.pck, wait.info.eof);
    });
}

void GameSession::AsyncRPCInvokeAndCheck(NetPacketPtr pck, std::function<void(NetBuffer&, bool)> callback) {
    // Read before the move below, which leaves pck null. The caller must pass a packet.
    const uint16_t opcode = pck->Opcode;
    // The lambda's two parameters select the overload that logs and drops failed calls, so only a
    // reply with a packet gets here.
    AsyncRPCInvoke(std::move(pck), [opcode, callback = std::move(callback)](NetBuffer& body, bool eof) {
        // A reply too short for its result is logged here and goes no further.
        if (body.ReadableSize() < static_cast<int>(sizeof(int32_t))) {
            plaf::Log::Error("RPC reply of opcode[" + std::to_string(opcode) + "] has no result.");
            return;
        }
        // Reading the result moves past its 4 bytes: a 12-byte reply with result 0 leaves 8 for
        // the callback.
        if (body.Read<int32_t>() != 0) return;
        if (callback) callback(body, eof);
    });
}

// --- general helpers ---

void GameSession::ShowErrorCode(int32_t errCode, NetBuffer* pck) {
    if (errCode == 0) return;
    if (errorCodePrompt) errorCodePrompt(errCode, pck);
}

NetBuffer GameSession::PackChatMsg(const std::string& chatMsg, const NetBuffer* chatArgs) {
    NetBuffer out(256);
    out.Write(chatMsg);
    // The read position serves as the offset: with 20 bytes of which 8 are read, the last 12 are
    // copied.
    if (chatArgs) out.Append(chatArgs->Data(), chatArgs->GetPosition(), chatArgs->ReadableSize());
    return out;
}

// --- the connection's own messages ---

void GameSession::HandlePong(const SMsgPong& pong) {
    AppTime::SetRealServerTime(pong.serverMs);
    // Pongs carry no ping number here, so each is paired with the oldest unanswered send time.
    // With none waiting, the server time is still set but the round trip stays as it was.
    if (!mPingSentAt.empty()) {
        double rtt = (plaf::Clock::AppTime() - mPingSentAt.front()) * 1000.0;
        mPingSentAt.pop_front();
        // Adding 0.5 before the cast rounds to the nearest millisecond: 42.6 becomes 43, 42.4
        // becomes 42.
        mLastRttMs = static_cast<int32_t>(rtt + 0.5);
        if (AppGame* game = AppGame::Instance()) game->m_MapRTT = mLastRttMs;
    }
}

void GameSession::HandleSyncTime(const SMsgSyncTime& time) {
    AppTime::SetOffsetServerTZ(time.offsetSeconds);
    AppTime::SetStartServerTime(time.serverStartSeconds);
}

void GameSession::HandleKick(const SMsgKick& kick) {
    ShutdownSession(kick.reason == kKickReasonReconnect ? KConnection::CloseConnectionBy::Kick
                                                        : KConnection::CloseConnectionBy::Shutdown);
}

void GameSession::HandleMmorpgLoginResp(const SMsgMmorpgLoginResp& reply) {
    ReconnectManager* reconnect = ReconnectManager::Instance();
    // This runs before the error check, so the manager hears of a refused login too; an empty
    // token is passed as no value.
    if (reconnect)
        reconnect->OnLogin(reply.reconnectToken.empty() ? std::nullopt
                                                        : std::optional<std::vector<uint8_t>>(reply.reconnectToken));
    if (reply.err != 0) {
        ShowErrorCode(reply.err, nullptr);
        plaf::Log::Warning("Login Failed, " + reply.text + ".");
        return;
    }
    if (reconnect) reconnect->OnLoginAccepted();
    // Id 0 means no character to return to, so the list is requested instead.
    if (reconnect && reconnect->lastChoosePlayerId() != 0) {
        // Set before SendLoginCharacter, which calls the manager again through OnSelectRole.
        reconnect->WaitingCharacterReLogin = true;
        SendLoginCharacter(reconnect->lastChoosePlayerId());
    } else {
        SendGetCharacterList();
    }
}

SessionHandleStatus GameSession::HandleRpcInvokeResp(NetPacketPtr& pck) {
    // Reading the meta info first leaves the packet at its body for the waiting call. The status
    // returned does not depend on whether a call was still waiting.
    RPCRespMetaInfo info = RPCUtils::ReadRPCRespMetaInfo(*pck);
    OnRPCReply(pck, info);
    return SessionHandleStatus::SessionHandleCapture;
}
