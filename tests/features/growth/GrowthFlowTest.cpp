// The growth windows' shared pieces: paging after a drag, the ordered checks with their
// prompts, and the reader of the growth reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TextHooks.h"
#include "buffer/NetBuffer.h"
#include "data/ports/PromptPort.h"
#include "features/growth/GrowthFlow.h"
#include "features/items/windows/ItemPageGrid.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"
#include "platform/SceneTestSupport.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"

namespace {

// Client texts as "text <id>", prompts recorded in order.
struct GrowthPromptScope {
    GrowthPromptScope() {
        fills.Fill(TextHooks::Get().clientText, [](uint32_t id) { return "text " + std::to_string(id); });
        fills.Fill(PromptPort::Get().PopPromptBubblingBox, [this](const std::string& text, bool discardSame) {
            prompts.push_back(text);
            EXPECT_TRUE(discardSame);
        });
    }
    plaf::HookFills fills;
    std::vector<std::string> prompts;
};

NetBuffer GrowthReplyBytes(const std::vector<uint8_t>& bytes) {
    return NetBuffer(bytes, 0, static_cast<int>(bytes.size()));
}

} // namespace

TEST(GrowthFlow, PageAfterDragMovesOnlyPastThirtyUnitsAndHoldsTheEnds) {
    struct Case {
        float x;
        int32_t page, maxPage, expected;
    } cases[] = {
        {-20, 0, 3, 0},      // within 30 of page 0: springs back
        {-31, 0, 3, 1},      // past 30 towards later pages
        {25, 0, 3, 0},       // towards earlier pages on page 0 (| |x| - 0 | <= 30)
        {40, 0, 3, 0},       // past 30 towards earlier pages: held at 0
        {-700, 1, 3, 1},     // within 30 of -720
        {-680, 1, 3, 0},     // 40 short of page 1: back one page
        {-770, 1, 3, 2},     // 50 beyond page 1: on one page
        {-1480, 2, 3, 2},    // beyond the last page: held there
        {-100, 0, 1, 0},     // a single page never moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " page " << c.page);
        EXPECT_EQ(ItemPageGrid::PageAfterDrag(c.x, c.page, c.maxPage), c.expected);
    }
}

TEST(GrowthFlow, ChecksRunInOrderAndOnlyTheFirstFailurePrompts) {
    GrowthPromptScope scope;
    int ran = 0;
    auto check = [&](bool pass, uint32_t text) {
        return GrowthFlow::CostCheck{[&ran, pass] { ++ran; return pass; }, text};
    };
    // Money before items: short money prompts 8032 even when items are short too.
    const GrowthFlow::CostCheck checks[] = {check(true, 13723), check(true, 6584), check(false, 8032), check(false, 6297)};
    EXPECT_FALSE(GrowthFlow::RunChecks(checks));
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(scope.prompts, (std::vector<std::string>{"text 8032"}));

    const GrowthFlow::CostCheck silent[] = {check(false, 0)};
    EXPECT_FALSE(GrowthFlow::RunChecks(silent));
    const GrowthFlow::CostCheck pass[] = {check(true, 13723), check(true, 6297)};
    EXPECT_TRUE(GrowthFlow::RunChecks(pass));
    EXPECT_EQ(scope.prompts.size(), 1u);
}

TEST(GrowthFlow, ReplyReaderFollowsTheLayoutAndAShortReplyGivesNothing) {
    struct Case {
        std::vector<uint8_t> bytes;
        bool levelAfterCode1;
        std::optional<uint32_t> result;
        std::optional<uint8_t> code;
        std::optional<uint32_t> level;
    } cases[] = {
        {{0, 0, 0, 0, 0}, true, 0, 0, std::nullopt},
        {{0, 0, 0, 0, 1, 7, 0, 0, 0}, true, 0, 1, 7},
        {{0, 0, 0, 0, 1}, false, 0, 1, std::nullopt},  // a window whose reply has no level
        {{0, 0, 0, 0, 2}, true, 0, 2, std::nullopt},
        {{5, 0, 0, 0}, true, 5, std::nullopt, std::nullopt},  // not carried out: no code
        {{0, 0, 0, 0}, true, std::nullopt, std::nullopt, std::nullopt},           // no code after 0
        {{0, 0, 0, 0, 1, 7, 0}, true, std::nullopt, std::nullopt, std::nullopt},  // cut level
        {{}, true, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bytes " << c.bytes.size());
        plaf::LogCapture log;
        NetBuffer reply = GrowthReplyBytes(c.bytes);
        std::optional<GrowthFlow::GrowthReply> read = GrowthFlow::ReadReply(reply, 676, c.levelAfterCode1);
        ASSERT_EQ(read.has_value(), c.result.has_value());
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "growth reply of opcode 676"), c.result ? 0u : 1u);
        if (!read) continue;
        EXPECT_EQ(read->result, *c.result);
        EXPECT_EQ(read->code, c.code);
        EXPECT_EQ(read->level, c.level);
    }
}

TEST(GrowthFlow, RateTextFormatsTheWholeOrTheSinglePrecisionNumber) {
    plaf::HookFills fills;
    fills.Fill(TextHooks::Get().clientText, [](uint32_t id) { return id == 2019 ? std::string("rate {0}%") : std::string(); });
    EXPECT_EQ(GrowthFlow::RateText(50u), "rate 50%");
    EXPECT_EQ(GrowthFlow::RateText(35.5f), "rate 35.5%");
    EXPECT_EQ(GrowthFlow::RateText(0u), "rate 0%");
}

class GrowthPagingTest : public scenetest::SceneTest {};

TEST_F(GrowthPagingTest, DragEndSpringsTheListToThePagesRestAndNoViewDoesNothing) {
    plaf::GameObject* list = plaf::GameObject::Create("list");
    list->AddComponent<plaf::Panel>();
    auto* view = list->AddComponent<plaf::ScrollView>();
    list->GetTransform().SetLocalPosition({-770, 5, 0});
    int32_t page = 1;
    GrowthFlow::OnDragFinished(view, page, 3);
    EXPECT_EQ(page, 2);
    auto* spring = list->GetComponent<plaf::SpringPanel>();
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->target, (plaf::Vector3{-1440, 5, 0}));

    list->GetTransform().SetLocalPosition({-1450, 5, 0});  // within 30 of page 2: springs back
    GrowthFlow::OnDragFinished(view, page, 3);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(spring->target.x, -1440);

    GrowthFlow::OnDragFinished(nullptr, page, 3);
    EXPECT_EQ(page, 2);
}
