/*
 * Reads the rows of the ranking pages and damage rankings in wire order. A looter row is filled
 * either as a player or as a team, and each loader leaves the other's fields alone.
 */
#include "features/activities/RankRecords.h"

#include "buffer/NetBuffer.h"
#include "ui/widgets/UICharacterData.h"

void RankPlayerData::SetPlayerData(NetBuffer& packet) {
    packet.Read(playerId);
    packet.Read(playerName);
    packet.Read(lastLevel);
    packet.Read(career);
    packet.Read(rebornNum);
    packet.Read(equipment);
    packet.Read(transferNum);
    packet.Read(packRanklastLevel);
    packet.Read(packRanklastLevelTime);
    // Comes last because it needs both career and equipment; each load makes a new object.
    characterEquipment = std::make_shared<UICharacterData>(career, equipment);
}

void RankGuildData::SetGuildData(NetBuffer& packet) {
    packet.Read(guildID);
    packet.Read(guildName);
    // The flag arrives as a string but is kept as bytes, hence the temporary; assign replaces any
    // earlier flag.
    const auto text = packet.Read<std::string>();
    flag.assign(text.begin(), text.end());
    packet.Read(lastRebornNum);
}

void RankLooter::LoadData(NetBuffer& packet) {
    packet.Read(playerGuid);
    packet.Read(playerName);
    packet.Read(playerScore);
}

void RankLooter::LoadTeamData(NetBuffer& packet) {
    packet.Read(teamName);
    packet.Read(teamScore);
}
