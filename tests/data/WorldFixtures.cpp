/*
 * Binds the shared generator helpers to one fixed list of layouts and gathers the per-group
 * checks, so that tests can loop over groups without knowing their row classes.
 */
#include "data/WorldFixtures.h"

#include <gtest/gtest.h>

#include "data/Fixtures.h"

namespace worldfixtures {

namespace {

const std::vector<std::string> kLayouts{
    "resources.layout",  "creatures.layout",    "maps.layout",       "spawns.layout", "items.layout", "item_kinds.layout",
    "item_side.layout",  "item_sources.layout", "attributes.layout", "spells.layout", "quests.layout"};

} // namespace

void Generate(const std::string& args) { fixtures::Generate(kLayouts, args); }

const std::map<std::string, size_t>& DefaultSizes() {
    // Computed on the first call and kept, so the returned reference stays valid.
    static const std::map<std::string, size_t> sizes = morerows::DefaultSizes(kLayouts);
    return sizes;
}

RecordFile Records(const std::string& cls, int count) {
    return morerows::GenerateRecords(kLayouts, cls, count);
}

const std::vector<WorldGroup>& WorldGroups() {
    // Building the list only collects function pointers; no check runs until a test calls one.
    static const std::vector<WorldGroup> groups{ResourceGroup(), CreatureGroup(),   MapGroup(),        SpawnGroup(),
                                                ItemGroup(),     ItemKindGroup(),   ItemSideGroup(),   ItemSourceGroup(),
                                                AttributeGroup(), SpellGroup(),     QuestGroup()};
    return groups;
}

} // namespace worldfixtures
