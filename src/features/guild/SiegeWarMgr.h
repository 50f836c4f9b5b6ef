// The client's view of the guild siege war: the stage, the occupying guild and its leader,
// the signed-up guilds, the battle's participants and sides, the city buildings, the doors'
// and stones' levels, the occupation progress, the end of today's battle, the siege skills of
// the hero's post, the death count and the devil land's settings. It sends every siege and
// devil-land request, switches the main screen between its normal and siege task panels and
// confirms the entry to the devil land with its toll. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/DateTime.h"
#include "features/guild/records/FactionMemberInfo.h"
#include "features/guild/siege/SiegeRecords.h"

class NetBuffer;

class SiegeWarMgr {
public:
    using ActvtStatus = SiegeWarStatus;
    using DevilLandInfoCallback = std::function<void(uint8_t status, uint64_t expense, uint64_t income, uint32_t guild)>;

    // Made on first use (running Init) and kept for the run.
    static SiegeWarMgr& Instance();

    bool alreadyGetOldName = false;
    uint32_t LeftView = 0;
    static constexpr uint32_t LeftView_Max = 3;
    bool OccView = false;
    uint32_t curOccTime = 0;
    uint32_t occupyTime = 0;
    uint32_t siegeWarAttacker = 3;
    ActvtStatus m_status = ActvtStatus::None;
    uint32_t m_oldGuild = 0;
    std::string m_oldGuildName;
    FactionMemberInfo m_masterInfo;
    OrderedDic<uint32_t, std::shared_ptr<SiegeWarJoinFormSlotData>> dataList;
    OrderedDic<uint32_t, std::shared_ptr<SiegeWarStageData>> winDataList;
    OrderedDic<uint32_t, std::shared_ptr<SiegeWarStageData>> playingDataList;
    uint8_t m_DevilLandStatus = 0;
    uint32_t m_DevilLandGuildId = 0;
    uint64_t m_DevilLandExpense = 0;
    uint64_t m_DevilLandIncome = 0;
    std::map<int32_t, std::shared_ptr<SiegeWarDoorData>> doorDicDatas;
    std::map<int32_t, std::shared_ptr<SiegeWarStoneData>> stoneDicDatas;
    std::map<uint32_t, uint32_t> siegeWarEntitys;  // 1 standing, 0 destroyed
    std::map<uint32_t, SiegeWarIconData> siegeWarBuildingIcon;
    std::vector<uint32_t> jobSkillList;
    uint32_t jobSkillView = 0;
    static constexpr uint32_t jobSkillView_Max = 3;
    DateTime m_endTime;  // on the server clock
    uint32_t m_playerDieCount = 0;

    void Init();
    void GetSiegeWarTime();
    void RefreshJobSkill();

    // --- requests ---
    void SendGetSiegeWarCurInfo();
    void SendSubmitLogo(uint32_t num);
    void SendSignUpSiegeWar();
    void SendGiveUpSiegeWar();
    void SendGetGuildName(uint32_t guildID);
    void SendGetIntensifyInfo();
    void SendIntensifyArch(uint32_t index, uint32_t typeId);
    // RPC 803: stores the reply, calls `cb` (when set) and raises 890; a failed call does nothing.
    void SendDevilLandInfo(DevilLandInfoCallback cb);
    void SendExpenseAndStatus();
    void SendOutIncome(uint64_t value);
    void SendJoinDevilLand();

    bool OutsiderNoEntry() const { return m_DevilLandStatus != 1; }
    void OutsiderNoEntry(bool barred) { m_DevilLandStatus = barred ? 2 : 1; }

    // --- the messages ---
    void HandlerRefreshDataList(NetBuffer& packet);  // 796
    // 799 after its guild id and name; the occupier's reply goes on with its leader.
    void HandleInitGuildInfo(uint32_t guildid, const std::string& guildname, NetBuffer& packet);
    void HandleDefenseInfo(NetBuffer& packet);          // 794
    void HandleBattleInfo(NetBuffer& packet);           // 795
    void HandleSiegewarPlayDieInfo(NetBuffer& packet);  // 797
    void SureEnter(uint64_t roadToll);                  // 806

    void InitPrepareData();
    void IsOpenLeft();
    void IsChange(bool ischange);
    void OccupyPro(uint32_t occTime);
    void OverFinish();
    void windowOpen(bool judge);

    // Back to a new manager's state before its Init (tests only).
    void Reset();

private:
    SiegeWarMgr() = default;
};
