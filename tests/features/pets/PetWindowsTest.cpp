// The pet bag, the pet cells and the pet tips from the built-in templates, against the scripted
// game server (127.0.0.1): what the cells and the tips show, the buttons of each mode, the
// durability line from the server's reply, and the requests of the buttons.
#include <gtest/gtest.h>

#include <optional>

#include "app/MPEventManager.h"
#include "features/pets/PetBagForm.h"
#include "features/pets/PetItemDataSlot.h"
#include "features/pets/PetStorage.h"
#include "features/pets/PetTestScene.h"
#include "features/pets/PetTips.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/UiTestSupport.h"

namespace pettest {
namespace {

using nlohmann::json;

// Each Answer is itself an array of two steps, so the parts are flattened by one level. Their
// order is the order in which the requests must arrive.
json Steps(std::initializer_list<json> parts) {
    json all = json::array();
    for (const json& part : parts)
        for (const json& step : part) all.push_back(step);
    return all;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size is compared first because a longer `end` would wrap the unsigned start position,
    // and compare throws on a position past the end of the text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string LevelOf(const PetItemDataSlot* cell) {
    const plaf::Label* label = cell ? cell->petLv.Get() : nullptr;
    return label && label->GetGameObject()->ActiveSelf() ? label->Text() : "(hidden)";
}

class PetWindowsTest : public PetScene {
protected:
    // The bag list's records: guids, 0 for an empty cell.
    std::vector<uint32_t> BagList() {
        std::vector<uint32_t> guids;
        auto* bag = itemwindowtest::Window<PetBagForm>("PetBagWindow");
        CodeShare::UIItemGrid* grid = bag ? bag->m_PetBagGrid.Get() : nullptr;
        // Without a window, a grid or data the list is empty, which differs from a padded bag
        // whose cells all read 0.
        if (!grid || !grid->DataProvider()) return guids;
        for (const auto& record : *grid->DataProvider()) {
            // The cast gives null for a record that is null or no pet, and such a padding cell is
            // reported as 0.
            auto pet = std::dynamic_pointer_cast<PetProp>(record);
            guids.push_back(pet ? pet->guid : 0);
        }
        return guids;
    }
    // A missing cell and a cell without a pet both give 0, so a wait for a real guid simply goes
    // on until the pet is set.
    static uint32_t Shown(const plaf::Ref<PetItemDataSlot>& cell) { return cell && cell->m_Pet ? cell->m_Pet->guid : 0; }
    static bool Visible(const plaf::Ref<plaf::GameObject>& object) { return object && object->ActiveSelf(); }
    static std::string Text(const plaf::Ref<plaf::Label>& label) {
        // A label that is shown but empty gives "", while a hidden or missing one gives
        // "(hidden)", so the tests can tell the two apart.
        return label && label->GetGameObject()->ActiveSelf() ? label->Text() : "(hidden)";
    }
    // Opens the tips on a pet of the storage, with a mode when given.
    PetTips* OpenTips(uint32_t guid, std::optional<PET_TIPS_TYPE> mode) {
        // The two argument forms differ on purpose: without a mode the tips must fall back on the
        // mode they had before, and one of the tests checks that.
        auto arg = mode ? std::make_shared<CodeShare::FormParamter>(Pets().GetPetProp(guid), *mode)
                        : std::make_shared<CodeShare::FormParamter>(Pets().GetPetProp(guid));
        CodeShare::PushMainForm("PetTips", arg);
        return itemwindowtest::Window<PetTips>("PetTips");
    }
    // Marks the durability line until the reply rewrites or hides it.
    static void Pending(PetTips* tips) {
        // The label is switched on first, since Text() reports an inactive one as "(hidden)" and a
        // wait for a change would then end before the reply came. Call this after opening the tips
        // and before pumping.
        tips->itemDurailityLbl->GetGameObject()->SetActive(true);
        tips->itemDurailityLbl->SetText("(pending)");
    }
    // EVENT_REFRESH_PET_DATA raised since the start (delivered by the bus).
    int refreshes = 0;
    void CountRefreshes() {
        // The handler is registered under this fixture as its owner, which lets TearDown remove it
        // again by that key.
        MPEventManager::Instance()->AddEventHandlerOfObj(this, MPETypes::EVENT_REFRESH_PET_DATA,
                                                         [this](const MPEventArgs&) { ++refreshes; });
    }
    void TearDown() override {
        // The handler captures the fixture, so it has to leave the bus before the fixture goes. It
        // is removed ahead of the base TearDown, which takes the scene apart.
        if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
        PetScene::TearDown();
    }
};

// The pets cover the rule cases: 1 can still be upgraded, 2 is at the top level but not evolved, 3
// is at the top and evolved, 4 is in between, 5 has no prototype row, and 6 has a hero level limit
// and no durability.
const std::vector<Pet> kTipsPets = {{1, kCat, 1, false, 1700000000}, {2, kCat, 3, false, 0}, {3, kCat, 3, true, 0},
                                    {4, kCat, 2, false, 0}, {5, kFish, 1, false, 0}, {6, kDog, 1, false, 0}};

TEST_F(PetWindowsTest, TheBagShowsTheSlotPetsAndListsTheOthersPaddedAndAsksAgainOnRefresh) {
    // Pet 2 is in the equip slot and 99 names no pet, so 1, 3 and 4 are left for the list, which
    // is filled up to the six padded cells with three empty ones.
    const std::vector<Pet> four = {{1, kCat, 1, false, 0}, {2, kDog, 1, false, 0}, {3, kCat, 3, true, 0}, {4, kBird, 2, false, 0}};
    ASSERT_TRUE(ConnectWith(Steps({Answer(741, ListReply(four, 2, 99)),
                                   Answer(741, ListReply({{1, kCat, 1, false, 0}, {2, kDog, 1, false, 0}, {5, kCat, 1, false, 0},
                                                          {6, kCat, 1, false, 0}, {7, kCat, 1, false, 0}, {8, kCat, 1, false, 0},
                                                          {9, kCat, 1, false, 0}, {10, kCat, 1, false, 0}},
                                                         1, 2))})));
    // Opening the window is what sends the first request: the test loads no pets itself, so
    // whatever the cells show has come from the scripted reply.
    std::string dump = Run("open PetBagWindow\nwait 0.1\n");
    auto* bag = itemwindowtest::Window<PetBagForm>("PetBagWindow");
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->GetFormType(), CodeShare::FormType::FOMR_TYPE_PET_BAG);
    EXPECT_TRUE(bag->IsNeedSetLayer());
    // One reply fills the slots and the list together, so once the equip cell shows its pet the
    // other cells can be checked without a further wait.
    ASSERT_TRUE(Pump([&] { return Shown(bag->m_EquipPet) == 2; })) << Frames();
    EXPECT_EQ(Shown(bag->m_HelpPet), 0u) << "a slot guid missing from the list leaves its cell empty";
    EXPECT_EQ(BagList(), (std::vector<uint32_t>{1, 3, 4, 0, 0, 0}));
    dump = Run("dump\n");
    EXPECT_NE(dump.find("Lv.1"), std::string::npos) << dump;
    EXPECT_EQ(LevelOf(bag->m_EquipPet.Get()), "Lv.1");

    MPEventManager::Instance()->AddNewEvent(MPETypes::EVENT_REFRESH_PET_DATA);
    // The help cell was empty after the first list, so pet 2 appearing there proves that the
    // second one has arrived.
    ASSERT_TRUE(Pump([&] { return Shown(bag->m_HelpPet) == 2; })) << Frames();
    EXPECT_EQ(Shown(bag->m_EquipPet), 1u);
    // Eight pets less the two in the slots leave six, which takes up all six cells.
    EXPECT_EQ(BagList(), (std::vector<uint32_t>{5, 6, 7, 8, 9, 10})) << "more pets than the padding: no empty cell";
    // Two requests in all, one for the opening and one for the event: showing a list must not ask
    // for another.
    EXPECT_EQ(All(741).size(), 2u);
}

TEST_F(PetWindowsTest, TheCellReadsLvAndTheLevelAndMaxOnlyForAnEvolvedPetWithoutFurtherLevel) {
    LoadPets(kTipsPets);
    struct Case {
        uint32_t guid;
        const char* level;
    };
    // Pet 2 and pet 3 share level 3 and differ only in being evolved, so the top level alone does
    // not read "Max". Pet 5 comes last, so its hidden label must be switched off after having been
    // shown.
    for (const Case& c : {Case{1, "Lv.1"}, Case{2, "Lv.3"}, Case{3, "Max"}, Case{5, "(hidden)"}}) {
        PetItemDataSlot* cell = itemwindowtest::Window<PetItemDataSlot>("PetBagWindow/slots/equip");
        // The window is not open in the first round and is opened then. Later rounds reuse the
        // same cell, so every SetPet also has to clear what the previous pet left.
        if (!cell) {
            Run("open PetBagWindow\n");
            cell = itemwindowtest::Window<PetItemDataSlot>("PetBagWindow/slots/equip");
        }
        ASSERT_NE(cell, nullptr);
        cell->SetPet(Pets().GetPetProp(c.guid));
        EXPECT_EQ(LevelOf(cell), c.level) << "pet " << c.guid;
    }
}

TEST_F(PetWindowsTest, TheTipsButtonsFollowTheModeAndTheLevelRulesAndTheModeStaysWhenNoneIsPassed) {
    LoadPets(kTipsPets);
    struct Case {
        uint32_t guid;
        PET_TIPS_TYPE mode;
        bool equip, help, unload, evolve, up;
    };
    // NONE offers equip and help, the two slot modes offer only unload, and NOBTN hides
    // everything, even the upgrade that pet 4 could take at level 2 of 3. Upgrade needs a level
    // left below the top, and evolve needs the top level and a pet not yet evolved.
    const Case cases[] = {
        {1, PET_TIPS_TYPE::NONE, true, true, false, false, true},
        {2, PET_TIPS_TYPE::EQUIP, false, false, true, true, false},   // top level, not evolved
        {3, PET_TIPS_TYPE::HLEP, false, false, true, false, false},   // evolved at its last level
        {4, PET_TIPS_TYPE::NOBTN, false, false, false, false, false},
        {5, PET_TIPS_TYPE::NONE, true, true, false, false, false},    // no prototype row
    };
    for (const Case& c : cases) {
        PetTips* tips = OpenTips(c.guid, c.mode);
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(tips->GetFormType(), CodeShare::FormType::FORM_TYPE_WING_TIPS);
        EXPECT_EQ(Visible(tips->equipBtn), c.equip) << c.guid;
        EXPECT_EQ(Visible(tips->helpBtn), c.help) << c.guid;
        EXPECT_EQ(Visible(tips->unloadBtn), c.unload) << c.guid;
        EXPECT_EQ(Visible(tips->evoBtn), c.evolve) << c.guid;
        EXPECT_EQ(Visible(tips->upBtn), c.up) << c.guid;
        tips->OnClickClose();
        EXPECT_TRUE(tips->IsClosed());
    }
    PetTips* tips = OpenTips(2, PET_TIPS_TYPE::EQUIP);
    // PopForm takes the window away without going through OnClickClose, so the mode is not reset
    // and the next opening still finds EQUIP.
    CodeShare::UIMainLayer::Instance()->PopForm();
    tips = OpenTips(1, std::nullopt);
    EXPECT_EQ(tips->openType, PET_TIPS_TYPE::EQUIP) << "no mode passed: the last one stays";
    tips->OnClickClose();
    tips = OpenTips(1, std::nullopt);
    EXPECT_EQ(tips->openType, PET_TIPS_TYPE::NONE) << "the close button resets it";
}

TEST_F(PetWindowsTest, TheTipsHeadAndAttributeTextOfAPlainAndOfAnEvolvedPet) {
    LoadPets(kTipsPets);
    PetTips* tips = OpenTips(1, PET_TIPS_TYPE::NONE);
    ASSERT_NE(tips, nullptr);
    // The pet's level 1 stands before the slash, and after it the prototype's top level, 3.
    EXPECT_EQ(Text(tips->itemLevelLbl), "Level1/Leve3");
    EXPECT_EQ(Text(tips->itemTypeLbl), "Fighter");
    EXPECT_EQ(Text(tips->itemBaseLbl), "");
    EXPECT_EQ(Text(tips->tisi), "") << "shown below level 2";
    const std::string plain = Text(tips->mainAttLbl);
    // The cat's week days 1, 3, 5 become the texts Mon, Wed and Fri, joined and put into "Days
    // {0}". This condition must come at the very start, hence the comparison with position 0.
    EXPECT_EQ(plain.rfind("Days Mon、Wed、Fri", 0), 0u) << plain;
    // Level 1 gives 10 times 1, and an unevolved pet gets no evolution bonus on top.
    EXPECT_TRUE(EndsWith(plain, "Attack/Add+10")) << plain;
    // Only the multiplier 1.5 from the prototype is compared; the time in front of it is left
    // open.
    EXPECT_NE(Text(tips->itemTimeLbl).find(" x1.5"), std::string::npos) << Text(tips->itemTimeLbl);
    tips->OnClickClose();

    tips = OpenTips(3, PET_TIPS_TYPE::NONE);
    EXPECT_EQ(Text(tips->itemLevelLbl), "LevelMax");
    EXPECT_EQ(Text(tips->tisi), "(hidden)");
    EXPECT_TRUE(EndsWith(Text(tips->itemNameLbl), "(evolved)")) << Text(tips->itemNameLbl);
    const std::string evolved = Text(tips->mainAttLbl);
    EXPECT_TRUE(EndsWith(evolved, "Add+35")) << "level 3's 30 and the evolution bonus 5: " << evolved;
    tips->OnClickClose();

    // The dog has no week days but a hero level of 30, so the text starts with that condition
    // instead.
    tips = OpenTips(6, PET_TIPS_TYPE::NONE);
    EXPECT_EQ(Text(tips->mainAttLbl).rfind("Hero level 30", 0), 0u) << Text(tips->mainAttLbl);
    tips->OnClickClose();
    tips = OpenTips(5, PET_TIPS_TYPE::NONE);
    EXPECT_EQ(Text(tips->mainAttLbl), "") << "no evolution row: no attribute text";
    EXPECT_EQ(Text(tips->itemLevelLbl), "");
}

TEST_F(PetWindowsTest, TheDurabilityLineComesFromTheServersReply) {
    LoadPets(kTipsPets);
    // The lambda is called on the spot, so `durable` is the finished pair of steps for pet 1 with
    // result 0 and 250 used.
    json durable = [](uint32_t guid, int32_t result, uint32_t used) {
        return Answer(744, json::array({json::array({"i32", result}), json::array({"u32", used})}), {{"guid", guid}});
    }(1, 0, 250);
    ASSERT_TRUE(ConnectWith(Steps({durable,
                                   Answer(744, json::array({json::array({"i32", 0}), json::array({"u32", 1200})}), {{"guid", 1}}),
                                   Answer(744, json::array({json::array({"i32", 0}), json::array({"u32", 0})}), {{"guid", 6}}),
                                   Answer(744, Result(4), {{"guid", 1}})})));
    struct Case {
        uint32_t guid;
        const char* line;
    };
    // With the divisor 10, 250 used of 1000 gives 75/100. The 1200 used exceed the 1000, and the
    // line stops at 0 instead of wrapping below it. The dog's durability of 0 and the result 4
    // both hide the line.
    for (const Case& c : {Case{1, "Durability 75/100"}, Case{1, "Durability 0/100"}, Case{6, "(hidden)"}, Case{1, "(hidden)"}}) {
        PetTips* tips = OpenTips(c.guid, PET_TIPS_TYPE::NONE);
        Pending(tips);
        // Each opening sends its own request, so the four rounds use up the four answers in order.
        // The marker disappears only when the reply has been handled, whether it writes the line
        // or hides it.
        ASSERT_TRUE(Pump([&] { return Text(tips->itemDurailityLbl) != "(pending)"; })) << Frames();
        EXPECT_EQ(Text(tips->itemDurailityLbl), c.line);
        tips->OnClickClose();
    }
}

// Global value 101 without a divisor.
class PetTipsNoDivisorTest : public PetWindowsTest {
protected:
    // The row is changed in the returned copy, so only tests of this class see the 0 and the
    // others keep the divisor 10.
    std::vector<fixtures::TableValues> FixtureTables() const override {
        std::vector<fixtures::TableValues> tables = PetWindowsTest::FixtureTables();
        for (fixtures::TableValues& table : tables)
            if (table.cls == "GlobalValue")
                for (json& row : table.rows)
                    if (row["Id"] == 101) row["value"] = 0;
        return tables;
    }
};

TEST_F(PetTipsNoDivisorTest, ADivisorOfZeroShowsBothNumbersAsZero) {
    LoadPets(kTipsPets);
    // With the usual divisor this reply would read 75/100, so both zeros come from the divisor and
    // not from the server's number.
    ASSERT_TRUE(ConnectWith(Answer(744, json::array({json::array({"i32", 0}), json::array({"u32", 250})}), {{"guid", 1}})));
    PetTips* tips = OpenTips(1, PET_TIPS_TYPE::NONE);
    Pending(tips);
    ASSERT_TRUE(Pump([&] { return Text(tips->itemDurailityLbl) != "(pending)"; })) << Frames();
    EXPECT_EQ(Text(tips->itemDurailityLbl), "Durability 0/0");
}

TEST_F(PetWindowsTest, AnEquipReplyOfAnyResultRaisesTheRefreshAndClosesTheTipsButNoOtherWindow) {
    LoadPets(kTipsPets);
    // Opening the tips always asks for the durability first, so a 744 answer stands before each
    // button's request. Its result 1 carries no number, and this test does not look at the line.
    ASSERT_TRUE(ConnectWith(Steps({Answer(744, Result(1)), Answer(737, Result(7), {{"guid", 1}, {"slot", 0}}),
                                   Answer(744, Result(1)), Answer(737, Result(0), {{"guid", 1}, {"slot", 1}}),
                                   Answer(744, Result(1)), Answer(738, Result(0), {{"slot", 1}})})));
    CountRefreshes();
    PetTips* tips = OpenTips(1, PET_TIPS_TYPE::NONE);
    tips->OnClickEquip();
    // The refresh is awaited even though the server answered 7, because the event does not depend
    // on the result of an equip request.
    ASSERT_TRUE(Pump([&] { return refreshes == 1; })) << Frames();
    EXPECT_TRUE(tips->IsClosed()) << "a non-zero result closes the tips too";

    // The tips closed before the reply: the reply closes no window of the tips' kind.
    stage->AddRecordingWindow("OtherTips");
    // The other window gets the tips' own form type, so a reply that closed the top window by its
    // type alone would wrongly take this one.
    stage->codeTemplates["OtherTips"]->GetComponent<uitest::TestForm>()->kind =
        static_cast<int>(CodeShare::FormType::FORM_TYPE_WING_TIPS);
    tips = OpenTips(1, PET_TIPS_TYPE::NONE);
    tips->OnClickHelp();
    // No frame is pumped between the click and these two lines, so the reply is handled only when
    // the tips are gone and the other window is on top.
    tips->OnClickClose();
    CodeShare::PushMainForm("OtherTips", nullptr);
    ASSERT_TRUE(Pump([&] { return refreshes == 2; })) << Frames();
    ASSERT_NE(itemwindowtest::Top(), nullptr);
    EXPECT_EQ(itemwindowtest::Top()->GetGameObject()->Name(), "OtherTips");
    // The recording window is removed so that the tips opened next are again the top window.
    CodeShare::UIMainLayer::Instance()->PopForm();

    // Taking out: the request for the mode's slot, the tips closed at once, the refresh on result 0.
    tips = OpenTips(1, PET_TIPS_TYPE::HLEP);
    tips->OnClickUnLoadEquip();
    // This is checked before any pumping, which shows that the close does not wait for the server.
    // The script's slot 1 confirms that the HLEP mode chose the help slot.
    EXPECT_TRUE(tips->IsClosed());
    ASSERT_TRUE(Pump([&] { return refreshes == 3; })) << Frames();
}

} // namespace
} // namespace pettest
