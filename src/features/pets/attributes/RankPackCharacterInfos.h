// A ranked player's details as the details request (829) returns them, the attribute lines
// of the ranked-player window and its attribute cell.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "features/pets/attributes/PlayerAttrInfoShowPair.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class Item;
class NetBuffer;

class RankPackCharacterInfos : public CodeShare::UIItemData {
public:
    // The fields below in their order; a record cut short throws NetBufferOutOfRange.
    void SetRankData(NetBuffer& buffer);

    uint32_t m_playerId = 0;
    std::string m_playerName;
    uint32_t m_lastLevel = 0;
    uint8_t m_career = 0;
    uint8_t m_gender = 0;
    uint64_t m_lastFightValue = 0;
    bool m_isOnline = false;
    uint64_t m_lastOnlineTime = 0;
    uint32_t m_guildId = 0;
    std::string m_guildName;
    uint32_t m_rebornNum = 0;
    uint8_t m_camp = 0;
    uint32_t m_transferNum = 0;
};

// One attribute line: one value, or two (m_itemState).
class RankPlayerAttrItemData : public CodeShare::UIItemData {
public:
    RankPlayerAttrItemData(uint32_t attrID, double attrValues) : m_attrID(attrID), m_attrValues(attrValues) {}
    RankPlayerAttrItemData(uint32_t attrID, double attrValues, double attrValuesX1)
        : m_attrID(attrID), m_attrValues(attrValues), m_attrValuesX1(attrValuesX1), m_itemState(true) {}

    uint32_t m_attrID = 0;
    double m_attrValues = 0;
    double m_attrValuesX1 = 0;
    bool m_itemState = false;
};

class RankingPlayerAttrItemSlot : public CodeShare::UIItemSlot {
public:
    PlayerAttrInfoShowPair m_pairInfo;

    void OnReset() override;
};

namespace RankPlayerDetails {

// 829 for the player; its reply raises RANKPLAYERINFO with [record, map key -> item]. A
// failed request is logged and raises nothing.
void Request(uint32_t playerId);
// The reply: the record, then a text of "key,item record" entries up to the end or ";".
void ReadReply(NetBuffer& reply, RankPackCharacterInfos& record, std::map<uint32_t, std::shared_ptr<Item>>& items);

} // namespace RankPlayerDetails
