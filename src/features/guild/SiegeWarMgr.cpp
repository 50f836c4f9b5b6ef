#include "features/guild/SiegeWarMgr.h"

#include "app/AppTime.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/SiegeRows.h"
#include "features/guild/records/GuildSupport.h"
#include "world/Hero.h"

using guildsupport::Post;
using guildsupport::PostRecord;

namespace {
constexpr uint32_t kNoneText = 867;
constexpr uint32_t kFirstGateRow = 1, kLastGateRow = 6, kLastStoneRow = 10;
constexpr int32_t kHpLevel = 1, kDefenceLevel = 2, kRecoveryLevel = 3;

uint32_t OwnGuildId() {
    Hero& hero = Hero::Instance();
    return hero.m_gang ? hero.m_gang->m_selfGangId() : 0;
}

// Sets the level that `kind` names; a kind the building does not have changes nothing.
void SetLevel(SiegeWarMgr::DefenseData& data, int32_t kind, int32_t level, bool isStone) {
    if (kind == kHpLevel) data.hpLevel = level;
    else if (kind == kDefenceLevel) data.defenceLevel = level;
    else if (kind == kRecoveryLevel && isStone) data.recoveryLevel = level;
}
} // namespace

SiegeWarMgr& SiegeWarMgr::Instance() {
    static SiegeWarMgr instance;
    return instance;
}

void SiegeWarMgr::SendGetGuildName(uint32_t guildId) {
    if (GameSession* session = guildsupport::Session()) session->SendGetSiegeWarGuildName(guildId);
}

void SiegeWarMgr::HandlerRefreshDataList(NetBuffer& packet) {
    dataList.clear();
    alreadyGetOldName = false;
    m_oldGuild = packet.Read<uint32_t>();
    m_status = static_cast<ActvtStatus>(packet.Read<uint32_t>());
    if (m_oldGuild != 0) {
        SendGetGuildName(m_oldGuild);
    } else {
        m_oldGuildName = DataManager::GetText4UI(kNoneText);
        m_masterInfo = MasterInfo{0, m_oldGuildName};
        alreadyGetOldName = true;
    }
    for (auto n = packet.Read<uint8_t>(); n > 0; --n) {
        auto rank = packet.Read<uint32_t>();
        auto guildId = packet.Read<uint32_t>();
        auto [slot, added] = dataList.try_emplace(guildId);
        if (added) {
            slot->second.guildId = guildId;
            SendGetGuildName(guildId);
        }
        slot->second.ranking = rank + 1;
        slot->second.state = m_status;
    }
    for (auto m = packet.Read<uint8_t>(); m > 0; --m) {
        auto guildId = packet.Read<uint32_t>();
        auto count = packet.Read<uint32_t>();
        if (auto it = dataList.find(guildId); it != dataList.end()) it->second.count = count;
    }
}

void SiegeWarMgr::HandleInitGuildInfo(uint32_t guildId, const std::string& guildName, NetBuffer& rest) {
    if (!alreadyGetOldName) {
        m_oldGuildName = guildName;
        m_masterInfo.masterId = rest.Read<uint32_t>();
        m_masterInfo.masterName = rest.Read<std::string>();
        Post(MPETypes::SiegeRefreshOldName);
    } else if (auto it = dataList.find(guildId); it != dataList.end()) {
        it->second.name = guildName;
        Post(MPETypes::SiegeRefreshName);
    }
    alreadyGetOldName = true;
}

void SiegeWarMgr::HandleDefenseInfo(NetBuffer& packet) {
    auto n = packet.Read<uint8_t>();
    doorDicDatas.clear();
    stoneDicDatas.clear();
    for (uint32_t row = kFirstGateRow; row <= kLastStoneRow; ++row) {
        const UpExample* example = DBMgr::Instance().tblUpExample->GetEntry(row);
        if (!example) continue;
        auto& into = row <= kLastGateRow ? doorDicDatas : stoneDicDatas;
        into[example->exampleid] = DefenseData{example->type, 0, 0, 0};
    }
    Post(MPETypes::SiegeRefreshDefenseDic);
    for (; n > 0; --n) {
        auto index = packet.Read<int32_t>();
        const auto key = static_cast<uint32_t>(index);
        auto gate = doorDicDatas.find(key);
        auto stone = stoneDicDatas.find(key);
        DefenseData* data = gate != doorDicDatas.end() ? &gate->second
                            : stone != stoneDicDatas.end() ? &stone->second
                                                           : nullptr;
        const bool isStone = data && gate == doorDicDatas.end();
        for (auto k = packet.Read<uint8_t>(); k > 0; --k) {
            auto kind = packet.Read<int32_t>();
            auto level = packet.Read<int32_t>();
            if (data) SetLevel(*data, kind, level, isStone);
        }
        PostRecord(MPETypes::SiegeRefreshDefenseDicOneData, {index});
    }
}

void SiegeWarMgr::HandleBattleInfo(NetBuffer& packet) {
    if (jobSkillView <= jobSkillView_Max) RefreshJobSkill();
    SendGetSiegeWarCurInfo();
    auto changed = packet.Read<bool>();
    auto defenderGuildId = packet.Read<uint32_t>();
    auto occupierGuildId = packet.Read<uint32_t>();
    auto occTime = packet.Read<uint32_t>();
    auto inProgress = packet.Read<bool>();
    if (siegeWarEntitys.empty())
        for (const auto& [entityId, icon] : siegeWarBuildingIcon) siegeWarEntitys[entityId] = 1;
    while (packet.ReadableSize() > 0) {
        auto entityId = packet.Read<uint32_t>();
        auto state = packet.Read<uint32_t>();
        if (state == 0) siegeWarEntitys[entityId] = 0;
        PostRecord(MPETypes::SiegeRefreshEntitysData, {});
    }
    InitPrepareData();
    playingDataList.clear();
    for (uint32_t guildId : winDataList) playingDataList.push_back({guildId, guildId != defenderGuildId});
    IsOpenLeft();
    if (changed) IsChange(true);
    const uint32_t ownGuild = OwnGuildId();
    OccupyPro(ownGuild != 0 && occupierGuildId == ownGuild ? occTime : 0);
    if (!inProgress && AppTime::RealServerTime() >= m_endTime) {
        OccupyPro(0);
        OverFinish();
    }
    ++LeftView;
}

void SiegeWarMgr::HandleSiegewarPlayDieInfo(NetBuffer& packet) { m_playerDieCount = packet.Read<uint32_t>(); }
