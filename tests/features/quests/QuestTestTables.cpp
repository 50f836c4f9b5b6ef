/*
 * Builds quest, condition and text rows as JSON and loads them into the database of a test
 * fixture. A derived fixture composes its rows in FixtureTables from these builders; SetUp then
 * passes them to the loader together with a fixed list of layouts and those MoreLayouts adds. The
 * builders share no state and return plain values, so a fixture may still change a row before
 * handing it over.
 */
#include "features/quests/QuestTestTables.h"

#include "data/MoreRowChecks.h"
#include "features/quests/QuestFlags.h"

namespace questtest {
namespace {

json ObjInst(uint32_t type = 0, uint32_t id = 0) {
    return {{"objType", type}, {"objID", id}, {"objMinLv", 0}, {"objMaxLv", 0}};
}

// json::array() is spelled out because an empty brace pair in its place would become null, not an
// empty list.
json Script() { return {{"scriptIDs", json::array()}, {"scriptArgs", json::array()}}; }

} // namespace

json Cond(uint32_t type, std::vector<uint32_t> ids, uint64_t num, std::vector<uint32_t> args) {
    return {{"conditionType", type}, {"conditionIds", ids}, {"conditionNum", num}, {"conditionArgs", args},
            {"conditionFlags", json::array()}, {"forNavInfo", ObjInst()}};
}

json Quest(uint32_t id, json conditions, std::vector<std::string> flags, json more) {
    json f = QuestFlags(flags);
    json row = {{"questTypeID", id}, {"questFlags", f}, {"questShow", 0}, {"questClass", 2}, {"questSubClass", 0},
                {"questPublisher", ObjInst()}, {"questVerifier", ObjInst()}, {"questGuider", ObjInst()},
                {"questReferActvt", 0}, {"questTimeMax", 0}, {"questSameAsID", 0}, {"questRepeatType", 0},
                {"questRepeatMax", 0}, {"questLimitMapType", 0}, {"questLimitMapID", 0}, {"questReqMinLv", 0},
                {"questReqMaxLv", 0}, {"questReqCareer", 0}, {"questReqGender", 0}, {"questReqCamp", 0},
                {"questReqQuests", json::array()}, {"questReqCheques", json::array()}, {"questReqItems", json::array()},
                {"questReqQuestion", {{"questionId", 0}, {"optionId", 0}}}, {"questReqExtra", Script()},
                {"questInitCheques", json::array()}, {"questInitItems", json::array()}, {"questInitExtra", Script()},
                {"questRewardCheques", json::array()}, {"questRewardItems", json::array()},
                {"questRewardExtra", Script()}, {"questScripts", json::array()}, {"questConditions", conditions},
                {"questBeforeDialogues", {0, 0, 0, 0, 0}}, {"questAfterDialogues", {0, 0, 0, 0, 0}}};
    // The merge comes last and works on top-level keys: an override replaces the whole value, so a
    // questReqQuestion given with one key loses the other. `more` must be an object, as update
    // throws on other types.
    row.update(more);
    return row;
}

json Text(uint64_t key, const std::string& text) {
    return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

void QuestTest::SetUp() {
    std::vector<std::string> layouts = {"system_tables.layout", "quests.layout",  "items.layout",
                                        "creatures.layout",     "spells.layout",  "activity_hall.layout"};
    for (std::string& more : MoreLayouts()) layouts.push_back(std::move(more));
    // A fatal failure in the loader returns only from the loader; the wrapper makes SetUp stop
    // too, and gtest then skips the test body.
    ASSERT_NO_FATAL_FAILURE(morerows::LoadGenerated(db, layouts, FixtureTables()));
}

} // namespace questtest
