// The HUD's small widgets: the top-button fold, the tip table's slide, the tip button's
// placement and the announcements window.
#include <gtest/gtest.h>

#include "app/MPEventManager.h"
#include "control/GameState.h"
#include "data/rows/MapRows.h"
#include "features/quests/QuestLog.h"
#include "hud/TargetFrameHooks.h"
#include "hud/main/HudMainModule.h"
#include "hud/main/HudWidgets.h"
#include "hud/main/TopHiddentComponent.h"
#include "platform/Camera.h"
#include "platform/ui/Tween.h"
#include "ui/UiTestSupport.h"

namespace {

// Drives four small HUD widgets on objects built by hand: the fold of the top buttons, the sliding
// tip table, the button placed over a world target and the announcements form. The fixture
// installs the HUD main module and fills the head frame's ShowPanel hook with a recorder, so a
// test can read the last requested state and the number of requests. Widgets opened as forms are
// first registered as templates and then pushed, while the fold is used directly as a component.
class HudWidgetsTest : public uitest::UiTest {
protected:
    HudWidgetsTest() {
        HudMainModule::Install();
        // The head frame's panel as the top bar drives it.
        fills.Fill(TargetFrameHooks::Get().ShowPanel, [this](bool show, bool) {
            panelShown = show;
            ++showPanelCalls;
        });
    }
    ~HudWidgetsTest() override {
        // The hook's lambda captures this fixture, so it is taken out before the fixture goes
        // away; otherwise a later call would reach a dead object.
        fills.ClearAll();
        HudMainModule::Uninstall();
        GameState::NewInstance();
    }

    plaf::HookFills fills;
    bool panelShown = true;
    int showPanelCalls = 0;
};

TEST_F(HudWidgetsTest, TopButtonsFoldAndUnfoldWithTheArrow) {
    plaf::GameObject* top = plaf::GameObject::Create("top");
    auto* fold = top->AddComponent<TopHiddentComponent>();
    plaf::GameObject* arrow = plaf::GameObject::Create("arrow", top);
    plaf::GameObject* root = plaf::GameObject::Create("root", top);
    fold->gbHiddenArrow = arrow;
    fold->gbHiddenRoot = root;
    EXPECT_EQ(TopHiddentComponent::instance(), fold);

    fold->OnClickChange();
    EXPECT_TRUE(fold->IsHidden());
    // Folding the buttons asks for the head frame's panel and unfolding asks for it to go, so the
    // panel's state is the opposite of the buttons'. Each click makes one request, which gives the
    // 2 counted below.
    EXPECT_TRUE(panelShown);
    StepSeconds(0.3);
    EXPECT_NEAR(root->GetTransform().LocalPosition().x, 700, 1e-3);
    fold->OnClickChange();
    EXPECT_FALSE(panelShown) << "unfolding fades the head frame's panel out";
    StepSeconds(0.3);
    EXPECT_NEAR(root->GetTransform().LocalPosition().x, 0, 1e-3);
    EXPECT_NEAR(arrow->GetTransform().LocalEulerAngles().z, 90, 1e-3);

    // The state is already unfolded, so this call must return without another ShowPanel request;
    // the next one asks for a real change and folds.
    fold->SetStateWithChange(false);
    EXPECT_EQ(showPanelCalls, 2) << "already shown: nothing";
    fold->SetStateWithChange(true);
    EXPECT_TRUE(fold->IsHidden());

    // The buttons' visibility is saved once per map sub type.
    MapInfo map;
    map.subType = 4;
    GameState::Instance().MapInfo = &map;
    plaf::GameObject* a = plaf::GameObject::Create("a", root);
    plaf::GameObject* b = plaf::GameObject::Create("b", root);
    b->SetActive(true);
    // Sub type 4 has no saved entry yet, so this call records the children of root and hides b.
    // The second call finds the entry and leaves b as the test set it.
    fold->ChangeBtnState(true);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    b->SetActive(true);
    fold->ChangeBtnState(true);
    EXPECT_TRUE(b->ActiveSelf()) << "a saved sub type is left alone";
    // The entry holds one flag per child, a then b, as both stood before the first call hid b.
    EXPECT_EQ(fold->btnStateDic.at(4), (std::vector<bool>{true, true}));
    // The game state holds a plain pointer to the local map, so it is cleared before the map goes
    // out of scope.
    GameState::Instance().MapInfo = nullptr;
}

TEST_F(HudWidgetsTest, AQuestAcceptedWhileHiddenSlidesTheTipTableIn) {
    plaf::GameObject* root = plaf::GameObject::Create("GameTipTable");
    root->SetActive(false);
    auto* table = root->AddComponent<GameTipTable>();
    table->ShowedOffsetX = 10;
    table->HideOffsetX = -300;
    AddTemplate("GameTipTable", root);
    auto* shown = dynamic_cast<GameTipTable*>(Push("GameTipTable"));
    ASSERT_NE(shown, nullptr);
    Step();
    EXPECT_EQ(GameTipTable::Instance(), shown);
    // The table starts shown, so the click slides it out to HideOffsetX; the quest event can then
    // prove that it brings the table back.
    shown->OnClickLeftOrRight();
    StepSeconds(0.4);
    EXPECT_FALSE(shown->IsShowed());
    EXPECT_NEAR(shown->GetTransform().LocalPosition().x, -300, 1e-3);
    bus->AddNewEvent(MPETypes::QUEST_ACCEPT);
    StepSeconds(0.4);
    EXPECT_TRUE(shown->IsShowed());
    EXPECT_NEAR(shown->GetTransform().LocalPosition().x, 10, 1e-3);
}

TEST_F(HudWidgetsTest, TipButtonBehindTheCameraIsParkedOutOfSightAndClosesOnItsTest) {
    plaf::GameObject* cameraObject = plaf::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<plaf::Camera>();
    camera->isMainCamera = true;
    plaf::GameObject* target = plaf::GameObject::Create("target");
    target->GetTransform().SetPosition({0, 0, -10});  // behind the camera, which looks along +z

    plaf::GameObject* root = plaf::GameObject::Create("TipButton");
    root->SetActive(false);
    root->AddComponent<TipButton>();
    AddTemplate("TipButton", root);
    QuestLog quest(5, 50);
    bool stay = true;
    // The four arguments are, by position, the click action, the test that keeps the button open,
    // the quest and the number stored in its QuestTooltipButton. They travel as std::any, so the
    // exact types matter: a bare lambda would not be read back as a std::function.
    auto arg = std::make_shared<CodeShare::FormParamter>();
    arg->mArg0 = std::function<void()>([] {});
    arg->mArg1 = std::function<bool()>([&] { return stay; });
    arg->mArg2 = &quest;
    arg->mArg3 = int32_t{2};
    auto* button = dynamic_cast<TipButton*>(Push("TipButton", arg));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(quest.QuestTooltipButton, 2);
    auto* uiCamera = plaf::GameObject::Create("UICamera")->AddComponent<plaf::Camera>();
    uiCamera->orthographic = true;
    TipButton::PlaceOver(button->GetTransform(), target, 2.7f, camera, uiCamera);
    EXPECT_FLOAT_EQ(button->GetTransform().Position().z, TipButton::kOutOfSightZ);
    target->GetTransform().SetPosition({0, 0, 10});  // in front, in view
    TipButton::PlaceOver(button->GetTransform(), target, 2.7f, camera, uiCamera);
    EXPECT_NE(button->GetTransform().Position().z, TipButton::kOutOfSightZ);

    // The button asks the stay test again as frames pass; once it answers false the button closes
    // and sets the quest's number back from 2 to -1.
    stay = false;
    Step(2);
    EXPECT_EQ(quest.QuestTooltipButton, -1) << "the closed button forgets its quest";
}

TEST_F(HudWidgetsTest, AnnouncementsShowOneLinePerRecordAsTheyStand) {
    plaf::GameObject* root = plaf::GameObject::Create("AnnouncementFrom");
    root->SetActive(false);
    auto* form = root->AddComponent<AnnouncementFrom>();
    plaf::GameObject* label = plaf::GameObject::Create("content", root);
    form->contentLable = label->AddComponent<plaf::Label>();
    AddTemplate("AnnouncementFrom", root);
    auto arg = std::make_shared<CodeShare::FormParamter>();
    arg->mArg0 = std::vector<ServerAlliances>{{1, "first"}, {2, "keep {0} and [b]"}, {3, "third"}};
    auto* shown = dynamic_cast<AnnouncementFrom*>(Push("AnnouncementFrom", arg));
    ASSERT_NE(shown, nullptr);
    Step();
    // The second record shows that the text goes in unformatted: neither the {0} placeholder nor
    // the [b] tag is changed, and no line break follows the last record.
    EXPECT_EQ(shown->contentLable->Text(), "first\nkeep {0} and [b]\nthird");
}

} // namespace
