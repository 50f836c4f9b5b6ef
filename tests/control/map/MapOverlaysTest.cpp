// The overlays on the mini map: the route dots of a running auto-way, the party members, the
// chests of the chest map and the siege-war buildings.
#include "MapWindowFixture.h"

#include "control/map/RoleMapForm.h"

namespace maptest {
namespace {

// Checks what the mini map draws over its picture for the route, the party, the chests and the
// siege buildings. A test sets the shared game state, posts the matching event where the overlay
// needs one, and steps a frame where the overlay is refreshed per frame. Member fills the
// fixture's own team, which a test hands to the hero, while Dots and Shown read back what is
// visible. Markers are mostly hidden and reused, so the tests count existing and active ones
// separately.
class MapOverlaysTest : public MapWindowTest {
protected:
    // The hero is a singleton that outlives the test, so its pointer to the fixture's team is
    // cleared before that team is destroyed.
    ~MapOverlaysTest() override { Hero::Instance().m_Team = nullptr; }

    // Each record faces +x, and the team shares ownership with the caller, so a test can erase a
    // record and put the same one back.
    std::shared_ptr<wupa_TeamMemberData> Member(uint32_t uid, InstGUID instance, bool online, const Vec& at) {
        auto m = std::make_shared<wupa_TeamMemberData>();
        m->objGUID = ObjGUID::MakeGuid(1, 10, uid);
        m->instGUID = instance;
        m->isOnline = online;
        m->lastPos = at;
        m->m_MemberDir = {1, 0, 0};
        team.m_newMembers[m->objGUID] = m;
        return m;
    }
    // Returns active dots only, because unused ones remain children of the container.
    std::vector<plaf::GameObject*> Dots(MiniMapForm* w) {
        std::vector<plaf::GameObject*> shown;
        for (plaf::GameObject* dot : Children(w->findWayObj))
            if (dot->ActiveSelf()) shown.push_back(dot);
        return shown;
    }
    static bool Shown(const plaf::Ref<plaf::GameObject>& o) { return o && o->ActiveSelf(); }

    Team team;
};

TEST_F(MapOverlaysTest, TheRouteRunsFromTheHeroAndReusesItsDotsByName) {
    PlaceHero(kTown, {105, 0, 50});
    MiniMapForm* w = OpenMiniMap(kTown);
    ASSERT_TRUE(w);
    EXPECT_FALSE(Shown(w->findWayObj)) << "no route while the hero stands";

    // The hero at x = 105 is already past the first point, so the route starts from him and heads
    // for the points with index 1 and 2; the dots are named after those indexes.
    RunPath({{100, 0, 50}, {110, 0, 50}, {120, 0, 50}});
    Step();
    ASSERT_TRUE(Shown(w->findWayObj));
    std::vector<plaf::GameObject*> dots = Dots(w);
    ASSERT_EQ(dots.size(), 2u) << "from the hero (past the first point) to the second and the third";
    EXPECT_EQ(dots[0]->Name(), "1");
    ExpectNear(dots[0]->GetTransform().LocalPosition(), {12.8f, 0, 0});
    // The strip covers its segment in steps of 8: from 105 to 110 is 12.8 picture units, which
    // rounds to 16, and from 110 to 120 is 25.6, which rounds to 24.
    EXPECT_EQ(dots[0]->GetComponent<plaf::Sprite>()->width, 16);
    EXPECT_EQ(dots[1]->Name(), "2");
    // A strip sits at the start of its segment, so this one is placed at 110: (110 - 100) * 2.56 =
    // 25.6.
    ExpectNear(dots[1]->GetTransform().LocalPosition(), {25.6f, 0, 0});
    EXPECT_EQ(dots[1]->GetComponent<plaf::Sprite>()->width, 24);
    ExpectNear(dots[1]->GetTransform().LocalEulerAngles(), {0, 0, 0});
    EXPECT_EQ(w->m_navTargetPos, (Vec{120, 0, 50}));
    EXPECT_FALSE(Shown(w->endPosGo)) << "the mini map shows no end marker";

    // The next frame's path needs one dot; the others stay hidden.
    RunPath({{120, 0, 50}});
    Step();
    dots = Dots(w);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0]->Name(), "0");
    EXPECT_EQ(Children(w->findWayObj).size(), 3u);
    // With the hero still before 110, all three points count and need the names 0, 1 and 2, which
    // now exist.
    RunPath({{110, 0, 50}, {120, 0, 50}, {130, 0, 50}});
    Step();
    EXPECT_EQ(Children(w->findWayObj).size(), 3u) << "dots are reused by name";

    // Another map shown than the current one, or an empty path: no route.
    PlaceHero(kChests, {105, 0, 50});
    Step();
    EXPECT_FALSE(Shown(w->findWayObj));
    PlaceHero(kTown, {105, 0, 50});
    RunPath({});
    Step();
    EXPECT_FALSE(Shown(w->findWayObj));
}

TEST_F(MapOverlaysTest, PartyMembersOfThisInstanceAreDrawnRelativeToTheHero) {
    const Vec hero{100, 0, 50};
    PlaceHero(kTown, hero);
    const InstGUID here = GameState::Instance().InstanceGuid;
    Hero::Instance().m_Team = &team;
    Member(1, here, true, hero);  // the hero's own record
    auto near = Member(2, here, true, Offset(hero, 10, 0));
    Member(3, here, false, hero);                                            // offline
    Member(4, InstGUID::MakeInstGuid(1, kTown, 8), true, hero);              // another instance of the map
    Member(5, InstGUID::MakeInstGuid(7, kChests, 7), true, hero);            // another map
    MiniMapForm* w = OpenMiniMap(kTown);
    ASSERT_TRUE(w);
    // The event rebuilds the member list; positions and visibility are worked out in the frame
    // step after it.
    Post(MPETypes::TEAM_UPDATE);
    // The offline member stays in the list and gets a marker, which is merely kept inactive.
    ASSERT_EQ(w->members.size(), 2u) << "the members of this instance but the hero";
    ASSERT_EQ(w->memberPosT.size(), 2u);
    Step();
    plaf::GameObject* marker = w->memberPosT[0].Get();
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_EQ(marker->Parent(), w->MiniMap.Get());
    ExpectNear(marker->GetTransform().LocalPosition(), {-66, -58, 0});
    ExpectNear(marker->GetTransform().LocalEulerAngles(), {0, 0, 270});  // facing +x
    EXPECT_FALSE(w->memberPosT[1]->ActiveSelf()) << "offline";

    // A record that left the party before the next update hides its marker.
    team.m_newMembers.erase(near->objGUID);
    Step();
    EXPECT_FALSE(marker->ActiveSelf());
    team.m_newMembers[near->objGUID] = near;
    Step();
    EXPECT_TRUE(marker->ActiveSelf());

    // Disbanding empties the list; the markers stay, hidden.
    Post(MPETypes::TEAM_DISBAND);
    Step();
    EXPECT_TRUE(w->members.empty());
    EXPECT_EQ(w->memberPosT.size(), 2u);
    EXPECT_FALSE(marker->ActiveSelf());
}

// The member is online and in the hero's instance, so only the map's type can keep the marker
// hidden.
TEST_F(MapOverlaysTest, NoMemberMarkersOnAMapOfTypeFive) {
    PlaceHero(kNoParty, {100, 0, 50});
    Hero::Instance().m_Team = &team;
    Member(2, GameState::Instance().InstanceGuid, true, {100, 0, 50});
    MiniMapForm* w = OpenMiniMap(kNoParty);
    ASSERT_TRUE(w);
    Post(MPETypes::TEAM_INFO_REFRISH);
    ASSERT_EQ(w->members.size(), 1u);
    Step();
    EXPECT_FALSE(w->memberPosT[0]->ActiveSelf());
}

TEST_F(MapOverlaysTest, ChestsAreDrawnOnlyOnTheChestMapAndGoToTheFullMap) {
    PlaceHero(kTown, {100, 0, 50});
    MiniMapForm* w = OpenMiniMap(kTown);
    ASSERT_TRUE(w);
    // The event carries pairs of a chest id and its position in one flat list.
    Post(MPETypes::SOULSPAREBOX, {std::any(uint32_t{1}), std::any(Vec{100, 0, 50}), std::any(uint32_t{2}), std::any(Vec{150, 3, 75})});
    EXPECT_EQ(w->boxPos->size(), 2u) << "the positions are kept";
    EXPECT_TRUE(Children(w->boxObj).empty()) << "nothing is drawn off the chest map";
    w->OnClickOpenMap();
    Step();
    auto* full = dynamic_cast<RoleMapForm*>(Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_ROLE_MAP));
    ASSERT_TRUE(full);
    ASSERT_TRUE(full->m_mapInfo);
    EXPECT_EQ(full->m_mapInfo->Id, kTown);
    // The full map receives the table only on the chest map, so here the pointer stays null
    // although the mini map holds two positions.
    EXPECT_EQ(full->boxPos, nullptr) << "no chest table off the chest map";
    full->OnClickClose();
    Step();

    PlaceHero(kChests, {100, 0, 50});
    Post(MPETypes::LOAD_SCENE_COMPLETE, {std::any(kChests)});
    LoadPicture(w);
    EXPECT_EQ(w->boxPos->size(), 2u) << "kept across reloads";
    // Clearing empties the table in place; the next event then fills it from nothing.
    Post(MPETypes::SOULSQUARECLEAR);
    EXPECT_TRUE(w->boxPos->empty());
    // Id 1 comes twice, and its second place (0, 0, 0) is dropped. The closing id 3 has no
    // position after it, so two chests remain.
    Post(MPETypes::SOULSPAREBOX, {std::any(uint32_t{1}), std::any(Vec{100, 0, 50}), std::any(uint32_t{1}), std::any(Vec{0, 0, 0}),
                                  std::any(uint32_t{2}), std::any(Vec{150, 3, 75}), std::any(uint32_t{3})});
    ASSERT_EQ(w->boxPos->size(), 2u) << "a repeated id keeps its first place; a cut pair is ignored";
    std::vector<plaf::GameObject*> chests = Children(w->boxObj);
    ASSERT_EQ(chests.size(), 2u);
    auto* chest = chests[1]->GetComponent<MapPoint>();
    EXPECT_EQ(chest->pointIcon->spriteName, "baoxiang");
    EXPECT_FALSE(chest->nameLbl->GetGameObject()->ActiveSelf());
    // (150 - 100) * 2.56 = 128 and (75 - 50) * 2.56 = 64.
    ExpectNear(chests[1]->GetTransform().LocalPosition(), {128, 64, 3});

    w->OnClickOpenMap();
    Step();
    full = dynamic_cast<RoleMapForm*>(Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_ROLE_MAP));
    ASSERT_TRUE(full && full->m_mapInfo);
    EXPECT_EQ(full->m_mapInfo->Id, kChests);
    // Both forms point to one table, so a change made through either is seen by the other.
    EXPECT_EQ(full->boxPos, w->boxPos) << "the table itself";
    EXPECT_EQ(Children(full->boxObj).size(), 2u) << "the full map draws the chests at its opening";
}

TEST_F(MapOverlaysTest, SiegeBuildingsShowWhileStanding) {
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    siege.m_status = SiegeWarMgr::ActvtStatus::Playing;
    // The value beside each building's id is its state: 1 while it stands, 0 once it is destroyed.
    siege.siegeWarEntitys = {{1, 1}, {2, 1}, {3, 1}};
    siege.siegeWarBuildingIcon[1] = {1, 14, 50, 0, 50};
    siege.siegeWarBuildingIcon[2] = {2, 14, 150, 2, 50};  // 3 has no icon record: no marker
    // The siege data is filled in before the form opens, because the markers are built when the
    // picture loads.
    PlaceHero(kTown, {100, 0, 50});
    MiniMapForm* w = OpenMiniMap(kTown);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->SiegeWarEntitys.size(), 2u);
    MapSiegeWarPoint* first = w->SiegeWarEntitys.at(1).Get();
    MapSiegeWarPoint* second = w->SiegeWarEntitys.at(2).Get();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetGameObject()->Parent(), w->npcObj.Get());
    EXPECT_EQ(second->entityID, 2u);
    // The icon record holds the world position (150, 2, 50), and z = 50 is the middle of the
    // frame, hence y = 0.
    ExpectNear(second->GetGameObject()->GetTransform().LocalPosition(), {128, 0, 2});
    EXPECT_EQ(second->pointIcon->spriteName, "icon_tower");
    EXPECT_TRUE(first->pointIcon->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(second->pointIcon->GetGameObject()->ActiveSelf());

    // The refresh only switches the icon off; the marker keeps its place in the map, so the
    // building's entry is not made anew.
    siege.siegeWarEntitys[2] = 0;
    Post(MPETypes::SiegeRefreshEntitysData);
    EXPECT_TRUE(first->pointIcon->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(second->pointIcon->GetGameObject()->ActiveSelf()) << "destroyed";
    EXPECT_EQ(w->SiegeWarEntitys.size(), 2u) << "made once";

    // Another instance's map: the picture's load builds none.
    GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(1, kChests, 7);
    // The reload cleans up the old markers, so `first` and `second` must not be used from here on.
    Post(MPETypes::LOAD_SCENE_COMPLETE, {std::any(kTown)});
    LoadPicture(w);
    EXPECT_TRUE(w->SiegeWarEntitys.empty()) << "forgotten with the cleaned markers";
}

} // namespace
} // namespace maptest
