// One game server as the server list shows it, and the registration record with its status
// and flag enumerations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frontend/LoginRecords.h"
#include "ui/UIItemData.h"

class GameServerRegister {
public:
    enum ServerOpenStatus : uint32_t { eServerStat_Normal = 0, eServerStat_Mainten = 1, sServerStat_Hide = 2 };
    enum ServerSpecialFlag : uint32_t {
        SeverSpecialFlag_Hot = 1,
        SeverSpecialFlag_Full = 2,
        SeverSpecialFlag_New = 0x100,
        SeverSpecialFlag_Recommand = 0x200,
    };

    uint32_t id = 0;
    uint32_t logicId = 0;
    std::string serverName;
    std::string ip;
    uint32_t port = 0;
    uint32_t openTime = 0;
    uint8_t configType = 0;
    uint32_t maxPlayer = 0;
    uint8_t isMaintenance = 0;
    uint32_t maintenanceStart = 0;
    uint32_t maintenanceEnd = 0;

    // The status sprite of an open status and its flags.
    static std::string GetStatusSpName(uint32_t status, uint32_t flags);
};

class ServerItem : public CodeShare::UIItemData {
public:
    uint32_t ID = 0;
    std::string LogicName;
    std::string ExternalIP;
    uint16_t ExternalPort = 0;
    uint32_t LogicOpenStatus = 0;
    DateTimeMs m_gsOpenTime = kEarliestTime;
    uint32_t gsMaxPlayer = 0;
    uint32_t gsMaintenanceStart = 0;
    uint32_t gsMaintenanceEnd = 0;
    uint32_t serverbuildversion = 0;
    uint32_t LogicSpecialFlags = 0;
    uint32_t characterNum = 0;
    bool IsOnline = false;
    std::string gsMaintenMsg;
    uint32_t LogicId = 0;
    std::shared_ptr<GameCharacterInfo> m_characterInfo;  // null for plain server entries
    CodeShare::UIItemDataList charBriefs;

    // Fills this entry from a server record ("Server{id}" for a nameless one; an offline
    // server counts as in maintenance).
    void FromGameServerInfo(const GameServerInfo& info);
    // Listed for this account: rule 1 sees every server; others only open ones whose
    // opening time has come.
    bool CanShow() const;
    // Never in maintenance; rule 1 enters hidden servers too; others only normal ones.
    bool CanEnter() const;
    // The message box that says why the server cannot be entered.
    void ShowCantEnterMsg() const;
};
