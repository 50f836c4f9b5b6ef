/*
 * Runs the shared record check on two NPC row types described by one layout, inside a single
 * registry scope that lives through both checks.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/NpcFunctionRows.h"

namespace npcfunctionrowstest {

namespace {
const std::vector<std::string> kLayouts{"npc_functions.layout"};
}

TEST(NpcFunctionRows, UnloadedTablesRoundTripGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<NpcTraveller>(kLayouts, "NpcTraveller");
    morerows::CheckRecordFile<LowBookExp>(kLayouts, "LowBookExp");
}

} // namespace npcfunctionrowstest
