/*
 * Turns disconnect events into timed reconnect tries. OnDisconnected only sets the state and the
 * due time; Update, run per frame, starts the try. A failed try comes back as another disconnect
 * event, which schedules the next one or gives up. The count returns to zero on an accepted login,
 * not on a mere connection, so a server that connects but drops the login still uses up the tries.
 */
#include "net/ReconnectManager.h"

#include "app/MPEventManager.h"
#include "net/GameSession.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace {
ReconnectManager* gReconnectManager = nullptr;
}

ReconnectManager::ReconnectManager() {
    gReconnectManager = this;
    SubscribeEvents();
}

ReconnectManager::~ReconnectManager() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    // A newer manager may have replaced this one as the instance and must stay registered.
    if (gReconnectManager == this) gReconnectManager = nullptr;
}

ReconnectManager* ReconnectManager::Instance() { return gReconnectManager; }

void ReconnectManager::SubscribeEvents() {
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& args) { OnMPEvent(args); });
}

void ReconnectManager::OnSelectRole(uint32_t playerID) { m_lastChoosePlayerId = playerID; }

void ReconnectManager::OnLogin(std::optional<std::vector<uint8_t>> lastReconnectToken) {
    // A login reply without a token clears the earlier one, so HasToken turns false.
    m_lastReconnectToken = lastReconnectToken ? std::move(*lastReconnectToken) : std::vector<uint8_t>();
}

void ReconnectManager::OnLoginAccepted() {
    mReconnecting = false;
    mTryInFlight = false;
    mTries = 0;
}

void ReconnectManager::OnCharacterLogin() { WaitingCharacterReLogin = false; }

void ReconnectManager::Forget() {
    m_lastReconnectToken.clear();
    m_lastChoosePlayerId = 0;
    WaitingCharacterReLogin = false;
    mReconnecting = false;
    mTryInFlight = false;
    mTries = 0;
}

void ReconnectManager::OnMPEvent(const MPEventArgs& args) {
    if (args.Type != MPETypes::OnDisconnected || args.m_Params.empty()) return;
    // Parameter 0 is the close cause that Session's RaiseDisconnected stored as an integer.
    OnDisconnected(static_cast<KConnection::CloseConnectionBy>(args.Param<int32_t>(0)));
}

void ReconnectManager::OnDisconnected(KConnection::CloseConnectionBy cause) {
    mTryInFlight = false;
    if (cause == KConnection::CloseConnectionBy::Shutdown) {
        Forget();
        return;
    }
    GameSession* session = GameSession::Instance();
    if (!session || session->LastHost().empty()) return;
    // mTries counts started tries: after the third fails it is 3, so this disconnect raises the
    // event. Before that, a failure at time 10.0 sets the next try for 12.0.
    if (mReconnecting && mTries >= kMaxTries) {
        mReconnecting = false;
        plaf::Log::Warning("Reconnect failed after " + std::to_string(mTries) + " tries.");
        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPEventArgs(kReconnectFailedEvent));
        return;
    }
    if (!mReconnecting) {
        mReconnecting = true;
        mTries = 0;
    }
    mNextTry = plaf::Clock::AppTime() + kRetryDelay;
}

void ReconnectManager::Update() {
    if (!mReconnecting || mTryInFlight || mTries >= kMaxTries) return;
    GameSession* session = GameSession::Instance();
    // ConnectServer on a live connection would first close it with Shutdown, and that event would
    // make this manager Forget the token.
    if (!session || session->GetStatus() == Session::Status::Connecting || session->IsRunning()) return;
    if (plaf::Clock::AppTime() < mNextTry) return;
    ++mTries;
    mTryInFlight = true;
    plaf::Log::Info("Reconnecting to the game server, try " + std::to_string(mTries) + " of " +
                    std::to_string(kMaxTries) + ".");
    session->ConnectServer(session->LastHost(), session->LastPort());
}

void ReconnectManager::Retry() {
    GameSession* session = GameSession::Instance();
    if (!session || session->LastHost().empty()) return;
    mReconnecting = true;
    mTryInFlight = false;
    mTries = 0;
    mNextTry = plaf::Clock::AppTime();
}
