// The buff cells against the server clock: the full cell's count-down and covers, its stack
// text, the stand-alone spell buff and the formatted description, and the hero's strip cell
// that starts blinking in the check that finds three seconds or less.
#include <gtest/gtest.h>

#include "app/AppTime.h"
#include "app/MPEventManager.h"
#include "combat/buffs/BuffSlot.h"
#include "combat/model/SpellPrototype.h"
#include "combat/records/BuffDataInfo.h"
#include "data/TextKey.h"
#include "data/rows/SpellRows.h"
#include "platform/GameObject.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/UiTables.h"
#include "ui/UiTestSupport.h"
#include "world/Hero.h"

namespace {

using nlohmann::json;

constexpr int64_t kServerStart = 1'700'000'000'000;  // ms
constexpr uint32_t kEffect = 9001, kSpell = 7;

class BuffSlotTest : public uitest::UiTest {
protected:
    BuffSlotTest()
        : tables({{"string_text_list",
                   json::array({uitest::TextRow(uitest::ClientText(6249), "{0}/{1}"),
                                uitest::TextRow(textkey::Make(STRING_TEXT_TYPE::BUFF_NAME, kEffect), "Shield"),
                                uitest::TextRow(textkey::Make(STRING_TEXT_TYPE::BUFF_DESC, kEffect), "{0} {1} {2}")})},
                  {"ResourceTexture", json::array({{{"Id", 70}, {"strFile", "Icon/spell_7"}},
                                                    {{"Id", 90}, {"strFile", "Icon/buff_9"}}})}}) {
        AppTime::SetRealServerTime(kServerStart);
        spellRow.spellIconId = 70;
        spell.siInfo = &spellRow;
        effectRow.spellLevelEffectID = kEffect;
        effectRow.spellEffectIconId = 90;
        effectRow.spellEffectMaxCount = 5;
        effect.info = &effectRow;
        effect.descArgs = {1, 2, 3};
    }
    std::shared_ptr<BuffDataInfo> Buff(uint64_t remainingMs) {
        auto buff = std::make_shared<BuffDataInfo>();
        buff->spellID = kSpell;
        buff->pSpellProto = &spell;
        buff->pLEProto = &effect;
        buff->duration = remainingMs;
        buff->start = BuffClockMs();
        return buff;
    }
    template <class T> T* Cell() {
        plaf::GameObject* go = plaf::GameObject::Create("cell");
        go->SetActive(false);
        T* cell = go->AddComponent<T>();
        return cell;
    }
    static plaf::Ref<plaf::Sprite> SpriteOn(plaf::GameObject* parent, const char* name) {
        return plaf::Ref<plaf::Sprite>(plaf::GameObject::Create(name, parent)->AddComponent<plaf::Sprite>());
    }
    static plaf::Ref<plaf::Label> LabelOn(plaf::GameObject* parent, const char* name) {
        return plaf::Ref<plaf::Label>(plaf::GameObject::Create(name, parent)->AddComponent<plaf::Label>());
    }
    BuffSlot* FullCell() {
        BuffSlot* cell = Cell<BuffSlot>();
        plaf::GameObject* go = cell->GetGameObject();
        cell->mIcon = SpriteOn(go, "icon");
        cell->mCover = SpriteOn(go, "cover");
        cell->mReverseCover = SpriteOn(go, "reverse");
        cell->mName = LabelOn(go, "name");
        cell->mDesc = LabelOn(go, "desc");
        cell->mTime = LabelOn(go, "time");
        cell->mCount = LabelOn(go, "count");
        go->SetActive(true);
        return cell;
    }
    // As a grid binds its first cell.
    static void Bind(CodeShare::UIItemSlot& cell, std::shared_ptr<BuffDataInfo> buff) {
        cell.nIndex = 0;
        cell.SetItemData(std::move(buff));
        cell.Dirty(true);
    }
    void ServerSecondsLater(int64_t seconds) {
        AppTime::SetRealServerTime(kServerStart + seconds * 1000);
        Step();
    }

    uitest::UiTables tables;
    SpellInfo spellRow;
    SpellPrototype spell;
    SpellLevelEffectInfo effectRow;
    SpellLevelEffectView effect;
};

TEST_F(BuffSlotTest, ACountDownOfNinetyAndAHalfSecondsRunsNinetyAgainstTheServerClock) {
    BuffSlot* cell = FullCell();
    Bind(*cell, Buff(90500));
    EXPECT_EQ(cell->mLTime, 90u) << "the fraction is dropped";
    EXPECT_TRUE(cell->mIsCountdown);
    EXPECT_TRUE(cell->mTime.Get()->GetGameObject()->ActiveSelf());
    ServerSecondsLater(0);
    EXPECT_FLOAT_EQ(cell->mCover.Get()->FillAmount(), 1);
    EXPECT_FLOAT_EQ(cell->mReverseCover.Get()->FillAmount(), 0);
    ServerSecondsLater(45);
    EXPECT_FLOAT_EQ(cell->mCover.Get()->FillAmount(), 0.5f);
    ServerSecondsLater(90);
    EXPECT_FLOAT_EQ(cell->mCover.Get()->FillAmount(), 0);
    EXPECT_FLOAT_EQ(cell->mReverseCover.Get()->FillAmount(), 1);
    ServerSecondsLater(91);
    EXPECT_FALSE(cell->mIsCountdown) << "past the end the cell stops counting";

    Bind(*cell, Buff(0));
    EXPECT_FALSE(cell->mIsCountdown);
    EXPECT_FALSE(cell->mTime.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(cell->mReverseCover.Get()->FillAmount(), 0);
}

TEST_F(BuffSlotTest, NamesDescriptionsStackTextsAndTheStandAloneSpellBuff) {
    BuffSlot* cell = FullCell();
    auto buff = Buff(10000);
    buff->nBuffCount = 3;
    buff->SetDescArgs({10, 20});
    buff->SetDescExtraArgs({5});
    Bind(*cell, buff);
    EXPECT_EQ(cell->mName.Get()->Text(), "Shield");
    EXPECT_EQ(cell->mDesc.Get()->Text(), "10 20 5") << "own and extra arguments, in that order";
    EXPECT_EQ(cell->mCount.Get()->Text(), "3/5");
    EXPECT_EQ(cell->mIcon.Get()->spriteName, "buff_9");

    auto lone = Buff(10000);
    Bind(*cell, lone);
    EXPECT_EQ(cell->mCount.Get()->Text(), "1/5") << "a lone record counts one";
    EXPECT_EQ(cell->mDesc.Get()->Text(), "1 2 3") << "the effect's own arguments";
    effectRow.spellEffectMaxCount = 1;
    Bind(*cell, lone);
    EXPECT_EQ(cell->mCount.Get()->Text(), "");

    auto fake = Buff(0);
    fake->isSpecial = true;
    Bind(*cell, fake);
    EXPECT_EQ(cell->mIcon.Get()->spriteName, "spell_7") << "the spell's icon";
    EXPECT_EQ(cell->mCount.Get()->Text(), std::to_string(Hero::Instance().GetSpellBuffCountById(kSpell)));
}

TEST_F(BuffSlotTest, TheStripCellBlinksFromTheCheckThatFindsThreeSecondsOrLess) {
    auto* cell = Cell<HeroBuffItemSlot>();
    plaf::GameObject* go = cell->GetGameObject();
    cell->buffIcon = SpriteOn(go, "icon");
    auto* tween = go->AddComponent<plaf::TweenAlpha>();
    tween->style = plaf::Tweener::Style::PingPong;  // a blink
    tween->duration = 0.5f;
    tween->SetEnabled(false);
    cell->tweenAlpha = plaf::Ref<plaf::TweenAlpha>(tween);
    go->SetActive(true);
    Bind(*cell, Buff(6000));
    EXPECT_EQ(cell->buffIcon.Get()->spriteName, "spell_7");
    std::vector<bool> blinking;
    for (int second = 0; second <= 4; ++second) {
        AppTime::SetRealServerTime(kServerStart + second * 1000);
        StepSeconds(1);
        blinking.push_back(cell->showTweenAlpha);
    }
    EXPECT_EQ(blinking, (std::vector<bool>{false, false, false, true, true}));
    EXPECT_TRUE(tween->Enabled());
    Bind(*cell, Buff(6000));
    EXPECT_FALSE(cell->showTweenAlpha) << "only a redraw stops it";
}

TEST_F(BuffSlotTest, TheTargetFramesCellAsksForARebuildInTheCheckOfItsEndSecondOnly) {
    int rebuilds = 0;
    bus->AddEventHandlerOfObj(&rebuilds, [&](const MPEventArgs& e) { rebuilds += e.Type == MPETypes::RefreshPlayerBuffData; });
    struct Case {
        const char* name;
        std::vector<int64_t> serverSeconds;  // one check each
        int rebuilds;
    } cases[] = {{"every second checked", {0, 1, 2, 3, 4}, 1}, {"the end second skipped", {0, 1, 2, 4, 5}, 0}};
    for (const Case& c : cases) {
        AppTime::SetRealServerTime(kServerStart);
        auto* cell = Cell<PlayerBuffItemSlot>();
        cell->buffIcon = SpriteOn(cell->GetGameObject(), "icon");
        cell->GetGameObject()->SetActive(true);
        auto record = std::make_shared<PlayerDebuffData>();
        record->buffdata = Buff(3000);
        cell->nIndex = 0;
        cell->SetItemData(record);
        cell->Dirty(true);
        EXPECT_EQ(cell->buffIcon.Get()->spriteName, "spell_7") << c.name;
        rebuilds = 0;
        for (int64_t second : c.serverSeconds) {
            AppTime::SetRealServerTime(kServerStart + second * 1000);
            StepSeconds(1);
        }
        EXPECT_EQ(rebuilds, c.rebuilds) << c.name;
        plaf::GameObject::DestroyImmediate(cell->GetGameObject());
    }
    bus->RemoveAllMPEventHandlerOfObj(&rebuilds);
}

} // namespace
