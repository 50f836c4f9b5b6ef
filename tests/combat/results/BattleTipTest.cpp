// The hit-number window on the stepped clock, from its built-in template: the per-target
// queues and the push tick, the merge windows, the dying unit's held request, the pooled
// cells, the styles over a number's life, and the red-fortress text.
#include <gtest/gtest.h>

#include <cmath>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "app/InstGUID.h"
#include "combat/CombatModule.h"
#include "combat/results/BattleTip.h"
#include "combat/results/BattleTipDataCodec.h"
#include "combat/results/BattleTipForm.h"
#include "combat/results/BattleTipItemSlot.h"
#include "data/ObjectDef.h"
#include "platform/Camera.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/MessageManager.h"
#include "ui/UiTestSupport.h"
#include "ui/WindowDump.h"
#include "world/Hero.h"
#include "world/UnitController.h"
#include "world/WorldHooks.h"

namespace {

// The units of these tests are built with 9 as the middle number, so Unit(1) shares the last
// number with the hero and is still someone else.
constexpr ObjGUID kHeroGuid = ObjGUID::MakeGuid(1, 10, 1);

// Sets up what the window needs around it: the app object that knows the units, a main camera, the
// hero's identity and a living hero. Hooks and Hero are singletons that outlive a test, so what is
// changed here is put back in the destructor.
class BattleTipTest : public uitest::UiTest {
protected:
    BattleTipTest() {
        CombatModule::Install();
        app = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
        auto* camera = plaf::GameObject::Create("MainCamera")->AddComponent<plaf::Camera>();
        camera->isMainCamera = true;
        AppWorldHooks::Get().HeroGuid = [] { return kHeroGuid; };
        // A hero with 0 HP makes the push tick drop the waiting numbers, so the hero must be alive
        // before any test pushes.
        Hero::Instance().SetS64Value(static_cast<uint32_t>(ObjectDef::UNIT64_PROPERTIES::UNIT64_FIELD_HP), 100);
    }
    ~BattleTipTest() override {
        Hero::Instance().SetS64Value(static_cast<uint32_t>(ObjectDef::UNIT64_PROPERTIES::UNIT64_FIELD_HP), 0);
        AppWorldHooks::Get().HeroGuid = nullptr;
        // Set by just one test, but cleared here so that it is also undone when that test ends
        // early on a failure.
        WorldHooks::Get().InstanceGuid = nullptr;
        CombatModule::Uninstall();
    }

    // The window, opened by its name, with its repeating tick stopped so that the tests run
    // each tick themselves.
    BattleTipForm& Window() {
        auto* form = dynamic_cast<BattleTipForm*>(Push("BattleTipForm"));
        EXPECT_NE(form, nullptr);
        // The step comes before the tick is looked for. The check then proves that the window had
        // scheduled PushTips, so cancelling it really hands the timing over to the test.
        Step();
        EXPECT_TRUE(form->IsInvoking("PushTips"));
        form->CancelInvoke("PushTips");
        return *form;
    }
    // Registers the unit with the app under its Guid, which is what lets the window find the
    // target later; taking it out again is how a test makes a target disappear. Each uid should be
    // used once per test, since the queues are kept per Guid.
    UnitController& Unit(uint32_t uid) {
        plaf::GameObject* go = plaf::GameObject::Create("unit" + std::to_string(uid));
        auto* unit = go->AddComponent<UnitController>();
        unit->Guid = ObjGUID::MakeGuid(1, 9, uid);
        app->AddGameObject(unit->Guid, unit, go);
        return *unit;
    }
    static BattleTipForm::BattleTipsInfo Tip(UnitController& on, BattleTipType type, const std::string& text,
                                             bool critical = false) {
        return BattleTipForm::BattleTipsInfo(on, type, text, critical);
    }
    // The running numbers' texts, oldest first (by depth).
    std::vector<std::string> Running(BattleTipForm& form) const {
        // Pairs sort by depth first, and a later number gets a greater depth, so the sorted texts
        // stand in the order in which they started. Finished cells go back to depth 0, but the
        // IsRunning check has already left them out.
        std::vector<std::pair<int, std::string>> shown;
        for (BattleTip* tip : form.GetGameObject()->GetComponentsInChildren<BattleTip>(false))
            if (tip->IsRunning()) shown.emplace_back(tip->_center.Get()->depth, tip->lblNum.Get()->Text());
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> texts;
        for (auto& [depth, text] : shown) texts.push_back(text);
        return texts;
    }

    AppGame* app = nullptr;
};

TEST_F(BattleTipTest, EachTargetStartsOneNumberPerTick) {
    BattleTipForm& form = Window();
    UnitController& a = Unit(1);
    UnitController& b = Unit(2);
    UnitController& c = Unit(3);
    form.AddTips(Tip(a, BattleTipType::BaseDamage, "10"));
    form.AddTips(Tip(a, BattleTipType::BaseDamage, "11"));
    form.AddTips(Tip(b, BattleTipType::BaseDamage, "20"));
    form.AddTips(Tip(c, BattleTipType::Miss, "Miss"));
    form.AddTips(Tip(c, BattleTipType::BaseDamage, ""));  // dropped on arrival
    // The first tick takes the front of each queue: 10 from a, 20 from b and Miss from c. The 11
    // waits behind the 10, which is the one left in the count below.
    form.PushTips();
    EXPECT_EQ(Running(form), (std::vector<std::string>{"10", "20", "Miss"})) << "three units in one tick";
    EXPECT_EQ(form.WaitingCount(a.Guid), 1u);
    form.PushTips();
    EXPECT_EQ(Running(form), (std::vector<std::string>{"10", "20", "Miss", "11"})) << "the second one tick later";
    // The clock is not stepped between these ticks, so no number has run out, and a count of 4
    // means that nothing new was started.
    form.PushTips();
    EXPECT_EQ(Running(form).size(), 4u) << "nothing more: the empty text never queued";
}

TEST_F(BattleTipTest, RecoverKindsReadPlusAndTheRedFortressReadsHit) {
    BattleTipForm& form = Window();
    UnitController& a = Unit(1);
    form.AddTips(Tip(a, BattleTipType::RecoverHp, "120"));
    form.PushTips();
    EXPECT_EQ(Running(form), (std::vector<std::string>{"+120"}));
    // Packs 5 from bit 48 up, 7 from bit 32 up and 1 at the bottom. The operands are made 64 bits
    // wide first, because shifting a 32-bit value that far is undefined.
    WorldHooks::Get().InstanceGuid = [] { return InstGUID(uint64_t{5} << 48 | uint64_t{7} << 32 | 1); };
    form.AddTips(Tip(a, BattleTipType::BaseDamage, "999"));
    form.PushTips();
    // The last text belongs to the greatest depth and so to the newest number; the +120 from
    // before is still running in front of it.
    EXPECT_EQ(Running(form).back(), "Hit");
}

TEST_F(BattleTipTest, AMergeWindowFoldsNumbersOfOneKindAndADeathReleasesThem) {
    BattleTipForm& form = Window();
    // The merge time is set per kind, in seconds. The tests that leave it alone see their numbers
    // start on the next tick.
    form.m_integrationInterval[static_cast<size_t>(BattleTipType::BaseDamage)] = 0.2f;
    form.m_integrationInterval[static_cast<size_t>(BattleTipType::Miss)] = 0.2f;
    UnitController& a = Unit(1);
    UnitController& b = Unit(2);
    // The two damages add up to one request of 150, while the two misses, which have no number to
    // add, become a single Miss.
    form.AddTips(Tip(a, BattleTipType::BaseDamage, "100"));
    form.AddTips(Tip(a, BattleTipType::BaseDamage, "50"));
    form.AddTips(Tip(a, BattleTipType::Miss, "Miss"));
    form.AddTips(Tip(a, BattleTipType::Miss, "Miss"));
    StepSeconds(0.1);
    form.PushTips();
    EXPECT_TRUE(Running(form).empty()) << "held inside the window";
    ASSERT_NE(form.HeldTip(BattleTipType::BaseDamage, a.Guid), nullptr);
    EXPECT_EQ(form.HeldTip(BattleTipType::BaseDamage, a.Guid)->m_des, "150");
    // 0.1 s and 0.2 s make 0.3 s, past the window of 0.2 s, so both held requests are due.
    StepSeconds(0.2);
    // Both requests belong to the same unit, and a unit starts one number per tick, so showing
    // them takes at least two of these three ticks.
    form.PushTips();
    form.PushTips();
    form.PushTips();
    EXPECT_EQ(Running(form), (std::vector<std::string>{"150", "Miss"}));

    form.AddTips(Tip(b, BattleTipType::BaseDamage, "7"));
    ASSERT_NE(form.HeldTip(BattleTipType::BaseDamage, b.Guid), nullptr);
    // The event is addressed to the dying unit and delivered by the next step, well inside the
    // merge window. PushTips is not run, so the 7 moves from the held requests to the unit's queue
    // and waits there without starting.
    MPEventManager::Instance()->AddNewEvent(MPETypes::UNIT_DEAD, b.Guid.value, {ObjGUID::ObjGUID_NULL});
    Step();
    EXPECT_EQ(form.HeldTip(BattleTipType::BaseDamage, b.Guid), nullptr) << "moved at once";
    EXPECT_EQ(form.WaitingCount(b.Guid), 1u);
}

TEST_F(BattleTipTest, QueuesOfGoneTargetsAndOfADeadHeroAreDropped) {
    BattleTipForm& form = Window();
    UnitController& a = Unit(1);
    form.AddTips(Tip(a, BattleTipType::BaseDamage, "1"));
    form.AddTips(Tip(a, BattleTipType::BaseDamage, "2"));
    // The unit leaves the app while both of its numbers are still queued. The tick must then
    // discard the whole queue, not just its front, as the count of 0 shows.
    app->RemoveGameObject(a.Guid);
    form.PushTips();
    EXPECT_TRUE(Running(form).empty());
    EXPECT_EQ(form.WaitingCount(a.Guid), 0u);

    UnitController& b = Unit(2);
    form.AddTips(Tip(b, BattleTipType::BaseDamage, "3"));
    // Unit b is still registered, so here the hero's HP alone is the reason for dropping the
    // queue.
    Hero::Instance().SetS64Value(static_cast<uint32_t>(ObjectDef::UNIT64_PROPERTIES::UNIT64_FIELD_HP), 0);
    form.PushTips();
    EXPECT_TRUE(Running(form).empty());
    EXPECT_EQ(form.WaitingCount(b.Guid), 0u);
}

TEST_F(BattleTipTest, CellsLiveTheirStyleAndReturnToTheFreeListLastInFirstOut) {
    BattleTipForm& form = Window();
    UnitController& a = Unit(1);
    UnitController& b = Unit(2);
    form.AddTips(Tip(a, BattleTipType::BaseDamage, "5"));
    form.AddTips(Tip(b, BattleTipType::BaseDamage, "6", true));
    form.PushTips();
    std::vector<BattleTip*> cells = form.GetGameObject()->GetComponentsInChildren<BattleTip>(false);
    std::vector<BattleTip*> running;
    for (BattleTip* tip : cells)
        if (tip->IsRunning()) running.push_back(tip);
    // Stops the test on a wrong count, because the next lines index both cells.
    ASSERT_EQ(running.size(), 2u);
    // The cells are told apart by their critical flag, so the test does not depend on the order in
    // which the search returns them.
    BattleTip* plain = running[0]->m_isCritial ? running[1] : running[0];
    BattleTip* critical = running[0]->m_isCritial ? running[0] : running[1];
    EXPECT_EQ(critical->_center.Get()->depth, plain->_center.Get()->depth + 1) << "a later number draws above";
    Step();
    // The tolerance allows for the one step that has passed, in which the scale has already begun
    // to shrink from 1.5.
    EXPECT_NEAR(critical->GetTransform().LocalScale().x, 1.5f, 0.01f) << "a critical number starts larger";
    EXPECT_NEAR(plain->GetTransform().LocalScale().x, 1.f, 0.01f);
    // 0.9 s and the step before it stay below the life of 1 s; the further 0.2 s go past it.
    StepSeconds(0.9);
    EXPECT_TRUE(plain->IsRunning());
    // Kept while the number is running, so that the same text can be searched for once the cell
    // has finished.
    const std::string shownTag = plain->lblNum.Get()->DumpTag();
    EXPECT_NE(CodeShare::WindowDump::Dump().find(shownTag), std::string::npos) << "a running number is in the dump";
    StepSeconds(0.2);
    EXPECT_FALSE(plain->IsRunning()) << "a default style lives one second";
    EXPECT_EQ(plain->GetTransform().LocalScale(), (plaf::Vector3{0, 0, 0}));
    EXPECT_TRUE(plain->GetGameObject()->ActiveSelf()) << "a finished cell stays active";
    EXPECT_EQ(CodeShare::WindowDump::Dump().find(shownTag), std::string::npos) << "but draws nothing and is not listed";
    EXPECT_EQ(plain->_center.Get()->depth, 0);
    // Both numbers started on the same tick with the same life, so both cells are free by now. The
    // back of this list is the one freed last, and the next number takes it from there.
    ASSERT_EQ(form.FreeTips().size(), 2u);
    BattleTip* lastFreed = form.FreeTips().back().Get();
    // Counted before the next request, so that an equal count afterwards proves the cell was
    // reused and not replaced by a new one.
    const size_t made = form.GetGameObject()->GetComponentsInChildren<BattleTip>(true).size();
    form.AddTips(Tip(a, BattleTipType::BaseDamage, "8"));
    form.PushTips();
    EXPECT_TRUE(lastFreed->IsRunning()) << "the last freed cell is reused first";
    EXPECT_EQ(form.GetGameObject()->GetComponentsInChildren<BattleTip>(true).size(), made) << "no cell was made for it";
}

TEST_F(BattleTipTest, TheDefaultStyleRisesSmoothlyAndTheCriticalScaleShrinks) {
    BattleTipData style;
    // The expected values follow 3t² - 2t³. At t = 0.25 this is 0.1875 - 0.03125 = 0.15625, so the
    // number has risen 200 x 0.15625 = 31.25 and a critical scale is 1.5 - 0.5 x 0.15625, about
    // 1.42. At t = 2 the values of t = 1 hold, so nothing overshoots after the end.
    struct Point {
        float t;
        float rise;
        float critical;
    } points[] = {{0, 0, 1.5f}, {0.25f, 200 * 0.15625f, 1.5f - 0.5f * 0.15625f}, {0.5f, 100, 1.25f}, {1, 200, 1}, {2, 200, 1}};
    for (const Point& p : points) {
        EXPECT_NEAR(style.GetCurOffset(p.t).y, p.rise, 0.01f) << p.t;
        EXPECT_NEAR(style.GetCurScale(p.t, true).x, p.critical, 0.001f) << p.t;
        EXPECT_NEAR(style.GetCurScale(p.t, false).x, 1, 0.001f) << p.t;
    }
    plaf::GameObject* go = plaf::GameObject::Create("label");
    auto* label = go->AddComponent<plaf::Label>();
    style.m_useGradient = true;
    style.m_useOutLine = true;
    // Only the top end colour is changed, so the text checked below shows the defaults elsewhere:
    // white for the lower gradient colour and black for the outline.
    style.m_topColor_end = {1, 0, 0, 1};
    style.SetLableColorByCurTime(*label, 1);
    EXPECT_TRUE(label->applyGradient);
    EXPECT_EQ(label->gradientTop, (plaf::UiColor{1, 0, 0, 1}));
    EXPECT_EQ(label->effectStyle, plaf::Label::Effect::Outline);
    label->SetText("7");
    EXPECT_EQ(label->DumpTag(), "[Label \"7\" gradient 1.00,0.00,0.00,1.00/1.00,1.00,1.00,1.00 outline 0.00,0.00,0.00,1.00]");
    plaf::GameObject::DestroyImmediate(go);
}

TEST_F(BattleTipTest, ANumberCellShowsDigitsAndSignsAsSprites) {
    plaf::GameObject* go = plaf::GameObject::Create("digit");
    // The object stays switched off while it is put together, so _sprite is set before the cell
    // becomes active.
    go->SetActive(false);
    auto* cell = go->AddComponent<BattleTipItemSlot>();
    cell->_sprite = plaf::Ref<plaf::Sprite>(go->AddComponent<plaf::Sprite>());
    go->SetActive(true);
    // A digit names its own sprite, while the two signs use words as sprite names.
    struct Case {
        char character;
        const char* sprite;
    } cases[] = {{'7', "7"}, {'0', "0"}, {'+', "add"}, {'-', "minus"}, {'x', ""}};
    for (const Case& c : cases) {
        auto number = std::make_shared<BattleNumData>();
        number->data = c.character;
        cell->nIndex = 0;
        cell->SetItemData(number);
        // Comes after SetItemData, because the cell picks the sprite from the data it holds at
        // that moment.
        cell->Dirty(true);
        EXPECT_EQ(cell->_sprite.Get()->spriteName, c.sprite) << c.character;
    }
}

} // namespace

namespace {

// References never occur in a style.
struct NoRefs : plaf::TreeRefs {
    plaf::Object* Resolve(const nlohmann::json&) const override { return nullptr; }
    nlohmann::json Encode(const plaf::Object*) override { return nullptr; }
};

TEST_F(BattleTipTest, EachKindTakesItsStyleFromTheTemplate) {
    BattleTipForm& form = Window();
    // The styles lie in an array indexed by the number of the kind, so the kinds and the
    // template's entries must keep the same order.
    const BattleTipData& heal = form.m_battleTipData[static_cast<size_t>(BattleTipType::RecoverHp)];
    const BattleTipData& lucky = form.m_battleTipData[static_cast<size_t>(BattleTipType::LuckyDamage)];
    EXPECT_TRUE(heal.m_useGradient);
    EXPECT_EQ(heal.m_topColor_start, (plaf::UiColor{0.4f, 1, 0.4f, 1}));
    EXPECT_NE(lucky.m_topColor_start, heal.m_topColor_start) << "the kinds look different";
    EXPECT_FLOAT_EQ(heal.m_lifeTime, 1) << "what a style leaves out keeps the default";
    EXPECT_EQ(heal.m_endOffset, (plaf::Vector3{0, 200, 0}));

    UnitController& a = Unit(1);
    form.AddTips(Tip(a, BattleTipType::RecoverHp, "120"));
    form.PushTips();
    Step();
    BattleTip* tip = nullptr;
    // One request was pushed, so at most one cell is running and the loop cannot pick the wrong
    // one.
    for (BattleTip* t : form.GetGameObject()->GetComponentsInChildren<BattleTip>(false))
        if (t->IsRunning()) tip = t;
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->lblNum->applyGradient);
    EXPECT_EQ(tip->lblNum->gradientTop, heal.m_topColor_start);
    EXPECT_EQ(tip->lblNum->fontSize, heal.m_fontSize);
}

TEST_F(BattleTipTest, AStyleReadsItsFieldsAndRefusesOthers) {
    using Codec = plaf::fieldcodec::Codec<BattleTipData>;
    NoRefs refs;
    // The curve has one key of two numbers and one of four, and both forms must be accepted. The
    // first two are the time and the value, as the Evaluate calls below show.
    const nlohmann::json text = {{"m_lifeTime", 1.5},
                                 {"m_OutLineColor", {0.5, 0.5, 0.5, 1}},
                                 {"m_scaleCurve", {{0, 1}, {1, 2, 0.5, 0}}},
                                 {"m_endOffset", {0, 150, 0}}};
    const BattleTipData style = Codec::Read(text, refs);
    EXPECT_FLOAT_EQ(style.m_lifeTime, 1.5f);
    EXPECT_EQ(style.m_OutLineColor, (plaf::UiColor{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(style.m_endOffset, (plaf::Vector3{0, 150, 0}));
    // Not named in the text, so it keeps its default.
    EXPECT_EQ(style.m_fontSize, 24);
    EXPECT_FLOAT_EQ(style.m_scaleCurve.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(style.m_scaleCurve.Evaluate(1), 2);
    nlohmann::json written;
    Codec::Write(style, refs, written);
    EXPECT_EQ(Codec::Read(written, refs).m_scaleCurve.Keys().size(), 2u) << "written as read";
    // In turn: not an object at all, text where a number belongs, a colour with three parts
    // instead of four, a curve key with a time but no value, and a field that a style does not
    // have.
    const nlohmann::json bad[] = {
        nlohmann::json::array(),
        {{"m_lifeTime", "long"}},
        {{"m_topColor_start", {1, 0, 0}}},
        {{"m_colorCurve", {{0}}}},
        {{"m_size", 3}},
    };
    for (const auto& b : bad) EXPECT_THROW(Codec::Read(b, refs), plaf::BundleFormatError) << b.dump();
}

} // namespace
