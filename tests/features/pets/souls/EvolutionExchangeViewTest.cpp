// The evolution-stone exchange "EvolutionStoneExchangeView" from the built-in templates: the
// shop rows sorted by id (one above 2^31 last), the cells' texts, the bag check and the
// confirmation box, and the request 770 with the NPC and the row id as the scripted game
// server on 127.0.0.1 answers it.
#include <gtest/gtest.h>

#include <any>

#include "data/rows/PetRows.h"
#include "features/items/TipsTestText.h"
#include "features/pets/souls/EvolutionExchangeView.h"
#include "features/pets/souls/SoulWindowScene.h"
#include "net/PeerHarness.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Creature.h"

namespace soultest {
namespace {

using nlohmann::json;

// Bits are set in both 32-bit halves, so a guid cut to 32 bits on its way to the window or into
// the request would fail the comparison.
constexpr uint64_t kNpcGuid = 0x0001000300000042ull;

class EvolutionExchangeViewTest : public SoulWindowTest {
protected:
    void SetUp() override {
        SoulWindowTest::SetUp();
        // The guid is set before any test opens the window, as the row records and the request
        // both carry it.
        npc.SetGuid(ObjGUID(kNpcGuid));
    }
    EvolutionExchangeView* OpenView() {
        // The window receives the NPC as a raw Creature pointer inside std::any. The NPC is a
        // member of the fixture, so it outlives the test body that uses the window. The frames
        // afterwards let the grid build its cells before a test looks for them.
        auto* view = dynamic_cast<EvolutionExchangeView*>(CodeShare::UIMainLayer::Instance()->PushForm(
            "EvolutionStoneExchangeView", std::make_shared<CodeShare::FormParamter>(std::any(&npc))));
        StepFrames();
        return view;
    }
    // The whole storage block is loaded, so each call states the complete bag and does not add to
    // an earlier one.
    void LoadBag(storagetest::Entries bag) {
        storagetest::Block block;
        block.bagCapacity = 10;
        block.bag = std::move(bag);
        Load(block);
    }
    // The cell of the row with that id.
    static EvlutionStoneExchangeSlot* CellOf(EvolutionExchangeView& view, uint32_t id) {
        // Cells are matched by the id in their bound record, not by position, so the lookup does
        // not depend on the sort order that another test checks. A missing id is reported as a
        // failure and gives null.
        for (CodeShare::UIItemSlot* cell : view.m_exchangeGrid->getComponentsInChildren(true))
            if (auto data = cell->GetItemData<EvlutionStoneExchangeData>(); data && data->m_cfg->ID == id)
                return dynamic_cast<EvlutionStoneExchangeSlot*>(cell);
        ADD_FAILURE() << "no cell of row " << id;
        return nullptr;
    }

    Creature npc;
};

TEST_F(EvolutionExchangeViewTest, ListsEveryRowByAscendingIdWithTheNpcAndTheCellTexts) {
    EvolutionExchangeView* view = OpenView();
    ASSERT_NE(view, nullptr);
    std::vector<uint32_t> ids;
    // The provider's records are read rather than the cells, so the order checked is that of the
    // data.
    for (const auto& record : *view->m_exchangeGrid->DataProvider()) {
        const auto* data = dynamic_cast<const EvlutionStoneExchangeData*>(record.get());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->m_npcGUID.value, kNpcGuid);
        ids.push_back(data->m_cfg->ID);
    }
    // The fixture lists the rows as 3, 1, 2 and 0x80000005. A signed comparison would read the
    // last as -2147483643 and put it first, so this order holds only with unsigned ids.
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 3, kBigShopId}));
    EvlutionStoneExchangeSlot* cell = CellOf(*view, 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->m_needItem->Text().find(T(15105) + " Ore x2"), std::string::npos) << cell->m_needItem->Text();
    EXPECT_NE(cell->m_needItem->Text(), T(15105) + " Ore x2") << "wrapped in a colour";
    EXPECT_NE(cell->m_getItem->Text().find("Wind Soul"), std::string::npos) << cell->m_getItem->Text();
}

TEST_F(EvolutionExchangeViewTest, AShortItemIsRefusedAndAConfirmedExchangeSendsTheNpcAndTheId) {
    ASSERT_TRUE(ConnectWith(json::array({
        {{"step", "expect"}, {"opcode", 770}, {"rpc", true}, {"checks", {{"npc", kNpcGuid}, {"id", 3}}}},
        {{"step", "reply_rpc"}, {"fields", json::array({json::array({"i32", 0})})}},
    })));
    // Two ore are exactly what row 3 asks for, which tests the limit itself, while the 50 dust of
    // row 1 are missing entirely.
    LoadBag({{4, storagetest::Stack(kMatA, 2, 0, 21)}});
    EvolutionExchangeView* view = OpenView();
    ASSERT_NE(view, nullptr);

    CellOf(*view, 1)->OnClickExchange();  // 50 dust needed, none held
    // No frame runs between the click and this check, so the refusal must come from within the
    // click handler.
    EXPECT_EQ(prompts, (std::vector<std::string>{T(15107)}));
    std::string dump;
    ASSERT_TRUE(Play("wait 0.1\ndump\n"));
    EXPECT_EQ(dumps.back().find("MessageBox"), std::string::npos) << "no box for a short item";

    CellOf(*view, 3)->OnClickExchange();
    ASSERT_TRUE(Play("wait-window MessageBox 2\ndump\n"));
    dump = dumps.back();
    EXPECT_NE(dump.find(T(15104)), std::string::npos) << dump;
    EXPECT_NE(dump.find("Wind Soul"), std::string::npos) << "the box names the received item";
    // The confirm button is found in the dump by its text, so the test does not rely on the path
    // of the box's template.
    const std::string confirm = tipstest::BoxButton(dump, T(802));
    ASSERT_FALSE(confirm.empty()) << dump;
    ASSERT_TRUE(Play("click " + confirm + "\nwait 0.1\n"));
    // The refusal was the first prompt, so the second one marks the arrival of the server's reply
    // with the code 0.
    ASSERT_TRUE(Pump([&] { return prompts.size() == 2; })) << Frames();
    EXPECT_EQ(prompts.back(), T(15106));
    Finish();
    // One request in total also proves that the refused click on row 1 sent nothing.
    EXPECT_EQ(Requests(770).size(), 1u);
}

} // namespace
} // namespace soultest
