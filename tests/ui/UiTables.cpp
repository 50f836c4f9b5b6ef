/*
 * Fills a window test's database from fixture rows through the generated-table loader, and builds
 * the text rows and keys such tests look up.
 */
#include "ui/UiTables.h"

#include "data/MoreRowChecks.h"

namespace uitest {

UiTables::UiTables(const std::vector<fixtures::TableValues>& tables) {
    static const std::vector<std::string> layouts{"system_tables.layout", "attributes.layout", "creatures.layout",
                                                  "maps.layout",          "resources.layout",  "items.layout",
                                                  "item_side.layout",     "achievements.layout"};
    morerows::LoadGenerated(db, layouts, tables);
}

nlohmann::json TextRow(uint64_t key, const std::string& text) {
    return nlohmann::json{{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

// The upper half holds 1 and the lower half the id, so id 5 gives 4294967301.
uint64_t ClientText(uint32_t id) { return (uint64_t{1} << 32) | id; }

} // namespace uitest
