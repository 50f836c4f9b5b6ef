// Command link targets: one table over every row, each with its action and result, run
// against recording stand-ins behind the ports; the text and NPC-window forms.
#include <functional>

#include <gmock/gmock.h>

#include "ui/LinkTestSupport.h"
#include "ui/text/HyperlinkHelper.h"

namespace uitest {
namespace {

using CodeShare::HyperlinkHelper;
using Journal = std::vector<std::string>;

class LinkCommandsTest : public LinkTest {};

TEST_F(LinkCommandsTest, EveryRowRunsItsActionAndGivesItsResult) {
    // 555 is the uid behind the fixture's heroGuid, so "own" targets the hero; 9 stands for some
    // other player.
    const uint64_t other = PlayerGuid(9).value, own = PlayerGuid(555).value;
    const std::string otherText = std::to_string(other), ownText = std::to_string(own);
    // This holds six fields. Rows append a seventh, such as "|3", to make a full target, and the
    // bare form tests a target that is one field short.
    const std::string toposSix = "topos:" + otherText + "|1|2|3|1.5|2";
    struct Case {
        std::optional<std::string> target;
        bool result;
        Journal actions;
        std::function<void(LinkCommandsTest&)> given = nullptr;
    };
    // Rows often sit on both sides of a limit. For gangmaterial, hero level 39 gives the prompt
    // and false, while 40 opens the window and gives true. For web, the scheme is matched without
    // regard to case, and a scheme other than http or https leaves the browser unopened.
    const Case cases[] = {
        {std::nullopt, false, {}},
        {"", false, {}},
        // 1: a whole number is an object id for the chat window
        {"123", true, {"chat link 123 Ann"}, [](auto& t) { t.chatFormExists = true; }},
        {otherText, false, {"chat link " + otherText + " Ann"}, [](auto& t) { t.chatFormExists = true; }},
        {otherText, true, {}},
        // 2
        {"gangmaterial:5|6|7", false, {"prompt need level 40"}, [](auto& t) { t.heroLevel = 39; }},
        {"gangmaterial:5|6|7", true, {"open wupa_FactionMaterial(5, 6, 7)"}, [](auto& t) { t.heroLevel = 40; }},
        {"gangmaterial:5|6", true, {}},
        {"gangmaterial:5|x|7", true, {}},
        // 3
        {"searchteam:12", true, {}},
        // 4
        {"map" + otherText, false, {"prompt member"},
         [other](auto& t) {
             // Membership takes both the team flag and the list. The next row sets the flag alone
             // and gets "not member"; with neither set, the same target returns true and does
             // nothing.
             t.hasTeam = true;
             t.teamMembers = {ObjGUID(other)};
         }},
        {"map" + otherText, false, {"prompt not member"}, [](auto& t) { t.hasTeam = true; }},
        {"map" + ownText, true, {"prompt yourself"}},
        {"map" + otherText, true, {}},
        {"map123", true, {}},
        {"mapx", true, {}},
        // 5
        {"web:https://example.com/a?b=1", true, {"browser https://example.com/a?b=1"}},
        {"web:HTTP://example.com", true, {"browser HTTP://example.com"}},
        {"web:javascript:alert(1)", true, {}},
        {"web:file:///etc/passwd", true, {}},
        // 6 to 8: walks after closing down to the main view
        {"loc:7", true, {"close Top", "walk spawn 7"}},
        {"locx7", true, {}},
        {"loc7", true, {}},
        {"locpt:1002", true, {"close Top", "walk creature 1002"}},
        {"locpt:7", true, {"close Top", "walk creature 7"}},
        {"stapt:3", true, {"close Top", "walk static 3"}},
        // 9
        {"stains:4", true, {}},
        // 10
        {toposSix, false, {}},
        {toposSix + "|3", true, {}},
        {"topos:" + ownText + "|1|2|3|1.5|2|3", false, {}},
        {"topos:" + otherText + "|1|70000|3|1.5|2|3", false, {}},
        {"topos:" + otherText + "|1|2|3|1.5|2|z", false, {}},
        {toposSix + "|3", false, {}, [](auto& t) { t.heroExists = false; }},
        // 11
        {"voice:abc", true, {}},
        // 12
        {"ui:SomeWindow:2", true, {"open SomeWindow(2)"}},
        {"ui:SomeWindow", true, {"open SomeWindow()"}},
        {"ui:SomeWindow:x", true, {"open SomeWindow()"}},
        {"ui:42", true, {}},
        // 13
        {"popui:", true, {"close Top"}},
        // 14
        {"quest:9", true, {"quest 9"}},
        {"quest:9", true, {}, [](auto& t) { t.heroExists = false; }},
        // 15
        {"ins:3", true, {"close Top", "move npc 3072 type 18"}},
        // 16
        {"gangchat:", true, {"close Top", "guild chat panel"}},
        // 17
        {"ganghelp:", true, {"open tazo_FactionView(\"tabFactionHelp\")"}},
        {"ganghelp:", false, {"prompt no guild"}, [](auto& t) { t.gangId = SIDUID::SIDUID_NULL; }},
        // 18
        {"activity:2", true, {}},
        // 19: the last qualifying entry wins
        {"lvlgroup:10-1|20-50", true, {"close Top"}},
        {"lvlgroup:10-1|20-50", false, {"prompt already there"},
         [](auto& t) {
             // Each entry reads as map-level. At the default hero level 60 both 10-1 and 20-50
             // qualify and the last wins, so the target is map 20, where the hero already stands.
             // The 77 repeats the second number of the default gangId.
             t.mapId = 20;
             t.instanceId = 77;
         }},
        {"lvlgroup:10-1|20-50", true, {"close Top"},
         [](auto& t) {
             // Level 30 misses the 50 of the second entry, so 10-1 wins. Standing on map 20 is
             // then no match and the windows close.
             t.heroLevel = 30;
             t.mapId = 20;
             t.instanceId = 77;
         }},
        {"lvlgroup:10-1|20-50", false, {"prompt already there"},
         [](auto& t) {
             // The level again selects map 10, and this time the hero is on it, so the prompt
             // appears.
             t.heroLevel = 30;
             t.mapId = 10;
             t.instanceId = 77;
         }},
        {"lvlgroup:20-50", true, {},
         [](auto& t) {
             t.hasTeam = true;
             // The hero's 60 would pass the 50, but in a team the team's 49 is what counts, so no
             // entry qualifies and nothing is closed.
             t.teamLevel = 49;
         }},
        {"lvlgroup:99-1|x-1|20-1-2", true, {}},
        // 20
        {"itemtips:1001", true, {"open EquipTips(item 1001)"}},
        {"itemtips:2002", true, {"open ItemTips(item 2002)"}},
        {"itemtips:0", true, {}},
        // 21 to 24
        {"hangup", true, {}},
        {"jumpSource:5", true, {}},
        {"jumpSource", true, {}},
        {"newOpac:9", true, {"open tazo_NewOperateActivityTableForm(9, 0)"}},
        {"newOpac:9|-2", true, {"open tazo_NewOperateActivityTableForm(9, -2)"}},
        {"newOpac", true, {"open tazo_NewOperateActivityTableForm(0, 0)"}},
        {"whatever", true, {}},
        // malformed numbers open nothing and send nothing
        {"loc:-1", true, {}},
        {"loc:7x", true, {}},
        {"loc:+7", true, {}},
        {"loc: 7", true, {}},
        {"loc:99999999999", true, {}},
        {"locpt:", true, {}},
        {"quest:1.5", true, {}},
        {"ins:", true, {}},
        {"itemtips:0x10", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.value_or("(null)"));
        if (c.given) c.given(*this);
        // Each row needs a fresh "Top", because the row before may have closed it. The reset also
        // empties the journal, so these openings don't show up among the row's actions.
        ResetWindows();
        // "Ann" reappears in the chat link rows; no expected action contains "leader".
        EXPECT_EQ(HyperlinkHelper::ProcessUrl(c.target, "Ann", "leader", nullptr), c.result);
        EXPECT_EQ(TakeJournal(), c.actions);
        // Back to the defaults for the next row.
        heroExists = true;
        // These values must match the initial values in the fixture's header. A field that a new
        // row changes has to be restored here too, or it leaks into the rows after it.
        heroLevel = 60;
        gangId = SIDUID(1, 77);
        hasTeam = false;
        teamMembers.clear();
        teamLevel = 0;
        chatFormExists = false;
        mapId = instanceId = 0;
    }
}

TEST_F(LinkCommandsTest, TheLastLinkOfATextWinsAndNpcWindowLinksPassTheNpc) {
    ResetWindows();
    // Only the walk to creature 1002 is noted, so the earlier loc:1 link is skipped altogether and
    // not run first.
    EXPECT_TRUE(HyperlinkHelper::ProcessUrl(std::optional<std::string>("[url=loc:1]a[/url] and [url=locpt:1002]b[/url]")));
    EXPECT_EQ(TakeJournal(), (Journal{"close Top", "walk creature 1002"}));
    // A missing text prompts, while a text without a complete link just returns false. The empty
    // journal after the next two calls shows that difference.
    EXPECT_FALSE(HyperlinkHelper::ProcessUrl(std::optional<std::string>()));
    EXPECT_EQ(TakeJournal(), (Journal{"prompt NoTarget"}));
    EXPECT_FALSE(HyperlinkHelper::ProcessUrl(std::optional<std::string>("no link here")));
    EXPECT_FALSE(HyperlinkHelper::ProcessUrl(std::optional<std::string>("[url=loc:1 unclosed")));
    EXPECT_EQ(TakeJournal(), Journal{});

    ObjGUID npc(0x0009000100000005ull);
    EXPECT_TRUE(HyperlinkHelper::ProcessUrl(std::optional<std::string>("talk [url=ui:NpcShop:5]shop[/url]"), npc));
    EXPECT_EQ(HyperlinkHelper::curNpcObjGUID, npc);
    // With an NPC given, the window receives that NPC's guid as its argument in place of the 5
    // written in the link.
    EXPECT_EQ(TakeJournal(), (Journal{"open NpcShop(guid " + std::to_string(npc.value) + ")"}));
    // In this form a text without a link still succeeds, and the NPC is remembered all the same.
    EXPECT_TRUE(HyperlinkHelper::ProcessUrl(std::optional<std::string>("no link"), ObjGUID(7)));
    EXPECT_EQ(HyperlinkHelper::curNpcObjGUID, ObjGUID(7));
    EXPECT_FALSE(HyperlinkHelper::ProcessUrl(std::optional<std::string>(), ObjGUID(8)));
    // The journal was last taken before the "no link" call, so this single prompt also proves that
    // call noted nothing.
    EXPECT_EQ(TakeJournal(), (Journal{"prompt NoTarget"}));
}

TEST_F(LinkCommandsTest, ItemTipsChooseTheirWindowByClass) {
    ResetWindows();
    auto& main = Main();
    // Type 3001 reports class 6 with subclass 1 and gets the pet guard window; 1001 reports class
    // 1 and gets the equipment window. The null item adds no entry, and the number after "tips" is
    // the value of the open type passed in.
    main.ShowItemTips(std::make_shared<TestItem>(3001), CodeShare::TipsOpenType::RoleBag);
    main.ShowItemTips(std::make_shared<TestItem>(1001), CodeShare::TipsOpenType::None);
    main.ShowItemTips(nullptr, CodeShare::TipsOpenType::None);
    EXPECT_EQ(TakeJournal(), (Journal{"open PetguardTips(item 3001, tips 1)", "open EquipTips(item 1001, tips 0)"}));
    EXPECT_EQ(main.PushItemTipsByItemID(0), nullptr);
    EXPECT_NE(main.PushItemTipsByItemID(2002), nullptr);
}

} // namespace
} // namespace uitest
