// Brings a lost connection back: after any close cause but Shutdown it reconnects to the last
// server, up to 3 tries 2 s apart, and the login goes out with the reconnect token; after the
// last failed try it raises the reconnect-failed event, whose dialog may call Retry.
// The newest manager is the instance; its creator owns it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/MPEventArgs.h"
#include "net/KConnection.h"

class ReconnectManager {
public:
    static constexpr int kMaxTries = 3;
    static constexpr double kRetryDelay = 2.0;
    // Raised when the tries are used up; the front end shows the dialog.
    static constexpr MPETypes kReconnectFailedEvent = MPETypes::OnReconnectFailed;

    ReconnectManager();
    ~ReconnectManager();
    ReconnectManager(const ReconnectManager&) = delete;
    ReconnectManager& operator=(const ReconnectManager&) = delete;

    static ReconnectManager* Instance();
    void SubscribeEvents();

    // Called by SendLoginCharacter.
    void OnSelectRole(uint32_t playerID);
    // The login reply's token, whatever its error code.
    void OnLogin(std::optional<std::vector<uint8_t>> lastReconnectToken);
    // The login reply said yes: the connection is back, the tries start afresh.
    void OnLoginAccepted();
    // The character login reply, whatever its error code.
    void OnCharacterLogin();
    uint32_t lastChoosePlayerId() const { return m_lastChoosePlayerId; }
    bool HasToken() const { return !m_lastReconnectToken.empty(); }
    // Forgets the token and the chosen character (an orderly shutdown).
    void Forget();

    // The frame step: makes a try when it is due.
    void Update();
    // The dialog's "try again": another round of tries.
    void Retry();
    bool IsReconnecting() const { return mReconnecting; }
    int TriesMade() const { return mTries; }

    std::vector<uint8_t> m_lastReconnectToken;  // never logged
    uint32_t m_lastChoosePlayerId = 0;
    bool WaitingCharacterReLogin = false;

private:
    void OnMPEvent(const MPEventArgs& args);
    void OnDisconnected(KConnection::CloseConnectionBy cause);

    bool mReconnecting = false;
    bool mTryInFlight = false;  // a try whose outcome has not come yet
    int mTries = 0;
    double mNextTry = 0;
};
