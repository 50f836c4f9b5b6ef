// The full map on the fixture map: the picture's height rule and the scroll view's drag
// directions, the picture's touch area, the filters, the NPC list and its runs, the tap that
// walks the hero, the markers that follow the hero, and the close paths that clean the markers.
#include "MapWindowFixture.h"

#include "ui/ports/MoveToAction.h"
#include "control/map/NpcPosSlot.h"
#include "data/rows/CreatureRows.h"
#include "control/map/RoleMapForm.h"
#include "control/map/WorldMapForm.h"
#include "platform/Colliders.h"
#include "platform/NavMesh.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiInput.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/WindowDump.h"

namespace maptest {
namespace {

class RoleMapFormTest : public MapWindowTest {
protected:
    // Returns null when no RoleMapForm came up. gtest allows ASSERT macros only in functions
    // returning void, so the failure is recorded with EXPECT and callers stop themselves with
    // ASSERT_TRUE on the result.
    RoleMapForm* Open(uint32_t mapId) {
        auto* form = dynamic_cast<RoleMapForm*>(Push("RoleMapForm", std::make_shared<CodeShare::FormParamter>(std::any(mapId))));
        // The failed cast gives no reason, so what has been logged so far is turned into test
        // failures to show why the window did not open.
        if (!form)
            for (const plaf::LogEntry& e : log.Entries()) ADD_FAILURE() << e.text;
        EXPECT_NE(form, nullptr);
        // Tests read the scaled picture, the list cells and the markers straight after this, so
        // these frames have to cover the loading.
        Step(8);
        return form;
    }
    static plaf::GameObject* Picture(RoleMapForm* w) { return w->mapTexture->GetGameObject(); }
    // A click on the picture `dx`, `dy` picture units from its centre.
    static void Tap(RoleMapForm* w, float dx, float dy) {
        // The offset is in the picture's own units while the click takes a position, so it is
        // multiplied by the lossy scale; unscaled offsets would land elsewhere whenever the window
        // is scaled.
        const plaf::Transform& t = Picture(w)->GetTransform();
        plaf::Vector3 at = t.Position(), scale = t.LossyScale();
        at.x += dx * scale.x;
        at.y += dy * scale.y;
        plaf::UiInput::ClickAt(Picture(w), at);
    }
    // On a wrong path ASSERT_NE leaves only this helper, not the test, so the caller's next lines
    // still run. The Step lets the window react before the caller checks it.
    void Click(RoleMapForm* w, const std::string& path) {
        plaf::GameObject* go = w->GetGameObject()->FindByPath(path);
        ASSERT_NE(go, nullptr) << path;
        plaf::UiInput::Click(go);
        Step();
    }
    // Cells without item data are left out, so the result counts the filled entries and not the
    // grid's slots.
    std::vector<npcPosSlot*> ListCells(RoleMapForm* w) {
        std::vector<npcPosSlot*> out;
        for (CodeShare::UIItemSlot* slot : w->npcGrid->getComponentsInChildren(false))
            if (auto* cell = dynamic_cast<npcPosSlot*>(slot); cell && cell->nItemData) out.push_back(cell);
        return out;
    }
};

TEST_F(RoleMapFormTest, APictureUpTo739HighIsScaledTo740AndTheScrollViewFollowsThePicture) {
    PlaceHero(kTown, {100, 0, 50});
    RoleMapForm* w = Open(kTown);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetFormType(), CodeShare::FormType::FORM_TYPE_ROLE_MAP);
    // The fixture's 512 x 256 picture in a 1280 x 800 clip area: 1480 x 740, dragged sideways.
    ASSERT_TRUE(w->_texture);
    // 256 is below 740, so the width grows by the same factor: 512 * 740 / 256 = 1480. That is
    // wider than the clip area's 1280 while 740 stays under its 800, hence sideways dragging
    // alone.
    EXPECT_EQ(w->_texture->width, 1480);
    EXPECT_EQ(w->_texture->height, 740);
    EXPECT_EQ(w->scrollView->movement, plaf::ScrollView::Movement::Horizontal);
    // The touch box has to grow with the picture; at the file's 512 x 256 a tap near the shown
    // edge would miss it.
    const auto* box = Picture(w)->GetComponent<plaf::BoxCollider>();
    ExpectNear(box->center, {0, 0, 0});
    ExpectNear(box->size, {1480, 740, 0});

    struct Case {
        int width, height, shownWidth, shownHeight;
        bool enabled;
        plaf::ScrollView::Movement movement;
    };
    using M = plaf::ScrollView::Movement;
    // In order: scaled up and fitting both ways; left unscaled, with a height equal to the clip
    // area's 800, which does not yet need dragging; too large both ways; too high only.
    for (const Case& c : {Case{512, 512, 740, 740, false, M::Horizontal}, Case{900, 800, 900, 800, false, M::Horizontal},
                          Case{2000, 900, 2000, 900, true, M::Unrestricted}, Case{600, 1000, 600, 1000, true, M::Vertical}}) {
        plaf::GameObject* go = plaf::GameObject::Create("picture");
        auto* tex = go->AddComponent<plaf::UITextureData>();
        tex->width = c.width;
        tex->height = c.height;
        // Put back before each picture, so that Unrestricted and Vertical can only come from this
        // load and not from the case before.
        w->scrollView->movement = M::Horizontal;
        w->LoadMapTextureFinished(tex);
        EXPECT_EQ(tex->width, c.shownWidth) << c.width << "x" << c.height;
        EXPECT_EQ(tex->height, c.shownHeight) << c.width << "x" << c.height;
        EXPECT_EQ(w->scrollView->Enabled(), c.enabled) << c.width << "x" << c.height;
        // The direction is compared only while the scroll view is enabled; the Horizontal in the
        // first two cases is a filler.
        if (c.enabled) {
            EXPECT_EQ(w->scrollView->movement, c.movement) << c.width << "x" << c.height;
        }
        plaf::GameObject::Destroy(go);
        Step();
    }
}

TEST_F(RoleMapFormTest, TheFiltersHideAndRestoreTheirContainersWithoutRebuilding) {
    PlaceHero(kTown, {100, 0, 50});
    RoleMapForm* w = Open(kTown);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->npcObj->ActiveSelf());
    EXPECT_FALSE(w->creatureObj->ActiveSelf());
    EXPECT_FALSE(w->eliteMonsterObj->ActiveSelf());
    // Kept as pointers, so the comparison after the toggling fails on recreated markers even when
    // their number is the same.
    const std::vector<plaf::GameObject*> markers = Children(w->npcObj);
    ASSERT_FALSE(markers.empty());

    Click(w, "btnSetting");
    EXPECT_TRUE(w->btnsObj->ActiveSelf());
    struct Case {
        const char* button;
        plaf::Ref<plaf::GameObject> container;
        size_t index;
        bool afterFirst;
    };
    for (const Case& c : {Case{"btnsObj/checkNpc", w->npcObj, 0, false}, Case{"btnsObj/checkMonster", w->creatureObj, 1, true},
                          Case{"btnsObj/checkElite", w->eliteMonsterObj, 2, true}}) {
        // The first click flips the starting state: the NPC container begins shown and is hidden,
        // the other two begin hidden and appear. The object in selectObjs goes with the container
        // and the one in lables is its opposite.
        Click(w, c.button);
        EXPECT_EQ(c.container->ActiveSelf(), c.afterFirst) << c.button;
        EXPECT_EQ(w->selectObjs[c.index]->ActiveSelf(), c.afterFirst) << c.button;
        EXPECT_EQ(w->lables[c.index]->ActiveSelf(), !c.afterFirst) << c.button;
        Click(w, c.button);
        EXPECT_EQ(c.container->ActiveSelf(), !c.afterFirst) << c.button;
    }
    EXPECT_EQ(Children(w->npcObj), markers) << "the same markers, not rebuilt";
    Click(w, "btnsObj/btnCloseSetting");
    EXPECT_FALSE(w->btnsObj->ActiveSelf());
}

TEST_F(RoleMapFormTest, TheNpcListHasOneEntryPerCreatureKindAndPerObjectAndItsEntriesWalk) {
    // The walkable rectangle reaches 10 units past the 200 x 100 frame on each side, so the
    // targets used here lie on it.
    plaf::NavMesh::SetCurrent(std::make_shared<plaf::NavMesh>(
        std::vector<plaf::NavMesh::Polygon>{{{{-10, 0, -10}, {210, 0, -10}, {210, 0, 110}, {-10, 0, 110}}, 1}}));
    PlaceHero(kTown, {100, 0, 50});
    RoleMapForm* w = Open(kTown);
    ASSERT_TRUE(w);
    // Creature 100 (spawn 1; its placeholder spawn 2 is not listed), then the objects 10 to 13.
    const std::vector<npcPosSlot*> cells = ListCells(w);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0]->m_name->Text(), "[u]Guard[/u]");
    EXPECT_EQ(cells[1]->m_name->Text(), "[u]Gate[/u]");
    EXPECT_EQ(cells[3]->m_name->Text(), "[u]Well[/u]");
    // sObjPos leads from an object's prototype row to the ID its entry walks to; the click on cell
    // 3 below has to end in the same 12.
    EXPECT_EQ(w->sObjPos.at(db.tblSObjPrototype->GetEntry(202)), 12u);

    GameState& state = GameState::Instance();
    struct Case {
        size_t cell;
        uint32_t objType, objID;
    };
    // A creature kind's entry runs to the nearest creature of the kind, whose map the
    // teleport-path query finds: without a server nothing is walked yet.
    state.ClearMoveToAction();
    plaf::UiInput::Click(cells[0]->GetGameObject());
    Step();
    EXPECT_FALSE(state.MoveToAction) << "the creature's map comes from the server";
    for (const Case& c : {Case{3, 3, 12}}) {
        // An action left from an earlier click would satisfy the assertion below, so it is cleared
        // first.
        state.ClearMoveToAction();
        plaf::UiInput::Click(cells[c.cell]->GetGameObject());
        Step();
        ASSERT_TRUE(state.MoveToAction) << c.cell;
        EXPECT_EQ(state.MoveToAction->questNavData.objType, c.objType) << c.cell;
        EXPECT_EQ(state.MoveToAction->questNavData.objID, c.objID) << c.cell;
    }

    // On a map without the list (type 5) the old entries go.
    w->OnClickClose();
    Step();
    PlaceHero(kNoParty, {100, 0, 50});
    w = Open(kNoParty);
    ASSERT_TRUE(w);
    EXPECT_TRUE(ListCells(w).empty());
    // The lookup is checked along with the cells, since rows left in it would still point at the
    // town's objects.
    EXPECT_TRUE(w->sObjPos.empty());
    // The current mesh is static state, so it is taken out again before the next test.
    plaf::NavMesh::SetCurrent(nullptr);
}

TEST_F(RoleMapFormTest, ATapOnThePictureCentreWalksToTheFrameCentreAtItsMiddleHeight) {
    plaf::NavMesh::SetCurrent(std::make_shared<plaf::NavMesh>(
        std::vector<plaf::NavMesh::Polygon>{{{{-10, 0, -10}, {210, 0, -10}, {210, 0, 110}, {-10, 0, 110}}, 1}}));
    PlaceHero(kTown, {20, 0, 20});
    RoleMapForm* w = Open(kTown);
    ASSERT_TRUE(w);
    GameState& state = GameState::Instance();
    // Set by hand so that the check after the tap means something: the state has to change from
    // AutoCombat.
    state.autoCombatState = GameState::AutoCombat;
    // No Step follows the tap, so the click itself has to stop auto combat and set the walk.
    Tap(w, 0, 0);
    EXPECT_NE(state.autoCombatState, GameState::AutoCombat) << "auto combat stopped first";
    ASSERT_TRUE(state.MoveToAction);
    EXPECT_EQ(state.MoveToAction->MoveType, MoveToAction::MoveToType::MOVE_TO_POSITION);
    EXPECT_EQ(state.MoveToAction->questNavData.instGuid, InstGUID::MakeInstGuid(1, kTown, 0xFFFFFFFFu));
    // The height 10 belongs to the map frame; the mesh lies flat at y 0.
    ExpectNear(state.MoveToAction->questNavData.tgtPos, {100, 10, 50});
    // 148 picture units right and 74 up of the centre: a tenth of the frame each way.
    Tap(w, 148, 74);
    // 148 / 7.4 = 20 and 74 / 7.4 = 10, added to the frame centre (100, 50). Up on the picture is
    // +z in the world.
    ExpectNear(state.MoveToAction->questNavData.tgtPos, {120, 10, 60});
    plaf::NavMesh::SetCurrent(nullptr);
}

TEST_F(RoleMapFormTest, ThePlayerMarkerFollowsTheHeroAndTurnsWithIt) {
    PlaceHero(kTown, {100, 0, 50});
    RoleMapForm* w = Open(kTown);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->playerPos->Child(0)->GetComponent<plaf::Sprite>()->spriteName, "icon_arrow");
    EXPECT_FALSE(w->phantomTemplePanel->ActiveSelf());
    ExpectNear(w->playerPos->GetTransform().LocalPosition(), {0, 0, 0});
    // 7.4 picture units per world unit.
    PlaceHero(kTown, {150, 0, 75}, 30);
    Step();
    // (150 - 100) * 7.4 = 370 and (75 - 50) * 7.4 = 185, measured from the frame centre.
    ExpectNear(w->playerPos->GetTransform().LocalPosition(), {370, 185, 0});
    // The marker turns against the sign of the hero's heading, so 30 degrees shows as 360 - 30 =
    // 330.
    ExpectNear(w->playerPos->GetTransform().LocalEulerAngles(), {0, 0, 330});
}

TEST_F(RoleMapFormTest, BothClosePathsCleanTheMarkersSoThatReopeningDrawsThemOnce) {
    PlaceHero(kTown, {100, 0, 50});
    RoleMapForm* w = Open(kTown);
    ASSERT_TRUE(w);
    // Counts of the first opening serve as the reference: markers left behind by a close would be
    // added to them at the next opening.
    const size_t tableMarkers = Children(w->npcObj).size();
    const size_t teleports = Children(w->teleportObj).size();
    ASSERT_GT(tableMarkers, 0u);

    Click(w, "btnWorldMap");
    EXPECT_FALSE(Main().IsTopmostFormByType(CodeShare::FormType::FORM_TYPE_ROLE_MAP));
    auto* world = dynamic_cast<WorldMapForm*>(Main().TopForm());
    ASSERT_NE(world, nullptr) << "the world map opens";
    // The closed form is still read through w below, so its object has to outlive the close; the
    // frames let the removal of its markers take effect.
    Step(2);
    EXPECT_TRUE(Children(w->npcObj).empty());
    // The world map's role-map button opens the full map again without a parameter: the same map.
    plaf::UiInput::Click(world->GetGameObject()->FindByPath("btnRoleMap"));
    Step(8);
    ASSERT_TRUE(Main().IsTopmostFormByType(CodeShare::FormType::FORM_TYPE_ROLE_MAP));
    // w is read again without a new lookup, so the button has to bring back this same form object.
    EXPECT_EQ(w->m_mapInfo->Id, kTown);
    EXPECT_EQ(Children(w->npcObj).size(), tableMarkers);
    EXPECT_EQ(Children(w->teleportObj).size(), teleports);

    Click(w, "btnClose");
    Step(2);
    EXPECT_FALSE(Main().IsTopmostFormByType(CodeShare::FormType::FORM_TYPE_ROLE_MAP));
    EXPECT_TRUE(Children(w->npcObj).empty());
    w = Open(kTown);
    ASSERT_TRUE(w);
    EXPECT_EQ(Children(w->npcObj).size(), tableMarkers);
}

} // namespace
} // namespace maptest
