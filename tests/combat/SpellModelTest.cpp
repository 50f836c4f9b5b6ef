/*
 * Feeds small sets of generated spell rows through the load task into SpellMgr and checks what
 * comes out: the join of spells, levels, effects, missiles and casts, the decoded effect texts,
 * cast distances and the right to cast. The fixture installs the combat module and registers the
 * load task, but loads nothing; a test picks its rows first and then queries SpellMgr, SpellDef,
 * SpellPort or XSpellPrototype. The manager and the hero are process-wide instances, so tests that
 * change the hero reset it before and after. The last tests cover the session's spell handler and
 * a join that throws.
 */
#include <chrono>
#include <limits>
#include <thread>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTools.h"
#include "combat/CombatModule.h"
#include "combat/model/SpellHandler.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellSyncHooks.h"
#include "combat/model/SpellRecords.h"
#include "combat/model/XSpellPrototype.h"
#include "combat/records/SpellDef.h"
#include "combat/records/SpellPropInfo.h"
#include "combat/records/SpellPrototypeView.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/SpellPort.h"
#include "data/rows/SpellRows.h"
#include "data/MoreRowChecks.h"
#include "data/TextUnpacker.h"
#include "data/RegistryScope.h"
#include "net/XGameSession.h"
#include "platform/Log.h"
#include "world/Hero.h"

namespace spellmodeltest {

namespace {

using nlohmann::json;

// The layouts have to cover every table a test names; both loading ways, LoadGenerated and the
// w.bin file, are given this same list.
const std::vector<std::string> kLayouts = {"system_tables.layout", "spells.layout"};

// Entries in `more` win over the defaults, because update() replaces keys that exist: Spell(200,
// {{"spellShowType", 2}}) has show type 2 and keeps 0 for both limits.
json Spell(uint32_t id, json more = json::object()) {
    json row = {{"spellID", id}, {"spellLimitCareers", 0}, {"spellLimitWeapons", 0}, {"spellShowType", 0}};
    row.update(more);
    return row;
}
// The distances default to 0, and a maximum of 0 means no limit: CastDistances expects the largest
// float for such a level.
json Level(uint32_t levelId, uint32_t spellId, uint32_t castId, float minDist = 0, float maxDist = 0) {
    return {{"spellLevelID", levelId}, {"spellID", spellId}, {"spellCastID", castId},
            {"spellCastDistMin", minDist}, {"spellCastDistMax", maxDist}};
}
// An effect row names its spell as well as its level, and the join keeps it only where the two
// belong together.
json Effect(uint32_t id, uint32_t spellId, uint32_t levelId, std::string sfx = "", std::string args = "", uint32_t labels = 0) {
    return {{"spellLevelEffectID", id}, {"spellID", spellId}, {"spellLevelID", levelId},
            {"spellEffectSfx", sfx},    {"spellEffectDescArgs", args}, {"spellEffectLabels", labels}};
}

// Members are built in the order written and destroyed in reverse, so the registry scope is there
// before the data, log and database objects and outlives them.
struct SpellModelTest : ::testing::Test {
    RegistryScope registry;
    DataManager data;
    plaf::LogCapture log;
    DBMgr db;
    SpellMgr& mgr = SpellMgr::Instance();

    // The task is registered here but no rows are loaded, so a test can still set hooks on the
    // manager, as the failing join does, before the load runs.
    SpellModelTest() {
        CombatModule::Install();
        SpellMgr::RegisterLoadTask(db);
    }
    ~SpellModelTest() override { CombatModule::Uninstall(); }

    // Runs the loader over `dir`/w.bin and waits for its end, failed or not.
    void LoadFile(const std::string& dir) {
        db.StartLoader(fixtures::ReadFile(dir + "/w.bin"), 1);
        // The loader is polled, with a bound: 20000 sleeps of at least 1 ms give it 20 seconds or
        // more. A failed load ends the wait too, so callers check success for themselves.
        for (int i = 0; i < 20000 && !db.IsLoaderEnded(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // A fatal assertion returns from this helper alone; the calling test goes on unless it
        // checks for the failure.
        ASSERT_TRUE(db.IsLoaderEnded());
        GameTools::ClearAsyncTasks();
    }

    // Spell 100: levels 12, 10, 11 in that file order (10 has cast 0), effects out of order;
    // spell 200 with one level cast 300 (missile and cast rows) and a level of spell 999.
    void LoadSample() {
        // The odd rows each serve a check: levels and effects stand out of order to show the
        // sorting, cast 301 and spell 999 have no rows of their own, and effect 503 names spell
        // 100 with a level of spell 200. Level 20 has a range of 10 to 30, from which
        // CastDistances derives its numbers.
        morerows::LoadGenerated(
            db, kLayouts,
            {{"SpellInfo", json::array({Spell(100), Spell(200, {{"spellShowType", 2}})})},
             {"SpellLevelInfo", json::array({Level(12, 100, 0), Level(10, 100, 0), Level(11, 100, 301, 0, 0),
                                             Level(20, 200, 300, 10, 30), Level(90, 999, 300)})},
             {"SpellLevelEffectInfo",
              json::array({Effect(502, 100, 10, "selfWait|x", "2,-3.5"), Effect(501, 100, 10, "self|bone", ""),
                           Effect(503, 100, 20), Effect(601, 200, 20, "", "", 22), Effect(602, 200, 20)})},
             {"SpellMissileInfo", json::array({{{"spellCastID", 300}}})},
             {"Spell_Cast", json::array({{{"id", 300}, {"spellHurtSfx", "hurt_fx"}}})},
             {"GlobalValue", json::array({{{"Id", 10001}, {"value", 50}}})}});
    }
};

TEST_F(SpellModelTest, JoinSortsLevelsAndEffectsAndDropsStrayRows) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    // Stray rows are dropped quietly; they must not count as load errors.
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);
    const SpellPrototype* spell = mgr.GetSpellPrototype(100);
    ASSERT_NE(spell, nullptr);
    std::vector<uint32_t> levels;
    for (const auto& l : spell->sliList) levels.push_back(l->sliInfo->spellLevelID);
    EXPECT_EQ(levels, (std::vector<uint32_t>{10, 11, 12}));
    // The port must give the same order as the model, and no value at all, rather than an empty
    // list, for a spell without a prototype.
    EXPECT_EQ(SpellPort::Get().GetSpellLevelIDs(100), (std::vector<uint32_t>{10, 11, 12}));
    EXPECT_EQ(SpellPort::Get().GetSpellLevelIDs(999), std::nullopt);

    // Level 0 reads as level 1; effects sorted; the effect row 503 names level 20 of spell 200.
    const SpellLevelPrototype* first = SpellDef::GetSpellLevelPrototype(spell, 0);
    // Comparing the pointers shows that level 0 and level 1 are the same object, not two equal
    // ones.
    EXPECT_EQ(first, SpellDef::GetSpellLevelPrototype(spell, 1));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->sleiList.size(), 2u);
    EXPECT_EQ(first->sleiList[0]->sleiInfo->spellLevelEffectID, 501u);
    EXPECT_EQ(first->sleiList[1]->sleiInfo->spellLevelEffectID, 502u);
    // Spell 100 has three levels, so 4 is the first number past the end and gives null.
    EXPECT_EQ(SpellDef::GetSpellLevelPrototype(spell, 4), nullptr);
    for (const auto& l : spell->sliList) {
        EXPECT_EQ(l->smiInfo, nullptr);
        EXPECT_EQ(l->sciInfo, nullptr);  // cast 0, or cast 301 without rows
    }
    // The level row of the unknown spell 999 went nowhere; spell 200 has its missile and cast.
    const SpellPrototype* other = mgr.GetSpellPrototype(200);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->sliList.size(), 1u);
    EXPECT_NE(other->sliList[0]->smiInfo, nullptr);
    ASSERT_NE(other->sliList[0]->sciInfo, nullptr);
    // Just 601 and 602 are counted here: the stray row 503 named this level too, and was not
    // attached to it.
    EXPECT_EQ(other->sliList[0]->sleiList.size(), 2u);
    EXPECT_EQ(mgr.GetSpellPrototype(999), nullptr);
    // The records' look-up slot reaches the model; the unfed fields stay 0.
    EXPECT_EQ(SpellPrototypeLookup::Find(100), spell);
    // The empty braces make an array of sixteen zeros, so the whole array is compared at once.
    EXPECT_EQ(spell->effect, (std::array<uint32_t, 16>{}));
    EXPECT_EQ(spell->MPCost, 0u);
    EXPECT_FALSE(spell->isTouchSpell);
    EXPECT_TRUE(SpellMgr::IsSpellShowType(other, SpellShowType::ChargeSpell));
    EXPECT_FALSE(SpellMgr::IsSpellShowType(spell, SpellShowType::ChargeSpell));
    // A null prototype answers false even for None, so a missing spell is not mistaken for one
    // whose show type is 0.
    EXPECT_FALSE(SpellMgr::IsSpellShowType(static_cast<const SpellPrototype*>(nullptr), SpellShowType::None));

    // The hurt effect: effect 0 of spell 200 is labelled NoHurtSfx, effect 1 is not; a position
    // beyond the list and a spell without cast row give "".
    EXPECT_EQ(SpellMgr::GetSpellHurtSFX(200, 0), "");
    EXPECT_EQ(SpellMgr::GetSpellHurtSFX(200, 1), "hurt_fx");
    EXPECT_EQ(SpellMgr::GetSpellHurtSFX(200, 2), "");
    EXPECT_EQ(SpellMgr::GetSpellHurtSFX(100, 0), "");
    // An unknown spell id gives the empty text as well, so callers need no look-up of their own
    // first.
    EXPECT_EQ(SpellMgr::GetSpellHurtSFX(5, 0), "");
}

// Runs the decoders on rows built by hand, without a load. The three functions need nothing but
// the texts of the row.
TEST_F(SpellModelTest, EffectDecodersAsATable) {
    struct Case {
        std::string sfx, args;
        bool optimize, defer;
        // No value stands for an empty argument text, which is kept apart from a list that has
        // entries.
        std::optional<std::vector<double>> descArgs;
    };
    // The part before the first "|" decides the two flags and must be exactly "self":
    // "selfWait|bone" and "|self" are both deferred. The arguments are split at commas and lose
    // their sign, so "2,-3.5" becomes 2 and 3.5; the trailing comma of "0.25,4," adds no third
    // entry.
    const std::vector<Case> cases = {
        {"self|bone", "", true, false, std::nullopt},
        {"self", "1", true, false, std::vector<double>{1}},
        {"selfWait|bone", "2,-3.5", false, true, std::vector<double>{2, 3.5}},
        {"", "-7", false, true, std::vector<double>{7}},
        {"|self", "0.25,4,", false, true, std::vector<double>{0.25, 4}},
    };
    for (const Case& c : cases) {
        SpellLevelEffectInfo row;
        row.spellEffectSfx = c.sfx;
        row.spellEffectDescArgs = c.args;
        // The trace lasts for one pass of the loop and names the row in a failure message, which
        // the compared values alone would not do.
        SCOPED_TRACE(c.sfx + " / " + c.args);
        EXPECT_EQ(SpellMgr::IsSpellEffectOptimizeSfx(row), c.optimize);
        EXPECT_EQ(SpellMgr::IsSpellEffectDeferSfx(row), c.defer);
        EXPECT_EQ(SpellMgr::GetSpellEffectDescArgs(row), c.descArgs);
    }
}

// Checks that the join runs the decoders and keeps their results on the effect prototypes. After
// sorting, entry 0 is row 501 ("self|bone") and entry 1 is row 502 ("selfWait|x").
TEST_F(SpellModelTest, DecodedValuesAreStoredOnTheEffects) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    const SpellLevelPrototype* level = SpellDef::GetSpellLevelPrototype(mgr.GetSpellPrototype(100), 1);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->sleiList[0]->isOptimizeSfx);
    EXPECT_FALSE(level->sleiList[0]->isDeferSfx);
    // The decoder's missing value for an empty text is stored as an empty list, so readers of the
    // prototype have one case less to tell apart.
    EXPECT_TRUE(level->sleiList[0]->descArgs.empty());
    EXPECT_TRUE(level->sleiList[1]->isDeferSfx);
    EXPECT_EQ(level->sleiList[1]->descArgs, (std::vector<double>{2, 3.5}));
}

TEST_F(SpellModelTest, CastDistances) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    const SpellPrototype* unlimited = mgr.GetSpellPrototype(100);
    // The same unlimited spell reads differently by function: GetCastDist gives the plain 0 of the
    // row, while GetCastDistMax turns it into the largest float, so that a comparison with a
    // distance passes.
    EXPECT_EQ(XSpellPrototype::GetCastDist(unlimited), 0.0f);
    EXPECT_EQ(XSpellPrototype::GetCastDistMax(unlimited, 1), std::numeric_limits<float>::max());
    // Pins the number itself; the literal rounds to the same float as the limit above.
    EXPECT_EQ(XSpellPrototype::GetCastDistMax(unlimited, 1), 3.4028235e38f);
    const SpellPrototype* ranged = mgr.GetSpellPrototype(200);
    EXPECT_EQ(XSpellPrototype::GetCastDist(ranged), 30.0f);
    EXPECT_EQ(XSpellPrototype::GetCastDistMax(ranged, 1), 30.0f);
    // The best distance lies midway in the range: (10 + 30) / 2 = 20.
    EXPECT_FLOAT_EQ(XSpellPrototype::GetCastDistBest(ranged, 1), 20.0f);
}

TEST_F(SpellModelTest, ItemLearnedSpellsCountOnceLearnedAndCareersLimit) {
    ASSERT_NO_FATAL_FAILURE(morerows::LoadGenerated(
        db, kLayouts,
        {{"SpellInfo", json::array({Spell(100), Spell(200, {{"spellLimitCareers", 1u << 3}})})},
         {"SpellLevelInfo", json::array({Level(10, 100, 0), Level(20, 200, 0)})}}));
    // The hero outlives a single test, so it starts afresh here, with career 0 and no learned
    // spells. The reset at the end keeps spell 100 from reaching later tests.
    Hero::ResetInstanceForTests();
    Hero& hero = Hero::Instance();
    Spell_Learn learn;
    learn.spellid = 100;
    learn.costItemId = 7;
    // With an item as its cost, the spell is refused until its id stands in the hero's list of
    // combat spells; the push below is the one thing that changes before the next check.
    EXPECT_FALSE(SpellMgr::CanCastSpell(&learn));
    hero.m_allCombatSpells.push_back(100);
    EXPECT_TRUE(SpellMgr::CanCastSpell(&learn));
    learn.costItemId = 0;
    EXPECT_TRUE(SpellMgr::CanCastSpell(&learn));
    learn.spellid = 200;  // career 3 only; the fresh hero's career is 0
    EXPECT_FALSE(SpellMgr::CanCastSpell(&learn));
    learn.spellid = 5;
    // Spell 5 has no row, and like a null record it is refused rather than looked into.
    EXPECT_FALSE(SpellMgr::CanCastSpell(&learn));
    EXPECT_FALSE(SpellMgr::CanCastSpell(nullptr));
    Hero::ResetInstanceForTests();
}

// Several positions can follow one another in a text, so the reader takes its five fields in order
// and leaves the unpacker at the sixth value, here 7. Taking one field more or fewer would shift
// every later position.
TEST(AttackPosition, ReadsItsFiveValuesAndLeavesTheRestToTheCaller) {
    TextUnpacker text("120,300,45.5,-1,2.25,7");
    AttackPosition pos;
    pos.TextUnpacker2Data(text);
    EXPECT_EQ(pos.appearTime, 120u);
    EXPECT_EQ(pos.workTime, 300u);
    EXPECT_FLOAT_EQ(pos.dir, 45.5f);
    EXPECT_FLOAT_EQ(pos.offsetx, -1.0f);
    EXPECT_FLOAT_EQ(pos.offsetz, 2.25f);
    EXPECT_EQ(text.UnpackUInt32(), 7u);  // the next position starts there
    // The first argument fills the upper 32 bits and the second the lower: 3 * 2^32 + 1 =
    // 12884901889. The factors are 64-bit so that the product does not overflow.
    EXPECT_EQ(SpellDef::BuffID(3, 1), 3ull * 4294967296ull + 1);
}

TEST_F(SpellModelTest, ALearnedSpellReachesItsLevelThroughTheModel) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    SpellPropInfo info;
    EXPECT_EQ(info.GetLevelPrototype(), nullptr);  // no prototype
    info.pSpellProto = SpellPrototypeLookup::Find(100);
    // Levels are one-based places in the sorted list, not row ids: level 2 is entry 1, which holds
    // row 11. Level 0 falls back to the first entry.
    const std::vector<std::pair<uint32_t, uint32_t>> levels = {{0, 10}, {1, 10}, {2, 11}, {3, 12}};
    for (const auto& [level, id] : levels) {
        info.spellLevel = level;
        ASSERT_NE(info.GetLevelPrototype(), nullptr) << level;
        EXPECT_EQ(info.GetLevelPrototype()->sliInfo->spellLevelID, id) << level;
    }
    // One past the last level gives null, so callers must test the pointer even with a prototype
    // set.
    info.spellLevel = 4;
    EXPECT_EQ(info.GetLevelPrototype(), nullptr);
}

// The session's spell handler: made once when the session becomes the hero's, holding the
// hero; its cancel puts the animation's spell state back only where chant and state agree.
TEST_F(SpellModelTest, TheSessionsSpellHandlerPutsTheSpellStateBack) {
    morerows::LoadGenerated(db, kLayouts,
                            {{"SpellInfo", json::array({Spell(100), Spell(200, {{"spellStageTime", {500, 0}}})})},
                             {"SpellLevelInfo", json::array({Level(10, 100, 0), Level(20, 200, 0)})}});
    Hero::ResetInstanceForTests();
    Hero& hero = Hero::Instance();
    XGameSession session;
    hero.GameServerSession(&session);
    ASSERT_NE(session.m_SpellHandler, nullptr);
    EXPECT_EQ(session.m_SpellHandler->MyHero(), &hero);
    // The address is kept to show that InitHandlers leaves the handler in place; a newly made one
    // would lose the hero it was given.
    SpellHandler* handler = session.m_SpellHandler.get();
    session.InitHandlers();
    EXPECT_EQ(session.m_SpellHandler.get(), handler);

    // Both hooks work on this local variable, so the cancel reads the state from it and its write
    // is seen in the checks.
    ESpellState state = ESpellState::SpellGo;
    SpellSyncHooks& hooks = SpellSyncHooks::Get();
    hooks.HeroSpellState = [&] { return state; };
    hooks.SetHeroSpellState = [&](ESpellState s) { state = s; };
    struct Case {
        uint32_t spell;  // the hero's current spell (0: none; 5: unknown)
        ESpellState before;
        ESpellState after;
    };
    // The state goes to None in two cases: a chanted spell in SpellChant, or a spell without chant
    // in SpellGo. With no current spell or an unknown one nothing is written, and SpellCombo stays
    // even for the chanted spell 200.
    const std::vector<Case> cases = {
        {0, ESpellState::SpellGo, ESpellState::SpellGo},
        {5, ESpellState::SpellGo, ESpellState::SpellGo},
        {100, ESpellState::SpellGo, ESpellState::None},        // no chant, not chanting
        {100, ESpellState::SpellChant, ESpellState::SpellChant},
        {200, ESpellState::SpellChant, ESpellState::None},     // chanted and chanting
        {200, ESpellState::SpellCombo, ESpellState::SpellCombo},
    };
    for (const Case& c : cases) {
        // The cast is cleared first, so that a row with spell 0 really has none and no row
        // inherits the spell of the one before.
        hero.SetIsCastSpell(false, 0, 1);
        if (c.spell != 0) hero.SetIsCastSpell(true, c.spell, 1);
        state = c.before;
        handler->SendSpellCancel();
        EXPECT_EQ(state, c.after) << c.spell << " " << static_cast<int>(c.before);
    }
    // The session is a local object, so the hero is parted from it before it goes out of scope.
    hero.GameServerSession(nullptr);
    Hero::ResetInstanceForTests();
}

TEST_F(SpellModelTest, AFailingJoinMarksTheLoadFailed) {
    // The hook is called with the id of a spell during the join. Throwing for the second of three
    // spells breaks the join off midway, after spell 100 has gone through.
    mgr.onSpellFiled = [](uint32_t id) {
        if (id == 200) throw std::runtime_error("spell 200 refused");
    };
    const std::string dir = fixtures::TempDir();
    ASSERT_NO_FATAL_FAILURE(fixtures::Generate(
        kLayouts, fixtures::DatabaseArgs(dir, {{"SpellInfo", json::array({Spell(100), Spell(200), Spell(300)})}})));
    LoadFile(dir);
    // A load that threw still ends, which LoadFile has checked; it must then be marked failed and
    // not also finished.
    EXPECT_TRUE(data.IsLoadFailed());
    EXPECT_FALSE(data.IsLoadFinished());
    // The fixed prefix and the exception's own text are each logged once, so the cause is not lost
    // when the exception is caught.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "load spell relation error ! "), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "spell 200 refused"), 1u);
}

} // namespace

} // namespace spellmodeltest
