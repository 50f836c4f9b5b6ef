/*
 * Turns rows given as JSON text into table values for the generator and loads the generated
 * database into the caller's DBMgr.
 */
#include "data/GrowthFixtures.h"

#include "data/Fixtures.h"
#include "data/MoreRowChecks.h"

namespace growthfixtures {

const std::vector<std::string>& Layouts() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<std::string> layouts{
        "equipment_growth.layout", "wings.layout",      "gems.layout",  "activity_hall.layout", "guilds.layout",
        "system_tables.layout",    "items.layout",      "item_kinds.layout", "attributes.layout", "maps.layout"};
    return layouts;
}

void LoadInto(DBMgr& db, const std::vector<TableRows>& tables) {
    std::vector<fixtures::TableValues> values;
    for (const TableRows& table : tables) {
        nlohmann::json rows = nlohmann::json::array();
        // Malformed row text makes parse throw, so the test fails before anything is generated.
        for (const std::string& row : table.rows) rows.push_back(nlohmann::json::parse(row));
        values.push_back({table.cls, std::move(rows)});
    }
    morerows::LoadGenerated(db, Layouts(), values);
}

} // namespace growthfixtures
