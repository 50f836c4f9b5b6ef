#include "net/GameSession.h"

#include <string>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/MPEventManager.h"
#include "net/ReconnectManager.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"

namespace {
GameSession* gInstance = nullptr;
constexpr size_t kMaxPingsInFlight = 16;
constexpr uint32_t kKickReasonReconnect = 51;
} // namespace

GameSession::GameSession() {
    gInstance = this;
    RegisterConnectionHandlers();
    SubscribeEvents();
}

GameSession::~GameSession() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    if (gInstance == this) gInstance = nullptr;
}

GameSession* GameSession::Instance() { return gInstance; }

void GameSession::SubscribeEvents() {
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& args) { OnMPEvent(args); });
}

void GameSession::RegisterConnectionHandlers() {
    auto bind = [this](SessionHandleStatus (GameSession::*fn)(NetPacketPtr&)) {
        return [this, fn](NetPacketPtr& pck) { return (this->*fn)(pck); };
    };
    mHandlers.Register(GAME_OPCODE::SMSG_PONG, bind(&GameSession::HandlePong));
    mHandlers.Register(GAME_OPCODE::SMSG_SYNC_TIME, bind(&GameSession::HandleSyncTime));
    mHandlers.Register(GAME_OPCODE::SMSG_KICK, bind(&GameSession::HandleKick));
    mHandlers.Register(GAME_OPCODE::SMSG_MMORPG_LOGIN_RESP, bind(&GameSession::HandleMmorpgLoginResp));
    mHandlers.Register(GAME_OPCODE::SMSG_RPC_INVOKE_RESP, bind(&GameSession::HandleRpcInvokeResp));
}

SessionHandleStatus GameSession::HandlePacket(NetPacketPtr& pck) { return mHandlers.HandlePacket(pck); }

void GameSession::Update() {
    Session::Update();
    UpdateTimeoutSweep();
    UpdatePing();
    if (ReconnectManager* reconnect = ReconnectManager::Instance()) reconnect->Update();
}

void GameSession::OnMPEvent(const MPEventArgs& args) {
    if (args.Type == MPETypes::OnConnected) {
        if (!IsRunning()) return;
        StartTimeoutSweep();
        mPinging = true;
        mPingSentAt.clear();
        mNextPing = plaf::Clock::AppTime() + kPingInterval;
        LoginIdentity id = loginIdentity ? loginIdentity() : LoginIdentity{};
        SendMmorpgLogin(id.gsID, id.accountId);
    } else if (args.Type == MPETypes::OnDisconnected) {
        mPinging = false;
        mPingSentAt.clear();
        if (onDisconnected && !args.m_Params.empty())
            onDisconnected(static_cast<KConnection::CloseConnectionBy>(args.Param<int32_t>(0)));
    }
}

void GameSession::UpdatePing() {
    if (!mPinging || !IsRunning()) return;
    double now = plaf::Clock::AppTime();
    if (now < mNextPing) return;
    mNextPing = now + kPingInterval;
    SendPing();
}

// --- requests ---

void GameSession::SendMmorpgLogin(uint32_t gsID, uint32_t acct) {
    const plaf::DeviceInfo& device = plaf::DeviceInfo::Current();
    LoginIdentity id = loginIdentity ? loginIdentity() : LoginIdentity{};
    NetPacketPtr pck = NetPacket::New(GAME_OPCODE::CMSG_MMORPG_LOGIN);
    pck->Write(device.deviceModel);
    pck->Write(device.operatingSystem);
    pck->Write(device.graphicsDeviceName);
    pck->Write(device.graphicsDeviceVersion);
    pck->Write(id.language);
    pck->Write(gsID);
    pck->Write(acct);
    ReconnectManager* reconnect = ReconnectManager::Instance();
    bool withToken = reconnect && reconnect->HasToken();
    if (withToken) pck->WriteBytes(reconnect->m_lastReconnectToken);
    else pck->Write(id.accountToken);
    pck->Write(withToken);
    SendAndDropNetPacket(std::move(pck));
}

void GameSession::SendGetCharacterList() { SendAndDropNetPacket(NetPacket::New(GAME_OPCODE::CMSG_CHARACTER_LIST)); }

void GameSession::SendLoginCharacter(uint32_t playerID) {
    NetPacketPtr pck = NetPacket::New(GAME_OPCODE::CMSG_CHARACTER_LOGIN);
    pck->Write(playerID);
    SendAndDropNetPacket(std::move(pck));
    if (ReconnectManager* reconnect = ReconnectManager::Instance()) reconnect->OnSelectRole(playerID);
}

void GameSession::SendPing() {
    NetPacketPtr pck = NetPacket::New(GAME_OPCODE::CMSG_PING);
    pck->Write(plaf::Clock::WallClockMs());
    if (!SendPacket(*pck)) return;
    mPingSentAt.push_back(plaf::Clock::AppTime());
    if (mPingSentAt.size() > kMaxPingsInFlight) mPingSentAt.pop_front();
}

void GameSession::AsyncRPCInvoke(NetPacketPtr pck, std::function<void(NetBuffer&, int32_t, bool)> callback) {
    RPCInvoke(std::move(pck), kDefaultTimeout, [callback = std::move(callback)](WaitRPCPacketResp& wait) {
        if (!callback) return;
        if (wait.info.err == 0 && wait.pck) {
            callback(*wait.pck, 0, wait.info.eof);
        } else {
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
    AsyncRPCInvoke(std::move(pck), [callback = std::move(callback)](NetBuffer& body, bool eof) {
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
    if (chatArgs) out.Append(chatArgs->Data(), chatArgs->GetPosition(), chatArgs->ReadableSize());
    return out;
}

// --- the connection's own messages ---

SessionHandleStatus GameSession::HandlePong(NetPacketPtr& pck) {
    int64_t serverMs = pck->Read<int64_t>();
    AppTime::SetRealServerTime(serverMs);
    if (!mPingSentAt.empty()) {
        double rtt = (plaf::Clock::AppTime() - mPingSentAt.front()) * 1000.0;
        mPingSentAt.pop_front();
        mLastRttMs = static_cast<int32_t>(rtt + 0.5);
        if (AppGame* game = AppGame::Instance()) game->m_MapRTT = mLastRttMs;
    }
    return SessionHandleStatus::SessionHandleSuccess;
}

SessionHandleStatus GameSession::HandleSyncTime(NetPacketPtr& pck) {
    int32_t offset = pck->Read<int32_t>();
    int64_t start = pck->Read<int64_t>();
    AppTime::SetOffsetServerTZ(offset);
    AppTime::SetStartServerTime(start);
    return SessionHandleStatus::SessionHandleSuccess;
}

SessionHandleStatus GameSession::HandleKick(NetPacketPtr& pck) {
    uint32_t reason = pck->Read<uint32_t>();
    ShutdownSession(reason == kKickReasonReconnect ? KConnection::CloseConnectionBy::Kick
                                                   : KConnection::CloseConnectionBy::Shutdown);
    return SessionHandleStatus::SessionHandleSuccess;
}

SessionHandleStatus GameSession::HandleMmorpgLoginResp(NetPacketPtr& pck) {
    pck->Read<uint32_t>();
    int32_t err = pck->Read<int32_t>();
    std::string text = pck->Read<std::string>();
    std::optional<std::vector<uint8_t>> token = pck->ReadBytes();
    ReconnectManager* reconnect = ReconnectManager::Instance();
    if (reconnect) reconnect->OnLogin(std::move(token));
    if (err != 0) {
        ShowErrorCode(err, nullptr);
        plaf::Log::Warning("Login Failed, " + text + ".");
        return SessionHandleStatus::SessionHandleSuccess;
    }
    if (reconnect) reconnect->OnLoginAccepted();
    if (reconnect && reconnect->lastChoosePlayerId() != 0) {
        reconnect->WaitingCharacterReLogin = true;
        SendLoginCharacter(reconnect->lastChoosePlayerId());
    } else {
        SendGetCharacterList();
    }
    return SessionHandleStatus::SessionHandleSuccess;
}

SessionHandleStatus GameSession::HandleRpcInvokeResp(NetPacketPtr& pck) {
    RPCRespMetaInfo info = RPCUtils::ReadRPCRespMetaInfo(*pck);
    OnRPCReply(pck, info);
    return SessionHandleStatus::SessionHandleCapture;
}
