// The eidolon hub and its info page against the scripted game server (127.0.0.1): the
// requests as declared, the shared records and cells, the hub's page switching and first-get
// mode, and the info page's reloads, fight, rename, wash and save. The game state behind the
// pages is the real one, reached through the slots player control fills.
#include "features/pets/EidolonPagesFixture.h"

#include <gtest/gtest.h>

#include "net/DeclaredMessageTest.h"

namespace eidolontest {

DECLARED_MESSAGE_TESTS(Eidolon, EidolonMessageTypes)

namespace {


// --- the shared records ---

TEST_F(EidolonTest, TheAttributeRecordAndItsNextValueTextAndTheCostTexts) {
    // The value is appended straight to the attribute's name text, 1200 giving "Life1200". A value
    // of 0 drops the number, clears bIsActivate and earns no star, so an attribute still at zero
    // shows as a plain name.
    PetAttrSlotData zero(kLife, 0, 0, PetAttrSlotData::TextColorType::NoChange, false);
    EXPECT_EQ(zero.typeName, "Life") << "a value of 0: the name alone";
    EXPECT_FALSE(zero.bIsActivate);
    EXPECT_EQ(zov_PetInfoAttrSlot::GetHuzhuAttrStar(kLife, 0), 0u) << "and no star";
    PetAttrSlotData life(kLife, 1200, 0, PetAttrSlotData::TextColorType::QualityColor, false);
    EXPECT_EQ(life.typeName, "Life1200");
    EXPECT_TRUE(life.bIsActivate);
    EXPECT_TRUE(life.opt_sfxSkipStageup);

    // The current value is cut to a whole number before the subtraction: 5.9 to 7.5 reads +2.5
    // (7.5 - 5), not +1.6, and 5.9 to 3 reads -2 (3 - 5). An equal next value means the top and
    // reads MAX, while a next value of 0 means there is none and gives no text.
    struct Next {
        double val, next;
        std::string text;
    };
    const auto green = [](const char* text) { return ColorTools::GetStringColorGreenOrRed(text, true); };
    for (const Next& c : {Next{5.9, 7.5, green("+2.5")}, Next{5.9, 5.9, green("MAX")},
                          Next{5.9, 3, ColorTools::GetStringColorGreenOrRed("-2", false)}, Next{5.9, 0, ""}})
        EXPECT_EQ(zov_PetInfoAttrSlot::NextValueText(c.val, c.next), c.text) << c.val << " -> " << c.next;

    // The second argument is the amount needed and the third the amount owned: 5 of 3 is green, 2
    // of 3 is red. A need of 0 leaves the cost text empty whatever is owned, and a record built
    // without a slot holds -1.
    EXPECT_EQ(PetItemSlotData(7, 3, 5, false).costStr, "[c][59E159]5[-][/c]/3");
    EXPECT_EQ(PetItemSlotData(7, 3, 2, false).costStr, "[c][FF2D2D]2[-][/c]/3");
    EXPECT_EQ(PetItemSlotData(7, 0, 2, false).costStr, "");
    EXPECT_EQ(PetItemSlotData(7, 0, 2, false).slot, -1);
}

// --- the hub ---

TEST_F(EidolonTest, ARedrawShowsTheFirstPageAgainAndTheTabRedDotsStayHidden) {
    // Two reloads are scripted because the info page is shown twice, once by the opening and once
    // by OnReset.
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Reload()})));
    tazo_EidolonTableForm* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->GetFormType(), CodeShare::FormType::FORM_TYPE_YURK_ELF_FORM);
    EXPECT_TRUE(hub->IsNeedSetLayer());
    ASSERT_EQ(hub->mChildForm.size(), 6u);
    EXPECT_EQ(PagesShown(*hub), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(hub->mCurSelectIndex, 0);
    ASSERT_FALSE(hub->gbRedDotList.empty());
    for (const auto& pair : hub->gbRedDotList) {
        EXPECT_TRUE(pair->nIds.empty());
        EXPECT_FALSE(Active(pair->gbRedDot.Get())) << "no node id lights a tab dot";
    }

    // Leaving page 0 first gives OnReset something to undo: it has to hide page 2 as well as show
    // page 0.
    hub->mTabGrid->SelectItemSlot(2);
    EXPECT_EQ(PagesShown(*hub), (std::vector<bool>{false, false, true, false, false, false}));
    hub->OnReset();
    EXPECT_EQ(PagesShown(*hub), (std::vector<bool>{true, false, false, false, false, false})) << "page 2 hidden again";
}

TEST_F(EidolonTest, TheFirstSelectionPickingPageThreeHidesPageZero) {
    tazo_EidolonTableForm* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // An index of -1 names no page to hide, yet page 0 has been visible since the opening. The
    // selection must still hide it, or pages 0 and 3 would show together.
    hub->mCurSelectIndex = -1;
    hub->mTabGrid->SelectItemSlot(3);
    EXPECT_EQ(PagesShown(*hub), (std::vector<bool>{false, false, false, true, false, false}));
}

TEST_F(EidolonTest, FirstGetModeShowsTheRecordOnPageFiveAloneWithTenSkillPlacesAtLeast) {
    tazo_EidolonTableForm* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    auto* view = dynamic_cast<zov_GetPetView*>(hub->mChildForm[5].Get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetFormType(), CodeShare::FormType::FORM_TYPE_YURK_ELF_FORM);
    hub->mIsOpenGet = true;
    // The two sizes lie on either side of the minimum of ten places. No skills give ten null
    // entries, while twelve skills give twelve records and no null padding.
    for (size_t skills : {size_t{0}, size_t{12}}) {
        auto record = std::make_shared<Enlivener>();
        record->Id = kFox;
        // Attack is put in first but the grid lists Life first, because the map orders its entries
        // by attribute id and 1 comes before 20.
        record->attrLimits = {{kAttack, 30.0}, {kLife, 900.0}};
        for (size_t i = 0; i < skills; ++i) record->spells.push_back({static_cast<uint32_t>(7000 + i), 1});
        hub->SetupArg(std::make_shared<CodeShare::FormParamter>(CodeShare::FUNC_FORM_ARG{}, std::shared_ptr<Enlivener>(record), true));
        EXPECT_TRUE(Active(hub->mChildForm[5]->GetGameObject()));
        EXPECT_FALSE(Active(hub->ChildContainer.Get())) << "the other pages' container hidden";
        EXPECT_TRUE(hub->mIsOpenSubview);
        EXPECT_EQ(Text(view->mLblName), "Ember Fox");
        ASSERT_NE(view->mSkillGrid->DataProvider(), nullptr);
        const auto& list = *view->mSkillGrid->DataProvider();
        EXPECT_EQ(list.size(), std::max<size_t>(10, skills));
        EXPECT_EQ(static_cast<size_t>(std::count(list.begin(), list.end(), nullptr)), skills == 0 ? 10u : 0u);
        EXPECT_EQ(AttrNames(view->mAttrGrid.Get()), (std::vector<std::string>{"Life900", "Attack30"}))
            << "the caps in the map's order";
    }
    // The state is taken after the record was shown, so the comparison proves that OnReset leaves
    // page 5 up instead of going back to page 0 as it does in the normal mode.
    const std::vector<bool> before = PagesShown(*hub);
    hub->OnReset();
    EXPECT_EQ(PagesShown(*hub), before) << "first-get mode does not rebind the tabs";
}

// --- the info page ---

TEST_F(EidolonTest, ShowingSendsTheTwoReloadsAndDrawsTheEidolonAndTheRoundedValue) {
    ASSERT_TRUE(ConnectWith(Reload("", true, 12.6)));
    zov_PetInfoView* info = Info(OpenHub());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetFormType(), CodeShare::FormType::FORM_TYPE_YURK_ELF_FORM);
    // The value label depends on the 472 reply and the name labels on the 455 reply, so each gets
    // its own wait. 12.6 shows as 13: the value is rounded, not cut.
    ASSERT_TRUE(Pump([&] { return Text(info->m_richValue) == "13"; })) << Frames();
    ASSERT_TRUE(Pump([&] { return Text(info->mLblName1) == "Ember Fox"; })) << Frames();
    EXPECT_EQ(Text(info->mLblName), "Ember Fox") << "no own name: the kind's name";
    EXPECT_EQ(info->mName, "Ember Fox");
    // The button names the action on offer, so it follows the fight state: text 6175 while the
    // eidolon fights and text 6176 while it rests. The reply scripted here says it fights.
    EXPECT_EQ(Text(info->mLblFightBtn), "text 6175");
    EXPECT_EQ(AttrNames(info->mAttrGrid.Get()), (std::vector<std::string>{"Life1200", "Attack"}));
    ASSERT_NE(info->mSkillGrid->DataProvider(), nullptr);
    // The reply carries one skill; the remaining nine places are filled up to ten.
    EXPECT_EQ(info->mSkillGrid->DataProvider()->size(), 10u);
    EXPECT_EQ(All(455).size(), 1u);
    EXPECT_EQ(All(472).size(), 1u);
}

TEST_F(EidolonTest, AFightAnsweredZeroFlipsTheCaptionWithoutReloadAndAnyOtherResultChangesNothing) {
    // Each scripted 457 also states the fight value its request must carry. The first two both ask
    // for true, because a refusal (result 3) must leave the state at false; the third asks for
    // false after the accepted change.
    ASSERT_TRUE(ConnectWith(Steps({Reload("Blaze", false), Answer(457, Result(3), {{"fight", true}}),
                                   Answer(457, Result(0), {{"fight", true}}), Answer(457, Result(0), {{"fight", false}})})));
    zov_PetInfoView* info = Info(OpenHub());
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(Pump([&] { return Text(info->mLblName) == "Blaze"; })) << Frames();
    EXPECT_EQ(Text(info->mLblFightBtn), "text 6176");
    // Reading the prompts also empties them, so the later comparisons see just what the fight
    // clicks caused.
    Prompts();
    info->OnClickFight();
    // A refusal changes nothing on the page that could be waited for, so the wait is on the
    // request count.
    ASSERT_TRUE(Pump([&] { return All(457).size() == 1; })) << Frames();
    EXPECT_EQ(Text(info->mLblFightBtn), "text 6176");
    info->OnClickFight();  // still asking for battle: the refusal changed nothing
    ASSERT_TRUE(Pump([&] { return Text(info->mLblFightBtn) == "text 6175"; })) << Frames();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 6177"})) << "the refused change prompted nothing";
    // The shared record is changed by the 457 reply itself. No second 455 brings the new state, as
    // the count at the end confirms.
    EXPECT_TRUE(EidolonData::Hero()->isFighting);
    info->OnClickFight();
    ASSERT_TRUE(Pump([&] { return Text(info->mLblFightBtn) == "text 6176"; })) << Frames();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 6178"}));
    EXPECT_EQ(All(455).size(), 1u) << "a fight change does not reload";
}

TEST_F(EidolonTest, ARenameToTheShownNameSendsNothingAndAGoodOneReloadsAndClosesThePanel) {
    // The new name reaches the label through the second 455; the 471 reply carries just a result.
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Answer(471, Result(0), {{"name", "Blaze"}}), Reload("Blaze")})));
    zov_PetInfoView* info = Info(OpenHub());
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(Pump([&] { return info->mName == "Ember Fox"; })) << Frames();
    info->OnOpenReNameForm();
    ASSERT_NE(info->mReNameForm.Get(), nullptr);
    EXPECT_TRUE(Active(info->mReNameForm->GetGameObject()));
    // The eidolon has no own name here, so "Ember Fox" is the kind's name standing in for it. The
    // check compares with the name shown, and therefore refuses it although the server never
    // stored it as an own name.
    for (const char* refused : {"", "Ember Fox"}) {
        info->mInputName->SetValue(refused);
        info->OnClickName();
    }
    info->mInputName->SetValue("Blaze");
    info->OnClickName();
    ASSERT_TRUE(Pump([&] { return Text(info->mLblName) == "Blaze"; })) << Frames();
    EXPECT_EQ(All(471).size(), 1u) << "the empty and the shown name are refused locally";
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 6179"}));
    EXPECT_FALSE(Active(info->mReNameForm->GetGameObject()));
    // The two labels part once an own name exists: mLblName takes "Blaze" while mLblName1 keeps
    // the kind's name.
    EXPECT_EQ(Text(info->mLblName1), "Ember Fox");
}

TEST_F(EidolonTest, TheWashPanelSelectsTheFirstRowAndAWashOrSaveKeepsTheSelectedRow) {
    // The values 20 and 30 differ from the first reload's 12.6, so waiting for the label to read
    // one of them tells which reload has been drawn.
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Answer(458, Result(0), {{"attr_id", kAttack}}), Reload("", false, 20),
                                   Answer(459, Result(0), {{"attr_id", kAttack}}), Reload("", false, 30)})));
    zov_PetInfoView* info = Info(OpenHub());
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(Pump([&] { return info->mName == "Ember Fox"; })) << Frames();
    info->OnSelectWash();
    EXPECT_FALSE(Active(info->mInfoView.Get()));
    EXPECT_TRUE(Active(info->mWashView.Get()));
    // Despite their similar names the two fields hold different things: mCurSelectAttrIndex is the
    // row's position in the grid, mCurWashAttrIndex the attribute id of that row. Row 0 goes with
    // id 1 (Life) and row 1 with id 20 (Attack); the id is what the wash and save requests send as
    // attr_id.
    EXPECT_EQ(info->mCurSelectAttrIndex, 0);
    EXPECT_EQ(info->mCurWashAttrIndex, kLife) << "the first row chosen by the binding";
    EXPECT_EQ(AttrNames(info->mWashAttrGrid.Get()), (std::vector<std::string>{"Life1200", "Attack"}));

    // Row 1 is picked because row 0 is what a fresh binding chooses. Had the selection stayed on
    // row 0, a reload that lost it could not be told from one that kept it.
    info->mWashAttrGrid->SelectItemSlot(1);
    EXPECT_EQ(info->mCurWashAttrIndex, kAttack);
    info->OnClickUpgrade();
    ASSERT_TRUE(Pump([&] { return Text(info->m_richValue) == "20"; })) << Frames();
    EXPECT_EQ(AttrNames(info->mWashAttrGrid.Get()).size(), 2u) << "the list drawn again";
    EXPECT_EQ(info->mCurSelectAttrIndex, 1) << "the reload keeps the row";
    EXPECT_EQ(info->mCurWashAttrIndex, kAttack);
    EXPECT_TRUE(Prompts().empty()) << "a wash shows no prompt";
    info->OnClickSave();
    ASSERT_TRUE(Pump([&] { return Text(info->m_richValue) == "30"; })) << Frames();
    // Unlike a wash, a save prompts. The wash's prompts were read and found empty before, so this
    // text belongs to the save.
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"text 6180"}));
    EXPECT_EQ(info->mCurSelectAttrIndex, 1);
}

} // namespace
} // namespace eidolontest
