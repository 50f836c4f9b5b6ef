// The guild rules of the global-value table, read once on first use (after the table
// database has loaded) and kept for the run; and the guild constants.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GangDef {
constexpr uint32_t GANG_SEND_MALL_COUSUME = 10000;
constexpr uint32_t GANG_MATERIAL_LV_LIMIT = 40;
constexpr uint32_t GANG_HELP_PURE_MAX_COUNT = 40;
constexpr uint32_t GANG_NEW_MEMBER_TIME = 1800;
} // namespace GangDef

class GangConfig {
public:
    // A global value's key and value.
    using Pair = std::pair<uint32_t, uint32_t>;

    // Made and filled on the first call; a value missing from the table reads 0 (or an empty
    // list), and one warning names every missing id.
    static GangConfig& instance();
    // Forgets the rules, so that the next instance() reads a new table database (tests).
    static void Drop();

    uint32_t m_CreateGuildTeamNum = 0;
    uint32_t m_CreateGuildTeamLvl = 0;
    uint32_t m_GangCreateOpenFunctionLV = 0;
    uint32_t m_CreateGuildTeamlntimacyLvl = 0;
    Pair m_CreateGuildCost;
    Pair m_JoinGuildPlayerLvl;
    Pair m_JoinGuildRichLvl;
    // Seconds.
    uint32_t m_GuildBecomeRegularTime = 0;
    Pair m_ChangeGuildNameItem;
    Pair m_QuitGuildLossFC;
    Pair m_QuitGuildLossFS;
    // Seconds.
    uint32_t m_GuildQuitRejoin = 0;
    Pair m_MaintainGuildCost;
    std::vector<uint32_t> m_CreateGuildFlag;
    std::vector<uint32_t> m_CreateGuildTotem;
    uint32_t m_MaxApplyCount = 0;
    uint32_t m_GuildExcellentPlayer = 0;
    std::vector<uint32_t> m_GuildFreightChoose;
    // The sum of m_GuildFreightChoose.
    uint32_t m_TotalFreightChooseCount = 0;
    Pair m_GuildFreightBasicAward;
    Pair m_GuildFreightAddedAward;
    uint32_t m_GuildFreightAcceptHelpTimes = 0;
    uint32_t m_GuildFreightHelpOtherTimes = 0;
    Pair m_GuildDonationCost;
    Pair m_GuildDonationAward;
    Pair m_GuildGiftbagCost;
    Pair m_GuildGiftbagAward;
    // The key is the donation allowance.
    Pair m_GuildDonationCD;
    // The key is the exchange allowance.
    Pair m_GuildGiftbagCD;
    // Made empty; nothing fills it.
    std::map<uint32_t, std::pair<std::string, uint32_t>> m_BulidingShowSettings;

private:
    void Load();

    static std::unique_ptr<GangConfig> sInstance;
};
