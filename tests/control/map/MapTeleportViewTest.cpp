// The teleport list against the game-server peer: the favourites asked for at opening (755)
// and saved whole after each change (756), the limit, the toggle's rest, the teleport request
// (132) with the level and equipment rules, and the close on a destination of this map.
#include "MapPeerFixture.h"

#include "control/map/MapTeleportSlot.h"
#include "control/map/MapTeleportView.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiInput.h"
#include "ui/UIItemGrid.h"
#include "world/HeroHooks.h"
#include "world/WorldItem.h"

namespace maptest {
namespace {

class MapTeleportViewTest : public MapPeerTest {
protected:
    // One opening: 755 answered with `favorites`.
    static std::string Opening(const std::string& favorites) {
        return R"({"step": "expect", "opcode": 755, "ignore": "all", "timeout": 20},
                  {"step": "reply_rpc", "fields": [)" + favorites + "]}";
    }
    void Start(int openings, const std::string& favorites) {
        std::string steps = R"({"step": "expect", "opcode": 9})";
        for (int i = 0; i < openings; ++i) steps += ", " + Opening(favorites);
        Connect(R"({"record": "frames.jsonl", "connections": [[)" + steps + R"(, {"step": "wait_close", "timeout": 60}]]})");
    }
    MapTeleportView* Open() {
        auto* view = dynamic_cast<MapTeleportView*>(Push("MapTeleportView"));
        EXPECT_NE(view, nullptr);
        Settle();
        return view;
    }
    static std::vector<MapTeleportSlot*> Cells(const plaf::Ref<CodeShare::UIItemGrid>& grid) {
        std::vector<MapTeleportSlot*> out;
        for (CodeShare::UIItemSlot* slot : grid->getComponentsInChildren(false))
            if (auto* cell = dynamic_cast<MapTeleportSlot*>(slot); cell && cell->nItemData) out.push_back(cell);
        return out;
    }
    static MapTeleportSlot* Cell(const plaf::Ref<CodeShare::UIItemGrid>& grid, uint32_t teleportID) {
        for (MapTeleportSlot* cell : Cells(grid))
            if (cell->GetItemData<MapTeleportItemData>()->m_teleportID == teleportID) return cell;
        return nullptr;
    }
    static void Tick(MapTeleportSlot* cell) { plaf::UiInput::Click(cell->m_favoriteToggle->GetGameObject()); }
    static std::vector<uint32_t> Ids(const std::vector<MapTeleportSlot*>& cells) {
        std::vector<uint32_t> out;
        for (MapTeleportSlot* cell : cells) out.push_back(cell->GetItemData<MapTeleportItemData>()->m_teleportID);
        return out;
    }
    std::vector<std::vector<uint32_t>> Saved() const {
        std::vector<std::vector<uint32_t>> out;
        for (const json& frame : Frames(756)) out.push_back(frame.value("ids", std::vector<uint32_t>{}));
        return out;
    }
};

TEST_F(MapTeleportViewTest, TheFavouritesComeFromTheServerAndEveryChangeSendsTheWholeList) {
    Start(1, R"(["u16", 2], ["u16", 99], ["u16", 1])");
    MapTeleportView* view = Open();
    ASSERT_TRUE(view);
    ASSERT_EQ(Frames(755).size(), 1u);
    EXPECT_EQ(view->m_favoriteList, (std::vector<uint32_t>{2, 1})) << "99 is not in the table";
    EXPECT_EQ(Ids(Cells(view->m_teleportGrid)), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Ids(Cells(view->m_favoriteGrid)), (std::vector<uint32_t>{2, 1}));
    EXPECT_TRUE(Cell(view->m_teleportGrid, 2)->m_favoriteToggle->Value());
    EXPECT_FALSE(Cell(view->m_teleportGrid, 3)->m_favoriteToggle->Value());

    // The limit (global value 121) is 2: a third favourite is refused and unticked.
    Tick(Cell(view->m_teleportGrid, 3));
    Step();
    EXPECT_EQ(prompts, (std::vector<std::string>{"List full"}));
    EXPECT_FALSE(Cell(view->m_teleportGrid, 3)->m_favoriteToggle->Value());
    EXPECT_EQ(view->m_favoriteList.size(), 2u);

    // Unticking in the favourite list unticks in the full list too.
    StepSeconds(0.2);
    Tick(Cell(view->m_favoriteGrid, 2));
    Step();
    EXPECT_EQ(Ids(Cells(view->m_favoriteGrid)), (std::vector<uint32_t>{1}));
    EXPECT_FALSE(Cell(view->m_teleportGrid, 2)->m_favoriteToggle->Value());

    // A tick within 0.1 s of the last change is not taken; after the rest it is.
    MapTeleportSlot* third = Cell(view->m_teleportGrid, 3);
    Tick(third);
    EXPECT_THROW(Tick(third), plaf::UiInputError);
    StepSeconds(0.15);
    Settle();
    EXPECT_EQ(Saved(), (std::vector<std::vector<uint32_t>>{{1}, {1, 3}}));
    EXPECT_EQ(view->m_favoriteList, (std::vector<uint32_t>{1, 3}));
    std::string last;
    for (const std::string& line : peer->ReadLines("frames.jsonl")) {
        json frame = json::parse(line, nullptr, false);
        if (frame.is_object() && frame.value("opcode", 0) == 756) last = frame.value("payload_hex", "");
    }
    EXPECT_EQ(last, "0201000300") << "i8 count, then the u16 ids";
}

TEST_F(MapTeleportViewTest, TheTeleportButtonFollowsTheLevelAndEquipmentRulesAndClosesOnThisMap) {
    Start(2, "");
    MapTeleportView* view = Open();
    ASSERT_TRUE(view);

    // Career 2 at level 30: the maze asks 50 (red texts, prompt, no request).
    MapTeleportSlot* maze = Cell(view->m_teleportGrid, 2);
    EXPECT_EQ(maze->m_levelLimit->Text(), "[FF0000]50");
    EXPECT_EQ(maze->m_mapName->Text(), "[FF0000]To Maze");
    EXPECT_EQ(maze->m_moneyReq->Text(), "[FF0000]200");
    maze->OnClickTeleport();
    EXPECT_EQ(prompts, (std::vector<std::string>{"Level too low"}));
    // The chest map wants item 5001 in the weapon slot, which is empty: the slot's name.
    MapTeleportSlot* chests = Cell(view->m_teleportGrid, 3);
    EXPECT_EQ(chests->m_levelLimit->Text(), "") << "no level for this career";
    EXPECT_TRUE(chests->m_equipmentReq->GetGameObject()->ActiveSelf());
    EXPECT_EQ(chests->m_equipmentReq->Text(), "Needs Weapon");
    EXPECT_FALSE(chests->m_teleportBtn->ActiveSelf());
    // Career 2 is listed without a level: no requirement, and another map keeps the window.
    MapTeleportSlot* other = Cell(view->m_teleportGrid, 4);
    EXPECT_EQ(other->m_levelLimit->Text(), "");
    EXPECT_EQ(other->m_moneyReq->Text(), "400");
    plaf::UiInput::Click(other->m_teleportBtn.Get());
    Step();
    EXPECT_TRUE(Main().TopForm() == view);
    // This map's destination closes the window after the request.
    MapTeleportSlot* here = Cell(view->m_teleportGrid, 1);
    EXPECT_EQ(here->m_levelLimit->Text(), "20");
    EXPECT_EQ(here->m_mapName->Text(), "To Five");
    plaf::UiInput::Click(here->m_teleportBtn.Get());
    Step(2);
    EXPECT_FALSE(Main().TopForm() == view);
    Settle();
    const std::vector<json> sent = Frames(132);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (json{{"transmit_id", 4}, {"by_quest", false}}));
    EXPECT_EQ(sent[1], (json{{"transmit_id", 1}, {"by_quest", false}}));

    // Reopening asks again and starts from empty lists.
    view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Frames(755).size(), 2u);
    EXPECT_TRUE(Cells(view->m_favoriteGrid).empty());
}

// A worn item of one type.
class Worn : public WorldItem {
public:
    explicit Worn(uint32_t type) : mType(type) {}
    uint32_t GetItemTypeID() const override { return mType; }
    uint32_t GetItemModelID() const override { return 0; }
    EquipWeaponType GetItemWeaponType() const override { return {}; }
    ItemModelSfxInfo GetItemModelSfxInfo() const override { return {}; }
    const ItemPrototype* GetItemProto() const override { return nullptr; }
    uint32_t GetItemEquipForgeLevel() const override { return 0; }

private:
    uint32_t mType;
};

TEST_F(MapTeleportViewTest, AnotherWeaponInTheSlotShowsTheRequiredItemsName) {
    // The hero's equipment: a weapon of type 7 in attach slot 1.
    int storage = 0;
    Worn weapon(7), none(0);
    struct HooksBack {
        ~HooksBack() {
            HeroHooks::Get().MakeItemStorage = nullptr;
            HeroHooks::Get().GetEquipItems = nullptr;
            Hero::ResetInstanceForTests();
        }
    } hooksBack;
    HeroHooks::Get().MakeItemStorage = [&](Hero&) { return std::shared_ptr<ItemStorage>(reinterpret_cast<ItemStorage*>(&storage), [](ItemStorage*) {}); };
    HeroHooks::Get().GetEquipItems = [&](ItemStorage&) { return std::vector<WorldItem*>{&weapon, &none}; };
    Hero::ResetInstanceForTests();
    Hero::Instance().SetGuid(kHero);
    Start(1, "");
    MapTeleportView* view = Open();
    ASSERT_TRUE(view);
    MapTeleportSlot* chests = Cell(view->m_teleportGrid, 3);
    EXPECT_EQ(chests->m_equipmentReq->Text(), "Needs Oak Staff");
    EXPECT_FALSE(chests->m_teleportBtn->ActiveSelf());
    // The required weapon: the requirement is met.
    weapon = Worn(5001);
    chests->OnReset();
    EXPECT_FALSE(chests->m_equipmentReq->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(chests->m_teleportBtn->ActiveSelf());
}

} // namespace
} // namespace maptest
