// The pet level-up and evolution windows and the pet converter from the built-in templates,
// against the scripted game server (127.0.0.1): the lists and the automatic cost, the target's
// view-only tips and removal, paging, the requests and their replies; the converter's picks
// against its cap, the one conversion request and what follows its reply.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/MPEventManager.h"
#include "features/items/ItemStorage.h"
#include "features/pets/PetConverter.h"
#include "features/pets/PetGrowForms.h"
#include "features/pets/PetStorage.h"
#include "features/pets/PetTestScene.h"
#include "features/pets/PetTips.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"

namespace pettest {
namespace {

using nlohmann::json;

// Flattens one level: each part is itself a list of steps, and the steps are strung together in
// the order given, which is the order the script expects them in. An empty part adds nothing.
json Join(std::initializer_list<json> parts) {
    json all = json::array();
    for (const json& part : parts)
        for (const json& step : part) all.push_back(step);
    return all;
}

// The guids of a list of pet records (0 for an empty record), padding left off.
std::vector<uint32_t> Guids(const CodeShare::UIItemDataList& list, bool keepEmpty = false) {
    // A record that is not a pet counts as empty too, since the cast yields null for it. With
    // keepEmpty such places appear as 0, which shows where the gaps in a cost list are.
    std::vector<uint32_t> guids;
    for (const auto& record : list) {
        auto pet = std::dynamic_pointer_cast<PetProp>(record);
        if (pet || keepEmpty) guids.push_back(pet ? pet->guid : 0);
    }
    return guids;
}

// Level-up: cats 1 to 3 at level 1, 4 at level 2, 6 at its top level 3, 7 at level 1 in slot
// Equip; a dog 5.
const std::vector<Pet> kUpgradePets = {{1, kCat, 1, false, 0}, {2, kCat, 1, false, 0}, {3, kCat, 1, false, 0}, {4, kCat, 2, false, 0},
                                       {5, kDog, 1, false, 0},  {6, kCat, 3, false, 0}, {7, kCat, 1, false, 0}};

class PetGrowthWindowsTest : public PetScene {
protected:
    // A target of 0 opens the window with an empty argument, hence with no pet chosen. Any other
    // guid is looked up in the pet storage, so LoadPets has to run before this.
    template <class W> W* Open(const char* name, uint32_t target) {
        auto arg = target ? std::make_shared<CodeShare::FormParamter>(Pets().GetPetProp(target))
                          : std::make_shared<CodeShare::FormParamter>(std::any());
        CodeShare::PushMainForm(name, arg);
        return itemwindowtest::Window<W>(name);
    }
    // The handler captures this fixture, so it is taken off the bus before the scene is torn down.
    // A bus that does not exist is passed over.
    void TearDown() override {
        if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
        PetScene::TearDown();
    }
    int refreshes = 0;
    void CountRefreshes() {
        MPEventManager::Instance()->AddEventHandlerOfObj(this, MPETypes::EVENT_REFRESH_PET_DATA,
                                                         [this](const MPEventArgs&) { ++refreshes; });
    }
};

TEST_F(PetGrowthWindowsTest, TheLevelUpListAndItsAutomaticCostFollowTheTarget) {
    LoadPets(kUpgradePets, 7, 0);
    // The 739 step states the request it expects: target 1 with materials 2 and 3. Pet 7 matches
    // them in kind and level but sits in a slot, so it must not be offered as material.
    ASSERT_TRUE(ConnectWith(Join({Answer(741, ListReply(kUpgradePets, 7, 0)),
                                  Answer(739, Result(0), {{"target", 1}, {"materials", {2, 3}}}),
                                  Answer(741, ListReply(kUpgradePets, 7, 0))})));
    auto* form = Open<PetUpGradeForm>("PetUpGradeForm", 0);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetFormType(), CodeShare::FormType::FOMR_TYPE_PET_UPGRADE);
    // Pet 6 is missing because level 3 is the top level for a cat. The dog stays in, since no
    // target narrows the list to one kind yet.
    EXPECT_EQ(Guids(form->m_BagItemDataList), (std::vector<uint32_t>{1, 2, 3, 4, 5, 7})) << "every pet below its top level";
    EXPECT_TRUE(form->m_CostItemDataList.empty());
    EXPECT_TRUE(form->m_NeedItemDataList.empty());
    ASSERT_TRUE(Pump([&] { return All(741).size() == 1; }));

    // A tap on a listed pet makes it the target: only its kind at its level (or the material
    // level) is listed, and the cost takes the first two material pets outside the slots.
    Run("click PetUpGradeForm/list/view/grid/1000\n");
    // Cell names count from 1000, so cell 1000 is the first record of the list, pet 1.
    ASSERT_NE(form->m_CurSelectPet, nullptr);
    EXPECT_EQ(form->m_CurSelectPet->guid, 1u);
    // The target itself leaves the list, pet 4 drops out for its level and pet 5 for its kind. Pet
    // 7 is still listed although it is in a slot; the slots matter for the automatic cost alone.
    EXPECT_EQ(Guids(form->m_BagItemDataList), (std::vector<uint32_t>{2, 3, 7}));
    EXPECT_EQ(Guids(form->m_CostItemDataList, true), (std::vector<uint32_t>{2, 3, 0})) << "upgradeNum 3, two qualify";
    // The list is filled with empty records up to a fixed size. Guids leaves those out, which is
    // why the comparison above sees three pets.
    EXPECT_EQ(form->m_BagItemDataList.size(), kPadded);

    // With a target shown, a tap opens the tapped pet's tips without buttons.
    Run("click PetUpGradeForm/list/view/grid/1002\n");
    // Cell 1002 is the third record of the narrowed list 2, 3, 7, hence pet 7.
    auto* tips = itemwindowtest::Window<PetTips>("PetTips");
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->IsClosed());
    EXPECT_EQ(tips->openType, PET_TIPS_TYPE::NOBTN);
    EXPECT_EQ(tips->m_Pet->guid, 7u);
    EXPECT_EQ(form->m_CurSelectPet->guid, 1u) << "the target stays";
    tips->OnClickClose();

    // The request goes out although one of the three cost places is empty; it names just the two
    // materials found. The second 741 shows that the accepted level-up asks for the list again.
    form->OnClickUpGrade();
    ASSERT_TRUE(Pump([&] { return All(741).size() == 2; })) << Frames();
    EXPECT_EQ(All(739).size(), 1u);

    // The remove mark clears the target and rebuilds both lists.
    Run("click PetUpGradeForm/target/cell/delete\n");
    EXPECT_EQ(form->m_CurSelectPet, nullptr);
    EXPECT_EQ(Guids(form->m_BagItemDataList), (std::vector<uint32_t>{1, 2, 3, 4, 5, 7}));
    EXPECT_TRUE(form->m_CostItemDataList.empty());
}

TEST_F(PetGrowthWindowsTest, AtTheLastLevelTheLevelUpButtonPromptsAndSendsNothing) {
    LoadPets(kUpgradePets, 7, 0);
    ASSERT_TRUE(ConnectWith(Join({Answer(741, ListReply(kUpgradePets, 7, 0))})));
    // Pet 6 is a cat at level 3, its top level. The upgrade list would not offer it, so it is
    // handed over as the window's opening argument.
    auto* form = Open<PetUpGradeForm>("PetUpGradeForm", 6);
    ASSERT_TRUE(Pump([&] { return All(741).size() == 1; }));
    Prompts();
    form->OnClickUpGrade();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 12206"}));
    ASSERT_NE(form->des.Get(), nullptr);
    EXPECT_EQ(form->des->Text(), "text 12209");
    // The pause gives a request time to reach the server; without it the empty count could be read
    // too early to prove anything.
    Run("wait 0.2\n");
    EXPECT_TRUE(All(739).empty());
}

TEST_F(PetGrowthWindowsTest, TheEvolutionListHoldsOnlyUnevolvedPetsAtTheirTopLevelAndTheCostIsItsItems) {
    // Cats 6 and 9 are at their top level 3 and not evolved. Cat 8 has evolved already and cat 4
    // is one level short. Bird 10 qualifies at level 2, so the top level depends on the kind. Pet
    // 9 occupies a slot, which does not keep it out.
    const std::vector<Pet> pets = {{6, kCat, 3, false, 0}, {8, kCat, 3, true, 0}, {4, kCat, 2, false, 0},
                                   {9, kCat, 3, false, 0}, {10, kBird, 2, false, 0}, {11, kFish, 9, false, 0}};
    LoadPets(pets, 0, 9);
    ASSERT_TRUE(ConnectWith(Join({Answer(741, ListReply(pets, 0, 9)), Answer(740, Result(0), {{"guid", 6}}),
                                  Answer(741, ListReply(pets, 0, 9))})));
    auto* form = Open<PetEvolutionForm>("PetEvolutionForm", 0);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetFormType(), CodeShare::FormType::FOMR_TYPE_PET_EVOLUTION);
    EXPECT_EQ(Guids(form->m_BagItemDataList), (std::vector<uint32_t>{6, 9, 10})) << "a slot pet that qualifies too";
    ASSERT_NE(form->m_Detail.Get(), nullptr);
    EXPECT_TRUE(form->m_Detail->GetGameObject()->ActiveSelf()) << "no cost: the detail line";
    ASSERT_TRUE(Pump([&] { return All(741).size() == 1; }));

    Run("click PetEvolutionForm/list/view/grid/1000\n");
    ASSERT_NE(form->m_CurSelectPet, nullptr);
    // Choosing a target removes that pet and nothing else: the bird stays beside the cat, whereas
    // the level-up list narrows to the target's kind.
    EXPECT_EQ(Guids(form->m_BagItemDataList), (std::vector<uint32_t>{9, 10}));
    ASSERT_EQ(form->m_CostItemDataList.size(), 1u);
    // The cost here is an item record, not a pet, so it is cast to the item type; Guids would
    // count it as empty.
    auto cost = std::dynamic_pointer_cast<CodeShare::UIGameItemData>(form->m_CostItemDataList[0]);
    ASSERT_NE(cost, nullptr);
    EXPECT_FALSE(form->m_Detail->GetGameObject()->ActiveSelf());
    form->OnClickEvolution();
    ASSERT_TRUE(Pump([&] { return All(741).size() == 2; })) << Frames();
}

TEST_F(PetGrowthWindowsTest, AShortDragSpringsBackAndTheCloseButtonRaisesTheRefresh) {
    LoadPets(kUpgradePets, 7, 0);
    ASSERT_TRUE(ConnectWith(Join({Answer(741, ListReply(kUpgradePets, 7, 0)), Answer(741, ListReply(kUpgradePets, 7, 0))})));
    CountRefreshes();
    auto* form = Open<PetUpGradeForm>("PetUpGradeForm", 0);
    auto* scroll = itemwindowtest::Window<plaf::ScrollView>("PetUpGradeForm/list/view");
    ASSERT_NE(scroll, nullptr);
    plaf::GameObject* view = scroll->GetGameObject();
    auto* spring = view->GetComponent<plaf::SpringPanel>();
    ASSERT_NE(spring, nullptr);
    // The cases run on from one another, each starting on the page the last one left. Pages rest
    // at multiples of -720. From page 1, -700 is 20 off and springs back, while -800 is 80 past
    // and moves on to page 2. -1600 is 160 past page 2, which is the last, so the page stays;
    // -1400 is 40 short of -1440 and goes back to page 1.
    struct Case {
        float x;
        int32_t page;
    };
    for (const Case& c : {Case{-20, 0}, Case{-100, 1}, Case{-700, 1}, Case{-800, 2}, Case{-1600, 2}, Case{-1400, 1}}) {
        // The drag is imitated by moving the view along x and calling the end-of-drag handler. No
        // frame runs between the cases, so the spring's target is checked and not a position it
        // has reached.
        plaf::Vector3 at = view->GetTransform().LocalPosition();
        at.x = c.x;
        view->GetTransform().SetLocalPosition(at);
        form->onDragFinished();
        EXPECT_EQ(form->currentPageIndex, c.page) << c.x;
        EXPECT_FLOAT_EQ(spring->target.x, -720.f * static_cast<float>(c.page)) << c.x;
    }
    ASSERT_TRUE(Pump([&] { return All(741).size() == 1; }));
    Run("click PetUpGradeForm/close\n");
    EXPECT_TRUE(form->IsClosed());
    ASSERT_TRUE(Pump([&] { return refreshes == 1; }));
}

// --- the converter ---

class PetConverterTest : public PetScene {
protected:
    // The bag: the converter (slot 0) at `charge`, stones in slots 1 and 2.
    std::shared_ptr<Item> LoadBag(uint32_t charge, uint32_t stonesA, uint32_t stonesB = 0) {
        storagetest::Block block;
        itemwire::ItemFields converter = storagetest::Stack(kConverter, 1, 0, 500);
        converter.itemStatus |= itemwire::Bit(9);
        converter.petConverterProgress = charge;
        block.bag = {{0, converter}};
        // A count of 0 leaves the slot empty instead of storing a stack of none.
        if (stonesA) block.bag.push_back({1, storagetest::Stack(kStoneA, stonesA, 0, 501)});
        if (stonesB) block.bag.push_back({2, storagetest::Stack(kStoneB, stonesB, 0, 502)});
        Load(block);
        // The item is read back from the storage after the load, so the window gets the stored
        // record and not the fields built above.
        return Storage().Find(ItemSlotType::ItemSlotBagType, 0);
    }
    PetConverter* Open(const std::shared_ptr<Item>& item) {
        CodeShare::PushMainForm("PetConverter", std::make_shared<CodeShare::FormParamter>(item));
        return itemwindowtest::Window<PetConverter>("PetConverter");
    }
    // The list reply has arrived and the list is built.
    static bool Listed(PetConverter* w) {
        // Having a list is not enough, because it may be empty or start with a padding record. A
        // first entry that is not null means there is something to pick.
        const CodeShare::UIItemDataList* list = w->m_petGrid ? w->m_petGrid->DataProvider() : nullptr;
        return list && !list->empty() && list->front();
    }
    std::string Info(PetConverter* w) { return w->m_expInfo ? w->m_expInfo->Text() : ""; }
    // Taps the pick toggle of list cell n.
    void Pick(int n) { Run("click PetConverter/list/view/grid/" + std::to_string(1000 + n) + "/pick\n"); }
    // A toggle that cannot be found reads as off, the same as one that is switched off.
    bool On(int n) {
        auto* toggle = itemwindowtest::Window<plaf::Toggle>("PetConverter/list/view/grid/" + std::to_string(1000 + n) + "/pick");
        return toggle && toggle->Value();
    }
};

TEST_F(PetConverterTest, TheListOffersPetsOutsideTheSlotsThenOneRecordPerStoneUnitAndTheCapRefusesPicks) {
    std::shared_ptr<Item> converter = LoadBag(90, 2, 1);
    const std::vector<Pet> pets = {{1, kCat, 1, false, 0}, {7, kCat, 1, false, 0}, {2, kCat, 1, false, 0}, {3, kCat, 3, true, 0}};
    ASSERT_TRUE(ConnectWith(Answer(741, ListReply(pets, 7, 0))));
    PetConverter* w = Open(converter);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetFormType(), CodeShare::FormType::FORM_TYPE_NONE);
    ASSERT_TRUE(Pump([&] { return w->m_petGrid->DataProvider() && w->m_petGrid->DataProvider()->size() >= 30; })) << Frames();
    std::vector<std::string> records;
    for (const auto& record : *w->m_petGrid->DataProvider()) {
        auto pick = std::dynamic_pointer_cast<PetConverterItemData>(record);
        if (!pick) continue;
        records.push_back(pick->m_isItem() ? "item " + std::to_string(pick->m_itemID) : "pet " + std::to_string(pick->m_petProp->guid));
    }
    // Pet 7 is left out for being in a slot, while the evolved pet 3 is offered. The stack of two
    // 5201 stones gives two records, so each stone can be picked on its own.
    EXPECT_EQ(records, (std::vector<std::string>{"pet 1", "pet 2", "pet 3", "item 5201", "item 5201", "item 5202"}));
    EXPECT_EQ(w->m_petGrid->DataProvider()->size(), 30u);
    EXPECT_EQ(Info(w), "90/100");

    Prompts();
    Pick(0);
    EXPECT_TRUE(On(0));
    // The cap is tested before a pick is added, not after. At 90 there is still room, so a cat
    // worth 50 is taken although the sum of 140 passes 100, and the text shows the full 50. The
    // next pick meets a sum already past the cap and is refused.
    EXPECT_EQ(Info(w), "90+50/100");
    Pick(3);
    EXPECT_FALSE(On(3)) << "the cap was reached: refused";
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 14303"}));
    Pick(0);
    EXPECT_EQ(Info(w), "90/100") << "switched off: the pick is dropped";

    // A bag change rebuilds the list and clears the pick.
    Pick(0);
    MPEventManager::Instance()->AddNewEvent(MPETypes::OnItemHandler);
    Run("wait 0.1\n");
    EXPECT_TRUE(w->m_selectList.empty());
    EXPECT_FALSE(On(0));
    EXPECT_EQ(Info(w), "90/100");
}

// A stone stack counts at most its stack size (99 here): a larger count is the server's error
// and the list offers a stack's worth of records, not one per unit of the count.
TEST_F(PetConverterTest, AStoneStackBeyondItsStackSizeOffersAStacksWorthOfRecords) {
    // 4294967295 is the largest 32-bit count; one record per unit would mean over four billion
    // records. The second stack holds exactly 99 and marks the edge that is still accepted, which
    // is why a single warning is expected.
    std::shared_ptr<Item> converter = LoadBag(0, 4294967295u, 99);
    ASSERT_TRUE(ConnectWith(Answer(741, ListReply({}))));
    // The capture has to exist before the window opens, because building the list is what raises
    // the warning.
    plaf::LogCapture warnings;
    PetConverter* w = Open(converter);
    ASSERT_TRUE(Pump([&] { return Listed(w); })) << Frames();
    size_t stonesA = 0, stonesB = 0;
    for (const auto& record : *w->m_petGrid->DataProvider())
        if (auto pick = std::dynamic_pointer_cast<PetConverterItemData>(record)) (pick->m_itemID == kStoneA ? stonesA : stonesB)++;
    EXPECT_EQ(stonesA, 99u);
    EXPECT_EQ(stonesB, 99u) << "a full stack is no error";
    EXPECT_EQ(warnings.Count(plaf::LogLevel::Warning), 1u);
    EXPECT_EQ(warnings.CountContaining(plaf::LogLevel::Warning, "bag item " + std::to_string(kStoneA) +
                                                                    ": stack count 4294967295 lies outside 0..99, taken as 99"),
              1u);
}

TEST_F(PetConverterTest, AFullConverterRefusesEveryPickAndAnEmptyConfirmSendsNothing) {
    // A charge of 100 equals the cap, so there is no room from the start. Cell 0 is the pet and
    // cell 1 the stone; both kinds are refused with the same prompt.
    std::shared_ptr<Item> converter = LoadBag(100, 1);
    ASSERT_TRUE(ConnectWith(Answer(741, ListReply({{1, kCat, 1, false, 0}}))));
    PetConverter* w = Open(converter);
    ASSERT_TRUE(Pump([&] { return Listed(w); })) << Frames();
    Prompts();
    Pick(0);
    Pick(1);
    EXPECT_FALSE(On(0));
    EXPECT_FALSE(On(1));
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 14303", "text 14303"}));
    // With nothing picked, the confirm is answered locally by its own prompt. The pause that
    // follows lets a stray request arrive before the count is read.
    w->OnClickConfirm();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 14306"}));
    Run("wait 0.1\n");
    EXPECT_TRUE(All(753).empty());
}

TEST_F(PetConverterTest, OneRequestCarriesThePetsAndTheCountsOfEachStoneTypeThenTheListIsAskedAgain) {
    std::shared_ptr<Item> converter = LoadBag(0, 2);
    const std::vector<Pet> pets = {{1, kCat, 1, false, 0}};
    // The stones are picked one by one around the pet, yet the request groups them by type: two
    // records of kStoneA become one entry with count 2, and the pets travel in their own list.
    ASSERT_TRUE(ConnectWith(Join({Answer(741, ListReply(pets)),
                                  Answer(753, Result(0), {{"slot_type", 1}, {"slot", 0}, {"pets", {1}}, {"items", {{kStoneA, 2}}}}),
                                  Answer(741, ListReply(pets))})));
    PetConverter* w = Open(converter);
    ASSERT_TRUE(Pump([&] { return Listed(w); })) << Frames();
    Pick(1);
    Pick(0);
    Pick(2);
    // The cat gives 50 and each of the two stones 10, hence 70. That stays below the cap, so the
    // window remains open after the conversion.
    EXPECT_EQ(Info(w), "0+70/100");
    Prompts();
    w->OnClickConfirm();
    ASSERT_TRUE(Pump([&] { return All(741).size() == 2; })) << Frames();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 14305"}));
    EXPECT_TRUE(w->m_selectList.empty());
    // The charge still reads 0 because the script sends a result and a pet list but no change to
    // the converter item; what disappears is the picked part.
    EXPECT_EQ(Info(w), "0/100");
    EXPECT_FALSE(w->IsClosed());
    EXPECT_EQ(All(753).size(), 1u);
}

TEST_F(PetConverterTest, AConversionThatFillsTheConverterClosesItAfterItsPrompt) {
    std::shared_ptr<Item> converter = LoadBag(90, 0);
    // 90 plus the cat's 50 reaches the cap, which selects the closing branch and prompt 14307 in
    // place of 14305. With no stone picked, the request still carries an items list, an empty one.
    ASSERT_TRUE(ConnectWith(Join({Answer(741, ListReply({{1, kCat, 1, false, 0}})),
                                  Answer(753, Result(0), {{"pets", {1}}, {"items", json::array()}})})));
    PetConverter* w = Open(converter);
    ASSERT_TRUE(Pump([&] { return Listed(w); })) << Frames();
    Pick(0);
    Prompts();
    w->OnClickConfirm();
    ASSERT_TRUE(Pump([&] { return w->IsClosed(); })) << Frames();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 14307"}));
}

TEST_F(PetConverterTest, A128thPetOfOneRequestIsRefusedWithoutAPrompt) {
    std::shared_ptr<Item> converter = LoadBag(0, 0);
    // No server is scripted: the pets are loaded into the storage directly and the list is rebuilt
    // by hand.
    PetConverter* w = Open(converter);
    std::vector<Pet> birds;
    // Birds are used because the charge cap must not step in first. Level 1 cats at 50 each would
    // reach 100 after two picks and be refused with a prompt.
    for (uint32_t guid = 1; guid <= 128; ++guid) birds.emplace_back(guid, kBird, 1, false, 0);
    LoadPets(birds);
    w->ResetPetGrid();
    Prompts();
    int accepted = 0;
    // The picks go straight to the selection method instead of through 128 toggles. Its result
    // counts as 1 or 0, so the sum is the number accepted; the missing prompt tells this limit
    // from the charge cap.
    for (const auto& record : *w->m_petGrid->DataProvider())
        if (auto pick = std::dynamic_pointer_cast<PetConverterItemData>(record)) accepted += w->TryAddToSelectList(pick);
    EXPECT_EQ(accepted, 127);
    EXPECT_TRUE(Prompts().empty());
}

} // namespace
} // namespace pettest
