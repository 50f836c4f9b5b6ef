/*
 * Extends the VIP tests' scene with the data the wheel, sign-in and gift tests rely on, and gives
 * them ways to click through the UI and read back what was sent. The table, text and set-up
 * overrides run the base version first and then add to its result, so the two scenes stay in step.
 * Clicks go through a UI script, while sent requests are read from the scripted peer's record
 * file.
 */
#include "handlers/WelfareTestFixture.h"

#include <gtest/gtest.h>

#include "hud/guides/GuideClasses.h"
#include "platform/JsonParse.h"
#include "presentation/window_models/WindowModels.h"

namespace welfaretest {

using json = nlohmann::json;

void WelfareTest::SetUp() {
    VipTest::SetUp();
    WindowModels::Register();  // the prize cells' 3D models
    HudGuides::RegisterClasses();  // "AwardWindow"
}

void WelfareTest::AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) {
    VipTest::AddTables(layouts, tables, texts);
    json prizes = json::array();
    // Prize n is n pieces of item 100 + n, so prize 3 is three of item 103 and a prompt ending in
    // " x2" can only mean prize 2.
    for (uint32_t id = 1; id <= 8; ++id) prizes.push_back({{"Id", id}, {"itemTypeID", 100 + id}, {"itemNum", id}});
    tables.push_back({"LotteryProps", prizes});
    // These rows join a GlobalValue table that is already in the list; without one they would be
    // dropped silently. 190 to 192 give 24 hours of draws, 12 hours of closing and a 7 day season.
    // 195 has an odd number of values on purpose, so its last one forms no pair, 197 is empty, and
    // the 3 in 198 is the token price of one draw.
    for (auto& table : tables)
        if (table.cls == "GlobalValue")
            for (json row : {json{{"Id", 190}, {"value", 24}}, json{{"Id", 191}, {"value", 12}}, json{{"Id", 192}, {"value", 7}},
                             json{{"Id", 195}, {"u32Vals", {101, 1, 102}}}, json{{"Id", 196}, {"u32Vals", {103, 2}}},
                             json{{"Id", 197}, {"u32Vals", json::array()}},
                             json{{"Id", 198}, {"value", kToken}, {"u32Vals", {3, 0}}}})
                table.rows.push_back(row);
    // sign-in rows of months 3 and 4, types 1 and 2; welfare gifts of types 2 to 4
    tables.push_back({"FuLiSignIn", {{{"id", 401}, {"start_month", 3}, {"Type", 1}}, {{"id", 402}, {"start_month", 3}, {"Type", 2}},
                                     {{"id", 403}, {"start_month", 3}, {"Type", 2}}, {{"id", 501}, {"start_month", 4}, {"Type", 1}},
                                     {{"id", 502}, {"start_month", 4}, {"Type", 2}}}});
    // Type 2 has two rows and types 3 and 4 one each, so both a list and a single gift occur.
    tables.push_back({"FuLiWelfare", {{{"id", 11}, {"type", 2}}, {{"id", 12}, {"type", 2}}, {{"id", 21}, {"type", 3}},
                                      {{"id", 31}, {"type", 4}}}});
    texts.push_back(ctrltest::ControllerTest::Text(400100347, "Only letters and digits"));
    texts.push_back(ctrltest::ControllerTest::Text(400004541, "{0}0K"));
    texts.push_back(ctrltest::ControllerTest::Text(34, "Buy"));
    texts.push_back(ctrltest::ControllerTest::Text(400200194, "Day {0}"));
    texts.push_back(ctrltest::ControllerTest::Text(400200195, "Day {0}+{1}"));
    // Only these four number words exist.
    for (const auto& [n, word] : std::vector<std::pair<uint32_t, std::string>>{
             {0, "zero"}, {1, "one"}, {10, "ten"}, {20, "twenty"}})
        texts.push_back(ctrltest::ControllerTest::Text(800000 + n, word));
}

std::map<uint32_t, std::string> WelfareTest::Texts() const {
    std::map<uint32_t, std::string> texts = VipTest::Texts();
    // insert keeps an entry whose id the base already has, so a text given here for such an id
    // would have no effect.
    texts.insert({{16945, "Won {0} x{1}"}, {16911, "Draws end in"}, {8064, "Closing"}, {16944, "Over"},
                  {6526, "A draw takes {0} tokens"}, {2226, "Buy"}, {2225, "Later"}, {4602, "Gift claimed"},
                  {16943, "{0} won {1} x{2}"}, {20005, "Pay first"}, {20002, "Claim it"}, {20010, "Soon"}, {20011, "{0}/{1}"},
                  {20012, "{0} days"}, {20013, "Ended"}, {20014, "Closed"}, {20015, "Not on sale"}});
    return texts;
}

bool WelfareTest::Click(const std::string& path) {
    // A script that fails is reported as a non-fatal failure with the script's own error, so the
    // test goes on unless the caller checks the result.
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    const bool ok = script.RunText("click " + path + "\n");
    if (!ok) ADD_FAILURE() << script.Error();
    return ok;
}

std::vector<json> WelfareTest::Received(const nettest::ScriptedPeer& peer, int opcode) {
    std::vector<json> out;
    // The file is read afresh on each call, in recorded order. A record without a decoded body is
    // skipped, so the size counts decoded requests only.
    for (const std::string& line : peer.ReadLines("frames.jsonl")) {
        json record = plaf::ParseJson(line);
        if (record.value("opcode", -1) == opcode && record.contains("decoded")) out.push_back(record["decoded"]);
    }
    return out;
}

} // namespace welfaretest
