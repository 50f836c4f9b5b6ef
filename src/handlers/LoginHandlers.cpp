/*
 * Binds the connection, login and character opcodes to member functions that each take the raw
 * packet and read its fields in wire order. Connection-level packets pass straight to the game
 * session, while the others update the character list, post events or drive the interface. A
 * successful creation requests the list again, and the list reply opens the role selector. A
 * successful character login opens a timed waiting form, whose open callback builds the new game
 * state and starts the GM check. The callbacks are made in the constructor and reused, so they
 * look up their singletons when they run.
 */
#include "handlers/LoginHandlers.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "control/GameState.h"
#include "data/DataManager.h"
#include "data/rows/CharacterRows.h"
#include "frontend/GC_CharacterItem.h"
#include "frontend/LoginServer.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "net/ReconnectManager.h"
#include "net/XGameSession.h"
#include "platform/Log.h"
#include "ui/MessageManager.h"
#include "world/CharacterHandler.h"
#include "world/Hero.h"

namespace {

// Dereferences the instance pointer, so a session must exist when this is called. Code that can
// run later, such as the queue's cancel button, tests the pointer itself instead.
GameSession& TheSession() { return *GameSession::Instance(); }

SessionHandleStatus Handled() { return SessionHandleStatus::SessionHandleSuccess; }

} // namespace

// Builds the three callbacks up front. None of them captures anything, so they hold no reference
// to this object and stay valid however long the interface keeps them.
LoginHandlers::LoginHandlers() {
    mOnLoginWaitOpened = [](CodeShare::Form*) {
        // The game state is replaced before the hero and the GM check are touched, so that what
        // follows works on the new instance.
        GameState::NewInstance();
        Hero::Instance().actConfMgr(0);
        ReconnectManager* reconnect = ReconnectManager::Instance();
        // Without a reconnect manager the check is started with player id 0.
        uint32_t playerId = reconnect ? reconnect->lastChoosePlayerId() : 0;
        if (AppGame* game = AppGame::Instance()) game->StartTask(LoginServer::Instance().StartCheckAllowGM(playerId));
    };
    // Runs when the wait passes kLoginWaitSeconds: the prompt is shown first, then the game logs
    // out.
    mOnLoginWaitTimedOut = [](CodeShare::Form*) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kTextWaitingLoginFailed, true);
        if (AppGame* game = AppGame::Instance()) game->LoginOut();
    };
    mOnQueueCancel = [](MessageBox*) {
        // The button may be pressed long after the box was shown, so the session is looked up
        // again here and may be gone by then.
        if (GameSession* session = GameSession::Instance())
            session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    };
}

// The table keeps callables that hold this object's pointer, so the object must outlive the
// table's entries.
void LoginHandlers::Register(PacketHandlerTable& table) {
    using Method = SessionHandleStatus (LoginHandlers::*)(NetPacketPtr&);
    auto bind = [&](GAME_OPCODE opcode, Method method) {
        // The inner lambda copies this and the method pointer. Capturing method by reference would
        // dangle, because it is a parameter of bind and ends with the call.
        table.Register(opcode, [this, method](NetPacketPtr& pck) { return (this->*method)(pck); });
    };
    bind(GAME_OPCODE::SMSG_PONG, &LoginHandlers::HandlePong);
    bind(GAME_OPCODE::SMSG_SYNC_TIME, &LoginHandlers::HandleSyncTime);
    bind(GAME_OPCODE::SMSG_TRANS_ERROR, &LoginHandlers::HandleTransError);
    bind(GAME_OPCODE::SMSG_ERROR, &LoginHandlers::HandleError);
    bind(GAME_OPCODE::SMSG_KICK, &LoginHandlers::HandleKick);
    bind(GAME_OPCODE::SMSG_MMORPG_LOGIN_RESP, &LoginHandlers::HandleMmorpgLoginResp);
    bind(GAME_OPCODE::SMSG_CHARACTER_CREATE_RESP, &LoginHandlers::HandleCharacterCreateResp);
    bind(GAME_OPCODE::SMSG_CHARACTER_DELETE_RESP, &LoginHandlers::HandleCharacterDeleteResp);
    bind(GAME_OPCODE::SMSG_CHARACTER_LIST_RESP, &LoginHandlers::HandleCharacterListResp);
    bind(GAME_OPCODE::SMSG_CHARACTER_LOGIN_RESP, &LoginHandlers::HandleCharacterLoginResp);
    bind(GAME_OPCODE::SMSG_CHARACTER_LOGOUT_RESP, &LoginHandlers::HandleCharacterLogoutResp);
    bind(GAME_OPCODE::SMSG_CHARACTER_QUEUE, &LoginHandlers::HandleCharacterQueue);
    bind(GAME_OPCODE::SMSG_CHARACTER_CREATE_CHECK_RESP, &LoginHandlers::HandleCharacterCreateCheckResp);
    bind(GAME_OPCODE::SMSG_RPC_INVOKE_RESP, &LoginHandlers::HandleRpcInvokeResp);
}

// --- the session's own handlers ---

SessionHandleStatus LoginHandlers::HandlePong(NetPacketPtr& pck) { return TheSession().HandleConnectionMessage(pck); }
SessionHandleStatus LoginHandlers::HandleSyncTime(NetPacketPtr& pck) { return TheSession().HandleConnectionMessage(pck); }
SessionHandleStatus LoginHandlers::HandleKick(NetPacketPtr& pck) { return TheSession().HandleConnectionMessage(pck); }
SessionHandleStatus LoginHandlers::HandleMmorpgLoginResp(NetPacketPtr& pck) {
    return TheSession().HandleConnectionMessage(pck);
}
SessionHandleStatus LoginHandlers::HandleRpcInvokeResp(NetPacketPtr& pck) {
    return TheSession().HandleConnectionMessage(pck);
}

// --- errors ---

SessionHandleStatus LoginHandlers::HandleTransError(NetPacketPtr& pck) {
    // The code comes first in the packet, the text second. Swapping the reads would misread both.
    int32_t code = pck->Read<int32_t>();
    std::string text = pck->Read<std::string>();
    // No packet is passed here, unlike in HandleError, as the text has already been read from it
    // and goes to the log instead.
    TheSession().ShowErrorCode(code, nullptr);
    plaf::Log::Warning("Trans error, " + text + ".");
    return Handled();
}

SessionHandleStatus LoginHandlers::HandleError(NetPacketPtr& pck) {
    int32_t code = pck->Read<int32_t>();
    // The packet goes along with its read position just behind the code, which leaves any further
    // fields to ShowErrorCode.
    TheSession().ShowErrorCode(code, pck.get());
    return Handled();
}

// --- characters ---

SessionHandleStatus LoginHandlers::HandleCharacterCreateResp(NetPacketPtr& pck) {
    int32_t code = pck->Read<int32_t>();
    // Zero means success. Any other code is shown and logged, and no new list is requested.
    if (code != 0) {
        TheSession().ShowErrorCode(code, pck.get());
        plaf::Log::Warning("Create Role Failed.");
        return Handled();
    }
    // This value is read and dropped. The new character reaches the client through the list
    // requested next, which HandleCharacterListResp stores.
    pck->Read<uint32_t>();
    TheSession().SendGetCharacterList();
    return Handled();
}

SessionHandleStatus LoginHandlers::HandleCharacterDeleteResp(NetPacketPtr&) {
    // The packet is not read: the event alone tells listeners that the reply came.
    MPEventManager::Post(MPETypes::DELETEROLE);
    return Handled();
}

// The new list is built aside: a record that fails to read keeps the old list and opens nothing.
SessionHandleStatus LoginHandlers::HandleCharacterListResp(NetPacketPtr& pck) {
    CharacterHandler::CharacterList characters;
    // The packet carries no count, so records are read until nothing is left. An empty packet
    // gives an empty list, which still replaces the old one and opens the selector.
    while (!pck->IsReadableEmpty()) {
        InstPlayerPreviewInfo info;
        info.LoadFromBuffer(*pck);
        auto item = std::make_shared<GC_CharacterItem>();
        item->LoadFromInstPlayerPreviewInfo(info);
        characters.push_back(std::move(item));
    }
    XGameSession* legacy = XGameSession::Instance();
    // The list lives in the older session object. Without it or its character handler there is
    // nowhere to store the records, so neither the form nor the event follows.
    if (!legacy || !legacy->m_CharacterHandler) {
        plaf::Log::Warning("HandleCharacterListResp: no character handler, the list is dropped.");
        return Handled();
    }
    // Stored before the form switch and the event, so that both find the new list in place.
    legacy->m_CharacterHandler->Characters() = std::move(characters);
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->SwitchForm("RoleSelectorForm");
    MPEventManager::Post(MPETypes::CREATOR_PLAYER_SUCCESSFUL);
    return Handled();
}

SessionHandleStatus LoginHandlers::HandleCharacterLoginResp(NetPacketPtr& pck) {
    // The reconnect manager is told before the result code is read, so it hears of a refused login
    // too.
    if (ReconnectManager* reconnect = ReconnectManager::Instance()) reconnect->OnCharacterLogin();
    int32_t code = pck->Read<int32_t>();
    if (code != 0) {
        TheSession().ShowErrorCode(code, pck.get());
        return Handled();
    }
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (!main) return Handled();
    // Open message boxes are closed before the waiting form appears, which covers a queue box left
    // by HandleCharacterQueue.
    main->CloseMessageBoxFrom();
    main->OpenWaitingForm(DataManager::GetText4UI(kTextWaitingLogin), kLoginWaitSeconds, mOnLoginWaitOpened,
                          mOnLoginWaitTimedOut, nullptr, true);
    return Handled();
}

SessionHandleStatus LoginHandlers::HandleCharacterLogoutResp(NetPacketPtr&) {
    ReconnectManager* reconnect = ReconnectManager::Instance();
    // During a reconnect that waits to log the character in again, the logout reply is a step of
    // that process. Calling ChangeCharacter here would leave it halfway.
    if (reconnect && reconnect->WaitingCharacterReLogin) return Handled();
    if (AppGame* game = AppGame::Instance()) game->ChangeCharacter();
    return Handled();
}

SessionHandleStatus LoginHandlers::HandleCharacterQueue(NetPacketPtr& pck) {
    uint32_t ahead = pck->Read<uint32_t>();
    std::string text = DataManager::GetText4UI(kTextServerIsFull) + "\n" +
                       DataManager::GetText4UI(kTextWaitLoginPlayerCount, {FormatArg(int64_t(ahead) + 1)}) + "\n";
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (!main) return Handled();
    // The waiting form is closed before the box opens, so the cancel button is not left beneath
    // it.
    main->CloseWaitingForm();
    MessageManager::Instance().PopMsgBox(text, DataManager::GetText4UI(kTextCancelWait), mOnQueueCancel, nullptr, false);
    return Handled();
}

// The event is posted only once every record was read.
SessionHandleStatus LoginHandlers::HandleCharacterCreateCheckResp(NetPacketPtr& pck) {
    // Three parallel lists: index i in each belongs to the same record, so the pushes must stay
    // together.
    std::vector<uint32_t> careers;
    std::vector<bool> levelOk, itemOk;
    while (!pck->IsReadableEmpty()) {
        careers.push_back(pck->Read<uint32_t>());
        levelOk.push_back(pck->Read<bool>());
        itemOk.push_back(pck->Read<bool>());
    }
    // Listeners must cast the arguments back to exactly these types in this order: a vector of
    // uint32_t, then two vectors of bool. A change of type here breaks their any_cast without a
    // compile error.
    MPEventManager::Post(MPETypes::CREATEROLE, 0, {std::any(std::move(careers)), std::any(std::move(levelOk)), std::any(std::move(itemOk))});
    return Handled();
}
