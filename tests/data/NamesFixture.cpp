/*
 * Builds text rows whose content tells which key they were stored under, loads generated tables
 * into a DBMgr, and uninstalls the data module when a test's scope ends.
 */
#include "data/NamesFixture.h"

#include "data/DataModule.h"
#include "data/MoreRowChecks.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/GangPort.h"
#include "data/ports/IconSetPort.h"
#include "data/ports/ItemPort.h"
#include "data/ports/MainLayerPort.h"
#include "data/ports/PromptPort.h"
#include "data/ports/QuestNpcPort.h"
#include "data/ports/ResourcePort.h"
#include "data/ports/SpellPort.h"


namespace lookupfixtures {

// The same text fills all three language columns, so a result does not depend on which of them is
// read.
nlohmann::json Text(uint64_t key, const std::string& text) {
    return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

nlohmann::json BaseText(uint32_t id) { return Text(id, "b" + std::to_string(id)); }
// Bit 32 separates client keys from base keys: client id 5 is stored under 4294967301, base id 5
// under 5.
nlohmann::json ClientText(uint32_t id) { return Text((1ull << 32) | id, "c" + std::to_string(id)); }

void LoadInto(DBMgr& db, const std::vector<Rows>& tables) {
    static const std::vector<std::string> layouts{"system_tables.layout", "items.layout",  "item_side.layout",
                                                  "creatures.layout",     "spawns.layout", "resources.layout",
                                                  "levels.layout",        "spells.layout", "maps.layout"};
    morerows::LoadGenerated(db, layouts, tables);
}

LookupScope::~LookupScope() {
    // The destructor body runs before the members are destroyed, so the manager and the database
    // still exist during the uninstall.
    DataModule::Uninstall();
}

} // namespace lookupfixtures
