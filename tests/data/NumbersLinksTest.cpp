// Abbreviated numbers, cost labels, text templates and chat link records.
#include <gtest/gtest.h>

#include "buffer/NetBuffer.h"
#include "data/NamesFixture.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/ItemPort.h"
#include "data/ports/PromptPort.h"
#include "data/rows/MapRows.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

namespace numberslinkstest {

using namespace lookupfixtures;
using nlohmann::json;

namespace {

// Slot 3 and slot type 2 are the values that end up in the item link record. The prototype is
// null, so the link text has to come from ItemName.
struct FakeItem : LookupItem {
    uint32_t GetItemTypeID() const override { return 9; }
    const ItemPrototype* GetItemProto() const override { return nullptr; }
    std::string ItemName() const override { return "Sword"; }
    uint32_t GetItemSlot() const override { return 3; }
    uint32_t GetItemSlotType() const override { return 2; }
    uint32_t GetQuality() const override { return 1; }
};

struct NumbersLinksTest : ::testing::Test {
    LookupScope scope;
    void SetUp() override {
        // Client text 5402 is the template for reward numbers, and base texts 30 to 33 are the
        // templates that the JSON test names by stringId. Base text 5 is there so that a %i code
        // has a text to find.
        json texts = json::array({ClientText(803), ClientText(804), Text((1ull << 32) | 5402, "{0}w"), ClientText(1051),
                                  ClientText(1054), ClientText(6036), Text(30, "Lv%d%%"), Text(31, "%s got %i, %f%"),
                                  Text(32, "%q%d%t%d"), Text(33, "at %T"), BaseText(5)});
        LoadInto(scope.db, {{"string_text_list", texts}});
    }
};

// The bytes of one link record.
std::vector<uint8_t> RecordBytes(const NetBuffer& record) { return record.ReadableBytes(); }

} // namespace

// Below 10000 the number stays plain. From there it is divided by 10000 with suffix c803, or by
// 100000000 with c804, and trailing zeros are dropped: 19999 is 1.9999, rounds to 2.00 and prints
// as 2c803. Halves go to the even digit, so 1.25 becomes 1.2 and 1.35 becomes 1.4. The size test
// uses the magnitude, as -20000 is shortened too, and 1e30 is held at 4294967295.
TEST_F(NumbersLinksTest, AbbreviatedNumbersRoundHalvesToEven) {
    struct Case {
        double num;
        uint32_t decimals;
        std::string want;
    } cases[] = {
        {123456, 2, "12.35c803"}, {-20000, 1, "-2c803"},   {9999, 2, "9999"},        {10500, 2, "1.05c803"},
        {19999, 2, "2c803"},      {12500, 1, "1.2c803"},   {13500, 1, "1.4c803"},    {250000000, 1, "2.5c804"},
        {0.5, 0, "0"},            {1.5, 0, "2"},           {1e30, 2, "4294967295c804"},
    };
    for (const Case& c : cases) EXPECT_EQ(DataManager::FormatNum2Str(c.num, c.decimals), c.want) << c.num;
    EXPECT_EQ(DataManager::GetRewardNum(9999), "9999");
    // Rewards use the {0}w template instead of the c803 suffix, and 2.5 is shown without decimals
    // as 2.
    EXPECT_EQ(DataManager::GetRewardNum(25000), "2w");
}

TEST_F(NumbersLinksTest, AttributeValuesCostLabelsAndLevels) {
    // Type 7 is made a percentage: 0.1234 becomes 12.34 and prints as 12.3%, while zero stays a
    // bare 0 without the sign. Other types lose their fraction, so 41.9 gives 41 and not 42.
    ItemPort::Get().IsEquipAttrInPrecent = [](uint32_t type) { return type == 7; };
    EXPECT_EQ(DataManager::GetAttrValueStr(7, 0.1234), "12.3%");
    EXPECT_EQ(DataManager::GetAttrValueStr(7, 0), "0");
    EXPECT_EQ(DataManager::GetAttrValueStr(8, 41.9), "41");
    EXPECT_EQ(DataManager::GetAttrValueStr(8, -1), "4294967295");  // wraps through int64

    // The scene object belongs to the driver in the test scope, so the test does not delete the
    // label.
    auto* label = plaf::GameObject::Create("cost")->AddComponent<plaf::Label>();
    DataManager::SetCostItemNum(label, 5, 1001);  // no bag: none held
    EXPECT_EQ(label->Text(), "[ad4c4c]0[-]/5");
    // The count is 7 only for exactly these arguments. A call with other flags or hints would show
    // 0 held and fail the next check, where the colour also changes because 7 covers the 5 needed.
    ItemPort::Get().GetItemAmount = [](uint32_t id, uint32_t flags, int32_t hints) {
        return id == 1001 && flags == 0 && hints == -1 ? 7u : 0u;
    };
    DataManager::SetCostItemNum(label, 5, 1001);
    EXPECT_EQ(label->Text(), "[59e159]7[-]/5");
    EXPECT_EQ(DataManager::GetLevelString(4), "\u2163");
    EXPECT_EQ(DataManager::GetLevelString(6), "");
    EXPECT_EQ(DataManager::GetSpokesmanHexColorByVipLevel(0), "");
    EXPECT_EQ(DataManager::GetSpokesmanHexColorByVipLevel(3), "[es:vip_icon_3]");
}

// Input that is not valid JSON comes back unchanged. Parameters are taken from left to right: in
// template 32 with [1,2], the first %d prints 1, %t takes the 2 without printing it, and the last
// %d finds nothing left and prints 0. %i treats its number as a text id, so 5 becomes b5, %%
// prints one percent sign, and a lone percent sign at the end is kept. A stringId without a text
// gives an empty string.
TEST_F(NumbersLinksTest, JsonTemplatesFillTheirCodesAndNeverThrow) {
    struct Case {
        std::string in, want;
    } cases[] = {
        {"plain text", "plain text"},
        {"{broken", "{broken"},
        {R"({"stringId":30,"params":[30]})", "Lv30%"},
        {R"({"stringId":31,"params":["Ann",5,2.5]})", "Ann got b5, 2.5%"},
        {R"({"stringId":32,"params":[1,2]})", "%q10"},  // an unknown code stays text; %t consumes one
        {R"({"stringId":30})", "Lv0%"},                         // a missing parameter is 0
        {R"({"stringId":30,"params":["x"]})", "Lv0%"},          // a non-number for %d is 0
        {R"({"stringId":33,"params":[0]})", "at 1970-01-01 00:00:00"},
        {R"({"stringId":99,"params":[]})", ""},
    };
    // The expected %T text is time 0 in UTC, so this scope has to be in place before the loop
    // formats any case.
    plaf::FakeClockScope utc;
    for (const Case& c : cases) EXPECT_EQ(DataManager::BuildStringFromJson(c.in), c.want) << c.in;
}

// Each record is one kind byte followed by a four-byte value, lowest byte first. The builder
// appends it to the list and raises the counter, and the new count becomes the url number in the
// text.
TEST_F(NumbersLinksTest, LinkBuildersWriteOneRecordEachAndCount) {
    FakeItem item;
    {
        std::vector<NetBuffer> list;
        int32_t sn = 0;
        EXPECT_EQ(DataManager::GetItemString(&item, list, sn), "[url=1][4ba2fb][Sword][-][/url]");
        // Stops the test if no record was added, because reading list[0] from an empty list would
        // be undefined.
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(RecordBytes(list[0]), (std::vector<uint8_t>{1, 3, 0, 0, 2}));  // slot + type x 2^24
        EXPECT_EQ(sn, 1);
    }
    {
        std::vector<NetBuffer> list;
        int32_t sn = 0;
        EXPECT_EQ(DataManager::GetJoinTeamString(258, list, sn), "[url=1][u]c6036[-][/url]");
        // 258 is 0x0102, so its bytes are 2, 1, 0, 0 after the kind byte 16.
        EXPECT_EQ(RecordBytes(list[0]), (std::vector<uint8_t>{16, 2, 1, 0, 0}));
        // The list and counter carry on from the team link, so this one is url 2. The leading
        // underscore is dropped from the text, and the digits at the end give the value 12.
        EXPECT_EQ(DataManager::GetFaceExpressionString("_face_expression_12", list, sn), "[url=2]face_expression_12[/url]");
        EXPECT_EQ(RecordBytes(list[1]), (std::vector<uint8_t>{17, 12, 0, 0, 0}));
        EXPECT_EQ(DataManager::GetFaceExpressionString("_face", list, sn), "[url=3]face[/url]");
        EXPECT_EQ(RecordBytes(list[2]), (std::vector<uint8_t>{17, 0, 0, 0, 0}));  // no digits
    }
    std::vector<std::string> prompts;
    PromptPort::Get().PopPromptBubblingBox = [&](const std::string& text, bool) { prompts.push_back(text); };
    MapInfo map;
    map.type = 2;
    // The handler returns the address of the local map, so a later change of map.type takes effect
    // without setting the handler again.
    GameStatePort::Get().CurrentMapInfo = [&] { return &map; };
    std::vector<NetBuffer> list;
    int32_t sn = 0;
    // On a map of type 2 no link is made: a prompt is shown, and neither the list nor the counter
    // changes. That is why the next successful call still starts at url 1.
    EXPECT_EQ(DataManager::GetPositionString(list, sn), "");
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(sn, 0);
    EXPECT_EQ(prompts, std::vector<std::string>{"c1054"});
    map.type = 1;
    EXPECT_EQ(DataManager::GetPositionString(list, sn), "[url=1][fad273]<c1051>[-][/url]");
    EXPECT_EQ(RecordBytes(list[0]), (std::vector<uint8_t>{0, 0, 0, 0, 0}));
}

} // namespace numberslinkstest
