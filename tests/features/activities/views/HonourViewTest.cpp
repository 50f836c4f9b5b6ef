// The arena against the scripted game server on 127.0.0.1: the opponents of a 390 (a
// non-player opponent of 10 bytes, then a player), the honour view's five places from the
// glory lists of 397 (gaps and rows further down than their place stay empty), 396 on every
// redraw, and 393 and 401 read without callbacks (401 still raises ARENA_START).
#include "InstancePanelFixture.h"

#include <memory>

#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/views/HonourView.h"
#include "features/items/Item.h"
#include "handlers/GameSessionHandler.h"
#include "ui/UIItemGrid.h"
#include "world/CharacterRecords.h"

namespace instancepaneltest {

namespace {

// A glory row as the peer's fields: rank, guid, name, level, career, gender, online, time, items.
// The best one wears item 7001 under key 6: the packed text "key,guid,type,count,owner,status,"
// then the anchor ";".
std::string Glory(uint32_t rank, const std::string& name) {
    // The guid is derived from the rank, so rank 1 becomes guid 1001, which the arena test checks
    // later. Only rank 1 gets an appearance text; the others send an empty string.
    return StringBuilderManager::Format(R"(["u32", {0}], ["u64", {1}], ["string", "{2}"], ["u32", 40], ["u8", 2],
        ["u8", 1], ["bool", true], ["i64", 0], ["string", "{3}"])",
                                        rank, 1000 + rank, name, rank == 1 ? "6,81,7001,1,0,0,;" : "");
}

// Rows are joined in the order given and are not sorted by rank. The arena test relies on this to
// put a rank 3 row in fifth position. No rows at all give "[]".
std::string Glories(const std::vector<std::pair<uint32_t, std::string>>& rows) {
    std::string fields;
    for (const auto& [rank, name] : rows) fields += (fields.empty() ? "" : ", ") + Glory(rank, name);
    return "[" + fields + "]";
}

// The honour view's cells in place order: the name, or "-" for an empty place.
std::vector<std::string> Places(wupa_HonourView* view) {
    std::vector<std::string> shown;
    for (const CodeShare::UIItemDataPtr& record : *view->roleGrid.Get()->DataProvider()) {
        // The cast yields null both for an empty record and for a record of another type, so
        // either one shows as "-".
        const auto* member = dynamic_cast<const ArenaMember*>(record.get());
        shown.push_back(member ? member->name : "-");
    }
    return shown;
}

} // namespace

TEST_F(InstancePanel, ArenaRepliesFillTheActivityStateAndTheHonourViewsPlaces) {
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    // The view asks with 396 twice, once when it opens and once for the redraw after ITEM_ADD, and
    // each request releases the next glory list. In the 390 the first opponent ends after its u32
    // 70: 4 + 1 + 1 + 4 bytes make 10. The second has its player flag set and goes on with name,
    // career byte, fighting value and items text.
    std::string script = R"({"steps": [{"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 396, "layout": []},
        {"step": "send", "opcode": 390, "fields": [["i64", 77], ["u32", 5], ["u32", 6], ["u32", 7],
            ["u32", 3], ["bool", false], ["bool", true], ["u32", 70],
            ["u32", 4], ["bool", true], ["bool", false], ["u32", 80], ["string", "Ann"], ["u8", 1], ["i64", 900], ["string", ""]]},
        {"step": "send", "opcode": 397, "fields": @FIRST@},
        {"step": "send", "opcode": 393, "fields": [["u32", 1], ["u32", 2], ["bool", true]]},
        {"step": "send", "opcode": 401, "fields": [["u32", 3], ["bool", false]]},
        {"step": "expect", "opcode": 396, "layout": []},
        {"step": "send", "opcode": 397, "fields": @SECOND@},
        {"step": "close"}]})";
    // Each marker must be present in the script: a failed find returns npos, and replace throws on
    // that position.
    const auto put = [&](const std::string& key, const std::string& value) { script.replace(script.find(key), key.size(), value); };
    // Rank 3 is absent and rank 6 lies beyond the five places, so the view should show One, Two, a
    // gap, Four and Five. Rank 4 stands in third position here, ahead of its own place, and is
    // still found.
    put("@FIRST@", Glories({{1, "One"}, {2, "Two"}, {4, "Four"}, {5, "Five"}, {6, "Six"}}));
    put("@SECOND@", Glories({{1, "One"}, {2, "Two"}, {4, "Four"}, {5, "Five"}, {3, "Three"}}));
    nettest::ScriptedPeer peer(script);
    ASSERT_NO_FATAL_FAILURE(Connect(peer));
    int starts = 0;
    // The handler holds a reference to the local counter, so it has to be removed before this test
    // returns; this is the owner key used for that below.
    MPEventManager::Instance()->AddEventHandlerOfObj(this, MPETypes::ARENA_START, [&](const MPEventArgs&) { ++starts; });

    auto* view = dynamic_cast<wupa_HonourView*>(Open("wupa_HonourView", nullptr));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(wupa_HonourView::Instance.Get(), view);
    EXPECT_EQ(Places(view), (std::vector<std::string>{"-", "-", "-", "-", "-"})) << "nothing held yet";
    ActivityMgr& arena = ActivityMgr::Instance();
    // The 401 is the last message of the first burst, so once ARENA_START is raised the 390, 397
    // and 393 before it have been handled too.
    ASSERT_TRUE(Pump([&] { return starts == 1; })) << peer.Output();

    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(arena.arenaMembersList.size(), 2u);
    EXPECT_FALSE(arena.arenaMembersList[0].isPlayer);
    EXPECT_TRUE(arena.arenaMembersList[0].isFighting) << "isPlayer comes before isFighting";
    EXPECT_EQ(arena.arenaMembersList[0].objId, 70u);
    EXPECT_TRUE(arena.arenaMembersList[0].name.empty());
    EXPECT_EQ(arena.arenaMembersList[1].name, "Ann");
    EXPECT_EQ(arena.arenaMembersList[1].lastFightingValue, 900);
    EXPECT_TRUE(arena.arenaMembersList[1].EffectItemList.empty()) << "an empty items text";
    EXPECT_EQ(arena.arenaPlayer.lastRefshTime, 77);
    EXPECT_EQ(arena.arenaPlayer.weekrank, 7u);
    EXPECT_EQ(Places(view), (std::vector<std::string>{"One", "Two", "-", "Four", "Five"}));

    // An item event marks the view; its redraw asks again, and the answer redraws the places.
    Post(MPETypes::ITEM_ADD);
    // Place 5 already reads "Five" from the first list, so the rank of the last row is what shows
    // that the second list is in: the first list ended with rank 6, the second ends with rank 3.
    ASSERT_TRUE(Pump([&] { return Places(view)[4] == "Five" && arena.arenaGloriesInfos.back().rank == 3; }))
        << peer.Output();
    EXPECT_EQ(Places(view), (std::vector<std::string>{"One", "Two", "-", "Four", "Five"}))
        << "a rank-3 row standing fifth is not looked at for place 3";
    // This is the first row of the glory list, the one named "One" with guid 1001, and not the
    // opponent Ann from the 390.
    const auto& ann = arena.arenaGloriesInfos[0].commonChar;
    EXPECT_EQ(ann.guid, ObjGUID(1001));
    EXPECT_EQ(ann.lastlevel, 40u);
    EXPECT_EQ(ann.career, 2);
    const ArenaItemMap& worn = arena.arenaGloriesInfos[0].equiList;
    ASSERT_EQ(worn.size(), 1u) << "the packed appearance text";
    // Key 6 comes from the first field of the packed text and type 7001 from its third. The count
    // is tested first because at throws on a key that is absent.
    ASSERT_TRUE(worn.count(6) && worn.at(6));
    EXPECT_EQ(worn.at(6)->GetItemTypeID(), 7001u);
    // The view's cell must carry the row's worn items and guid as well as its name, so the first
    // place is read back as a whole record.
    const auto* best = dynamic_cast<const ArenaMember*>(view->roleGrid.Get()->DataProvider()->front().get());
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->EffectItemList.size(), 1u);
    EXPECT_EQ(best->objGUID, ObjGUID(1001));
    EXPECT_TRUE(arena.arenaGloriesInfos[1].equiList.empty()) << "an empty text leaves the map empty";
    // Ends the subscription while the counter it refers to still exists.
    MPEventManager::Instance()->RemoveAllMPEventHandlerOfObj(this);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(InstancePanel, TheCareerBriefCellDrawsOnlyABrief) {
    plaf::GameObject* object = plaf::GameObject::Create("brief");
    auto* cell = object->AddComponent<wupa_CharBriefSlot>();
    auto* icon = plaf::GameObject::Create("icon", object)->AddComponent<plaf::Sprite>();
    // The icon's natural size is 60 by 30 and its widget height 40, so the width drawn further
    // down must be 40 * 60 / 30 = 80.
    icon->naturalWidth = 60;
    icon->naturalHeight = 30;
    icon->height = 40;
    cell->m_spHeadIcon = plaf::Ref<plaf::Sprite>(icon);
    cell->m_lblLevel = plaf::Ref<plaf::Label>(plaf::GameObject::Create("level", object)->AddComponent<plaf::Label>());
    // An ArenaMember is a valid list record but not a CharBrief, so the cell has to leave its
    // label untouched.
    cell->SetItemData(std::make_shared<ArenaMember>());
    cell->Dirty(true);
    EXPECT_EQ(cell->m_lblLevel.Get()->Text(), "") << "another record draws nothing";
    auto brief = std::make_shared<CharBrief>();
    brief->m_nClass = 1;
    brief->m_nLevel = 45;
    // The same cell is given the right kind of record, which shows that the earlier one did not
    // stop it from drawing.
    cell->SetItemData(brief);
    cell->Dirty(true);
    EXPECT_EQ(cell->m_lblLevel.Get()->Text(), "45");
    EXPECT_FALSE(icon->spriteName.empty());
    EXPECT_EQ(icon->width, 80) << "the sprite's proportions at the widget's height";
    plaf::GameObject::Destroy(object);
}

} // namespace instancepaneltest
