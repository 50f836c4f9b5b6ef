/*
 * Decodes guild skill and plantation messages into records. Each LoadData reads the fields in wire
 * order into a fresh local and then moves it over the old state, so lists are replaced, not
 * extended. Only the seed record also posts an event.
 */
#include "features/guild/records/GuildSkillPlantRecords.h"

#include "buffer/NetBuffer.h"
#include "features/guild/records/GuildSupport.h"

void FactionSkillInfo::LoadData(NetBuffer& packet) {
    FactionSkillInfo read;
    read.guildSkillLv = packet.Read<uint32_t>();
    read.guildSkillExp = packet.Read<uint32_t>();
    read.guildSkillPoint = packet.Read<uint32_t>();
    // The count byte is read once, in the loop's initialiser, and must precede its values. A count
    // of 0 reads none, and 255 is the most it can announce.
    for (uint8_t n = packet.Read<uint8_t>(); n > 0; --n) read.skillLv.push_back(packet.Read<uint32_t>());
    read.guildSkillGloryPoint = packet.Read<int32_t>();
    read.guildSkillDayOpenCount = packet.Read<uint32_t>();
    read.guildSkillWeekOpenCount = packet.Read<uint32_t>();
    read.guildSkillEndTime = packet.Read<int64_t>();
    read.prestigeSkillLv = packet.Read<uint32_t>();
    for (uint8_t n = packet.Read<uint8_t>(); n > 0; --n) {
        GuildPlayerPrestigeInfo& player = read.playerInfoList.emplace_back();
        player.playerID = packet.Read<uint32_t>();
        player.name = packet.Read<std::string>();
        player.rank = packet.Read<uint32_t>();
    }
    *this = std::move(read);
}

void GangPlantSingleSeedInfo::LoadData(NetBuffer& packet) {
    if (packet.ReadableSize() == 0) return;
    GangPlantSingleSeedInfo read;
    read.spwanID = packet.Read<uint32_t>();
    read.playerID = packet.Read<uint32_t>();
    read.entryID = packet.Read<uint32_t>();
    read.Lv = packet.Read<uint8_t>();
    read.growTime = packet.Read<uint64_t>();
    read.itemID = packet.Read<uint32_t>();
    read.counts = packet.Read<uint32_t>();
    read.stealSize = packet.Read<int16_t>();
    // A zero or negative stealSize runs no pass and leaves the list empty.
    for (int16_t i = 0; i < read.stealSize; ++i) {
        StealPlayerInfo player;
        player.playerID = packet.Read<uint32_t>();
        player.playerName = packet.Read<std::string>();
        player.stealCount = packet.Read<uint32_t>();
        // The total is not sent but summed here: counts of 2 and 3 give 5. It starts from 0
        // because the local record is new.
        read.totalStealCount += player.stealCount;
        read.stealPlayerList.push_back(std::move(player));
    }
    *this = std::move(read);
    // Posted after the move, so that a listener reads the new seed state.
    guildsupport::Post(MPETypes::FACTION_PLANT_UPDATE_INFO);
}

void GangPlantOrderQuestInfo::LoadData(NetBuffer& packet) {
    std::vector<uint32_t> read;
    for (uint8_t n = packet.Read<uint8_t>(); n > 0; --n) read.push_back(packet.Read<uint32_t>());
    questIDList = std::move(read);
}
