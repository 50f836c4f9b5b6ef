// A personal shop left in the world by a player who went offline: its owner, name, map and
// place, and the owner's look for the shop's character model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "ui/widgets/UICharacterData.h"

class NetBuffer;

class OfflinePlayerShopData {
public:
    // u32 owner UID, string shop name, u16 map id, string owner name, Vector3 position,
    // f32 (not used), Vector3 direction, u8 career, u8 gender, string appearance.
    void LoadFromPck(NetBuffer& packet);

    uint32_t m_playerUID = 0;
    std::string m_shopName;
    uint16_t m_mapID = 0;
    std::string m_playername;
    plaf::Vector3 m_pos{};
    plaf::Vector3 m_dir{};
    uint8_t m_career = 0;
    uint8_t m_gender = 0;
    std::shared_ptr<UICharacterData> m_characterEquipment;
};
