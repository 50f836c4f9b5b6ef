// The quest tracker read from the window dump of UI script runs on the stepped clock, its
// quests from the scripted game server on 127.0.0.1 (the create block of message 62, then a
// watch update 119): the lines listed and their order, the status texts (the level limit, a
// finished quest, isDescForever, the 10243 and 10244 pairings), a click on the line below the
// level, and the main-line captions before and after the watch update.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/MapRows.h"
#include "features/items/cells/ItemCells.h"
#include "features/quests/QuestActionHooks.h"
#include "features/quests/QuestFlags.h"
#include "features/quests/QuestRequestMessages.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestsModule.h"
#include "features/quests/windows/TrackerTemplate.h"
#include "handlers/TeamSocialFixture.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "ui/DumpReader.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"
#include "world/HeroQuestHooks.h"

namespace questtrackerdump {
namespace {

using socialtest::F;
using socialtest::json;

enum : uint32_t {
    kMain = 400, kLive, kHidden, kDone, kForever, kVolunteer, kVolunteerPartner, kCommerce, kCommercePartner,
    kSecondMain, kTakeable, kNoConditions, kLow
};
constexpr uint32_t kFinishedBit = 1;
constexpr uint64_t kLoginProgress = 5000019;  // the progress text of condition type 19

json Cond(uint32_t num) {
    return {{"conditionType", 19}, {"conditionIds", json::array()}, {"conditionNum", num}, {"conditionArgs", json::array()},
            {"conditionFlags", json::array()},
            {"forNavInfo", {{"objType", 0}, {"objID", 0}, {"objMinLv", 0}, {"objMaxLv", 0}}}};
}

json Quest(uint32_t id, json more = json::object(), std::vector<std::string> flags = {}) {
    json row = {{"questTypeID", id}, {"questClass", 2}, {"questSubClass", 0}, {"questShow", 0}, {"questTimeMax", 0},
                {"questReqMinLv", 0}, {"questReqMaxLv", 0}, {"questReqCareer", 0}, {"questReqGender", 0},
                {"questRewardCheques", json::array()}, {"questRewardItems", json::array()},
                {"questConditions", json::array({Cond(3)})}, {"questFlags", questtest::QuestFlags(flags)}};
    row.update(more);
    return row;
}

json Record(uint32_t key, uint32_t type, int64_t progress, uint32_t status = 0) {
    return {{"key", key}, {"type", type}, {"status", status}, {"progress", json::array({progress})}};
}

json Global(uint32_t id, std::vector<uint32_t> vals) {
    return {{"Id", id}, {"key", 0}, {"value", 0}, {"u32Vals", vals}, {"strDesc", ""}};
}

class QuestTrackerDumpTest : public socialtest::TeamSocialTest {
protected:
    std::map<uint32_t, std::string> Texts() const override {
        std::map<uint32_t, std::string> texts = TeamSocialTest::Texts();
        texts.insert({{546, "Needs level {0}"}, {504, "Finished"}, {18207, "Main {0}"}, {516, "Branch"}});
        return texts;
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        layouts.push_back("quests.layout");
        const json main = {{"questClass", 1}};
        tables.push_back({"QuestPrototype",
                          json::array({Quest(kMain, main), Quest(kLive, {{"questClass", 6}}), Quest(kHidden, json::object(), {"isHideTracker"}),
                                       Quest(kDone), Quest(kForever, json::object(), {"isDescForever"}), Quest(kVolunteer),
                                       Quest(kVolunteerPartner), Quest(kCommerce), Quest(kCommercePartner),
                                       Quest(kSecondMain, main), Quest(kTakeable, main),
                                       Quest(kNoConditions, {{"questConditions", json::array()}}),
                                       Quest(kLow, {{"questReqMinLv", 50}})})});
        for (uint32_t type = kMain; type <= kLow; ++type)
            texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::QUEST_NAME, type), "Q" + std::to_string(type)));
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::QUEST_DESC, kCommercePartner), "Guard the caravan"));
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::QUEST_INTRO, kLow), "Later"));
        texts.push_back(Text(kLoginProgress, "Logins {0}/{1}"));
        const json pairs = {Global(10243, {kVolunteer, kVolunteerPartner}), Global(10244, {kCommerce, kCommercePartner})};
        for (auto& t : tables)
            if (t.cls == "GlobalValue") {
                for (const json& row : pairs) t.rows.push_back(row);
                return;
            }
        tables.push_back({"GlobalValue", pairs});
    }
    void SetUp() override {
        TeamSocialTest::SetUp();
        ItemCells::Register();
        QuestsModule::Install();
        Hero& hero = Hero::Instance();
        hero.m_QuestStorage = std::make_shared<QuestStorage>(&hero);
        fills.Fill(GameStatePort::Get().CurrentMapInfo, [this]() -> const MapInfo* { return &map; });
        fills.Fill(QuestActionHooks::Get().IsInWorld, [] { return true; });
        fills.Fill(HeroQuestHooks::Get().StartAutoQuesting, [this](uint32_t, uint32_t type) { autoQuests.push_back(type); });
        tracker = questwindowtest::InstantiateTracker(nullptr);
    }
    void TearDown() override {
        plaf::GameObject::DestroyImmediate(tracker);
        fills.ClearAll();
        Hero::Instance().m_QuestStorage.reset();
        QuestsModule::Uninstall();
        TeamSocialTest::TearDown();
    }
    // The tracker's section in the dump the script writes (its texts of several lines keep
    // their line breaks).
    static std::string TrackerDump(const std::string& script) {
        const std::string dump = dumpreader::RunScript(script);
        const size_t from = dump.find("== MainWindow ==\n");
        if (from == std::string::npos) return "";
        const size_t to = dump.find("\n==", from + 1);
        return dump.substr(from, to == std::string::npos ? std::string::npos : to + 1 - from);
    }

    // A tracker line as the dump shows it: the cell's name, its title and content texts.
    struct Line {
        std::string cell, title, content;
    };
    // The lines of the tracker's list in dump order.
    static std::vector<Line> Lines(const std::string& dump) {
        std::vector<Line> lines;
        const std::string cellIndent = "\n            ";  // the list's cells, one level below it
        auto next = [&](size_t from) {
            size_t at = dump.find(cellIndent, from);
            while (at != std::string::npos && dump[at + cellIndent.size()] == ' ') at = dump.find(cellIndent, at + 1);
            return at;
        };
        for (size_t at = next(0); at != std::string::npos;) {
            const size_t name = at + cellIndent.size(), end = next(name);
            const std::string cell = dump.substr(name, end == std::string::npos ? std::string::npos : end - name);
            lines.push_back({cell.substr(0, cell.find(' ')), Quoted(cell, "title [Label \""), Quoted(cell, "content [Label \"")});
            at = end;
        }
        return lines;
    }
    // The text after `lead` up to its closing quote and bracket.
    static std::string Quoted(const std::string& text, const std::string& lead) {
        const size_t from = text.find(lead);
        if (from == std::string::npos) return "<none>";
        const size_t begin = from + lead.size();
        return text.substr(begin, text.find("\"]", begin) - begin);
    }
    static std::string Shown(const std::vector<Line>& lines) {
        std::string out;
        for (const Line& l : lines) out += l.cell + " " + l.title + " | " + l.content + "\n";
        return out;
    }

    MapInfo map;
    plaf::HookFills fills;
    std::vector<uint32_t> autoQuests;
    plaf::GameObject* tracker = nullptr;
};

} // namespace

TEST_F(QuestTrackerDumpTest, TheTrackerListsTheServersQuestsWithTheirStatusTexts) {
    // Storage order is newest first: the create block's last record heads the list.
    const json records = json::array({Record(1, kMain, 0), Record(2, kLive, 0), Record(3, kHidden, 0),
                                      Record(4, kDone, 3, kFinishedBit), Record(5, kForever, 2, kFinishedBit),
                                      Record(6, kVolunteer, 1), Record(7, kVolunteerPartner, 2), Record(8, kCommerce, 1),
                                      Record(9, kCommercePartner, 0), Record(10, kSecondMain, 0)});
    const json watched = json::array({json::array({kTakeable, 1}), json::array({kNoConditions, 1}), json::array({kLow, 1})});
    const json steps = {
        {{"step", "expect"}, {"opcode", 9}},
        {{"step", "hero_create"}, {"guid", kHero.value}, {"name", "Ann"},
         {"quests", {{"records", records}, {"watched", watched}, {"main_line", 7}}}},
        // The watch update once the test has read the first dump.
        {{"step", "expect"}, {"opcode", 315}, {"ignore", "all"}},
        Send(119, json::array({F("u32", kSecondMain), F("i8", 5), F("u32", 3)})),
        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    tracker->FindByPath("side/smallTable/taskWindow")->SetActive(true);
    ASSERT_TRUE(session.client.PumpUntil([] { return Hero::Instance().GetQuestStorage()->GetAllQuestLog().size() == 10u; }))
        << session.peer.Output();

    const std::vector<Line> lines = Lines(TrackerDump("wait 0.2\ndump\n"));
    const std::string red = ColorTools::GetStringWithColorByColorType("Needs level 50", CommonColorType::Text_Red);
    const std::string none = "Logins 0[-]/3[-]", one = "Logins 1[-]/3[-]", two = "Logins 2[-]/3[-]";
    // The accepted quests in storage order (liveness and hidden ones left out), then the
    // takeable ones with conditions in any order (the one without conditions left out).
    const std::vector<Line> accepted = {
        {"", "[Main 8]Q409", none},                          // main line: the create block's number
        {"", "[Branch]Q408", none + "\nGuard the caravan"},  // 10244's partner, itself listed
        {"", "[Branch]Q407", one + "\nGuard the caravan"},   // 10244: own condition, partner's description
        {"", "[Branch]Q406", two + "\n" + two},              // 10243's partner, itself listed
        {"", "[Branch]Q405", one + "\n" + two},              // 10243: own text, partner's first condition
        {"", "[Branch]Q404", two},                           // finished with isDescForever: its progress
        {"", "[Branch]Q403", "[00FF00FF]Finished[-]"},       // finished without a done text: 504 in green
        {"", "[Main 8]Q400", none}};
    ASSERT_EQ(lines.size(), accepted.size() + 2) << Shown(lines);
    for (size_t i = 0; i < accepted.size(); ++i) {
        EXPECT_EQ(lines[i].title, accepted[i].title) << i;
        EXPECT_EQ(lines[i].content, accepted[i].content) << accepted[i].title;
    }
    std::vector<std::string> takeable;
    std::string low;
    for (size_t i = accepted.size(); i < lines.size(); ++i) {
        takeable.push_back(lines[i].title + "|" + lines[i].content);
        if (lines[i].title == "[Branch]Q412") low = lines[i].cell;
    }
    std::sort(takeable.begin(), takeable.end());
    EXPECT_EQ(takeable, (std::vector<std::string>{"[Branch]Q412|" + red, "[Main 8]Q410|"})) << "546 in red, not the intro";

    // A tap on the line below the level only prompts.
    ASSERT_FALSE(low.empty());
    TrackerDump("click MainWindow/side/smallTable/taskWindow/task/list/" + low + "\nwait 0.1\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{"Needs level 50"}));
    EXPECT_TRUE(autoQuests.empty());

    // The watch update's main-line number replaces the create block's for the quest it lists.
    session.client.session->SendMessage(CMsgPlayExplorer{});
    ASSERT_TRUE(session.client.PumpUntil([this] { return Count(MPETypes::QUEST_ACCEPTABLE_UPDATE) > 0; }))
        << session.peer.Output();
    const std::vector<Line> after = Lines(TrackerDump("wait 0.2\ndump\n"));
    ASSERT_EQ(after.size(), lines.size()) << Shown(after);
    EXPECT_EQ(after[0].title, "[Main 4]Q409");
    EXPECT_EQ(after[7].title, "[Main 8]Q400") << "a main-line quest the update does not list keeps its number";

    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
}

} // namespace questtrackerdump
