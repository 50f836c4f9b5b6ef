// The hit counter and the kill banner on the stepped clock: counted hits and their interval,
// the runs' shown numbers, the reset after four seconds, banners shown one after another, and
// the spell-name flyouts with the newest on the highest render layer.
#include <gtest/gtest.h>

#include "combat/model/KillInfo.h"
#include "combat/model/SpellNameManager.h"
#include "combat/records/FakeSpells.h"
#include "combat/results/MultipleHitMgr.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "ui/UiTestSupport.h"

namespace {

// The fixture builds the counter by hand and keeps pointers to its parts, so tests can read the
// labels, the bar and the cell directly instead of searching for them.
class MultipleHitTest : public uitest::UiTest {
protected:
    MultipleHitTest() {
        plaf::GameObject* root = plaf::GameObject::Create("combo");
        // The root is inactive while the parts are added and wired, and is activated last, so the
        // counter first becomes active with its references already set.
        root->SetActive(false);
        content = plaf::GameObject::Create("content", root);
        total = plaf::GameObject::Create("total", content)->AddComponent<plaf::Label>();
        bar = plaf::GameObject::Create("bar", content)->AddComponent<plaf::Sprite>();
        plaf::GameObject* cellObject = plaf::GameObject::Create("cell", content);
        cell = cellObject->AddComponent<MultipleHitNum>();
        cell->lblNum = plaf::Ref<plaf::Label>(cellObject->AddComponent<plaf::Label>());
        counter = root->AddComponent<MultipleHitMgr>();
        counter->gbContent = plaf::Ref<plaf::GameObject>(content);
        counter->lblNum = plaf::Ref<plaf::Label>(total);
        counter->sprForeBg = plaf::Ref<plaf::Sprite>(bar);
        // The cell handed over as the template is the object the tests read: the runs' numbers
        // appear on this cell itself.
        counter->mHitTemplate = plaf::Ref<MultipleHitNum>(cell);
        root->SetActive(true);
    }
    // The cell's texts over the next frames, each change once.
    std::vector<std::string> Shown(double seconds) {
        std::vector<std::string> texts;
        // One Step is a thirtieth of a second, so Shown(1) reads 30 frames. The text is read after
        // the step, so a number that was replaced within the first step is not listed.
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            Step();
            const std::string& text = cell->lblNum.Get()->Text();
            if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
        }
        return texts;
    }

    plaf::GameObject* content = nullptr;
    plaf::Label* total = nullptr;
    plaf::Sprite* bar = nullptr;
    MultipleHitNum* cell = nullptr;
    MultipleHitMgr* counter = nullptr;
};

TEST_F(MultipleHitTest, HitsCloserThanTheIntervalCountOnce) {
    EXPECT_EQ(MultipleHitMgr::Instance(), counter);
    EXPECT_FALSE(content->ActiveSelf());
    // The four calls below fall at 0, 0.033, 0.067 and 0.133 s. The second and third come too soon
    // and are dropped, not saved up, so the end number is 2 after four calls.
    counter->AddHint(1);  // 0.00 s
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_EQ(total->Text(), "1");
    // The total is set within the call, but the cell's number is checked only after a frame has
    // run.
    Step();
    EXPECT_EQ(cell->lblNum.Get()->Text(), "1") << "a run from 1 to 1";
    counter->AddHint(1);  // 0.033 s
    EXPECT_EQ(counter->nCurEndNum, 1u);
    Step();
    counter->AddHint(1);  // 0.067 s
    EXPECT_EQ(counter->nCurEndNum, 1u);
    Step();
    Step();
    counter->AddHint(1);  // 0.133 s
    EXPECT_EQ(counter->nCurEndNum, 2u);
}

TEST_F(MultipleHitTest, RunsShowStartMiddleAndEndAndTheTotalOnlyRises) {
    // RealAddHint counts without the interval check, so five calls in one frame make one run from
    // 1 to 5, with 3 as its middle.
    for (int i = 0; i < 5; ++i) counter->RealAddHint(1);
    EXPECT_EQ(Shown(1), (std::vector<std::string>{"1", "3", "5"}));
    EXPECT_EQ(total->Text(), "5");
    // The next run starts one above the old total: 6 to 9. Its middle, 7.5, is shown as 8.
    for (int i = 0; i < 4; ++i) counter->RealAddHint(1);
    EXPECT_EQ(Shown(1), (std::vector<std::string>{"6", "8", "9"}));
    EXPECT_EQ(counter->nCurShowNum, 9u);
    // A number below the current 9 is ignored by both the field and the label.
    counter->SetShowNum(4);
    EXPECT_EQ(counter->nCurShowNum, 9u);
    EXPECT_EQ(total->Text(), "9");
}

TEST_F(MultipleHitTest, FourSecondsWithoutARunHideTheCounterAndTheNextHitStartsAtOne) {
    counter->RealAddHint(3);
    Step();
    StepSeconds(2);
    // Two of the four seconds have passed, so the fill is 1 - 2/4 = 0.5. The tolerance of 0.02 is
    // 0.08 s, a little over two frames.
    EXPECT_NEAR(bar->FillAmount(), 0.5f, 0.02f) << "the bar empties over the reset time";
    StepSeconds(2.1);
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_EQ(counter->nCurShowNum, 0u);
    // The count starts again from zero: without the reset this hit would show 4.
    counter->RealAddHint(1);
    EXPECT_EQ(counter->nCurShowNum, 1u);
    EXPECT_EQ(total->Text(), "1");
}

TEST_F(MultipleHitTest, KillBannersShowOneAfterAnotherAndTheLocalDeathSwapsTheColours) {
    plaf::GameObject* root = plaf::GameObject::Create("kills");
    auto* info = root->AddComponent<KillInfo>();
    auto plate = [&](const char* name) {
        plaf::GameObject* go = plaf::GameObject::Create(name, root);
        // The label sits on a child of the plate, and the lookup below passes true to include
        // inactive objects, so the text of a hidden plate can be read too.
        plaf::GameObject::Create("label", go)->AddComponent<plaf::Label>();
        return plaf::Ref<plaf::GameObject>(go);
    };
    info->gbWhoKillInfo = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("banner", root));
    info->gbLeftBule = plate("leftBlue");
    info->gbLeftRed = plate("leftRed");
    info->gbRightBule = plate("rightBlue");
    info->gbRightRed = plate("rightRed");
    auto label = [](const plaf::Ref<plaf::GameObject>& go) { return go.Get()->GetComponentInChildren<plaf::Label>(true)->Text(); };
    // Three kills arrive in the same frame. The first is shown at once and the others wait their
    // turn. With false the killer is on the left blue plate and the victim on the right red one;
    // with true the colours are swapped.
    info->ShowInfo("Ann", "Bob", false);
    info->ShowInfo("Cid", "Ann", true);
    info->ShowInfo("Ann", "Dan", false);
    EXPECT_TRUE(info->IsShowing());
    EXPECT_EQ(label(info->gbLeftBule), "Ann");
    EXPECT_EQ(label(info->gbRightRed), "Bob");
    // Each wait must outlast one banner without reaching the end of the next, so the three checks
    // see Bob, then Cid, then Dan.
    StepSeconds(1.85);
    EXPECT_EQ(label(info->gbLeftRed), "Cid") << "the killer of the local player on red";
    EXPECT_EQ(label(info->gbRightBule), "Ann");
    EXPECT_TRUE(info->gbLeftRed.Get()->ActiveSelf());
    EXPECT_FALSE(info->gbLeftBule.Get()->ActiveSelf());
    StepSeconds(1.85);
    EXPECT_EQ(label(info->gbRightRed), "Dan");
    StepSeconds(1.85);
    EXPECT_FALSE(info->IsShowing()) << "the routine stops after the third";
    EXPECT_FALSE(info->gbWhoKillInfo.Get()->ActiveSelf());
}

TEST_F(MultipleHitTest, TheNewestSpellNameFlyoutHasTheHighestLayer) {
    SfxUILoader::RegisterClass();  // the clones copy registered components only
    combattest::FakeSpells spells;
    spells.Spell(1).spellNameSfx = "name_fire";
    spells.Spell(2).spellNameSfx = "name_ice";
    spells.Spell(3).spellNameSfx = "";  // no name effect
    spells.Spell(4);                    // no cast row on its first level
    plaf::GameObject* root = plaf::GameObject::Create("names");
    plaf::GameObject* tmpl = plaf::GameObject::Create("template", root);
    tmpl->AddComponent<SfxUILoader>();
    plaf::GameObject::Create("quad", tmpl)->AddComponent<plaf::Renderer>();
    // The template stays hidden; what the test looks at are the clones made from it, one per
    // spell.
    tmpl->SetActive(false);
    auto* names = root->AddComponent<SpellNameManager>();
    names->m_template = plaf::Ref<plaf::GameObject>(tmpl);
    EXPECT_EQ(SpellNameManager::Instance(), names);
    // The steps in front of its widget that the flyout's render-queue keeper is given.
    auto layer = [&](uint32_t spell) { return names->Clone(spell)->GetComponent<SfxUILoader>()->m_layerNum; };

    // Three ways to have nothing to show: an empty effect name, no cast row, and an identifier
    // with no spell at all. None of them leaves a clone behind.
    for (uint32_t silent : {3u, 4u, 99u}) {
        names->OnSpellCasted(silent);
        EXPECT_EQ(names->Clone(silent), nullptr) << "spell " << silent << " shows nothing";
    }
    names->OnSpellCasted(1);
    // The second cast comes while the first flyout is still in the air, so both are in the flying
    // list, oldest first.
    StepSeconds(0.3);
    names->OnSpellCasted(2);
    EXPECT_EQ(names->Clone(1)->GetComponent<SfxUILoader>()->m_sfx_name, "name_fire");
    EXPECT_EQ(names->Flying(), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(layer(1), 1);
    EXPECT_EQ(layer(2), 2) << "the newest on top";

    StepSeconds(0.8);  // the first flight ends
    EXPECT_FALSE(names->Clone(1)->ActiveSelf());
    EXPECT_EQ(names->Flying(), (std::vector<uint32_t>{2}));
    EXPECT_EQ(layer(2), 2) << "kept until the next cast renumbers";

    // Casting again moves spell 1 to the end of the list and renumbers: spell 2 drops to layer 1
    // and spell 1 takes layer 2.
    names->OnSpellCasted(1);  // the same clone flies again
    EXPECT_EQ(names->Flying(), (std::vector<uint32_t>{2, 1}));
    EXPECT_EQ(layer(2), 1);
    EXPECT_EQ(layer(1), 2);
    StepSeconds(1.1);
    EXPECT_TRUE(names->Flying().empty());
    EXPECT_EQ(names->Clone(1)->GetTransform().LocalPosition(), (plaf::Vector3{20, 70, 0}));
    // Destroyed here and not left for later, so the manager is gone while the fake spells still
    // exist.
    plaf::GameObject::DestroyImmediate(root);
}

} // namespace
