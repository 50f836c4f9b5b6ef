// The Wolf Spirit Fortress over generated grade rows and texts: the side panel's waves,
// altars and total bar from the info event, the altar cell's count and effect, the reward
// bands, the boss panel, the settlement's rank and experience, and the hooks the world asks.
#include "TimedEventsFixture.h"

#include "WolfSoulTestSupport.h"
#include "features/activities/views/WolfSoulBattleView.h"
#include "platform/ui/Controls.h"
#include "world/NpcClickHooks.h"
#include "world/WorldHooks.h"

namespace timedeventtest {
namespace {

// `attacked` is not set here: the panel works it out by comparing two info events, and the cell
// test sets it by hand.
WolfSoulAltarItemData Altar(uint32_t id, uint32_t hp, uint32_t maxHp, uint32_t left = 1, ObjGUID signer = ObjGUID()) {
    WolfSoulAltarItemData altar;
    altar.m_altarID = id;
    altar.m_altarCurHp = hp;
    altar.m_altarMaxHp = maxHp;
    altar.m_altarLeftCount = left;
    altar.m_altarSignGuid = signer;
    return altar;
}

class WolfFortress : public TimedEvents {
protected:
    // The event's arguments are positional. The fixed 4 and 9 are the monster numbers the panel
    // shows as "monsters 4/9", and the boss defaults of 0 stand for a fortress without a boss.
    void Info(uint32_t wave, std::vector<WolfSoulAltarItemData> altars, uint32_t bossHp = 0, uint32_t bossMax = 0) {
        Post(MPETypes::UpdateWolfSoulInfo, {uint64_t{2000}, uint64_t{3000}, wave, uint32_t{4}, uint32_t{9}, std::move(altars), bossHp, bossMax});
    }
    // The component sits on a new object under `parent`, so the tests destroy just the parent when
    // they finish.
    template <class T> static plaf::Ref<T> Child(plaf::GameObject* parent, const char* name) {
        return plaf::Ref<T>(plaf::GameObject::Create(name, parent)->AddComponent<T>());
    }
};

TEST_F(WolfFortress, TheInfoEventDrawsWavesAltarsAndTheTotalBar) {
    wolfsoultest::OpenWolfSoulPanel panel;
    plaf::GameObject* object = panel->GetGameObject();
    // The holder opens the panel on a bare object, so the widgets are attached by hand, and before
    // Info, whose event writes to them.
    panel->m_waveLbl = Child<plaf::Label>(object, "wave");
    panel->m_monsterLbl = Child<plaf::Label>(object, "monsters");
    panel->m_totalHp = Child<plaf::ProgressBar>(object, "bar");
    Info(0, {Altar(1, 50, 100), Altar(2, 30, 100)});
    // Wave 0 shows the "begin" text instead of "wave 0" and hides the monster label, whose text is
    // filled in all the same.
    EXPECT_EQ(panel->m_waveLbl->Text(), "begin");
    EXPECT_FALSE(panel->m_monsterLbl->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->m_monsterLbl->Text(), "monsters 4/9");
    // The bar sums over the altars: (50 + 30) / (100 + 100) = 0.4.
    EXPECT_FLOAT_EQ(panel->m_totalHp->Value(), 0.4f);
    const auto first = panel->altarDic.at(1);

    // Altar 1 keeps its 50 health and altar 2 falls from 30 to 10, so just the second may be
    // marked attacked.
    Info(3, {Altar(1, 50, 100), Altar(2, 10, 100)});
    EXPECT_EQ(panel->m_waveLbl->Text(), "wave 3");
    EXPECT_TRUE(panel->m_monsterLbl->GetGameObject()->ActiveSelf());
    ASSERT_EQ(panel->altarList.size(), 2u);
    EXPECT_FALSE(std::static_pointer_cast<WolfSoulAltarItemData>(panel->altarList[0])->attacked) << "the same health";
    EXPECT_EQ(panel->altarDic.at(1), first) << "the stored record stays";
    EXPECT_TRUE(std::static_pointer_cast<WolfSoulAltarItemData>(panel->altarList[1])->attacked);
    EXPECT_EQ(panel->altarDic.at(2)->m_altarCurHp, 10u);

    // With both maxima 0 the ratio would be 0 / 0, and the bar must show 1 instead.
    Info(3, {Altar(1, 0, 0), Altar(2, 0, 0)});
    EXPECT_FLOAT_EQ(panel->m_totalHp->Value(), 1.0f) << "no maximum: a full bar";

    // What the world asks while the panel exists.
    panel->qianyue[1] = Id(10, 5);
    EXPECT_TRUE(WorldHooks::Get().IsInQianyue(Id(10, 5)));
    // This id differs from the stored one in its second part alone, so a match on the first part
    // would not do.
    EXPECT_FALSE(WorldHooks::Get().IsInQianyue(Id(10, 6)));
    EXPECT_TRUE(NpcClickHooks::Get().HasAltarBattleView());
    // Altar 2 answers with the helper's default count of 1. An unknown altar gives nullopt, not 0,
    // so callers can tell it from an altar with nothing left.
    EXPECT_EQ(NpcClickHooks::Get().AltarLeftCount(2), std::optional<int32_t>(1));
    EXPECT_EQ(NpcClickHooks::Get().AltarLeftCount(9), std::nullopt);
}

TEST_F(WolfFortress, AnAltarCellShowsItsCountColourAndEffect) {
    plaf::GameObject* object = plaf::GameObject::Create("altar");
    auto* cell = object->AddComponent<WolfSoulAltarSlot>();
    cell->m_leftCount = Child<plaf::Label>(object, "count");
    cell->m_leftCountBg = Child<plaf::Sprite>(object, "bg");
    // The field takes any Widget; a Sprite serves as the concrete one and is passed on through its
    // raw pointer.
    cell->m_sfx = plaf::Ref<plaf::Widget>(Child<plaf::Sprite>(object, "sfx").Get());
    struct Case {
        uint32_t left;
        bool attacked, countShown;
        std::string sprite;
    };
    // Counts 1 and 2 are shown, with the sprite numbered after them; 0 and 7 both hide the label
    // and turn grey. The effect follows `attacked` alone, as the case of 7 shows: no count, but
    // the effect is on.
    for (const Case& c : {Case{0, false, false, "greyIcon"}, Case{1, true, true, "greenIcon_1"}, Case{2, false, true, "greenIcon_2"},
                          Case{7, true, false, "greyIcon"}}) {
        auto altar = std::make_shared<WolfSoulAltarItemData>(Altar(1, 5, 10, c.left));
        altar->attacked = c.attacked;
        cell->SetItemData(altar);
        // No frame is stepped before the checks, so this call has to redraw the cell at once.
        cell->Dirty(true);
        EXPECT_EQ(cell->m_leftCount->GetGameObject()->ActiveSelf(), c.countShown) << c.left;
        EXPECT_EQ(cell->m_leftCountBg->spriteName, c.sprite) << c.left;
        EXPECT_EQ(cell->m_sfx->GetGameObject()->ActiveSelf(), c.attacked) << c.left;
    }
    plaf::GameObject::DestroyImmediate(object);
}

TEST_F(WolfFortress, RewardBandsIncludeTheirBoundsAndTheSettlementShowsTheRank) {
    wolfsoultest::OpenWolfSoulPanel panel;
    panel->m_pointLbl = Child<plaf::Label>(panel->GetGameObject(), "points");
    // All bands marked as met are collected, not just the first, so overlapping bands would show
    // up as two ranks and a gap as an empty list.
    auto met = [&](uint32_t points) {
        panel->SetRewardData(points);
        std::vector<int32_t> ranks;
        for (const auto& row : panel->rewardList) {
            auto band = std::static_pointer_cast<WolfSoul_Reward_Data>(row);
            if (band->meet) ranks.push_back(band->m_rankLevel);
        }
        return ranks;
    };
    EXPECT_EQ(met(100), std::vector<int32_t>{2});
    // 199 is the upper bound of the band from 100 to 199 and still belongs to it, just as 300 is
    // the lower bound of the next.
    EXPECT_EQ(met(199), std::vector<int32_t>{2});
    EXPECT_EQ(met(250), std::vector<int32_t>{}) << "between two bands";
    EXPECT_EQ(met(300), std::vector<int32_t>{5});
    EXPECT_EQ(panel->m_pointLbl->Text(), "points: 300");

    struct Case {
        uint32_t rank;
        std::string rankText, expText;
    };
    // Ranks 5 and 1 take their experience from the WolfFortressExp rows with those scores. Rank 7
    // has no row and no letter, so the text stops after "RANK " and the experience is 0.
    for (const Case& c : {Case{5, "RANK S", "EXP:500"}, Case{1, "RANK D", "EXP:100"}, Case{7, "RANK ", "EXP:0"}}) {
        auto* finish = dynamic_cast<WolfSoulFinishForm*>(Open("WolfSoulFinishView", std::make_shared<CodeShare::FormParamter>(true, c.rank)));
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(finish->m_rankLbl->Text(), c.rankText);
        EXPECT_EQ(finish->m_expLbl->Text(), c.expText);
        EXPECT_TRUE(finish->m_vectory->ActiveSelf());
        EXPECT_FALSE(finish->m_failure->ActiveSelf());
        // The form is closed and a frame run before the next case, so that the next Open does not
        // meet the form of the previous rank.
        finish->CloseSelf(false);
        Step(0);
    }
}

TEST_F(WolfFortress, TheBossPanelShowsHealthAndHidesWithoutABoss) {
    plaf::GameObject* object = plaf::GameObject::Create("boss");
    auto* boss = object->AddComponent<WolfSoulBossInfo>();
    boss->m_hpLbl = Child<plaf::Label>(object, "hp");
    boss->m_hpSlider = Child<plaf::Slider>(object, "slider");
    boss->bossInfo = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("body", object));
    // The frame runs after the fields are set, so that anything the component does in it finds
    // them in place.
    Step(0);
    EXPECT_EQ(WolfSoulBossInfo::instance(), boss);
    // 300 of 1000 gives the slider 0.3; the altar list may be empty, as the boss panel does not
    // depend on it.
    Info(1, {}, 300, 1000);
    EXPECT_TRUE(boss->bossInfo->ActiveSelf());
    EXPECT_EQ(boss->m_hpLbl->Text(), "300/1000");
    EXPECT_FLOAT_EQ(boss->m_hpSlider->Value(), 0.3f);
    // Both boss values fall back to 0, which hides the body object while the component itself
    // stays alive to hear later events.
    Info(1, {});
    EXPECT_FALSE(boss->bossInfo->ActiveSelf());
    // Destroying the object must also clear the static instance, or code that asks for it later
    // would hold a dead pointer.
    plaf::GameObject::DestroyImmediate(object);
    EXPECT_EQ(WolfSoulBossInfo::instance(), nullptr);
}

} // namespace
} // namespace timedeventtest
