/*
 * Collects the login identity from shared state at the moment of the call; without an AppStart the
 * language keeps LoginIdentity's default.
 */
#include "frontend/GameServerLogin.h"

#include "app/AppStart.h"
#include "app/AppState.h"
#include "frontend/LoginServer.h"

LoginIdentity GameServerLoginIdentity() {
    LoginIdentity id;
    if (AppStart* start = AppStart::Instance()) id.language = static_cast<int32_t>(start->langType);
    id.gsID = AppState::GsLogicId;
    id.accountId = LoginServer::Instance().AccountId;
    id.accountToken = LoginServer::Instance().AccountToken;
    return id;
}
