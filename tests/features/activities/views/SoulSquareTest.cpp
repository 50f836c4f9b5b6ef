// The Soul Square side panel, its stage result and the boss and quiz-award cells over the
// instance panels' scene: the info times, the boss list with its first-seen values, the magic
// circle's segments, the re-spawn countdown, the groups in order of first report and the stage
// finish.
#include "InstancePanelFixture.h"

#include "app/StringBuilderManager.h"
#include "features/activities/views/ActivityCells.h"
#include "features/activities/views/SoulSquareMainForm.h"

namespace instancepaneltest {

namespace {

// Adds the Soul Square panel to the instance scene and turns its lists into short strings. A test
// can then compare the order and the values of a whole list in one check.
class SoulSquare : public InstancePanel {
protected:
    SoulSquareMainForm* square = nullptr;
    plaf::Label* respawn = nullptr;

    // Makes a grid whose cell template carries the given slot type. The template is switched off,
    // so looking for active cells later finds the filled ones and not the template itself.
    template <class Slot> static CodeShare::UIItemGrid* Grid(plaf::GameObject* parent, const char* name) {
        plaf::GameObject* object = plaf::GameObject::Create(name, parent);
        auto* grid = object->AddComponent<CodeShare::UIItemGrid>();
        plaf::GameObject* cell = plaf::GameObject::Create("cell", object);
        cell->AddComponent<Slot>();
        cell->SetActive(false);
        grid->m_template = plaf::Ref<plaf::GameObject>(cell);
        return grid;
    }
    void SetUp() override {
        InstancePanel::SetUp();
        square = Panel<SoulSquareMainForm>({{&SoulSquareMainForm::lastTime, "time"}, {&SoulSquareMainForm::qhTimelbl, "respawn"}});
        plaf::GameObject* object = square->GetGameObject();
        // The panel is off while its sprites and grids are attached and goes on again only when
        // they are all set, so it does not become active half wired.
        object->SetActive(false);
        auto sprite = [object](const char* name) {
            return plaf::Ref<plaf::Sprite>(plaf::GameObject::Create(name, object)->AddComponent<plaf::Sprite>());
        };
        square->hpOne = sprite("one");
        square->hpTwo = sprite("two");
        square->hpThree = sprite("three");
        square->bossGrid = plaf::Ref<CodeShare::UIItemGrid>(Grid<bossSlot>(object, "bosses"));
        square->teamGrid = plaf::Ref<CodeShare::UIItemGrid>(Grid<SoulSquareFriendSlot>(object, "members"));
        square->teamSwitch = plaf::Ref<CodeShare::UIItemGrid>(Grid<SoulSquareTeamSlot>(object, "groups"));
        respawn = square->qhTimelbl.Get();
        // Starts hidden, so a test that finds it active knows that the panel switched it on.
        respawn->GetGameObject()->SetActive(false);
        object->SetActive(true);
        ::Hero::Instance().SetGuid(Id(4, 1));
    }
    // Reads the panel's data list, not its cells, as "id hp" in list order. The hp goes through
    // the client's own formatter, which writes 1 and 0.5 without trailing zeros.
    std::vector<std::string> Bosses() {
        std::vector<std::string> shown;
        for (const auto& item : square->bossDataList) {
            auto boss = std::dynamic_pointer_cast<bossData>(item);
            shown.push_back(std::to_string(boss->id) + " " + StringBuilderManager::Format("{0}", boss->hpValue));
        }
        return shown;
    }
    // Group numbers in the order of the switch list, which is also the order of its cells.
    std::vector<int32_t> Groups() {
        std::vector<int32_t> groups;
        for (const auto& item : square->teamSwitchData) groups.push_back(std::dynamic_pointer_cast<SoulSquareTeamData>(item)->teamSwitch);
        return groups;
    }
    // Members of the group currently shown, not of every group reported so far.
    std::vector<std::string> Members() {
        std::vector<std::string> names;
        for (const auto& item : square->switchTeam) {
            auto member = std::dynamic_pointer_cast<SoulFriendData>(item);
            names.push_back(member->playerName + " " + StringBuilderManager::Format("{0}", member->playerHp));
        }
        return names;
    }
    // Posts one member report the way the handler's event carries it: group, guid, name and hp,
    // then one more float that these tests keep at 1. The hero's guid is Id(4, 1), so uid 1 makes
    // the member the hero.
    void Member(uint8_t group, uint32_t uid, const std::string& name, float hp) {
        Post(MPETypes::SOULSPARETEAM, {group, Id(4, uid), name, hp, 1.0f});
    }
    // Moves the clock to the given second, lets the countdown run and returns the time text. Some
    // tests call it only to set the clock and drop the text.
    std::string At(int64_t now) {
        Countdown(now);
        return square->lastTime.Get()->Text();
    }
};

} // namespace

// The first info sets preparation to 1000 + 60 = 1060 and waiting to 1060 + 30 = 1090. So 1030
// leaves 30 s of the one and 1075 leaves 15 s of the other.
TEST_F(SoulSquare, TheFirstInfoCountsPreparationAndWaitingAndLaterOnesAPhase) {
    Post(MPETypes::SOULSPAREJOIN, {int64_t{1000}, int32_t{60}, uint32_t{30}});
    EXPECT_EQ(At(1030), "prepare 00:00:30 SS");
    EXPECT_EQ(At(1075), "wait  00:00:15");
    EXPECT_EQ(At(1090), "") << "no phase yet";
    // A second info is taken as the start of a phase: its 60 and 30 are not used, and 600 s run
    // from its own start time. At 2100 that leaves 2600 - 2100 = 500 s, shown as 00:08:20, and at
    // 2600 the text is empty.
    Post(MPETypes::SOULSPAREJOIN, {int64_t{2000}, int32_t{60}, uint32_t{30}});
    EXPECT_EQ(square->actvtPrepareTime, 0);
    EXPECT_EQ(square->actvtWaitTime, 0u);
    EXPECT_EQ(square->actvtTotalTime, 600);
    EXPECT_EQ(At(2100), "play  00:08:20");
    EXPECT_EQ(At(2600), "");
}

// Reports for known bosses change the entry in place, so the order of creation stays. The separate
// bossHp array keeps the first values and must not follow the later reports.
TEST_F(SoulSquare, BossesKeepTheirOrderAndFirstValuesAndTheCircleSetsItsSegments) {
    EXPECT_EQ(Bosses(), (std::vector<std::string>{"3 1", "5 1", "7 1"})) << "the three bosses of the creation";
    Post(MPETypes::SOULSPAREBOSS, {uint8_t{3}, 0.5f});
    Post(MPETypes::SOULSPAREBOSS, {uint8_t{5}, 0.0f});
    // State 2 greys the first two segments and leaves the third red. The second number is the
    // server's value for the re-spawn time. It comes after the report that boss 5 is at 0, which
    // is what keeps the countdown hidden.
    Post(MPETypes::SOULSPAREMFZ, {uint32_t{2}, uint32_t{0}});
    EXPECT_EQ(Bosses(), (std::vector<std::string>{"3 0.5", "5 0", "7 1"}));
    EXPECT_EQ(square->hpOne.Get()->spriteName, "boosHpGreenOneGray");
    EXPECT_EQ(square->hpTwo.Get()->spriteName, "boosHpGreenTwoGray");
    EXPECT_EQ(square->hpThree.Get()->spriteName, "bossHpRedThree");
    Countdown(100);
    EXPECT_FALSE(respawn->GetGameObject()->ActiveSelf()) << "boss 5 is down: no re-spawn countdown";
    EXPECT_EQ(square->bossHp, (std::array<float, 3>{1, 1, 1})) << "the values first seen at creation";

    // A fourth boss adds an entry beyond the three tracked positions.
    Post(MPETypes::SOULSPAREBOSS, {uint8_t{9}, 0.75f});
    EXPECT_EQ(Bosses().back(), "9 0.75");
    EXPECT_EQ(square->bossHp, (std::array<float, 3>{1, 1, 1}));
    // State 7 matches no known picture and must not change the sprites. State 0 afterwards brings
    // the first segment back from grey, which shows that the segments can also be restored.
    Post(MPETypes::SOULSPAREMFZ, {uint32_t{7}, uint32_t{0}});
    EXPECT_EQ(square->hpThree.Get()->spriteName, "bossHpRedThree") << "another state keeps the segments";
    Post(MPETypes::SOULSPAREMFZ, {uint32_t{0}, uint32_t{0}});
    EXPECT_EQ(square->hpOne.Get()->spriteName, "boosHpGreenOne");
}

// The end is 50 + 100 = 150, so at 90 one minute is left and at 150 the text is empty. Unlike in
// the test before, no boss has been reported down, so the label is switched on.
TEST_F(SoulSquare, TheRespawnCountdownRunsToFiftyPlusTheServersValue) {
    Post(MPETypes::SOULSPAREMFZ, {uint32_t{1}, uint32_t{100}});
    EXPECT_TRUE(respawn->GetGameObject()->ActiveSelf());
    EXPECT_EQ(square->spawnStartItem, 50);
    Countdown(90);
    EXPECT_EQ(respawn->Text(), "respawn\n00:01:00");
    Countdown(150);
    EXPECT_EQ(respawn->Text(), "");
}

// Group 2 reports first and so leads the switch list, while the member list begins with group 1.
// The hero is the third member reported, which makes group 2 the hero's own.
TEST_F(SoulSquare, GroupsInOrderOfFirstReportAndTheStageFinishKeepsTheHerosOwn) {
    // The clock must be set before the reports, because each report counts its 180 s from the
    // current time: 500 + 180 = 680, so 120 s are left at 560.
    At(500);
    Member(2, 7, "Aya", 0.5f);
    Member(1, 8, "Bo", 1.0f);
    Member(2, 1, "Me", 0.25f);
    EXPECT_EQ(Groups(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(Members(), (std::vector<std::string>{"Bo 1"})) << "group 1 is shown first";
    EXPECT_EQ(square->m_playerItemIndx, 2);
    EXPECT_TRUE(square->team.Get()->ActiveSelf());
    EXPECT_EQ(At(560), "play  00:02:00") << "each report starts 180 s";

    // Inactive objects are left out, so the template is not counted and the two cells stand for
    // the two groups. The front one belongs to group 2.
    std::vector<CodeShare::UIItemSlot*> cells = square->teamSwitch.Get()->getComponentsInChildren(false);
    ASSERT_EQ(cells.size(), 2u);
    square->OnClickTeamSwitch(cells.front());
    EXPECT_EQ(Members(), (std::vector<std::string>{"Aya 0.5", "Me 0.25"}));
    // A second report with a known guid updates the hp in the list already shown. The new name is
    // dropped and the member keeps its position.
    Member(2, 7, "Ayanna", 0.0f);
    EXPECT_EQ(Members(), (std::vector<std::string>{"Aya 0", "Me 0.25"})) << "a repeat keeps the name";
    // A click without a cell must be tolerated and leave the panel usable for the steps that
    // follow.
    square->OnClickTeamSwitch(nullptr);

    // At 700 the earlier countdown, which ended at 680, is over, so the time shown later can only
    // come from the stage finish. That one runs 120 s from here, to 820, and leaves 60 s at 760.
    At(700);
    Post(MPETypes::SOULSQUARE_STATE1_FISH);
    EXPECT_EQ(Bosses(), (std::vector<std::string>{"3 0", "5 0", "7 0"}));
    EXPECT_EQ(Groups(), (std::vector<int32_t>{2}));
    // The record kept is the first one reported for group 2, here Aya with hp 0 from the repeat,
    // and not the hero's own entry.
    EXPECT_EQ(Members(), (std::vector<std::string>{"Aya 0"})) << "the first record of the hero's group only";
    EXPECT_EQ(At(760), "play  00:01:00");
}

// Opens the result window once per stage. Stages 1 and 2 put their number into the text, while
// stage 3 has a text of its own without one.
TEST_F(SoulSquare, TheStageResultNamesTheStageAndTheExperience) {
    struct Case {
        uint8_t stage;
        std::string tips;
    };
    for (const Case& c : {Case{1, "stage 一 over"}, Case{2, "stage 二 over"}, Case{3, "all over"}}) {
        auto* result = dynamic_cast<SoulSquareWindow*>(
            Open("SoulSquareFinshWindow", std::make_shared<CodeShare::FormParamter>(c.stage, uint32_t{12000})));
        ASSERT_NE(result, nullptr);
        // Opening and closing both take effect in a frame, so a step comes before the texts are
        // read and again before the top form is compared. After closing, the pointer serves only
        // for that comparison and is not followed.
        Step(0);
        EXPECT_EQ(result->tips.Get()->Text(), c.tips);
        EXPECT_EQ(result->expLbl.Get()->Text(), "exp+12000");
        result->ReceiveUiMessage("OnClickClose", nullptr);
        Step(0);
        EXPECT_NE(CodeShare::UIMainLayer::Instance()->TopForm(), result);
    }
}

// Feeds hand-made lists to two grids and reads the cells built from them, since the other tests
// look mostly at the panel's data.
TEST_F(SoulSquare, BossAndQuizAwardCellsOnATestGrid) {
    CodeShare::UIItemGrid* bosses = square->bossGrid.Get();
    plaf::GameObject* bossTemplate = bosses->m_template.Get();
    auto* bossCell = bossTemplate->GetComponent<bossSlot>();
    // The parts are added to the template before any data is given, because the grid builds its
    // cells from it. A cell built earlier would lack the slider and the two marks.
    bossCell->hpSlider = plaf::Ref<plaf::Slider>(plaf::GameObject::Create("hp", bossTemplate)->AddComponent<plaf::Slider>());
    bossCell->live = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("live", bossTemplate));
    bossCell->death = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("death", bossTemplate));
    // One boss below zero and one above. The negative value must end as 0 on the slider and count
    // as dead; 0.25 is shown unchanged and counts as alive.
    CodeShare::UIItemDataList list = {std::make_shared<bossData>(3, -0.5f), std::make_shared<bossData>(5, 0.25f)};
    bosses->DataProvider(&list);
    Step(0);
    std::vector<std::string> shown;
    for (CodeShare::UIItemSlot* slot : bosses->getComponentsInChildren(false)) {
        // The cast needs no check because this grid's template was given a bossSlot in SetUp.
        auto* cell = static_cast<bossSlot*>(slot);
        shown.push_back(StringBuilderManager::Format("{0} {1} {2}", cell->hpSlider.Get()->Value(), cell->live.Get()->ActiveSelf(),
                                                     cell->death.Get()->ActiveSelf()));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0 False True", "0.25 True False"}));

    plaf::GameObject* quizRoot = plaf::GameObject::Create("quiz");
    auto* quiz = quizRoot->AddComponent<CodeShare::UIItemGrid>();
    plaf::GameObject* quizTemplate = plaf::GameObject::Create("cell", quizRoot);
    auto* award = quizTemplate->AddComponent<WorldQuestionAwardSlot>();
    award->lblName = plaf::Ref<plaf::Label>(plaf::GameObject::Create("name", quizTemplate)->AddComponent<plaf::Label>());
    award->lblNum = plaf::Ref<plaf::Label>(plaf::GameObject::Create("num", quizTemplate)->AddComponent<plaf::Label>());
    award->spIcon = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("icon", quizTemplate)->AddComponent<plaf::Sprite>());
    award->goGet = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("got", quizTemplate));
    // Switched off once its parts are attached, so the search for active cells returns just the
    // two awards.
    quizTemplate->SetActive(false);
    quiz->m_template = plaf::Ref<plaf::GameObject>(quizTemplate);
    // Makes an award entry from a box id and the number of right answers it asks for. Id 0 means
    // that there is no box.
    auto box = [](uint32_t id, uint32_t right) {
        auto data = std::make_shared<WorldQuestionAwardData>();
        data->nBoxId = id;
        data->nRightNum = right;
        return data;
    };
    // The entry without a box asks for 0 right answers, which both cases reach. Its "got" mark
    // must still stay off, so the missing box decides before the count does.
    CodeShare::UIItemDataList awards = {box(0, 0), box(7001, 10)};
    struct Case {
        uint32_t rightAnswers;
        bool got;
    };
    // Nine and ten lie on both sides of the limit of 10, and reaching it exactly is enough. The
    // same list is given twice, so the cells must be redrawn although only the hero's count has
    // changed. The count lives in the shared Hero and is set back to 0 after the loop.
    for (const Case& c : {Case{9, false}, Case{10, true}}) {
        ::Hero::Instance().m_nRightNum = c.rightAnswers;
        quiz->DataProvider(&awards);
        Step(0);
        std::vector<CodeShare::UIItemSlot*> cells = quiz->getComponentsInChildren(false);
        ASSERT_EQ(cells.size(), 2u);
        auto* none = static_cast<WorldQuestionAwardSlot*>(cells[0]);
        auto* reward = static_cast<WorldQuestionAwardSlot*>(cells[1]);
        EXPECT_EQ(none->lblName.Get()->Text(), "no box");
        EXPECT_EQ(none->lblNum.Get()->Text(), "");
        EXPECT_FALSE(none->spIcon.Get()->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(none->goGet.Get()->ActiveSelf());
        EXPECT_EQ(reward->lblName.Get()->Text(), "");
        EXPECT_EQ(reward->lblNum.Get()->Text(), "answers 10");
        EXPECT_TRUE(reward->spIcon.Get()->GetGameObject()->ActiveSelf());
        EXPECT_EQ(reward->goGet.Get()->ActiveSelf(), c.got) << c.rightAnswers;
    }
    ::Hero::Instance().m_nRightNum = 0;
}

} // namespace instancepaneltest
