// The front end's session-wide services: taking over the update site's version record
// before the resource update goes on, and the server the login window will enter.
#pragma once

#include <cstdint>
#include <memory>

struct GlobalRes;
struct GameServerInfo;
class ServerItem;

class GlobalSession {
public:
    GlobalSession() = delete;

    // Logs the record; refuses a package older than the record's lowest version (a box that
    // only quits); otherwise tells the download manager which resource versions the device
    // holds, from "RawFile.flag", and raises RES_UPDATE.
    static void OnSelectResConfig(const GlobalRes& resConfig);

    static constexpr uint32_t CS_PROTOCOL_VERSION = 1013;

    // Makes that server the one the login window enters (ServerListConfig's
    // defaultRecommandServer, with AppState::GsID and GsLogicId), then queues
    // RECOMMEND_SERVER_LIST with [true].
    static void SetRecommandServer(const GameServerInfo& gsInfo);
    // Replaces defaultRecommandServer by `item` and makes AppState follow it.
    static void SetDefaultServer(std::shared_ptr<ServerItem> item);
};
