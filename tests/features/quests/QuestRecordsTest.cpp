// The quest log against generated quest rows: reading the server record, loading and faking
// logs, the status predicates and the progress lines.
#include <gtest/gtest.h>

#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "data/rows/QuestRows.h"
#include "features/items/Item.h"
#include "features/items/ItemTestTables.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestTestTables.h"

namespace questtest {
namespace {

// Quests of the fixture.
constexpr uint32_t kHunt = 100;       // kill wolves or boars (5), talk without ids
constexpr uint32_t kGather = 101;     // have the herb, a fake dungeon, placeholders with and without arg 1
constexpr uint32_t kCustom = 102;     // four conditions, a customize text of two pieces
constexpr uint32_t kAny = 103;        // any of [3 of 5, 0 of 1]
constexpr uint32_t kAll = 104;        // all of [3 of 5, 0 of 1]
constexpr uint32_t kNoneAll = 105;    // no conditions
constexpr uint32_t kNoneAny = 106;    // no conditions, any mode
// The creature ids are looked up as character names and the herb as an item, so each needs its
// text row in the fixture.
constexpr uint32_t kWolf = 7001, kBoar = 7002, kHerb = 700;

// Joins text type and id into one key, so quest 100 can own a name, a description and a not-done
// text at the same time.
uint64_t QuestText(STRING_TEXT_TYPE type, uint32_t id) { return textkey::Make(type, id); }

class QuestRecordsTest : public QuestTest {
protected:
    // The progress line templates have the keys 5000000 plus the condition type: type 2 reads
    // 5000002, "Slay {0} {1}/{2}". The customize text holds a backslash and the letter n, not a
    // line feed, and is split into its pieces there. Texts 77 and 78 are reached only through
    // quest arguments.
    std::vector<fixtures::TableValues> FixtureTables() const override {
        // One condition repeated four times against a customize text of two pieces, so that
        // indexes 2 and 3 have a condition but no piece.
        const json progress = Cond(19, {}, 5);
        return {
            {"QuestPrototype",
             json::array({Quest(kHunt, {Cond(2, {kWolf, kBoar}, 5, {4}), Cond(1, {}, 1, {4})}),
                          Quest(kGather, {Cond(5, {kHerb}, 3), Cond(25, {}, 1), Cond(24, {kWolf}, 2, {4, 1}),
                                          Cond(24, {kWolf}, 2, {4})}),
                          Quest(kCustom, {progress, progress, progress, progress}),
                          Quest(kAny, {Cond(19, {}, 5), Cond(19, {}, 1)}, {"isAnyCondition"}),
                          Quest(kAll, {Cond(19, {}, 5), Cond(19, {}, 1)}), Quest(kNoneAll, json::array()),
                          Quest(kNoneAny, json::array(), {"isAnyCondition"})})},
            {"ItemPrototype", json::array({itemtest::Proto(kHerb, 3, 0, 2, 0)})},
            {"string_text_list",
             json::array({Text(QuestText(STRING_TEXT_TYPE::QUEST_NAME, kHunt), "Hunt"),
                          Text(QuestText(STRING_TEXT_TYPE::QUEST_DESC, kHunt), "Thin the pack"),
                          Text(QuestText(STRING_TEXT_TYPE::QUEST_NOT_DONE, kHunt), "Not yet"),
                          Text(QuestText(STRING_TEXT_TYPE::QUEST_CUSTOMIZE, kCustom), "first {0}/{1}\\nsecond"),
                          Text(QuestText(STRING_TEXT_TYPE::CHAR_NAME, kWolf), "Wolf"),
                          Text(QuestText(STRING_TEXT_TYPE::CHAR_NAME, kBoar), "Boar"),
                          Text(QuestText(STRING_TEXT_TYPE::ITEM_NAME, kHerb), "Herb"),
                          Text(QuestText(STRING_TEXT_TYPE::CLIENT_TEXT, 320), " or "),
                          Text(5000001, "Talk to {0}"), Text(5000002, "Slay {0} {1}/{2}"),
                          Text(5000005, "Gather {0} {1}/{2}"), Text(5000019, "Log in {0}/{1}"),
                          Text(5000024, "Step {0} {1}/{2}"), Text(5000025, "Enter {0} the dungeon"),
                          Text(77, "Renamed"), Text(78, "Redescribed")})},
        };
    }

    // Returns the table's own row, so tests can compare pointers to see whether a log is bound to
    // it.
    static const QuestPrototype* Row(uint32_t id) { return DBMgr::Instance().tblQuestPrototype->GetEntry(id); }

    // An accepted log of the quest with these progress entries (absent: no list).
    static QuestLog Accepted(uint32_t type, std::optional<std::vector<int64_t>> progress, uint32_t status = 0) {
        // Builds the server record in memory and loads it without a prototype, which makes Load
        // look the row up by type id.
        inst_quest_prop prop;
        prop.questGuid = 9;
        prop.questTypeID = type;
        prop.questStatus = status;
        if (progress) {
            // The list is created before the loop, so an empty vector gives a present, empty list
            // while nullopt leaves it absent; the predicates are tested with both.
            prop.questConditions.emplace();
            for (int64_t p : *progress) prop.questConditions->push_back({p, 0});
        }
        QuestLog log;
        EXPECT_TRUE(log.Load(nullptr, prop)) << type;
        return log;
    }
};

// A count of 0 on the wire must read as no list at all, for conditions and for arguments alike.
// The first buffer has only arguments, the second only conditions.
TEST_F(QuestRecordsTest, RecordReadsAbsentListsForZeroCounts) {
    NetBuffer buffer;
    buffer.Write(uint32_t{9});
    buffer.Write(uint32_t{kHunt});
    buffer.Write(uint32_t{0x10001});
    buffer.Write(int64_t{1700000000});
    buffer.Write(uint8_t{0});
    buffer.Write(uint8_t{2});
    buffer.Write(uint8_t{1});
    buffer.Write(int64_t{77});
    buffer.Write(uint8_t{3});
    // Written signed and read unsigned: -1 arrives as 64 set bits, which the expected map spells
    // out.
    buffer.Write(int64_t{-1});
    inst_quest_prop prop;
    prop.Read(buffer, "SMSG_UPDATE_QUEST");
    EXPECT_TRUE(buffer.IsReadableEmpty());
    EXPECT_EQ(prop.questGuid, 9u);
    EXPECT_EQ(prop.questStatus, 0x10001u);
    EXPECT_EQ(prop.questExpireTime, 1700000000);
    EXPECT_FALSE(prop.questConditions.has_value());
    ASSERT_TRUE(prop.questArgs.has_value());
    EXPECT_EQ(*prop.questArgs, (inst_quest_prop::ArgMap{{1, 77}, {3, 0xFFFFFFFFFFFFFFFFull}}));

    // The same prop is read again on purpose. It still holds the two arguments of the first
    // buffer, so the zero count at the end has to clear them and not merely skip them.
    NetBuffer withConditions;
    withConditions.Write(uint32_t{9});
    withConditions.Write(uint32_t{kHunt});
    withConditions.Write(uint32_t{0});
    withConditions.Write(int64_t{0});
    withConditions.Write(uint8_t{1});
    withConditions.Write(int64_t{4});
    withConditions.Write(int64_t{12});
    withConditions.Write(uint8_t{0});
    prop.Read(withConditions, "SMSG_UPDATE_QUEST");
    ASSERT_TRUE(prop.questConditions.has_value());
    EXPECT_EQ(*prop.questConditions, (std::vector<inst_quest_prop::Condition>{{4, 12}}));
    EXPECT_FALSE(prop.questArgs.has_value());

    // Four bytes cover the key alone, so reading the type id runs past the end and throws.
    NetBuffer shortRecord;
    shortRecord.Write(uint32_t{9});
    EXPECT_THROW(prop.Read(shortRecord, "SMSG_UPDATE_QUEST"), NetBufferOutOfRange);
}

// Walks one log through refused loads, a good load, arguments and updates; each step builds on the
// state the one before left.
TEST_F(QuestRecordsTest, LoadBindsRowsTextsAndArguments) {
    QuestLog log;
    inst_quest_prop prop;
    prop.questGuid = 9;
    EXPECT_FALSE(log.Load(nullptr, prop)) << "type id 0";
    prop.questTypeID = 999;
    EXPECT_FALSE(log.Load(nullptr, prop)) << "no row";
    prop.questTypeID = kHunt;
    EXPECT_FALSE(log.Load(QuestLog::TableRow(Row(kGather)), prop)) << "another quest's prototype";
    // The three refused loads bound nothing, so the log is still without a prototype.
    EXPECT_EQ(log.GetQuestProto(), nullptr);

    ASSERT_TRUE(log.Load(nullptr, prop));
    EXPECT_EQ(log.GetQuestProto(), Row(kHunt));
    EXPECT_EQ(log.QuestName(), "Hunt");
    EXPECT_EQ(log.QuestDesc(), "Thin the pack");
    EXPECT_EQ(log.QuestNotDone(), "Not yet");
    EXPECT_EQ(log.QuestIntro(), "");
    EXPECT_EQ(log.QuestTooltipButton, -1);
    EXPECT_EQ(log.QuestExecuteCondIdx, -1);

    // Argument 1 names the text that replaces the quest name (77, "Renamed"), argument 2 the one
    // for the description (78), and argument 3 is the ring number itself.
    log.UpdateArgs(inst_quest_prop::ArgMap{{1, 77}, {2, 78}, {3, 4}, {4, 5}});
    EXPECT_EQ(log.QuestName(), "Renamed");
    EXPECT_EQ(log.QuestDesc(), "Redescribed");
    EXPECT_EQ(log.QuestRing, 4u);
    log.UpdateArgs(std::nullopt);
    EXPECT_EQ(log.QuestName(), "Renamed") << "an absent map changes nothing";
    EXPECT_EQ(log.QuestRing, 4u);

    // Starts from the log's own record so that only the changed fields can cause a refusal. The
    // finished bit is set from the beginning, which shows that a refused update leaves the old
    // status in place.
    inst_quest_prop other = log.GetQuestProp();
    other.questGuid = 10;
    other.questStatus = inst_quest_prop::IsFinished;
    EXPECT_FALSE(log.Update(other)) << "another guid";
    other.questGuid = 9;
    other.questTypeID = kGather;
    EXPECT_FALSE(log.Update(other)) << "another type id";
    EXPECT_FALSE(log.IsStatusFinished());
    // With guid and type id both matching again the same record is taken, and the status changes.
    other.questTypeID = kHunt;
    EXPECT_TRUE(log.Update(other));
    EXPECT_TRUE(log.IsStatusFinished());
    EXPECT_EQ(log.QuestName(), "Renamed") << "texts are kept";
}

// A fake log is made from a row without any server record, so it fills in the progress list
// itself: kHunt has two conditions and gets two entries.
TEST_F(QuestRecordsTest, FakeLogsHoldOneZeroEntryPerCondition) {
    QuestLog fake;
    ASSERT_TRUE(fake.Fake(QuestLog::TableRow(Row(kHunt))));
    EXPECT_TRUE(fake.IsFake());
    EXPECT_EQ(fake.GetQuestTypeID(), kHunt);
    ASSERT_TRUE(fake.GetQuestProp().questConditions.has_value());
    EXPECT_EQ(fake.GetQuestProp().questConditions->size(), 2u);
    EXPECT_FALSE(fake.IsStatusProcessing()) << "a fake log is not processing although its status is 0";

    QuestLog none;
    ASSERT_TRUE(none.Fake(QuestLog::TableRow(Row(kNoneAll))));
    ASSERT_TRUE(none.GetQuestProp().questConditions.has_value()) << "present, also when empty";
    EXPECT_TRUE(none.GetQuestProp().questConditions->empty());
    // Without a prototype there is nothing to fake, and the call reports it by returning false.
    EXPECT_FALSE(QuestLog().Fake(nullptr));
}

// The table separates three questions. Reached looks at progress alone: any mode needs one full
// condition, all mode every one, and an empty list counts as reached in both. Finished is also
// true through the finished bit, but the failed bit overrides it. Processing depends on the status
// bits, not on progress: 5 of 5 with 1 of 1 at status 0 is reached, finished and still processing.
TEST_F(QuestRecordsTest, Predicates) {
    using Progress = std::optional<std::vector<int64_t>>;
    constexpr uint32_t kFinished = inst_quest_prop::IsFinished, kFailed = inst_quest_prop::IsFailed;
    struct Case {
        const char* what;
        uint32_t type;
        Progress progress;
        uint32_t status;
        bool reached, finished, processing;
    } cases[] = {
        {"any: 5 of 5 with 0 of 1", kAny, std::vector<int64_t>{5, 0}, 0, true, true, true},
        {"all: 5 of 5 with 0 of 1", kAll, std::vector<int64_t>{5, 0}, 0, false, false, true},
        {"any: 3 of 5 with 0 of 1", kAny, std::vector<int64_t>{3, 0}, 0, false, false, true},
        {"all: 5 of 5 with 1 of 1", kAll, std::vector<int64_t>{5, 1}, 0, true, true, true},
        {"empty list, all mode", kNoneAll, std::vector<int64_t>{}, 0, true, true, true},
        {"empty list, any mode", kNoneAny, std::vector<int64_t>{}, 0, true, true, true},
        {"absent progress list reads 0", kAll, std::nullopt, 0, false, false, true},
        {"short progress list reads 0", kAny, std::vector<int64_t>{0}, 0, false, false, true},
        {"negative progress is below", kAny, std::vector<int64_t>{-5, -1}, 0, false, false, true},
        {"failed with finished", kAll, std::vector<int64_t>{5, 1}, kFailed | kFinished, true, false, false},
        {"finished bit without progress", kAll, std::vector<int64_t>{0, 0}, kFinished, false, true, false},
    };
    for (const Case& c : cases) {
        QuestLog log = Accepted(c.type, c.progress, c.status);
        EXPECT_EQ(log.IsConditionsReached(), c.reached) << c.what;
        EXPECT_EQ(log.IsFinished(), c.finished) << c.what;
        EXPECT_EQ(log.IsStatusProcessing(), c.processing) << c.what;
    }
    // The zero entries of a fake log count as progress 0, so the first condition, 0 of 5, is the
    // next unfinished one.
    QuestLog fake;
    ASSERT_TRUE(fake.Fake(QuestLog::TableRow(Row(kAll))));
    EXPECT_FALSE(fake.IsConditionsReached());
    EXPECT_FALSE(fake.IsFinished());
    EXPECT_EQ(fake.FindNextUnfinishedQuestCondition(), 0);

    // The targets are 3, 1, 2 and 2. Progress 3, 1, 0, 0 fills the first two, which leaves index 2
    // as the next unfinished; it is also the first of the two placeholder conditions.
    QuestLog gather = Accepted(kGather, std::vector<int64_t>{3, 1, 0, 0});
    EXPECT_EQ(gather.FindQuestConditionIndex(QuestConditionType::Placeholder), 2);
    // No condition of this kind in the row gives -1.
    EXPECT_EQ(gather.FindQuestConditionIndex(QuestConditionType::KillCreature), -1);
    EXPECT_EQ(gather.FindNextUnfinishedQuestCondition(), 2);
    // The row has four conditions, so 3 is the last valid index and 4 is answered with false.
    EXPECT_FALSE(gather.IsConditionReached(4)) << "outside the conditions";
}

// Checks the text of each line and the flag telling whether it came from the customize text. The
// two can differ: an empty customize piece is still a customize line, while an empty line outside
// the conditions is not.
TEST_F(QuestRecordsTest, ProgressLines) {
    std::shared_ptr<Item> herb = Item::FakeFromItemTypeID(kHerb, 1);
    ASSERT_TRUE(herb);
    // The colour is asked from the item itself, so the expected link follows the quality of the
    // fixture row.
    const std::string herbLink = "[url=700][" + herb->GetItemQualityColorStr() + "][Herb][-][/url]";
    QuestLog hunt = Accepted(kHunt, std::vector<int64_t>{2, 0});
    QuestLog gather = Accepted(kGather, std::vector<int64_t>{1, 0, 1, 1});
    // Piece 0 is "first {0}/{1}", and progress 4 against the target 5 fills it as 4[-]/5[-].
    QuestLog custom = Accepted(kCustom, std::vector<int64_t>{4, 0, 0, 0});
    struct Case {
        const char* what;
        const QuestLog& log;
        int cond;
        std::string line;
        bool customize;
    } cases[] = {
        {"kill with two ids", hunt, 0, "Slay Wolf[-] or Boar[-] 2[-]/5[-]", false},
        {"talk without ids", hunt, 1, "", false},
        {"have item", gather, 0, "Gather " + herbLink + " 1[-]/3[-]", false},
        {"fake dungeon unchanged", gather, 1, "Enter {0} the dungeon", false},
        {"placeholder with argument 1", gather, 2, "Step Wolf[-] 1[-]/2[-]", false},
        {"placeholder without argument 1: two values, the text kept", gather, 3, "Step {0} {1}/{2}", false},
        {"customize piece 0", custom, 0, "first 4[-]/5[-]", true},
        {"customize piece 1", custom, 1, "second", true},
        {"customize piece 3: empty, present", custom, 3, "", true},
        {"outside the conditions", custom, 4, "", false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check passes only if the call
        // writes the flag.
        bool customize = !c.customize;
        EXPECT_EQ(c.log.GetQuestConditionStatus(c.cond, customize), c.line) << c.what;
        EXPECT_EQ(customize, c.customize) << c.what;
    }
    // Ordinary lines end with a line feed. The talk condition has an empty line and adds nothing,
    // not even the line feed.
    EXPECT_EQ(hunt.GetQuestConditionsStatus(), "Slay Wolf[-] or Boar[-] 2[-]/5[-]\n");
    EXPECT_EQ(custom.GetQuestConditionsStatus(), "first 4[-]/5[-]second") << "no line feed after customize lines";
    EXPECT_FALSE(hunt.GetQuestConditionStatusCustomizeTemplate(0).has_value()) << "empty customize text";
}

} // namespace
} // namespace questtest
