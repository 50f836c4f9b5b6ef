// The siege war: the sign-up list with the owner's and the guilds' names, the strengthening
// of the city's gates and stones, the running battle's building states and the player's
// death count; the devil land's entry confirmation (recorded with its toll). The siege issue
// adds the windows and the rest of the operations; the ones marked as recorded below only
// count their calls until then.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class NetBuffer;

class SiegeWarMgr {
public:
    enum class ActvtStatus : uint32_t { None = 0, SignTime = 1, Statistics = 2, Publish = 3, Prepare = 4, Playing = 5, Stop = 6 };

    // One guild of the sign-up list.
    struct SlotData {
        uint32_t guildId = 0;
        uint32_t ranking = 0;
        ActvtStatus state = ActvtStatus::None;
        uint32_t count = 0;
        std::string name;
    };
    // The owner guild's master.
    struct MasterInfo {
        uint32_t masterId = 0;
        std::string masterName;
    };
    // A gate (recoveryLevel unused) or a stone of the city, keyed by its exampleid.
    struct DefenseData {
        uint32_t type = 0;
        int32_t hpLevel = 0;
        int32_t defenceLevel = 0;
        int32_t recoveryLevel = 0;
    };
    struct SiegeWarIconData {
        uint32_t entityID = 0;
        uint32_t iconID = 0;
        float posX = 0, posY = 0, posZ = 0;
    };
    struct PlayingData {
        uint32_t guildId = 0;
        bool isAttacker = false;
    };

    static SiegeWarMgr& Instance();

    std::map<uint32_t, SlotData> dataList;
    // Set once the owner's name is known (or there is no owner).
    bool alreadyGetOldName = false;
    uint32_t m_oldGuild = 0;
    std::string m_oldGuildName;
    ActvtStatus m_status = ActvtStatus::None;
    MasterInfo m_masterInfo;
    std::map<uint32_t, DefenseData> doorDicDatas;
    std::map<uint32_t, DefenseData> stoneDicDatas;
    // Building entity id to its standing flag (1 standing, 0 destroyed).
    std::map<uint32_t, uint32_t> siegeWarEntitys;
    // The war map's building icons by entity id.
    std::map<uint32_t, SiegeWarIconData> siegeWarBuildingIcon;
    // The guild ids that won the sign-up.
    std::vector<uint32_t> winDataList;
    std::vector<PlayingData> playingDataList;
    int32_t jobSkillView = 0;
    int32_t jobSkillView_Max = 0;
    int64_t m_endTime = 0;  // Unix seconds of the server clock
    int32_t LeftView = 0;
    uint32_t m_playerDieCount = 0;

    // --- the messages ---
    // 796: u32 owner, u32 status, u8 n × {u32 rank, u32 guildId}, u8 m × {u32 guildId, u32 count}.
    void HandlerRefreshDataList(NetBuffer& packet);
    // 799 after its guild id and name; the owner's answer reads u32 masterId, string masterName.
    void HandleInitGuildInfo(uint32_t guildId, const std::string& guildName, NetBuffer& rest);
    // 794: u8 n × {i32 index, u8 k × {i32 kind, i32 level}}.
    void HandleDefenseInfo(NetBuffer& packet);
    // 795: bool changed, u32 defender, u32 occupier, u32 occTime, bool inProgress, then to the
    // end {u32 entityId, u32 state}.
    void HandleBattleInfo(NetBuffer& packet);
    // 797: u32 death count.
    void HandleSiegewarPlayDieInfo(NetBuffer& packet);

    // --- operations ---
    // 798 with the guild id.
    void SendGetGuildName(uint32_t guildId);
    // Recorded: the current war information request, the job skills, the preparation data,
    // the left panel check, the change mark, the occupation time and the war's end.
    void SendGetSiegeWarCurInfo() { ++curInfoRequests; }
    void RefreshJobSkill() { ++jobSkillRefreshes; }
    void InitPrepareData() { ++prepareInits; }
    void IsOpenLeft() { ++leftChecks; }
    void IsChange(bool changed) { changes.push_back(changed); }
    void OccupyPro(uint32_t seconds) { occupyTimes.push_back(seconds); }
    void OverFinish() { ++finishes; }
    int curInfoRequests = 0, jobSkillRefreshes = 0, prepareInits = 0, leftChecks = 0, finishes = 0;
    std::vector<bool> changes;
    std::vector<uint32_t> occupyTimes;

    // The devil land's entry confirmation, recorded with its toll (the confirmation box and
    // the join request come with the guild code).
    void SureEnter(uint64_t roadToll) { sureEnterTolls.push_back(roadToll); }
    std::vector<uint64_t> sureEnterTolls;

    // Back to the state of a new instance (a new character).
    void Reset() { *this = SiegeWarMgr(); }
};
