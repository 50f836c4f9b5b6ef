// The game-server list of the login screen: the servers by id and by page, the recommended
// ones and the server last logged in to.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ServerItem;
namespace CodeShare {
class UIItemData;
}

class ServerListConfig {
public:
    // Servers per page of the server list (the server selector pages by it too).
    static constexpr int32_t SERVER_PAGE_NUM = 10;

    uint32_t TotalServerNum() const { return totalServerNum; }
    // A new value also sets pageSize to the number of pages it fills.
    void TotalServerNum(uint32_t value);
    uint32_t LastLoginGs() const { return lastLoginGs; }
    // A new value also sets loginPage to the page (from 0) the server lies on.
    void LastLoginGs(uint32_t value);
    // A hook for emptying the list before a new fetch; does nothing yet.
    void Clear() {}

    std::string lastGsName;
    int32_t pageSize = 0;
    int32_t loginPage = 0;
    std::shared_ptr<ServerItem> defaultRecommandServer;
    std::vector<std::shared_ptr<CodeShare::UIItemData>> _recommand;
    std::map<uint32_t, std::shared_ptr<CodeShare::UIItemData>> _allServer;
    std::map<int32_t, std::vector<std::shared_ptr<CodeShare::UIItemData>>> _serverList;

private:
    uint32_t lastLoginGs = 0;
    uint32_t totalServerNum = 0;
};
