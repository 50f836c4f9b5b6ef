// The eidolon hub's offspring, skill, inner-core, fashion and fusion pages against the scripted
// game server (127.0.0.1): what each page draws from the replies and what it sends.
#include "features/pets/EidolonPagesFixture.h"

#include <gtest/gtest.h>

namespace eidolontest {
namespace {

// --- the offspring page ---

TEST_F(EidolonTest, TheOffspringPageDrawsAFilledCellAndAnEmptyOneAsKindZeroAndReleasesOnlyAChosenCell) {
    // The script answers 456 twice, once for the page's first request and once for the reload that
    // follows a successful release (469).
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Answer(456, OffspringReply()), Answer(469, Result(0), {{"cell", 2}}),
                                   Answer(456, OffspringReply())})));
    tazo_EidolonTableForm* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    auto* pups = dynamic_cast<zov_PetPupsView*>(hub->mChildForm[3].Get());
    ASSERT_NE(pups, nullptr);
    EXPECT_EQ(pups->GetFormType(), CodeShare::FormType::FORM_TYPE_NONE);
    hub->mTabGrid->SelectItemSlot(3);
    Run("wait 0.1\n");  // the page shown redraws in the next frame
    // The count includes empty cells: cell 1 holds nothing and still counts. Index 3, past the
    // end, gives null as well.
    ASSERT_TRUE(Pump([&] { return EidolonData::OffspringCount() == 3; })) << Frames();
    EXPECT_NE(EidolonData::Offspring(0), nullptr);
    EXPECT_EQ(EidolonData::Offspring(1), nullptr);
    EXPECT_EQ(EidolonData::Offspring(3), nullptr);
    EXPECT_EQ(EidolonData::Unlocked(), (std::vector<uint32_t>{kFox, kFox + 1}));

    // Returns the number of places and how many of them are null, so {10, 9} means ten places with
    // one skill. A grid that was never given a list yields {0, 0}, which keeps "not drawn" apart
    // from "drawn empty".
    auto skillCount = [&] {
        const auto* list = pups->mSkillGrid->DataProvider();
        return list ? std::make_pair(list->size(), static_cast<size_t>(std::count(list->begin(), list->end(), nullptr)))
                    : std::make_pair(size_t{0}, size_t{0});
    };
    pups->RefreshPetInfo(kFox, 2);
    EXPECT_EQ(Text(pups->mLblName), "Ember Fox");
    EXPECT_TRUE(Active(pups->m3DModel->GetGameObject()));
    EXPECT_EQ(AttrNames(pups->mAttrGrid.Get()), (std::vector<std::string>{"Attack40"}));
    EXPECT_EQ(skillCount(), std::make_pair(size_t{10}, size_t{9}));
    // Either half can make the cell empty: kind 0 in the filled cell 0, or a valid kind with the
    // empty cell 1. The first case follows a filled draw, so it also shows that the old model,
    // name, attributes and skills are cleared.
    for (auto [id, cell] : {std::pair<uint32_t, int32_t>{0, 0}, {kFox, 1}}) {
        pups->RefreshPetInfo(id, cell);
        EXPECT_FALSE(Active(pups->m3DModel->GetGameObject())) << id << " in " << cell;
        EXPECT_EQ(Text(pups->mLblName), "");
        EXPECT_TRUE(AttrNames(pups->mAttrGrid.Get()).empty());
        EXPECT_EQ(skillCount(), std::make_pair(size_t{10}, size_t{10}));
    }

    // The item cells of its list: a creature key wins over the item of the same id; slot 0
    // shows a display item; no record shows only the add mark.
    auto creature = std::make_shared<PetItemSlotData>(pettest::kCatItem, 0, 0, true);
    auto item = std::make_shared<PetItemSlotData>(pettest::kDogItem, 2, 1, false);
    item->slot = 0;
    item->isLock = true;
    CodeShare::UIItemDataList cells = {creature, item, nullptr};
    pups->mPetGrid->DataProvider(&cells);
    auto cell = [&](int i) { return dynamic_cast<zov_PetItemSlot*>(pups->mPetGrid->GetUIItemSlot(i)); };
    // The casts give null for a missing or different cell, so all three are checked before they
    // are dereferenced.
    ASSERT_TRUE(cell(0) && cell(1) && cell(2));
    EXPECT_EQ(Text(cell(0)->_name), "Cat Spirit");
    EXPECT_TRUE(Active(cell(0)->_del.Get()));
    EXPECT_FALSE(Active(cell(0)->_sprAdd.Get()));
    EXPECT_EQ(Text(cell(1)->_costStr), item->costStr);
    EXPECT_TRUE(Active(cell(1)->_goLock.Get()));
    EXPECT_TRUE(Active(cell(1)->_sprIcon->GetGameObject()));
    EXPECT_TRUE(Active(cell(2)->_sprAdd.Get()));
    EXPECT_FALSE(Active(cell(2)->_goLock.Get()));
    EXPECT_FALSE(Active(cell(2)->_sprIcon->GetGameObject()));
    EXPECT_EQ(cell(2)->_sprQuality->spriteName, "kuang_wu");

    pups->OnClickRelease();
    EXPECT_EQ(Run("dump\n").find("MessageBox"), std::string::npos) << "no chosen cell: nothing";
    // Reading the prompts also takes them away, so this call drops earlier ones and the later
    // check sees only those of the release.
    Prompts();
    pups->mSelectPetIndex = 2;
    pups->OnClickRelease();
    // The release is sent only after the player confirms, so the box has to be found and its
    // button clicked before any reply can arrive.
    std::string box = Run("wait-window MessageBox 2\ndump\n");
    ASSERT_NE(box.find("text 6182"), std::string::npos) << box;
    Run("click " + tipstest::BoxButton(box, "Release") + "\nwait 0.1\n");
    ASSERT_TRUE(Pump([&] { return All(456).size() == 2; })) << Frames();
    std::vector<std::string> shown;
    ASSERT_TRUE(Pump([&] {
        // Each call hands over only the prompts since the last one, so they are gathered across
        // the pumped frames.
        for (std::string& prompt : Prompts()) shown.push_back(std::move(prompt));
        return !shown.empty();
    })) << Frames();
    EXPECT_EQ(shown, (std::vector<std::string>{"text 6183"}));
    // Exactly one release went out, so the click without a chosen cell sent nothing.
    EXPECT_EQ(All(469).size(), 1u);
}


// --- the skill page ---

TEST_F(EidolonTest, GatherListsTheFilledOffspringCellsAndSendsTheChosenCell) {
    // Showing this page leads to two 456 requests, hence two answers before the gather (464); the
    // last one serves the reload after it.
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Answer(456, OffspringReply()), Answer(456, OffspringReply()),
                                   Answer(464, Result(0), {{"cell", 2}}), Answer(456, OffspringReply())})));
    auto* skill = ShowPage<zov_PetSkillView>(OpenHub(), 1);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->GetFormType(), CodeShare::FormType::FORM_TYPE_YURK_ELF_FORM);
    ASSERT_TRUE(Pump([&] { return All(456).size() == 2 && Records(skill->mSelectGrid.Get()).size() == 2; })) << Frames();
    Run("wait 0.2\n");  // both replies drawn
    const auto listed = Records(skill->mSelectGrid.Get());
    ASSERT_EQ(listed.size(), 2u);
    // Only filled cells are listed, so a position in the list is not a cell number: position 1
    // holds cell 2.
    EXPECT_EQ(listed[0]->slot, 0);
    EXPECT_EQ(listed[1]->slot, 2);
    EXPECT_EQ(Text(skill->mLblSelectGrid), "text 6185");
    EXPECT_FALSE(skill->mLItemSlotData) << "nothing chosen: the automatic selection starts at none";
    ASSERT_TRUE(skill->mRItemSlotData);
    EXPECT_EQ(skill->mRItemSlotData->itemId, pettest::kStoneA) << "the empty pearl of global value 10083";
    EXPECT_EQ(Text(skill->mRPetItem->_costStr), "[c][FF2D2D]0[-][/c]/1") << "no pearl held: red 0 of 1";
    // The answers came after the page was shown, whose cells had their first frame without a
    // record: both show now.
    EXPECT_TRUE(skill->mLPetItem->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(skill->mRPetItem->GetGameObject()->ActiveInHierarchy()) << "the pearl's cell";
    EXPECT_EQ(Bound(skill->mRSkillGrid.Get()), 10u);

    skill->mSelectGrid->SelectItemSlot(1);
    ASSERT_TRUE(skill->mLItemSlotData);
    EXPECT_EQ(skill->mLItemSlotData->slot, 2);
    EXPECT_TRUE(skill->mLItemSlotData->showDel);
    // The page remembers the list position (1), while the record carries the cell (2). The
    // script's 464 step names cell 2, so the request has to use the record's slot.
    EXPECT_EQ(skill->mSelectGridIndex, 1);
    ASSERT_EQ(Bound(skill->mLSkillGrid.Get()), 10u);
    auto first = std::dynamic_pointer_cast<PetSkillSlotData>(skill->mLSkillGrid->DataProvider()->front());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->spellId, 7002u) << "the offspring's own skill";
    skill->OnClickGather();
    ASSERT_TRUE(Pump([&] { return All(456).size() == 3; })) << Frames();
    // A single 464 goes out straight from the click; no box is confirmed here, unlike the release
    // on the offspring page.
    ASSERT_EQ(All(464).size(), 1u);
}

TEST_F(EidolonTest, SynthesisSidesRefuseTheSameSlotAndAThirdPearlAndTheLuckyTestCountsDrawnEntries) {
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Answer(466, Result(0), {{"left", 4}, {"right", 5}, {"lucky", true}})})));
    tazo_EidolonTableForm* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    auto* skill = dynamic_cast<zov_PetSkillView*>(hub->mChildForm[1].Get());
    ASSERT_NE(skill, nullptr);
    Prompts();
    // The form exists as a child of the hub before its page is ever shown, so this click reaches
    // it with no skill grid filled.
    skill->OnClickLuckSynthetic();
    EXPECT_EQ(PromptsUntil(1), (std::vector<std::string>{"text 6191"})) << "no skill list drawn yet";

    ShowPage<zov_PetSkillView>(hub, 1);
    skill->SetOpenView(zov_PetSkillView::ViewType::Synthetic);
    EXPECT_EQ(skill->mCurView, zov_PetSkillView::ViewType::Synthetic);
    EXPECT_TRUE(Active(skill->mAllView[2].Get()));
    EXPECT_FALSE(Active(skill->mAllView[0].Get()));
    EXPECT_EQ(Text(skill->mLblSelectGrid), "text 6186");
    CodeShare::UIItemDataList pearls;
    // List positions 0, 1 and 2 hold bag slots 4, 5 and 6; the selections below use positions and
    // the expected pairs use slots.
    for (int32_t slot : {4, 5, 6}) {
        auto pearl = std::make_shared<PetItemSlotData>(pettest::kStoneA, 0, 0, false);
        pearl->slot = slot;
        pearls.push_back(pearl);
    }
    // The selection is cleared before the list is replaced, so no earlier choice points into the
    // new pearls.
    skill->mSelectGrid->SelectIndex(-1);
    skill->mSelectGrid->DataProvider(&pearls);
    // Gives the slots on the left and right sides, with -1 for an empty side.
    auto slots = [&] {
        return std::make_pair(skill->mLItemSlotData ? skill->mLItemSlotData->slot : -1,
                              skill->mRItemSlotData ? skill->mRItemSlotData->slot : -1);
    };
    skill->mSelectGrid->SelectItemSlot(0);
    skill->mSelectGrid->SelectItemSlot(0);
    EXPECT_EQ(slots(), std::make_pair(4, -1)) << "the left pearl is not put on the right too";
    skill->mSelectGrid->SelectItemSlot(1);
    skill->mSelectGrid->SelectItemSlot(2);
    EXPECT_EQ(slots(), std::make_pair(4, 5)) << "a third pearl is ignored";
    EXPECT_EQ(skill->mSyntheticLItemSlot, 4);
    // Only the left side is emptied. Position 1 is slot 5, still on the right, so choosing it
    // leaves the left empty; position 0 then fills the left again with slot 4.
    skill->OnClickRemoveLItem();
    skill->mSelectGrid->SelectItemSlot(1);
    EXPECT_EQ(slots(), std::make_pair(-1, 5)) << "the right pearl is not put on the left too";
    skill->mSelectGrid->SelectItemSlot(0);
    EXPECT_EQ(slots(), std::make_pair(4, 5));

    skill->OnClickLuckSynthetic();  // both lists drawn: ten entries each
    std::string box = Run("wait-window MessageBox 2\ndump\n");
    ASSERT_NE(box.find("text 6189"), std::string::npos) << box;
    Run("click " + tipstest::BoxButton(box, "Release") + "\nwait 0.1\n");
    EXPECT_EQ(PromptsUntil(1), (std::vector<std::string>{"text 6190"}));
    // One request in total: the refused click at the start sent none.
    ASSERT_EQ(All(466).size(), 1u);
    EXPECT_EQ(slots(), std::make_pair(-1, -1)) << "both sides emptied; no pearl of the bag listed again";
}

TEST_F(EidolonTest, TheSwitchPriceIsRedBelowTheGlobalValueAndGreenFromItAndAnUnknownToggleDrawsGather) {
    tazo_EidolonTableForm* hub = OpenHub();
    auto* skill = ShowPage<zov_PetSkillView>(hub, 1);
    ASSERT_NE(skill, nullptr);
    // The key under which the hero's amount of the switch currency is stored; the loop below
    // writes the held amount there.
    const uint32_t gold = ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(static_cast<ChequeType>(kSwitchCheque)));
    struct Case {
        int64_t held;
        const char* text;
    };
    // The text shows the price of 100, not the amount held. Holding exactly 100 is enough: 99 is
    // red, 100 and 101 are green.
    for (const Case& c : {Case{99, "[c][FF2D2D]100[-][/c]"}, Case{100, "[c][59E159]100[-][/c]"},
                          Case{101, "[c][59E159]100[-][/c]"}}) {
        // The amount is set before the view is opened, because opening the view is what draws the
        // price.
        Hero::Instance().SetS64Value(gold, c.held);
        skill->SetOpenView(zov_PetSkillView::ViewType::Switch);
        EXPECT_EQ(Text(skill->mLblSwitchConsumeNum), c.text) << c.held;
    }
    EXPECT_FALSE(skill->mLItemSlotData) << "no eidolon held: the left side stays empty";

    const std::string learn = "tazo_EidolonTableForm/pages/skill/";
    Run("click " + learn + "menus/tab_learn\nwait 0.1\n");
    EXPECT_EQ(skill->mCurView, zov_PetSkillView::ViewType::Learn) << "the sub-page toggles choose the view";
    EXPECT_TRUE(Active(skill->mAllView[3].Get()));
    EXPECT_FALSE(Active(skill->mBagGo.Get())) << "the learn sub-page has its own bag list";
    Run("click " + learn + "views/learn/book\nwait 0.1\n");
    EXPECT_TRUE(skill->mIsSelectBook);
    Run("click " + learn + "views/learn/bead\nwait 0.1\n");
    EXPECT_FALSE(skill->mIsSelectBook);

    // This toggle belongs to none of the sub-pages. The view falls back to Gather and its set-up
    // runs, yet no entry of the view list is switched on.
    plaf::Toggle stranger;
    skill->SetCurView(&stranger);
    EXPECT_EQ(skill->mCurView, zov_PetSkillView::ViewType::Gather);
    for (const auto& view : skill->mAllView) EXPECT_FALSE(Active(view.Get()));
    EXPECT_EQ(Text(skill->mLblSelectGrid), "text 6185");
    ASSERT_TRUE(skill->mRItemSlotData) << "the gather set-up drawn";
    EXPECT_EQ(skill->mRItemSlotData->itemId, pettest::kStoneA);
}

// --- the inner-core page ---

TEST_F(EidolonTest, EnablingSelectsTheFirstLockedCoreAndAnActivationSelectsTheNextAndBlinksTheNewCore) {
    // Three cores are active at first and the reply after the activation (460) has four, so the
    // selection should go from index 3 to index 4.
    ASSERT_TRUE(ConnectWith(Steps({Reload("", false, 1, 3), Actor455(3), Answer(460, Result(0), {{"core", 4}}), Actor455(4)})));
    tazo_EidolonTableForm* hub = OpenHub();
    ASSERT_TRUE(Pump([&] { return EidolonData::Hero() && EidolonData::Hero()->ndLvs.size() == 3; })) << Frames();
    auto* cores = ShowPage<zov_PetCultivateView>(hub, 2);
    ASSERT_NE(cores, nullptr);
    EXPECT_EQ(cores->GetFormType(), CodeShare::FormType::FORM_TYPE_YURK_ELF_FORM);
    auto cell = [&](int i) { return dynamic_cast<zov_PetNeidanSlot*>(cores->mNeidanGrid->GetUIItemSlot(i)); };
    ASSERT_EQ(Bound(cores->mNeidanGrid.Get()), 8u);
    for (int i = 0; i < 8; ++i) {
        ASSERT_NE(cell(i), nullptr);
        // Cores 0 to 2 are active and 3 to 7 locked, so the first locked index equals the number
        // of active cores.
        EXPECT_EQ(Active(cell(i)->gbLock.Get()), i >= 3) << "core " << i;
        EXPECT_FALSE(Active(cell(i)->sfx_blink->GetGameObject())) << "drawn first: no blink, core " << i;
    }
    EXPECT_EQ(cores->mCurSelectNeidanIndex, 3);
    EXPECT_FALSE(cores->mAllLockEd);
    // The count includes the request answered within the reload step; the second comes with the
    // page. Waiting for it keeps its reply from being taken for the one after the activation.
    ASSERT_TRUE(Pump([&] { return All(455).size() == 2; })) << Frames();
    ASSERT_GE(cores->gbRedDotList.size(), 8u);
    EXPECT_EQ(cores->gbRedDotList[3]->gbRedDot.Get(), cell(3)->arrow.Get());

    Prompts();
    cores->OnClickActivate();
    // The selection moves on only once the reloaded actor data, now with four cores, has been
    // drawn.
    ASSERT_TRUE(Pump([&] { return cores->mCurSelectNeidanIndex == 4; })) << Frames();
    ASSERT_EQ(All(460).size(), 1u);
    // A core blinks when it was last drawn locked and is now active. Core 2 was already active and
    // stays still, and on the first draw there is no earlier state to compare with.
    EXPECT_TRUE(Active(cell(3)->sfx_blink->GetGameObject())) << "core 3 drawn locked, now active";
    EXPECT_FALSE(Active(cell(3)->gbLock.Get()));
    EXPECT_FALSE(Active(cell(2)->sfx_blink->GetGameObject()));
    EXPECT_EQ(PromptsUntil(1), (std::vector<std::string>{"text 6170"}));
    Run("wait 1.1\n");
    EXPECT_FALSE(Active(cell(3)->sfx_blink->GetGameObject())) << "hidden one second later";
    EXPECT_EQ(All(455).size(), 3u);
}

TEST_F(EidolonTest, UpgradeNeedsAllEightCoresAndWithThemEnablingKeepsTheRememberedCore) {
    ASSERT_TRUE(ConnectWith(Steps({Reload("", false, 1, 7), Actor455(7), Actor455(8)})));
    tazo_EidolonTableForm* hub = OpenHub();
    ASSERT_TRUE(Pump([&] { return EidolonData::Hero() != nullptr; })) << Frames();
    auto* cores = ShowPage<zov_PetCultivateView>(hub, 2);
    ASSERT_NE(cores, nullptr);
    // With seven active cores the only locked one is index 7.
    EXPECT_EQ(cores->mCurSelectNeidanIndex, 7);
    Prompts();
    cores->OnClickUpgrade();
    EXPECT_EQ(PromptsUntil(1), (std::vector<std::string>{"text 6171"}));

    ASSERT_TRUE(Pump([&] { return All(455).size() == 2; })) << Frames();
    // Asks for the actor data a third time; that reply has eight cores, which sets the all-active
    // flag.
    cores->ReLoadActorData();
    ASSERT_TRUE(Pump([&] { return cores->mAllLockEd; })) << Frames();
    // Leaving for another page and coming back makes the page run its enabling step again, with
    // the remembered index changed in between.
    ShowPage<zov_PetInfoView>(hub, 0);
    cores->mCurSelectNeidanIndex = 2;
    ShowPage<zov_PetCultivateView>(hub, 2);
    EXPECT_EQ(cores->mCurSelectNeidanIndex, 2) << "all active: the remembered core stands";
    cores->OnClickUpgrade();
    Run("wait 0.2\n");
    // The earlier prompt was already taken, so an empty list shows that the check for eight cores
    // now passes.
    EXPECT_TRUE(Prompts().empty()) << "no 6171; no attribute chosen, so nothing is sent";
    EXPECT_TRUE(All(461).empty());
}

TEST_F(EidolonTest, TheCorePanelSkipFlagAndTheRedDotBufferClearedThroughThePort) {
    struct Case {
        bool onEnable, onActivate;
        int32_t prev, now;
        bool skip;
    };
    // In these cases the flag is true on enabling, on a change of core without an activation, and
    // when no core is selected (-1 to -1). It is false when the same core is drawn again and when
    // an activation moves the selection from 3 to 4.
    for (const Case& c : {Case{false, false, 3, 3, false}, Case{false, false, 3, 4, true}, Case{true, false, 3, 3, true},
                          Case{false, true, 3, 4, false}, Case{false, false, -1, -1, true}})
        EXPECT_EQ(zov_PetCultivateView::RightInfoSkip(c.onEnable, c.onActivate, c.prev, c.now), c.skip)
            << c.onEnable << c.onActivate << " " << c.prev << "->" << c.now;

    // The buffer is static and starts with one entry lit here, so the loop below would notice a
    // clear that did nothing.
    zov_PetCultivateView::rde_bufCult[5] = true;
    // The port entry is checked first, so an unset one ends the test here instead of being called.
    ASSERT_TRUE(PetPort::Get().PetCultivateRDEbufInit);
    PetPort::Get().PetCultivateRDEbufInit();
    for (bool lit : zov_PetCultivateView::rde_bufCult) EXPECT_FALSE(lit);
    EXPECT_FALSE(zov_PetCultivateView::RedDotCheck());
}

// --- the fashion and fusion page ---

TEST_F(EidolonTest, FusionListsTheFilledCellsFusesTheChosenOneAndReloads) {
    // The page needs both the actor data (455) and the offspring (456), and a successful fusion
    // (462) asks for both again.
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Actor455(), Answer(456, OffspringReply()), Answer(462, Result(0), {{"cell", 2}}),
                                   Actor455(), Answer(456, OffspringReply())})));
    auto* page = ShowPage<zov_PetFashionView>(OpenHub(), 4);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetFormType(), CodeShare::FormType::FORM_TYPE_NONE);
    ASSERT_TRUE(Pump([&] { return Records(page->mPetGrid.Get()).size() == 2; })) << Frames();
    const auto cells = Records(page->mPetGrid.Get());
    EXPECT_EQ(cells[0]->slot, 0);
    EXPECT_EQ(cells[1]->slot, 2);
    EXPECT_EQ(Text(page->mLblName), "Ember Fox");
    EXPECT_EQ(Bound(page->mSkillGrid.Get()), 10u) << "one skill and nine empty places";
    EXPECT_TRUE(Active(page->mFuseView.Get()));
    EXPECT_FALSE(Active(page->mFashionView.Get()));

    // This click must send nothing; the single 462 counted at the end covers it, since the later
    // click accounts for that one.
    page->OnClickFuse();  // nothing chosen
    // Position 1 is the offspring in cell 2, the cell named in the script's 462 step.
    page->mPetGrid->SelectItemSlot(1);
    ASSERT_TRUE(page->mCurSelectSlotData);
    Prompts();
    page->OnClickFuse();
    EXPECT_EQ(PromptsUntil(1), (std::vector<std::string>{"text 6173"}));
    ASSERT_TRUE(Pump([&] { return All(456).size() == 2; })) << Frames();
    EXPECT_EQ(All(462).size(), 1u);
    // Three in total: the one within the reload step, the page's own and the one after the fusion.
    EXPECT_EQ(All(455).size(), 3u);
}

TEST_F(EidolonTest, TheFashionListPutsUnlockedKindsFirstSkipsGlobalValue10303AndTheLookChangeBlinksOnce) {
    ASSERT_TRUE(ConnectWith(Steps({Reload(), Actor455(), Answer(456, OffspringReply({5, kNeverShown, 7})),
                                   Answer(463, Result(0), {{"kind", 7}})})));
    auto* page = ShowPage<zov_PetFashionView>(OpenHub(), 4);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Pump([&] { return Records(page->mPetGrid.Get()).size() == 2; })) << Frames();
    // Something has to be chosen here, or the check that switching views clears the choice would
    // pass without testing it.
    page->mPetGrid->SelectItemSlot(0);  // an offspring chosen in the fusion view
    page->OnSelectFashion();
    EXPECT_FALSE(Active(page->mFuseView.Get()));
    EXPECT_TRUE(Active(page->mFashionView.Get()));
    EXPECT_FALSE(page->mCurSelectSlotData) << "the offspring's record is not a kind";
    // No kind is chosen yet, so this click sends nothing; the count of 463 further down would
    // otherwise be 2.
    page->OnClickFashion();
    // The reply unlocks three kinds, but the excluded one is left out even though it is unlocked.
    EXPECT_EQ(page->mAllEnlivener, (std::vector<uint32_t>{5, 7}));
    const auto kinds = Records(page->mFashionPetGrid.Get());
    // Two unlocked kinds and at least one locked, so the loop over the locked part has something
    // to check.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(kinds[0]->itemId, 5u);
    EXPECT_EQ(kinds[1]->itemId, 7u);
    EXPECT_FALSE(kinds[0]->isLock || kinds[1]->isLock);
    std::vector<uint32_t> locked;
    for (size_t i = 2; i < kinds.size(); ++i) {
        EXPECT_TRUE(kinds[i]->isLock) << kinds[i]->itemId;
        locked.push_back(kinds[i]->itemId);
    }
    EXPECT_EQ(std::count(locked.begin(), locked.end(), 6u), 1);
    // Unlocked kinds are not repeated among the locked ones, and the excluded kind does not come
    // back as locked either.
    for (uint32_t absent : {5u, 7u, kNeverShown}) EXPECT_EQ(std::count(locked.begin(), locked.end(), absent), 0) << absent;

    // Position 1 is kind 7, the kind named in the script's 463 step.
    page->mFashionPetGrid->SelectItemSlot(1);
    EXPECT_EQ(page->mSelectFashionIndex, 1);
    Prompts();
    page->OnClickFashion();
    EXPECT_EQ(PromptsUntil(1), (std::vector<std::string>{"text 6174"}));
    ASSERT_EQ(All(463).size(), 1u);
    EXPECT_TRUE(Active(page->sfx_bgblink->GetGameObject()));
    Run("wait 1.1\n");
    EXPECT_FALSE(Active(page->sfx_bgblink->GetGameObject())) << "hidden one second later";

    page->OnSelectFuse();
    page->OnClickFashion();
    Run("wait 0.2\n");
    // Switching to the fusion view drops the chosen kind, so the count stays at the one request
    // sent before.
    EXPECT_EQ(All(463).size(), 1u) << "after switching sub-views the button sends nothing";
}

} // namespace
} // namespace eidolontest
