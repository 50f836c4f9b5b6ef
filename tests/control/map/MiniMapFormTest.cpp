// The mini map on the fixture map: the picture under the fixed player marker, the position
// label and the marker's turn in the window dump, the maze grid, the locked maps, expanding
// and collapsing, and the safe-area fit.
#include "MapWindowFixture.h"

#include <cmath>

#include "control/map/SafeAreaFit.h"
#include "features/commerce/operating/OperatingClasses.h"
#include "features/quests/QuestWindowClasses.h"
#include "features/guild/GuildModule.h"
#include "features/activities/views/MazeManager.h"
#include "hud/HudModule.h"
#include "hud/main/HudMainModule.h"
#include "hud/main/MainViewClasses.h"
#include "hud/target/HudTargetModule.h"
#include "combat/CombatModule.h"
#include "features/activities/views/ActivityViewsModule.h"
#include "features/items/ItemsModule.h"
#include "features/social/chat/ChatClasses.h"
#include "hud/main/MainWindow.h"
#include "platform/Screen.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiInput.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/WindowDump.h"

namespace maptest {
namespace {

class MiniMapFormTest : public MapWindowTest {
protected:
    plaf::GameObject* Picture(MiniMapForm* w) { return w->mapTexture->GetGameObject(); }
    static bool Shown(const plaf::Ref<plaf::GameObject>& o) { return o && o->ActiveSelf(); }
    static bool ButtonOn(const plaf::Ref<plaf::GameObject>& o) { return o->GetComponent<plaf::Button>()->isEnabled; }
};

TEST_F(MiniMapFormTest, TheHeroStaysAtTheCentreAndTheDumpShowsItsPositionAndTurn) {
    PlaceHero(kTown, {100, 4, 50});
    MiniMapForm* w = OpenMiniMap(kTown);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetFormType(), CodeShare::FormType::FORM_TYPE_MINI_MAP);
    EXPECT_EQ(w->mapNameLbl->Text(), "Five");
    Step();
    ExpectNear(Picture(w)->GetTransform().LocalPosition(), {0, 0, 0});
    EXPECT_EQ(w->playerPosLbl->Text(), "100.0,50.0");

    // The picture slides the other way; the label rounds to one decimal; the marker turns
    // against the model's heading.
    PlaceHero(kTown, {150, 5, 75}, 30);
    Step();
    ExpectNear(Picture(w)->GetTransform().LocalPosition(), {-128, -64, 0});
    ExpectNear(w->heroLocPos, {128, 64, 0});
    ExpectNear(w->playerPos->GetTransform().LocalEulerAngles(), {0, 0, 330});
    PlaceHero(kTown, {12.34f, 5, 7});
    Step();
    EXPECT_EQ(w->playerPosLbl->Text(), "12.3,7.0");

    // A turned picture: the hero's point is turned with it.
    Picture(w)->GetTransform().SetLocalEulerAngles({0, 0, 90});
    PlaceHero(kTown, {150, 5, 50});
    Step();
    ExpectNear(Picture(w)->GetTransform().LocalPosition(), {0, -128, 0});

    const std::string dump = CodeShare::WindowDump::Dump();
    const size_t at = dump.find("MiniMapForm");
    ASSERT_NE(at, std::string::npos) << dump;
    EXPECT_NE(dump.find("\"150.0,50.0\"", at), std::string::npos) << dump;

    // Without a model object the turn stays; without a hero controller nothing moves.
    heroController->m_MeshObject = nullptr;
    PlaceHero(kTown, {100, 0, 50});
    Step();
    EXPECT_EQ(w->playerPosLbl->Text(), "100.0,50.0");
    Hero::Instance().Controller(nullptr);
    heroController->SetPositionReal({0, 0, 0});
    Step();
    EXPECT_EQ(w->playerPosLbl->Text(), "100.0,50.0");
}

TEST_F(MiniMapFormTest, AMazeMapShowsItsGridCentredOnTheHerosCell) {
    MazeManager& maze = MazeManager::Instance();
    for (int i = 0; i < 4; ++i) maze.m_mazeDataList.push_back(std::make_shared<MazeData>());
    maze.MoveToMaze(2);
    PlaceHero(kMaze, {0, 0, 0});
    MiniMapForm* w = OpenMiniMap(kMaze);
    ASSERT_TRUE(w);
    EXPECT_FALSE(Picture(w)->ActiveSelf()) << "no picture on a maze";
    EXPECT_FALSE(Shown(w->playerPos));
    EXPECT_TRUE(w->m_mapGrid->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(w->_texture) << "no picture is loaded";
    EXPECT_TRUE(Children(w->npcObj).empty());
    Step();
    Post(MPETypes::OnMazePlayerMoved);
    std::vector<CodeShare::UIItemSlot*> cells = w->m_mapGrid->getComponentsInChildren(true);
    ASSERT_EQ(cells.size(), 4u);
    const Vec cell = cells[2]->GetGameObject()->GetTransform().LocalPosition();
    ExpectNear(w->m_mapGrid->GetGameObject()->GetTransform().LocalPosition(), cell * -1.0f);
    maze = {};
}

TEST_F(MiniMapFormTest, ALockedMapCollapsesAndDisablesBothButtonsUntilAnotherMap) {
    HudModule::Install();
    HudMainModule::Install();
    ItemsModule::Install();      // its quick-potion view
    GuildModule::Install();  // the main window's player-kill switch
    ChatClasses::Register();      // the chat panel
    QuestWindowClasses::Register();  // the quest tracker
    ActivityViewsModule::Install();  // the activity tips cell
    OperatingClasses::Register();  // the main view's operating cells
    CombatModule::Install();     // the main window's target frame and its buff cells
    HudTargetModule::Install();
    mainviewtest::RegisterCarriedClasses();  // what the carried main view holds
    PlaceHero(kLocked, {100, 0, 50});
    auto* main = dynamic_cast<MainWindow*>(Push("MainWindow"));
    ASSERT_TRUE(main);
    MiniMapForm* w = OpenMiniMap(kLocked);
    ASSERT_TRUE(w);
    Post(MPETypes::SWITCHSCENE);
    EXPECT_FALSE(Shown(w->MiniMap));
    EXPECT_FALSE(Shown(w->MapBg));
    EXPECT_FALSE(Shown(w->CloseBtn));
    EXPECT_TRUE(Shown(w->OpenBtn));
    EXPECT_FALSE(ButtonOn(w->OpenBtn));
    EXPECT_FALSE(ButtonOn(w->CloseBtn));
    EXPECT_TRUE(Shown(main->m_MapBottomBtns));
    EXPECT_EQ(main->m_MapBottomBtns->GetTransform().LocalPosition(), (Vec{0, 270, 0}));
    EXPECT_THROW(plaf::UiInput::Click(w->OpenBtn.Get()), plaf::UiInputError) << "the expand button does nothing";
    EXPECT_FALSE(Shown(w->MiniMap));

    PlaceHero(kTown, {100, 0, 50});
    Post(MPETypes::LOAD_SCENE_COMPLETE, {std::any(kTown)});
    Post(MPETypes::SWITCHSCENE);
    EXPECT_TRUE(Shown(w->MiniMap));
    EXPECT_TRUE(Shown(w->MapBg));
    EXPECT_TRUE(Shown(w->CloseBtn));
    EXPECT_FALSE(Shown(w->OpenBtn));
    EXPECT_TRUE(ButtonOn(w->OpenBtn) && ButtonOn(w->CloseBtn));
    EXPECT_EQ(main->m_MapBottomBtns->GetTransform().LocalPosition(), (Vec{0, 0, 0}));

    // Collapse and expand toggle the main screen's map buttons; expanding reloads the picture
    // and rebuilds the table markers.
    const std::vector<plaf::GameObject*> before = Children(w->npcObj);
    plaf::UiInput::Click(w->CloseBtn.Get());
    EXPECT_FALSE(Shown(w->MiniMap));
    EXPECT_TRUE(Shown(w->OpenBtn));
    EXPECT_FALSE(Shown(main->m_MapBottomBtns));
    Step();
    plaf::UiInput::Click(w->OpenBtn.Get());
    LoadPicture(w);
    EXPECT_TRUE(Shown(w->MiniMap));
    EXPECT_TRUE(Shown(main->m_MapBottomBtns));
    const std::vector<plaf::GameObject*> after = Children(w->npcObj);
    ASSERT_EQ(after.size(), before.size());
    for (plaf::GameObject* marker : after)
        EXPECT_EQ(std::find(before.begin(), before.end(), marker), before.end()) << "a new marker";
    HudTargetModule::Uninstall();
    CombatModule::Uninstall();
    ActivityViewsModule::Uninstall();
    GuildModule::Uninstall();
    ItemsModule::Uninstall();
    HudMainModule::Uninstall();
    HudModule::Uninstall();
}

TEST_F(MiniMapFormTest, TheSafeAreaInsetShiftsSideAnchoredWidgets) {
    plaf::Screen::SetResolution(1920, 1080, plaf::FullScreenMode::FullScreenWindow, 60);
    plaf::Screen::SetSafeArea({40, 0, 1880, 1080});  // a 40-pixel cut-out on the left
    EXPECT_FLOAT_EQ(SafeAreaInset(), 40);
    plaf::GameObject* root = plaf::GameObject::Create("fit");
    struct Case {
        plaf::Anchor::Side side;
        plaf::Vector2 offset;
    };
    using S = plaf::Anchor::Side;
    const Case cases[] = {{S::BottomLeft, {40, 0}}, {S::Left, {40, 0}},   {S::TopLeft, {40, 0}},
                          {S::TopRight, {-40, 0}},  {S::Right, {-40, 0}}, {S::BottomRight, {-40, 0}},
                          {S::Center, {0, 0}},      {S::Top, {3, 4}},     {S::Bottom, {3, 4}}};
    std::vector<plaf::Anchor*> anchors;
    for (const Case& c : cases) {
        auto* anchor = plaf::GameObject::Create("w", root)->AddComponent<plaf::Anchor>();
        anchor->side = c.side;
        anchor->pixelOffset = {3, 4};
        anchors.push_back(anchor);
    }
    std::vector<int> applied;
    for (plaf::Anchor* anchor : anchors) applied.push_back(anchor->AppliedCount());
    FitAnchorsToSafeArea(*root);
    for (size_t i = 0; i < anchors.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(anchors[i]->pixelOffset, cases[i].offset);
        EXPECT_EQ(anchors[i]->AppliedCount(), applied[i] + 1) << "applied again at once";
    }

    // The window's own widgets (anchored to the top right) move in by the inset.
    PlaceHero(kTown, {100, 0, 50});
    MiniMapForm* w = OpenMiniMap(kTown);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->CloseBtn->GetComponent<plaf::Anchor>()->pixelOffset, (plaf::Vector2{-40, 0}));
    plaf::Screen::Reset();
}

} // namespace
} // namespace maptest
