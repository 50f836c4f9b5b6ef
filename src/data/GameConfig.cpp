/*
 * Turns text rows of the configure table into typed fields of one shared object. RegisterLoadTask
 * queues the load as a phase-3 task, which calls LoadAllConfig; that empties the parsed fields,
 * then lets Parse fetch each row through CfgVal and split it with TextUnpacker or the two readers
 * below. Bad data is thrown as an exception and caught in LoadAllConfig alone, so the order of the
 * steps in Parse decides which fields are filled after a failure.
 */
#include "data/GameConfig.h"

#include <stdexcept>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/TextUnpacker.h"

namespace {

// Derives from std::runtime_error so that the std::exception handler in LoadAllConfig catches it
// and passes it on to the load report.
class GameConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string IdText(configure_Id id) { return std::to_string(static_cast<uint32_t>(id)); }

// Rows 2 and 5: a number and one delimiter, then a name ending at ';'.
void ReadPairs(configure_Id id, const std::string& text, std::map<uint32_t, std::string>& into) {
    // With "1,run;2,walk;" the loop stores 1 -> "run" and 2 -> "walk"; pairs read before a
    // repeated key stay in the map.
    TextUnpacker unpacker(text);
    while (!unpacker.IsEmpty()) {
        uint32_t key = unpacker.UnpackUInt32();
        std::string name = unpacker.UnpackString(u';');
        // The message names the key only, because name may already be moved from even when emplace
        // refuses the pair.
        if (!into.emplace(key, std::move(name)).second)
            throw GameConfigError("repeated key " + std::to_string(key) + " in configure row " + IdText(id));
    }
}

std::vector<std::string> ReadNames(const std::string& text, char16_t delimiter) {
    std::vector<std::string> names;
    TextUnpacker unpacker(text);
    while (!unpacker.IsEmpty()) names.push_back(unpacker.UnpackString(delimiter));
    return names;
}

} // namespace

GameConfig& GameConfig::Instance() {
    static GameConfig instance;
    return instance;
}

// The task captures nothing and looks up the instance when it runs; rows are then read from
// DBMgr::Instance(), while db only receives the registration.
void GameConfig::RegisterLoadTask(DBMgr& db) {
    db.AddPhaseTask(3, [] { Instance().LoadAllConfig(); });
}

std::string GameConfig::CfgVal(configure_Id id) {
    const Configure* row = DBMgr::Instance().tblConfigure->GetEntry(static_cast<uint32_t>(id));
    if (!row) throw GameConfigError("configure row " + IdText(id) + " is missing");
    return row->cfgVal;
}

// A second load depends on this: ReadPairs would take leftover keys for repeated ones, and
// StoreShopType would grow by appending.
void GameConfig::Clear() {
    mPlayerNameInputInclude.reset();
    mPlayerNameInputExclude.reset();
    WeaponActionTypes.clear();
    SpellActions.clear();
    StoreShopType.clear();
    mountActions.clear();
    specialDieAnim.clear();
    m_equip15SfxPoint.clear();
    m_equip15SfxName.reset();
    m_smoothAction.clear();
}

void GameConfig::LoadAllConfig() {
    Clear();
    try {
        Parse();
    } catch (const std::exception& e) {
        DataManager::Instance().OnLoadFailed("load game config error ! ", e);
    }
}

// The order matters on failure: if row 5 is missing, rows 8, 9, 2, 3 and 4 are already filled and
// all later fields stay empty.
void GameConfig::Parse() {
    mPlayerNameInputInclude = CfgVal(configure_Id::PlayerNameIncludeRange);
    mPlayerNameInputExclude = CfgVal(configure_Id::PlayerNameExcludeRange);

    ReadPairs(configure_Id::ActionType, CfgVal(configure_Id::ActionType), WeaponActionTypes);
    SpellActions = ReadNames(CfgVal(configure_Id::SpellActions), u',');
    {
        TextUnpacker unpacker(CfgVal(configure_Id::StoreShopType));
        while (!unpacker.IsEmpty()) StoreShopType.push_back(unpacker.UnpackUInt32());
    }
    ReadPairs(configure_Id::MountSpellActions, CfgVal(configure_Id::MountSpellActions), mountActions);
    specialDieAnim = ReadNames(CfgVal(configure_Id::BowAndArrowDie), u',');

    // Row 7: points before the first '|', the name up to a second '|'.
    std::string horn = CfgVal(configure_Id::EquipHornSFX);
    size_t bar = horn.find('|');
    if (bar == std::string::npos) throw GameConfigError("configure row 7 has no '|'");
    size_t second = horn.find('|', bar + 1);
    // For "a;b|fx|x" the bars are at 3 and 6, so the name is the 2 characters from position 4,
    // "fx", and the points are "a" and "b". Without a second bar the name runs to the end.
    m_equip15SfxName = horn.substr(bar + 1, second == std::string::npos ? std::string::npos : second - bar - 1);
    m_equip15SfxPoint = ReadNames(horn.substr(0, bar), u';');

    std::vector<std::string> names = ReadNames(CfgVal(configure_Id::SmoothActionName), u';');
    TextUnpacker timeText(CfgVal(configure_Id::SmoothActionTime));
    // One time is read and shared by all names: "idle;run" with 200 gives both 200.
    uint32_t time = timeText.UnpackUInt32();
    m_smoothAction.clear();
    for (std::string& name : names)
        if (!m_smoothAction.emplace(name, time).second)
            throw GameConfigError("repeated name " + name + " in configure row 10");
}
