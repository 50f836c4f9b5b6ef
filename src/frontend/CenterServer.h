// Game-master commands to the GM web site and the purchases. The GM tools that call
// SendGMCommand are shown only while AppStart::isDebug is on; the GM site authorises every
// command itself (the client adds no secret of its own). Every value in a query is
// percent-encoded, and the requests follow no redirect, so a command is never re-sent to
// another host. All operations are static.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Task.h"

class CenterServer {
public:
    // Starts SendGMXCommand as a task of the application root, so it outlives the window
    // that asked.
    static void SendGMCommand(const std::string& cmd, const std::string& args);
    // GET "https://{GMWebSite}/GM.html?cmd=&args=&gsId=&playerId=": a failure is prompted,
    // a reply only logged ("GM reply: ..."). An empty GM site sends nothing (a warning).
    static plaf::Task SendGMXCommand(std::string cmd, std::string args);

    // The platform SDK's purchase (PlafPlugin::Purchase); `payPrice` is not used.
    static void SendPayCommand(const std::string& orderStr, uint32_t payPrice, const std::string& sdkPayId);
    // GET "https://{GMWebSite}/Purchase/QIR.html?order=&buyPrice=", for the caller to start
    // on the root: a failure is prompted, and so is a reply that is neither empty nor
    // exactly "All Is OK!". Nothing in the client starts it; purchases go through the SDK.
    static plaf::Task SendPayXCommand(std::string orderStr, uint32_t payPrice);

    CenterServer() = delete;
};
