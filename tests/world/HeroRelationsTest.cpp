// The local player's hostility and relations over players and creatures from the test
// writer: the rule table, the PvP hatred on a stepped server clock, the PK-mode restore, the
// guild applications and the guild tests.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppTime.h"
#include "app/EventRecorder.h"
#include "data/ports/GangPort.h"
#include "features/guild/records/Gang.h"
#include "platform/Clock.h"
#include "world/Creature.h"
#include "world/HeroRuleHooks.h"
#include "world/HeroTestSupport.h"
#include "world/CharFlagsFixture.h"
#include "world/UnitTestSupport.h"
#include "world/WorldTestSupport.h"

namespace herorelationstest {

namespace {

using PP = ObjectDef::PLAYER_PROPERTIES;
using UP = ObjectDef::UNIT_PROPERTIES;
using PK = ObjectDef::PK_MODE;
using worldtest::ReadWhole;
using worldwire::BodyWriter;

// Must stay constexpr: the tests put its unsigned result into int32_t members inside braces, which
// the language accepts only for a constant that fits.
template <class E> constexpr uint32_t Cell(E index) { return static_cast<uint32_t>(index); }

constexpr uint32_t kVillager = 5001;  // does not join combat
constexpr uint32_t kGuard = 5002;     // joins combat
// Index of the property cell through which MakeCreature sets the race.
constexpr uint32_t kRaceCell = 31;
// Has to differ from 0, because 0 is a real side in the arena checks.
constexpr int32_t kNoSide = -1;
// SetUp gives the hero this guild and records a relation to the related one. The foreign guild has
// no relation entry, so nothing about guilds spares its players.
constexpr uint32_t kHeroGuild = 41;
constexpr uint32_t kRelatedGuild = 42;
constexpr uint32_t kForeignGuild = 43;

// Bits of the PvP flags cell that can be combined: PVP | TEAM_PVP is 3.
constexpr int32_t PVP = 1, TEAM_PVP = 2, GUILD_PVP = 4, SAFE = 8;

using unittest::CharFlags;

// The cells a test player or creature starts with.
struct Cells {
    // The tests fill these by position, so the order of the members matters: {SAFE, x} sets the
    // PvP flags and the player flags, and {0, 0, mode, side} reaches the last two.
    int32_t pvpFlags = 0;
    int32_t playerFlags = 0;
    int32_t pkMode = 0;
    int32_t teamSide = kNoSide;
};

// Players and creatures are written as a message body and read back through their own readers,
// while the hero's cells are set directly. Team membership and siege sides come from the two maps
// through the rule hooks, so a test changes a rule's input by editing a map.
class HeroRelations : public ::testing::Test {
protected:
    plaf::FakeClockScope clock{100.0};
    herotest::FreshHero fresh;
    herotest::HeroRecorder heroHooks;
    apptest::EventRecorder events;
    unittest::WorldData data;
    // Its address stands for the hero's team. The TeamHasMember hook checks that the same pointer
    // comes back and nothing reads a Team through it.
    int teamStand = 0;
    // Membership is decided by the presence of the guid; the bool is not looked at.
    std::map<ObjGUID, bool> teamMembers;
    std::map<uint32_t, int32_t> siegeSides;  // guild id -> attacker

    void SetUp() override {
        data.Load({{"CharPrototype",
                    {{{"charTypeId", kVillager}, {"charFlags", CharFlags(false)}},
                     {{"charTypeId", kGuard}, {"charFlags", CharFlags(true)}}}}});
        Hero& h = hero();
        // The middle number is the object type. The hero has 13 and the players from MakePlayer
        // have 10, a difference that the team-member test relies on.
        h.SetGuid(ObjGUID::MakeGuid(1, 13, 1));
        h.m_gang = std::make_unique<Gang>();
        h.m_gang->m_selfGangId(kHeroGuild);
        // The subscript alone creates the entry. 20 is the uid that the tests give to the player
        // in the hero's own guild.
        h.m_gang->m_factionMembers[20];  // the team mate's guild membership is set per test
        h.m_gang->m_selfGangInfo.m_info.socialRelations[kRelatedGuild] = 2;  // hostile relation still spares
        SetHero({});
        HeroRuleHooks& rules = HeroRuleHooks::Get();
        rules.TeamHasMember = [this](const Team& team, ObjGUID guid) {
            EXPECT_EQ(&team, reinterpret_cast<const Team*>(&teamStand));
            return teamMembers.count(guid) > 0;
        };
        // A guild missing from the map answers nullopt, which is not the same as 0: the first does
        // not take part in the siege, the second takes part on the other side from 1.
        rules.SiegeWarAttacker = [this](uint32_t gangId) -> std::optional<int32_t> {
            auto found = siegeSides.find(gangId);
            if (found == siegeSides.end()) return std::nullopt;
            return found->second;
        };
    }
    // The authority hook set by the guild test captures a local vector by reference, so it must
    // not survive the test.
    void TearDown() override { GangPort::Get().Clear(); }

    Hero& hero() { return Hero::Instance(); }
    void SetHero(const Cells& c) {
        Hero& h = hero();
        h.SetS32Value(Cell(PP::PLAYER_FIELD_PVP_FLAGS), c.pvpFlags);
        h.SetS32Value(Cell(PP::PLAYER_FIELD_FLAGS), c.playerFlags);
        h.SetS32Value(Cell(PP::PLAYER_FIELD_PK_MODE), c.pkMode);
        h.SetS32Value(Cell(UP::UNIT_FIELD_TEAM_SIDE), c.teamSide);
    }
    void JoinTeam() { hero().m_Team = reinterpret_cast<Team*>(&teamStand); }

    static std::unique_ptr<Player> MakePlayer(uint32_t uid, uint32_t guild, const Cells& c) {
        worldwire::PlayerFields p;
        p.name = "Other " + std::to_string(uid);
        p.guildId = guild;
        BodyWriter w;
        w.PropertyBody(10, {{Cell(PP::PLAYER_FIELD_PVP_FLAGS), c.pvpFlags},
                            {Cell(PP::PLAYER_FIELD_FLAGS), c.playerFlags},
                            {Cell(PP::PLAYER_FIELD_PK_MODE), c.pkMode},
                            {Cell(UP::UNIT_FIELD_TEAM_SIDE), c.teamSide}})
            .LocatablePart({})
            .UnitPart({})
            .PlayerPart(p);
        auto player = std::make_unique<Player>();
        EXPECT_TRUE(ReadWhole(*player, w));
        // Set after the read, so the guid holds whatever the body carried. The tests use it as the
        // key for team membership and PvP hatred.
        player->SetGuid(ObjGUID::MakeGuid(1, 10, uid));
        return player;
    }
    // The entry picks the CharPrototype row and with it whether the creature joins combat; race
    // and side go in as property cells.
    static std::unique_ptr<Creature> MakeCreature(uint32_t entry, int32_t race, int32_t teamSide = kNoSide) {
        worldwire::UnitFields unit;
        unit.entry = entry;
        BodyWriter w;
        w.PropertyBody(9, {{kRaceCell, race}, {Cell(UP::UNIT_FIELD_TEAM_SIDE), teamSide}})
            .LocatablePart({})
            .UnitPart(unit);
        // The creature body ends with one more 32-bit value after the unit part, in the place
        // where a player's body has its player part.
        w.U32(1);
        auto creature = std::make_unique<Creature>();
        EXPECT_TRUE(ReadWhole(*creature, w));
        return creature;
    }
};

} // namespace

// The rules are tried in a fixed order: duel, then safe zone, then the PvP flags with their team
// and guild exceptions. All PK modes stay 0, so the flags alone decide the last group.
TEST_F(HeroRelations, PlayersByDuelSafeZoneAndPvpFlags) {
    JoinTeam();
    auto mate = MakePlayer(10, kForeignGuild, {PVP | TEAM_PVP});
    teamMembers[mate->Guid()] = true;
    auto plainMate = MakePlayer(11, kForeignGuild, {PVP});
    teamMembers[plainMate->Guid()] = true;
    auto member = MakePlayer(20, kHeroGuild, {PVP | GUILD_PVP});
    auto related = MakePlayer(30, kRelatedGuild, {PVP | GUILD_PVP});
    auto stranger = MakePlayer(40, kForeignGuild, {PVP});
    auto duelist = MakePlayer(50, kForeignGuild, {SAFE, Cell(ObjectDef::PLAYER_FLAG::IS_DUELING)});
    auto inviter = MakePlayer(60, kForeignGuild, {SAFE, 0});

    // Both sides are in a safe zone here, so the hostile answer can come only from the duel. It
    // needs the target's guid from this hook and IS_DUELING on the target.
    HeroRuleHooks::Get().DuelTargetGuid = [&] { return duelist->Guid(); };
    SetHero({SAFE});
    EXPECT_TRUE(hero().IsHostile(duelist.get()));  // the duel comes before the safe zone
    EXPECT_FALSE(hero().IsHostile(stranger.get()));
    HeroRuleHooks::Get().DuelTargetGuid = [&] { return inviter->Guid(); };
    EXPECT_FALSE(hero().IsHostile(inviter.get()));  // the duel target without IS_DUELING

    SetHero({PVP});
    EXPECT_TRUE(hero().IsHostile(stranger.get()));
    EXPECT_FALSE(hero().IsHostile(duelist.get()));  // the target's safe zone spares
    EXPECT_FALSE(hero().IsHostile(mate.get()));     // team flag on the target, team mate
    EXPECT_FALSE(hero().IsHostile(member.get()));   // guild flag, own guild member
    EXPECT_FALSE(hero().IsHostile(related.get()));  // guild flag, related guild
    // The target and the hero carry PVP alone. Being in the same team spares nobody until one of
    // the two has the team flag; `mate` above had it on the target, and the next case puts it on
    // the hero.
    EXPECT_TRUE(hero().IsHostile(plainMate.get()));  // a team mate without a team flag
    SetHero({PVP | TEAM_PVP});
    EXPECT_FALSE(hero().IsHostile(plainMate.get()));  // the team flag on the hero
    SetHero({0});
    EXPECT_FALSE(hero().IsHostile(stranger.get()));  // the flag on one side only
    EXPECT_FALSE(hero().IsHostile(nullptr));
    EXPECT_FALSE(hero().IsHostile(&hero()));
}

// The PvP flags are 0 on both sides, so the hero's PK mode is the one thing that varies between
// the rows.
TEST_F(HeroRelations, EachPkModeAgainstTeamGuildRelatedAndForeignPlayers) {
    JoinTeam();
    auto mate = MakePlayer(10, kForeignGuild, {});
    teamMembers[mate->Guid()] = true;
    auto member = MakePlayer(20, kHeroGuild, {});
    auto related = MakePlayer(30, kRelatedGuild, {});
    auto foreign = MakePlayer(40, kForeignGuild, {});
    struct Case {
        int32_t mode;
        bool mate, member, related, foreign;
    };
    // `mate` is in a foreign guild and `member` is not in the team, so the team and guild modes
    // spare different players. In guild mode the related guild is spared along with the hero's
    // own. Mode 5 makes nobody hostile.
    const Case cases[] = {
        {Cell(PK::PK_MODE_NONE), false, false, false, false},  {Cell(PK::PK_MODE_PEACE), false, false, false, false},
        {Cell(PK::PK_MODE_TEAM), false, true, true, true},     {Cell(PK::PK_MODE_GUILD), true, false, false, true},
        {Cell(PK::PK_MODE_ANYONE), true, true, true, true},    {5, false, false, false, false},
        {Cell(PK::PK_MODE_ALLIANCE), false, false, false, false},  // no siege war
    };
    for (const Case& c : cases) {
        SetHero({0, 0, c.mode});
        EXPECT_EQ(hero().IsHostile(mate.get()), c.mate) << c.mode;
        EXPECT_EQ(hero().IsHostile(member.get()), c.member) << c.mode;
        EXPECT_EQ(hero().IsHostile(related.get()), c.related) << c.mode;
        EXPECT_EQ(hero().IsHostile(foreign.get()), c.foreign) << c.mode;
        EXPECT_EQ(hero().CanAttack(foreign.get()), c.foreign) << c.mode;
    }

    // The hero's guild and the related guild are both on side 1 and the foreign guild is on side
    // 0, so only the foreign player is an opponent.
    siegeSides = {{kHeroGuild, 1}, {kRelatedGuild, 1}, {kForeignGuild, 0}};
    SetHero({0, 0, Cell(PK::PK_MODE_ALLIANCE)});
    EXPECT_TRUE(hero().IsHostile(foreign.get()));
    EXPECT_FALSE(hero().IsHostile(related.get()));  // the same side
    // The foreign guild still has its side, but the hero's guild now answers nullopt, and both
    // need a side for the mode to apply.
    siegeSides.erase(kHeroGuild);
    EXPECT_FALSE(hero().IsHostile(foreign.get()));  // the hero's guild does not play
}

TEST_F(HeroRelations, CreaturesByCombatFlagRaceAndArenaSides) {
    // This mode makes any player a target, yet the ally and the neutral creature below stay
    // friendly: the PK mode does not reach creatures.
    SetHero({0, 0, Cell(PK::PK_MODE_ANYONE)});
    auto villager = MakeCreature(kVillager, 2);
    auto enemy = MakeCreature(kGuard, 2);
    // It has a side while the hero has none, so the sides are left out and race 3 makes it a
    // friend.
    auto ally = MakeCreature(kGuard, 3, 1);
    auto neutral = MakeCreature(kGuard, 1);
    // Same race as the hostile guard, but a creature that does not join combat is neither enemy
    // nor friend.
    EXPECT_FALSE(hero().IsHostile(villager.get()));
    EXPECT_FALSE(hero().IsFriend(villager.get()));
    EXPECT_TRUE(hero().IsHostile(enemy.get()));
    EXPECT_FALSE(hero().IsFriend(enemy.get()));
    EXPECT_FALSE(hero().IsHostile(ally.get()));
    EXPECT_TRUE(hero().IsFriend(ally.get()));
    EXPECT_FALSE(hero().IsHostile(neutral.get()));  // no team sides
    EXPECT_TRUE(hero().IsFriend(neutral.get()));

    // Team sides: hostile only in the fight stage, for creatures and players alike.
    bool fighting = false;
    // The flag is captured by reference and read at each call, so setting it later starts the
    // fight without a new hook.
    HeroRuleHooks::Get().IsFightingStage = [&] { return fighting; };
    SetHero({0, 0, 0, 0});
    // Race 1 was friendly above, so the hostile answer during the fight comes from side 1 against
    // the hero's side 0.
    auto blueCreature = MakeCreature(kGuard, 1, 1);
    auto redPlayer = MakePlayer(70, kForeignGuild, {0, 0, 0, 0});
    auto bluePlayer = MakePlayer(71, kForeignGuild, {0, 0, 0, 1});
    EXPECT_FALSE(hero().IsHostile(blueCreature.get()));
    EXPECT_FALSE(hero().IsHostile(bluePlayer.get()));
    fighting = true;
    EXPECT_TRUE(hero().IsHostile(blueCreature.get()));
    EXPECT_TRUE(hero().IsHostile(bluePlayer.get()));
    EXPECT_FALSE(hero().IsHostile(redPlayer.get()));  // the same side
    EXPECT_FALSE(hero().IsHostile(neutral.get()));    // no side
    EXPECT_FALSE(hero().IsFriend(nullptr));
    EXPECT_FALSE(hero().IsFriend(&hero()));
}

TEST_F(HeroRelations, TeamMembersAreOtherPlayersOfTheTeam) {
    auto mate = MakePlayer(10, kForeignGuild, {});
    teamMembers[mate->Guid()] = true;
    // The hero's guid is put in the team on purpose: the refusal below must come from the object
    // type and not from a missing member.
    teamMembers[hero().Guid()] = true;
    auto creature = MakeCreature(kGuard, 1);
    EXPECT_FALSE(hero().IsTeamMember(mate.get()));  // no team
    JoinTeam();
    EXPECT_TRUE(hero().IsTeamMember(mate.get()));
    EXPECT_FALSE(hero().IsTeamMember(static_cast<const Locatable*>(&hero())));  // type 13 is not exactly a player
    EXPECT_FALSE(hero().IsTeamMember(creature.get()));
    // The cast selects the overload that takes a Locatable, which has to answer false for null.
    EXPECT_FALSE(hero().IsTeamMember(static_cast<const Locatable*>(nullptr)));
}

// Peace mode makes nobody hostile by itself, so the hostile answers here come from the hatred
// entry.
TEST_F(HeroRelations, PvpHatredLastsSixtySecondsAfterTheLastRefresh) {
    auto rival = MakePlayer(80, kForeignGuild, {});
    auto sheltered = MakePlayer(81, kForeignGuild, {SAFE});
    SetHero({0, 0, Cell(PK::PK_MODE_PEACE)});
    const int64_t start = 1'700'000'000;
    // The server time is set in milliseconds while the steps of the test are counted in seconds,
    // hence the factor of 1000.
    AppTime::SetRealServerTime(start * 1000);
    EXPECT_FALSE(hero().IsHostile(rival.get()));
    hero().AddPVPHatredPlayer(rival->Guid());
    hero().AddPVPHatredPlayer(sheltered->Guid());
    EXPECT_TRUE(hero().IsHostile(rival.get()));
    EXPECT_FALSE(hero().IsHostile(sheltered.get()));  // a safe zone still spares
    AppTime::SetRealServerTime((start + 40) * 1000);
    // Adding the same player again restarts the sixty seconds. At 99 the entry is 59 seconds old
    // and still holds; at 100 it is 60 seconds old and has ended. Without the refresh it would
    // have lapsed at 60.
    hero().AddPVPHatredPlayer(rival->Guid());
    AppTime::SetRealServerTime((start + 99) * 1000);
    EXPECT_TRUE(hero().IsHostile(rival.get()));
    AppTime::SetRealServerTime((start + 100) * 1000);
    EXPECT_FALSE(hero().IsHostile(rival.get()));
    EXPECT_FALSE(hero().IsInPVPHatredStatus(rival->Guid()));
    // The server clock is shared state outside the fixture, so it is put back for the tests that
    // follow.
    AppTime::SetRealServerTime(0);
}

TEST_F(HeroRelations, PkModeRestoreOnlyFromTheRestoreValue) {
    int heard = 0;
    // Any index other than 68 adds 100, so a total of 1 proves a single event for the PK-mode cell
    // and no event for another cell.
    hero().AddAttrEventHandlerOfObj(this, [&](uint32_t index) { heard += index == 68 ? 1 : 100; });
    std::optional<int8_t> limit;
    HeroRuleHooks::Get().MapPkModeLimit = [&] { return limit; };
    hero().SetS32Value(Cell(PP::PLAYER_FIELD_PK_MODE), 3);
    hero().UpdatePkMode();
    EXPECT_EQ(hero().tmpPKMode, 3);
    // 4 is an ordinary mode and not the restore value -1, so CheckPkMode leaves the cell alone and
    // raises nothing.
    hero().SetS32Value(Cell(PP::PLAYER_FIELD_PK_MODE), 4);
    hero().CheckPkMode();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(hero().GetS32Value(Cell(PP::PLAYER_FIELD_PK_MODE)), 4);

    struct Case {
        std::optional<int8_t> limit;
        int32_t written;
    };
    // With no limit, or a limit of -1, the remembered mode 3 comes back. Any other limit is
    // written instead, and that includes 0, which counts as a real mode.
    for (const Case& c : {Case{std::nullopt, 3}, Case{int8_t(-1), 3}, Case{int8_t(0), 0}, Case{int8_t(6), 6}}) {
        limit = c.limit;
        heard = 0;
        hero().SetS32Value(Cell(PP::PLAYER_FIELD_PK_MODE), -1);
        hero().UpdatePkMode();  // the restore value is not remembered
        hero().CheckPkMode();
        EXPECT_EQ(hero().GetS32Value(Cell(PP::PLAYER_FIELD_PK_MODE)), c.written);
        EXPECT_EQ(heard, 1);
    }
    // The handler refers to the local `heard`, and the hero lives on after the test.
    hero().RemoveAllAttrEventHandlerOfObj(this);
}

// The event marks the step from no application to the first one. A second application, a removal
// that leaves one behind and a removal of an unknown guild raise nothing, so the count stays at 1.
TEST_F(HeroRelations, GuildApplicationsAndGuildTests) {
    const SIDUID first(0, 7), second(0, 8);
    EXPECT_FALSE(hero().HasApplyGang());
    hero().RemoveApplyGangId(first);
    EXPECT_EQ(events.CountOf(MPETypes::PLAYER_APPLY_GANG), 0u);
    hero().AddApplyGangId(first);
    EXPECT_EQ(events.CountOf(MPETypes::PLAYER_APPLY_GANG), 1u);
    hero().AddApplyGangId(second);
    EXPECT_EQ(events.CountOf(MPETypes::PLAYER_APPLY_GANG), 1u);
    EXPECT_TRUE(hero().HasApplyedGang(first));
    EXPECT_EQ(hero().ApplyedGangCount(), 2u);
    hero().RemoveApplyGangId(first);
    // Removing the same guild twice is harmless, and the application to `second` stays in the
    // list.
    hero().RemoveApplyGangId(first);
    EXPECT_EQ(events.CountOf(MPETypes::PLAYER_APPLY_GANG), 1u);
    EXPECT_FALSE(hero().HasApplyedGang(first));
    hero().ClearApplyGang();
    EXPECT_EQ(hero().ApplyedGangCount(), 0u);
    EXPECT_FALSE(hero().HasApplyGang());

    uint32_t instance = 0;
    HeroRuleHooks::Get().InstanceUID = [&] { return instance; };
    EXPECT_FALSE(hero().IsInGangMapInstance());
    instance = kHeroGuild;
    EXPECT_TRUE(hero().IsInGangMapInstance());
    // Guild and instance are now both 0 and therefore equal, so the false answer shows that a hero
    // without a guild is ruled out separately.
    hero().m_gang->m_selfGangId(0);
    instance = 0;
    EXPECT_FALSE(hero().IsInGangMapInstance());  // no guild

    std::vector<uint32_t> asked;
    GangPort::Get().GetAuthority = [&](uint32_t title) {
        asked.push_back(title);
        // 0x30 holds the bits 0x10 and 0x20, so a post is granted 0x10 and refused 0x40. Title 0
        // has no rights at all.
        return title == 0 ? 0u : 0x30u;
    };
    EXPECT_FALSE(hero().CheckHasAutho(0x10));
    // -1 has all bits set, so masking it with TT_MAIN_MASK gives the mask itself. The `asked` list
    // shows that the hook gets the masked title and not the raw -1.
    hero().m_gang->m_selfGangTitle = -1;  // a post with rank bits set
    EXPECT_TRUE(hero().CheckHasAutho(0x10));
    EXPECT_FALSE(hero().CheckHasAutho(0x40));
    EXPECT_EQ(asked, (std::vector<uint32_t>{0, TT_MAIN_MASK, TT_MAIN_MASK}));
    EXPECT_FALSE(hero().HasGangInfo());
    // The guild id was set to 0 above, so the answer changes through the id inside the guild info
    // alone.
    hero().m_gang->m_selfGangInfo.mId = SIDUID(1, kHeroGuild);
    EXPECT_TRUE(hero().HasGangInfo());
}

} // namespace herorelationstest
