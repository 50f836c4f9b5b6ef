// The connection, login and character handlers (opcodes 2, 3, 6, 7, 8, 10, 15, 17, 19, 21, 23,
// 24, 26, 29). 2, 3, 8, 10 and 29 run the game session's own handlers.
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"
#include "ui/MessageBoxTypes.h"
#include "ui/UIMainLayer.h"

class LoginHandlers {
public:
    static constexpr float kLoginWaitSeconds = 30;
    static constexpr uint32_t kTextServerIsFull = 125, kTextWaitLoginPlayerCount = 126, kTextCancelWait = 128;
    static constexpr uint32_t kTextWaitingLogin = 16104, kTextWaitingLoginFailed = 16105;

    LoginHandlers();

    // Binds the 14 handlers into the table, once per fill.
    void Register(PacketHandlerTable& table);

    SessionHandleStatus HandlePong(NetPacketPtr& pck);
    SessionHandleStatus HandleSyncTime(NetPacketPtr& pck);
    SessionHandleStatus HandleTransError(NetPacketPtr& pck);
    SessionHandleStatus HandleError(NetPacketPtr& pck);
    SessionHandleStatus HandleKick(NetPacketPtr& pck);
    SessionHandleStatus HandleMmorpgLoginResp(NetPacketPtr& pck);
    SessionHandleStatus HandleCharacterCreateResp(NetPacketPtr& pck);
    SessionHandleStatus HandleCharacterDeleteResp(NetPacketPtr& pck);
    SessionHandleStatus HandleCharacterListResp(NetPacketPtr& pck);
    SessionHandleStatus HandleCharacterLoginResp(NetPacketPtr& pck);
    SessionHandleStatus HandleCharacterLogoutResp(NetPacketPtr& pck);
    SessionHandleStatus HandleCharacterQueue(NetPacketPtr& pck);
    SessionHandleStatus HandleCharacterCreateCheckResp(NetPacketPtr& pck);
    SessionHandleStatus HandleRpcInvokeResp(NetPacketPtr& pck);

private:
    // Made once, reused for every character login and queue box.
    CodeShare::UIMainLayer::WaitingAction mOnLoginWaitOpened;    // the new in-world state, the GM check
    CodeShare::UIMainLayer::WaitingAction mOnLoginWaitTimedOut;  // prompt 16105, log out
    Response mOnQueueCancel;                                     // shut the session down
};
