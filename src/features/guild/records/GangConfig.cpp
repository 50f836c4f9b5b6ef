/*
 * Copies the guild rules from the global-value table into plain fields, once, when the instance is
 * first asked for. Load sends its lookups through a Reader, which supplies zeros or empty lists
 * for absent rows and collects their ids. After the last lookup the collected ids go into one
 * warning, so a gap in the table does not stop loading.
 */
#include "features/guild/records/GangConfig.h"

#include <numeric>

#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "platform/Log.h"

std::unique_ptr<GangConfig> GangConfig::sInstance;

GangConfig& GangConfig::instance() {
    if (!sInstance) {
        sInstance = std::make_unique<GangConfig>();
        sInstance->Load();
    }
    return *sInstance;
}

// Destroys the object, so a reference kept from an earlier instance() call dangles afterwards.
void GangConfig::Drop() { sInstance.reset(); }

namespace {

// The rows read, noting the ids that are missing.
class Reader {
public:
    // Returns null for an absent row, which the three readers below turn into their defaults. The
    // ids are joined as numbers: if 12 and 15 are absent, the text becomes "12, 15".
    const GlobalValue* Row(global_value_Id id) {
        const GlobalValue* row = DataRules::GetGlobalValue(id);
        if (!row) missing += (missing.empty() ? "" : ", ") + std::to_string(static_cast<uint32_t>(id));
        return row;
    }
    // The caller cannot tell a stored 0 from an absent row; only the warning shows the difference.
    uint32_t Value(global_value_Id id) {
        const GlobalValue* row = Row(id);
        return row ? row->value : 0;
    }
    GangConfig::Pair KeyValue(global_value_Id id) {
        const GlobalValue* row = Row(id);
        return row ? GangConfig::Pair{row->key, row->value} : GangConfig::Pair{};
    }
    std::vector<uint32_t> List(global_value_Id id) {
        const GlobalValue* row = Row(id);
        return row ? row->u32Vals.ToVector() : std::vector<uint32_t>{};
    }

    std::string missing;
};

} // namespace

void GangConfig::Load() {
    using Id = global_value_Id;
    Reader r;
    m_CreateGuildTeamNum = r.Value(Id::CreateGuildTeamNum);
    m_CreateGuildTeamLvl = r.Value(Id::CreateGuildTeamLvl);
    m_GangCreateOpenFunctionLV = r.Value(Id::GangCreateOpenFunctionLV);
    m_CreateGuildTeamlntimacyLvl = r.Value(Id::CreateGuildTeamlntimacyLvl);
    m_CreateGuildCost = r.KeyValue(Id::CreateGuildCost);
    m_JoinGuildPlayerLvl = r.KeyValue(Id::JoinGuildPlayerLvl);
    m_JoinGuildRichLvl = r.KeyValue(Id::JoinGuildRichLvl);
    m_GuildBecomeRegularTime = r.Value(Id::GuildBecomeRegularTime);
    m_ChangeGuildNameItem = r.KeyValue(Id::ChangeGuildNameItem);
    m_QuitGuildLossFC = r.KeyValue(Id::QuitGuildLossFC);
    m_QuitGuildLossFS = r.KeyValue(Id::QuitGuildLossFS);
    m_GuildQuitRejoin = r.Value(Id::GuildQuitRejoin);
    m_MaintainGuildCost = r.KeyValue(Id::MaintainGuildCost);
    m_CreateGuildFlag = r.List(Id::CreateGuildFlag);
    m_CreateGuildTotem = r.List(Id::CreateGuildTotem);
    m_MaxApplyCount = r.Value(Id::GuildApplyLimit);
    m_GuildExcellentPlayer = r.Value(Id::GuildExcellentPlayer);
    m_GuildFreightChoose = r.List(Id::GuildFreightChoose);
    // Needs the list from the line above, so the order matters. The 0u start keeps the sum in
    // unsigned 32-bit arithmetic: 3, 2 and 5 give 10, and an empty list gives 0.
    m_TotalFreightChooseCount = std::accumulate(m_GuildFreightChoose.begin(), m_GuildFreightChoose.end(), 0u);
    m_GuildFreightBasicAward = r.KeyValue(Id::GuildFreightBasicAward);
    m_GuildFreightAddedAward = r.KeyValue(Id::GuildFreightAddedAward);
    m_GuildFreightAcceptHelpTimes = r.Value(Id::GuildFreightAcceptHelpTimes);
    m_GuildFreightHelpOtherTimes = r.Value(Id::GuildFreightHelpOtherTimes);
    m_GuildDonationCost = r.KeyValue(Id::GuildDonationCost);
    m_GuildDonationAward = r.KeyValue(Id::GuildDonationAward);
    m_GuildGiftbagCost = r.KeyValue(Id::GuildGiftbagCost);
    m_GuildGiftbagAward = r.KeyValue(Id::GuildGiftbagAward);
    m_GuildDonationCD = r.KeyValue(Id::GuildDonationCD);
    m_GuildGiftbagCD = r.KeyValue(Id::GuildGiftbagCD);
    // Runs after the last lookup, since an id looked up later would not be in the text.
    if (!r.missing.empty()) plaf::Log::Warning("GangConfig: global values missing (read as 0): " + r.missing);
}
