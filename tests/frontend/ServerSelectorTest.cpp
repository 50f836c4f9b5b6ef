// The server page over the loopback account service: its window and cells from the gui
// bundle that tests/fixtures/gen_bundle.py writes, driven by UI scripts and read from the
// window dump: the page tabs and their captions, the first completed load, the characters
// tab and its default selection, the recommended tab, choosing a server and the cells.
#include <sstream>

#include "frontend/LoginTestSupport.h"
#include "frontend/ServerItem.h"
#include "platform/Bundle.h"
#include "ui/GeneratedBundle.h"
#include "ui/UiScript.h"
#include "ui/WindowDump.h"
#include "data/ServerDataCache.h"
#include "frontend/GameUIServerSelector.h"
#include "frontend/LoginServer.h"
#include "frontend/settings/GameSetting.h"
#include "net/XGameSession.h"

namespace logintest {
namespace {

ServerListConfig& SelectorListConfig() { return ServerDataCache::Instance()._serverListConfig; }

// Starts the server list request and, once it has ended, the character request.
plaf::Task FetchBoth(AppGame* app) {
    plaf::TaskId first = app->StartTask(LoginServer::Instance().StartGetServerList(2));
    // The wait asks only whether the first task still runs, not how it ended, so a failed server
    // list is followed by the character request too.
    plaf::WaitUntil done{[app, first] { return !app->IsTaskRunning(first); }};
    co_await done;
    // This task is not awaited: FetchBoth ends while the character request may still be running.
    // Tests learn of its end from the view's m_iLoadOver.
    app->StartTask(LoginServer::Instance().StartGetAccountCharaters(2));
}

// Ids run upward from 1, the reverse of the order in which the page shows them, so a test that
// expects 25 first also proves the page's own sorting.
json Servers(uint32_t count) {
    json servers = json::array();
    for (uint32_t id = 1; id <= count; ++id) servers.push_back(Server(id));
    return servers;
}

// Replaces the login fixture's server list hook and window templates, so that the real view is
// built from the gui bundle and fed by the loopback service.
class ServerSelectorTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        LoadTables(5);
        gui = uitest::GuiBundle();
        // One call of the hook yields two loads, the server list and then the characters, which is
        // why Open waits for two by default.
        FrontendHooks::Get().StartGetServerList = [this] { app->StartTask(FetchBoth(app)); };
    }
    void TearDown() override {
        gui.reset();
        LoginTest::TearDown();
    }

    // Templates found in the bundle win, and all other names go to the login fixture. The check on
    // gui is needed because the base SetUp runs before the bundle is there and the base TearDown
    // after it has been released.
    CodeShare::FormTemplate LoadTemplate(const std::string& name) override {
        if (gui && gui->Contains(name))
            return CodeShare::FormTemplate{std::dynamic_pointer_cast<plaf::Prefab>(gui->LoadAsset(name)), nullptr};
        return LoginTest::LoadTemplate(name);
    }

    // Signs in with the scenario, then opens the view and waits for `loads` completed loads.
    void Open(const json& scenario, uint16_t loads = 2) {
        // The scenario has to be in place before the sign-in, since the sign-in already takes its
        // answers from it. A test that wants to look at the page between the two loads passes 1
        // for `loads`.
        peer->SetScenario(scenario);
        ASSERT_TRUE(Run(LoginServer::Instance().StartLogin("ann", kPassword, 2)));
        view = dynamic_cast<GameUIServerSelector*>(
            CodeShare::UIMainLayer::Instance()->PushForm("GameUIServerSelector", nullptr));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(StepUntil([&] { return view->m_iLoadOver >= loads; }, 600));
        Step();
    }
    // Runs a UI script; its dumps are collected in `dumps`.
    void Script(const std::string& text) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        // Dumps pile up over the whole test, so an index into `dumps` counts the dump commands of
        // all scripts so far and does not start again with each script.
        script.output = [this](const std::string& dump) { dumps.push_back(dump); };
        ASSERT_TRUE(script.RunText(text)) << script.Error();
    }
    // The dump's lines below the named object (its own line first), up to the next line
    // that is not indented further.
    static std::string Block(const std::string& dump, const std::string& name) {
        // Takes the first match only and returns an empty string when there is none. The tests use
        // that empty result to show that an object is absent from the dump.
        std::istringstream in(dump);
        std::string line, out;
        size_t depth = std::string::npos;
        while (std::getline(in, line)) {
            size_t indent = line.find_first_not_of(' ');
            if (depth == std::string::npos) {
                // The name must be followed by a space or the end of the line; otherwise "1000"
                // would also match an object called "10001".
                bool named = indent != std::string::npos && line.compare(indent, name.size(), name) == 0 &&
                             (line.size() == indent + name.size() || line[indent + name.size()] == ' ');
                if (named) {
                    depth = indent;
                    out += line + "\n";
                }
                continue;
            }
            // With the named object at indent 4, lines at 5 or more belong to it; the first line
            // at 4 or less, or a blank one, ends the block.
            if (indent == std::string::npos || indent <= depth) break;
            out += line + "\n";
        }
        return out;
    }
    // Reads the ids from the items bound to the cells, in cell order, and skips cells without a
    // server. It says nothing about what is drawn, so tests check the dump as well.
    std::vector<uint32_t> Shown(CodeShare::UIItemGrid* grid) const {
        std::vector<uint32_t> ids;
        for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(false))
            if (auto item = cell->GetItemData<ServerItem>()) ids.push_back(item->ID);
        return ids;
    }

    std::shared_ptr<plaf::AssetBundle> gui;
    // Null until Open has pushed the form.
    GameUIServerSelector* view = nullptr;
    std::vector<std::string> dumps;
};

// Pages hold ten servers, highest ids first: 25 to 16 at index 0, then 15 to 6, then the remaining
// 5 to 1 at index 2. The page tab for index 2 is the cell named 1002.
TEST_F(ServerSelectorTest, PagesOfTwentyFiveServers) {
    json scenario = BaseScenario();
    scenario["servers"] = Servers(25);
    // The delay holds back the character answer, leaving time to dump the page after the server
    // list alone has been counted.
    scenario["faults"] = json::array({{{"path", "/GetAccountCharaters.html"}, {"delay", 0.5}}});
    Open(scenario, 1);
    // The first completed load is only counted: no page tab, no server yet.
    Script("dump\n");
    EXPECT_EQ(Block(dumps[0], "1000"), "");
    EXPECT_EQ(dumps[0].find("S25"), std::string::npos);

    ASSERT_TRUE(StepUntil([&] { return view->m_iLoadOver == 2; }, 600));
    Script("wait 0.1\ndump\n");
    // This refers into `dumps`, which may move its strings when another dump is added, so it is
    // used only before the next script.
    const std::string& first = dumps[1];
    const std::string pages = Block(first, "PageGrid");
    EXPECT_NE(pages.find("c18301"), std::string::npos) << pages;
    EXPECT_NE(pages.find("c203 2"), std::string::npos) << pages;
    EXPECT_NE(pages.find("c203 1"), std::string::npos) << pages;
    EXPECT_EQ(view->m_selectIndex, 0);
    EXPECT_EQ(Shown(view->m_serverItemGrid.Get()), (std::vector<uint32_t>{25, 24, 23, 22, 21, 20, 19, 18, 17, 16}));
    EXPECT_NE(Block(first, "ServerGrid").find("S16"), std::string::npos) << first;
    EXPECT_EQ(Block(first, "ServerGrid").find("S15"), std::string::npos);
    // The oldest page.
    Script("click GameUIServerSelector/Pages/PageGrid/1002\nwait 0.1\ndump\n");
    EXPECT_EQ(view->m_selectIndex, 2);
    EXPECT_EQ(Shown(view->m_serverItemGrid.Get()), (std::vector<uint32_t>{5, 4, 3, 2, 1}));
    EXPECT_NE(Block(dumps[2], "ServerGrid").find("S1"), std::string::npos);
    EXPECT_TRUE(view->m_serverPanel->ActiveSelf());
    EXPECT_FALSE(view->m_characterPanel->ActiveSelf());
}

// The third argument of Character decides the order, lowest first: server 99 has 50, server 5 has
// 100 from character 52, and server 7 has 150. Server 5 has two characters but gets one entry, so
// C51, with 200, must not appear.
TEST_F(ServerSelectorTest, CharactersTabWithTheDefaultSelection) {
    json scenario = BaseScenario();
    scenario["servers"] = Servers(12);
    scenario["last_server"] = Server(7);
    scenario["characters"] = json::array({Character(5, 51, 200), Character(7, 71, 150), Character(5, 52, 100),
                                          Character(99, 991, 50)});
    Open(scenario);
    Script("dump\n");
    EXPECT_TRUE(view->m_characterPanel->ActiveSelf());
    EXPECT_FALSE(view->m_serverPanel->ActiveSelf());
    EXPECT_TRUE(view->m_slotCharacters->Value());
    // One entry per server, by last login: the missing server 99 first (no name), then 5
    // with its earlier character, then 7, the account's last server, selected.
    EXPECT_EQ(Shown(view->m_characterGrid.Get()), (std::vector<uint32_t>{99, 5, 7}));
    const std::string cells = Block(dumps[0], "CharacterGrid");
    EXPECT_NE(cells.find("\"c62630\""), std::string::npos) << cells;  // text 6263 and the cell index
    EXPECT_NE(cells.find("C52"), std::string::npos);
    EXPECT_EQ(cells.find("C51"), std::string::npos);
    EXPECT_NE(cells.find("30c811"), std::string::npos);
    // Nothing was clicked, yet the default selection has the effects of a choice: character 71 is
    // passed on, and the setting, the session name and the list configuration all name server 7.
    ASSERT_NE(view->m_CurSelectServer, nullptr);
    EXPECT_EQ(view->m_CurSelectServer->ID, 7u);
    EXPECT_EQ(heroSelects.back(), 71u);
    EXPECT_EQ(GameSetting::Instance().m_lastLoginGsId_save, 7);
    EXPECT_EQ(XGameSession::Instance()->GsName, "S7");
    EXPECT_EQ(SelectorListConfig().LastLoginGs(), 7u);
    EXPECT_EQ(AppState::GsID, 7);
    EXPECT_TRUE(view->m_serverState);
}

TEST_F(ServerSelectorTest, SelectingAServerStoresItWithADeferredSave) {
    json scenario = BaseScenario();
    // The second server's logical id differs from its own id, so the last check can tell which of
    // the two is stored.
    scenario["servers"] = json::array({Server(1), Server(2, {{"LogicID", 202}, {"ExternalPort", 7300}})});
    Open(scenario);
    // Highest ids come first, so cell 1001 is server 1 and cell 1000 is server 2.
    Script("click GameUIServerSelector/ServerPanel/Scroll/ServerGrid/1001\nwait 0.1\n");
    GameSetting& settings = GameSetting::Instance();
    EXPECT_EQ(settings.m_lastLoginGsId_save, 1);
    // The choice is in memory and marked dirty, but the settings file must not exist yet:
    // selecting a server does not write to disk by itself.
    EXPECT_TRUE(settings.mDirty);
    EXPECT_FALSE(std::filesystem::exists(persistent + GameSetting::kFileName));
    EXPECT_EQ(SelectorListConfig().LastLoginGs(), 1u);
    EXPECT_EQ(SelectorListConfig().lastGsName, "S1");
    EXPECT_EQ(SelectorListConfig().defaultRecommandServer->ID, 1u);
    EXPECT_EQ(AppState::GsID, 1);
    EXPECT_EQ(AppState::GsLogicId, 1u);
    EXPECT_EQ(XGameSession::Instance()->GsName, "S1");
    EXPECT_TRUE(heroSelects.empty());  // a plain server entry carries no character
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "connect gameserver:1:7001"), 1u);
    Script("click GameUIServerSelector/ServerPanel/Scroll/ServerGrid/1000\nwait 0.1\n");
    EXPECT_EQ(AppState::GsLogicId, 202u);
}

TEST_F(ServerSelectorTest, EntriesThatCannotBeEnteredStoreNothing) {
    json scenario = BaseScenario();
    scenario["rule"] = 1;  // sees every server
    scenario["servers"] = json::array({Server(1, {{"LogicOpenStatus", 1}}), Server(2, {{"IsOnline", false}}),
                                       Server(3, {{"LogicOpenStatus", 2}})});
    Open(scenario);
    // Fixes which cell is which server for the clicks below: 1002 is server 1, with status 1, and
    // 1001 is server 2, which is offline. Server 3 is not clicked, as this rule may enter status
    // 2.
    ASSERT_EQ(Shown(view->m_serverItemGrid.Get()), (std::vector<uint32_t>{3, 2, 1}));
    const int32_t before = GameSetting::Instance().m_lastLoginGsId_save;
    for (const char* cell : {"1002", "1001"}) {
        SCOPED_TRACE(cell);
        Script(std::string("click GameUIServerSelector/ServerPanel/Scroll/ServerGrid/") + cell + "\nwait 0.1\n");
        MessageBox* box = TopMessageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Description->Text(), "c120");
        EXPECT_EQ(ButtonCaptions(box), std::vector<std::string>{"c802"});
        // Closes the box so that the next round finds its own box and not the one left over from
        // this round.
        ClickBoxButton("c802");
        Step();
    }
    EXPECT_EQ(GameSetting::Instance().m_lastLoginGsId_save, before);
    EXPECT_FALSE(GameSetting::Instance().mDirty);
    EXPECT_EQ(SelectorListConfig().defaultRecommandServer->ID, 3u);  // still the sign-in's

}

// The characters tab lists server 3 although its status 2 would hide it from the server pages. It
// is neither selected by default nor entered on a click, and the refusal text is c122, where the
// server entries above give c120.
TEST_F(ServerSelectorTest, ACharacterOnAHiddenServerCannotBeEnteredByAnOrdinaryAccount) {
    json scenario = BaseScenario();
    scenario["servers"] = json::array({Server(3, {{"LogicOpenStatus", 2}}), Server(4)});
    scenario["characters"] = json::array({Character(3, 31, 10)});
    Open(scenario);
    ASSERT_EQ(Shown(view->m_characterGrid.Get()), std::vector<uint32_t>{3});
    EXPECT_EQ(view->m_characterGrid->SelectItem(), nullptr);  // no default: it cannot be entered
    EXPECT_TRUE(view->m_serverState);
    Script("click GameUIServerSelector/CharacterPanel/Scroll/CharacterGrid/1000\nwait 0.1\n");
    ASSERT_NE(TopMessageBox(), nullptr);
    EXPECT_EQ(TopMessageBox()->Description->Text(), "c122");
    EXPECT_TRUE(heroSelects.empty());
    // Zero shows that signing in alone does not write this setting; only a successful selection
    // does.
    EXPECT_EQ(GameSetting::Instance().m_lastLoginGsId_save, 0);
    EXPECT_FALSE(GameSetting::Instance().mDirty);
    EXPECT_EQ(AppState::GsID, 3);  // still the sign-in's server
}

TEST_F(ServerSelectorTest, RecommendedTab) {
    json flagged = BaseScenario();
    // Flag 0x200 marks a recommended server. Server 3 counts despite its extra bit 0x1, server 2
    // lacks the flag, and server 4 has it but stays hidden because of status 1, which leaves 3 and
    // 1.
    flagged["servers"] = json::array({Server(1, {{"LogicSpecialFlags", 0x200}}), Server(2),
                                      Server(3, {{"LogicSpecialFlags", 0x201}}),
                                      Server(4, {{"LogicSpecialFlags", 0x200}, {"LogicOpenStatus", 1}})});
    Open(flagged);
    Script("click GameUIServerSelector/Tabs/Recommend\nwait 0.1\n");
    EXPECT_EQ(Shown(view->m_serverItemGrid.Get()), (std::vector<uint32_t>{3, 1}));
    EXPECT_TRUE(view->m_slotRecommend->Value());
    EXPECT_FALSE(view->m_slotCharacters->Value());
    // The tabs exclude each other, so choosing this one also clears the selected page.
    EXPECT_EQ(view->m_serverPageGrid->SelectItem(), nullptr);

    // None flagged: the first (row 279) of the servers, at most their number less one.
    json plain = BaseScenario();
    plain["servers"] = Servers(3);
    peer->SetScenario(plain);
    // The list is fetched again while the view stays open, and the second click on the same tab
    // must rebuild the grid from it. Three unflagged servers allow at most two entries, so 3 and 2
    // remain.
    ASSERT_TRUE(Run(LoginServer::Instance().StartGetServerList(2)));
    Script("click GameUIServerSelector/Tabs/Recommend\nwait 0.1\n");
    EXPECT_EQ(Shown(view->m_serverItemGrid.Get()), (std::vector<uint32_t>{3, 2}));
}

TEST_F(ServerSelectorTest, BackAndExitWithoutAServer) {
    json scenario = BaseScenario();
    // Without a last server the sign-in leaves nothing selected, so both buttons answer with the
    // prompt c6262. Once a server has been clicked, going back raises no prompt.
    scenario.erase("last_server");
    scenario["servers"] = Servers(2);
    Open(scenario);
    Script("click GameUIServerSelector/btnBack\nclick GameUIServerSelector/btnExit\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{"c6262", "c6262"}));
    prompts.clear();
    Script("click GameUIServerSelector/ServerPanel/Scroll/ServerGrid/1000\nclick GameUIServerSelector/btnBack\n");
    EXPECT_TRUE(prompts.empty());
}

TEST_F(ServerSelectorTest, CellsShowNameStatusFlagsAndCharacter) {
    struct Case {
        uint32_t id;
        uint32_t status;
        uint32_t flags;
        const char* bar;     // the status bar's value as the dump writes it
        const char* corner;  // sprite, or nullptr when hidden
        const char* tag;
    };
    // Ids fall from 10 to 3 so that case i lands in cell 1000 + i, and eight servers fit on one
    // page. Status 1 fills the bar whatever the flags. Otherwise 0x100 or 0x200 gives 0.66 even
    // beside the low bits, as 0x302 shows. For the corner 0x100 beats 0x200, and for the tag 0x1
    // beats 0x2.
    const std::vector<Case> cases = {
        {10, 0, 0x0, "0.66", nullptr, nullptr},    {9, 0, 0x1, "0.15", nullptr, "huobao"},
        {8, 0, 0x2, "0.00", nullptr, "baoman"},    {7, 0, 0x201, "0.66", "tuijian", "huobao"},
        {6, 0, 0x100, "0.66", "xinfu", nullptr},   {5, 1, 0x3, "1.00", nullptr, "huobao"},
        {4, 2, 0x2, "0.00", nullptr, "baoman"},    {3, 0, 0x302, "0.66", "xinfu", "baoman"},
    };
    json scenario = BaseScenario();
    // Under this rule the account also sees the servers of status 1 and 2, whose cells are part of
    // the table.
    scenario["rule"] = 1;
    json servers = json::array();
    for (const Case& c : cases)
        servers.push_back(Server(c.id, {{"LogicOpenStatus", c.status}, {"LogicSpecialFlags", c.flags}}));
    scenario["servers"] = servers;
    Open(scenario);
    Script("dump\n");
    // The search is narrowed step by step, grid, then cell, then part, because Block stops at the
    // first match: the page tabs also use cell names such as 1000, and the parts have the same
    // names in each cell.
    const std::string grid = Block(dumps[0], "ServerGrid");
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("server " + std::to_string(c.id));
        const std::string cell = Block(grid, std::to_string(1000 + i));
        EXPECT_NE(Block(cell, "Name").find("S" + std::to_string(c.id)), std::string::npos) << cell;
        // The closing bracket makes the bar's value match in full and not just as a prefix.
        EXPECT_NE(Block(cell, "Status").find(std::string("[Slider ") + c.bar + "]"), std::string::npos) << cell;
        const std::string corner = Block(cell, "Corner"), tag = Block(cell, "Tag");
        // A hidden sprite does not appear in the dump, so its block is empty exactly when the case
        // expects no sprite.
        EXPECT_EQ(corner.empty(), c.corner == nullptr) << cell;
        if (c.corner) {
            EXPECT_NE(corner.find(c.corner), std::string::npos) << cell;
        }
        EXPECT_EQ(tag.empty(), c.tag == nullptr) << cell;
        if (c.tag) {
            EXPECT_NE(tag.find(c.tag), std::string::npos) << cell;
        }
        // Plain server entries carry no character part.
        EXPECT_EQ(Block(cell, "CharName"), "");
        EXPECT_EQ(Block(cell, "Head"), "");
    }
    // The arguments are status, then flags. With both low bits set the name is the "full" one, so
    // here 0x2 outranks 0x1, the reverse of the tag's choice.
    EXPECT_EQ(GameServerRegister::GetStatusSpName(1, 0), "serverStatus_mainten");
    EXPECT_EQ(GameServerRegister::GetStatusSpName(0, 3), "serverStatus_full");
    EXPECT_EQ(GameServerRegister::GetStatusSpName(0, 1), "serverStatus_yellow");
    EXPECT_EQ(GameServerRegister::GetStatusSpName(0, 0x300), "serverStatus_normal");
}

} // namespace
} // namespace logintest
