/*
 * Runs the whole client inside the test process against peers on the loopback address, with its
 * site, data and logs in one temporary folder. Start and StartOnMainJobSite differ only in how the
 * site is made; both go on to StartOnSite, which starts the peers, writes the settings, starts the
 * client and returns once the login window is open. EnterWorld clicks on from there to a hero in
 * the world. The client moves on only in Frame, which PumpUntil, Click and FrameClock all go
 * through. Tests judge the outcome by the client's state, its log and the frames the game peer
 * recorded. Much client state is process-wide, so StopClient resets it for the next test.
 */
#include "host/InstalledClient.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "app/AppGame.h"
#include "app/AppStart.h"
#include "app/AppState.h"
#include "app/AppTime.h"
#include "control/GameState.h"
#include "control/MoveProver.h"
#include "control/ScriptCommands.h"
#include "data/StringTextType.h"
#include "frontend/LoginServer.h"
#include "data/TextKey.h"
#include "fixtures/RunGenerator.h"
#include "host/ClientModules.h"
#include "host/ClientObjects.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "peers/AccountServicePeer.h"
#include "peers/UpdateSitePeer.h"
#include "platform/PlatformIdentity.h"
#include "platform/BuiltInArchive.h"
#include "platform/DeviceInfo.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "platform/ui/UiInput.h"
#include "resources/ResourcePath.h"
#include "ui/UIMainLayer.h"
#include "ui/UiScript.h"
#include "world/Hero.h"

namespace hosttest {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Gives the peers real time to answer. With 5 ms a frame, a ten-second PumpUntil runs at most
// about 2000 frames.
constexpr double kFramePause = 0.005;  // real seconds between frames

// The account service's sign-in of the road (the SDK stand-in's identity), its one server
// at the game server's address and the road's character there.
const char* const kSdkUid = "u1";
// This pair goes both into the account scenario and, joined by a comma, into the SdkLoginReply
// setting, so the sign-in matches only while both are built from these constants.
const char* const kSdkToken = "SdkTok-7f3a91";

// The port is a parameter because it is known only once the game peer exists. One server entry
// serves as the last server and as the whole list, and the character's ServerID must equal its ID,
// here 3.
json AccountScenario(uint16_t gamePort) {
    json server = {{"ID", 3},           {"LogicID", 103},         {"LogicName", "Loopback"},
                   {"ExternalIP", "127.0.0.1"}, {"ExternalPort", gamePort}, {"LogicOpenStatus", 0},
                   {"IsOnline", true}};
    return {{"sdk", {{kSdkUid, kSdkToken}}},
            {"account_id", 42},
            {"session", "Sess-42b7e1"},
            {"token", "AcctTok-42c9d4"},
            {"rule", 0},
            {"last_server", server},
            {"servers", json::array({server})},
            {"characters", json::array({{{"ServerID", 3},
                                         {"CharacterID", InstalledClient::kCharacter},
                                         {"CharacterName", "Ann"},
                                         {"CharacterGender", 1},
                                         {"CharacterCareer", 2},
                                         {"CharacterLevel", 30},
                                         {"LastLoginTime", 100}}})}};
}

// The same text fills all three language columns, so a test reads it whichever of them is in use.
json Text(uint64_t key, const std::string& text) {
    return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

// The road's tables: the texts of the login road and of the reconnect dialog, the
// recommended-server count, map 5 on scene 50 (its model "map_five", the mini map and the
// safe revives allowed) and the login scene 1.
std::vector<fixtures::TableValues> RoadTables() {
    // Rows are keyed by text type and id together, not by the bare id, so further texts must go
    // through this lambda too.
    auto client = [](uint32_t id, const std::string& text) { return Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id), text); };
    json texts = json::array({client(121, "Cannot connect to the network."), client(800, "Back"), client(802, "Try again"),
                              client(16103, "Connecting to the game server..."), client(16104, "Entering the game..."),
                              client(16105, "The game could not be entered.")});
    // The rows hang together by value: map 5 names scene 50, whose scene file map_five is also the
    // model's file and the bundle that MakeSite generates. Renaming one means renaming all of
    // them.
    return {{"string_text_list", texts},
            {"GlobalValue", json::array({{{"Id", 279}, {"value", 5}}})},
            {"MapInfo", json::array({{{"Id", 5}, {"type", 1}, {"strName", "Five"}, {"sceneId", 50}, {"viewing_distance", 60},
                                      {"line_init_num", 1}, {"max_level", 100}, {"max_player", 100}}})},
            {"SceneInfo", json::array({{{"sceneId", 1}, {"strSceneFile", "xuanjue"}},
                                       {{"sceneId", 50}, {"strSceneFile", "map_five"}, {"world_max_x", 40}, {"world_max_y", 10},
                                        {"world_max_z", 40}, {"minimap_max_x", 40}, {"minimap_max_y", 10},
                                        {"minimap_max_z", 40}}})},
            {"MapSpecial", json::array({{{"id", 1000000}, {"allow_minimap_ui", 1}, {"allow_revive_type", {1, 3}}},
                                        {{"id", 1100000}, {"allow_minimap_ui", 1}, {"allow_revive_type", {1, 3}}}})},
            {"ResourceModel", json::array({{{"Id", 50}, {"strFile", "map_five"}, {"defaultScale", 1}}})}};
}

// A test's rows of a table the road fills too go after the road's rows.
std::vector<fixtures::TableValues> Merged(std::vector<fixtures::TableValues> tables,
                                          const std::vector<fixtures::TableValues>& more) {
    for (const fixtures::TableValues& extra : more) {
        // The search also covers tables added by earlier rounds, so a new class given twice in
        // `more` ends as one table with the rows of both.
        auto same = std::find_if(tables.begin(), tables.end(), [&](const auto& t) { return t.cls == extra.cls; });
        if (same == tables.end()) {
            tables.push_back(extra);
            continue;
        }
        // Rows are appended without comparing keys: a test's row with an id the road already uses
        // stands beside the road's row and does not replace it.
        for (const json& row : extra.rows) same->rows.push_back(row);
    }
    return tables;
}

// The assertion returns from this function only, so callers wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop as well. The command goes through a shell, which is why the
// callers quote their paths.
void RunCommand(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

std::string Python(const std::string& script) {
    return "/usr/bin/python3 " + std::string(CLIENT_SOURCE_DIR) + "/tests/fixtures/" + script;
}

} // namespace

InstalledClient::InstalledClient() : log(false) {
    mDir = peertest::detail::MakeTempDir("installed-client");
    mCa = std::make_unique<peertest::TestCa>();
}

// The client goes first, while the peers it may still talk to are alive, and the folder last,
// after everything that uses its files. StopClient does nothing when the client never started, so
// a test that failed while making its site also ends properly here.
InstalledClient::~InstalledClient() {
    StopClient();
    plaf::Settings::Clear();
    game.reset();
    account.reset();
    mSite.reset();
    mCa.reset();
    // With an error code a failed removal is passed over; an exception leaving a destructor would
    // end the process.
    std::error_code ignored;
    fs::remove_all(mDir, ignored);
}

json InstalledClient::WorldRoad() {
    json script = json::parse(nettest::ReadPeerScript("world_road.json"));
    // GameRecords reads the file of this name, so both must change together.
    script["record"] = "frames.jsonl";
    script["auto_pong"] = true;
    return script;
}

// Only the road's first connection is kept, with the given steps in place of its last one. An
// empty `steps` leaves the hero in the world with nothing further sent.
json InstalledClient::InTheWorldThen(const json& steps) {
    json script = WorldRoad();
    json first = script["connections"][0];
    // The step is removed by position, so the movement sync must stay the last step of the first
    // connection in world_road.json.
    first.erase(first.size() - 1);  // the walk's movement sync
    for (const json& step : steps) first.push_back(step);
    script["connections"] = json::array({first});
    return script;
}

// Walks the whole script, nested arrays and objects included, and changes each object whose "step"
// matches. The change comes before the descent, so what it inserts is visited too. No match is
// passed over silently, and an empty name would match objects that have no "step".
void InstalledClient::ChangeSteps(json& script, const std::string& step, const std::function<void(json&)>& change) {
    if (script.is_object() && script.value("step", "") == step) change(script);
    if (script.is_object() || script.is_array())
        for (json& inner : script) ChangeSteps(inner, step, change);
}

// Leaves the layout that StartOnSite and StartClient expect under mSiteDir: the folder "site" and
// the package "client.apk".
void InstalledClient::MakeSite(const std::vector<fixtures::TableValues>& tables) {
    const std::string gen = mDir + "/gen";
    fs::create_directories(gen);
    ASSERT_NO_FATAL_FAILURE(fixtures::Generate({"system_tables.layout", "maps.layout", "resources.layout", "spells.layout",
                                                "creatures.layout"},
                                               fixtures::DatabaseArgs(gen, Merged(RoadTables(), tables)) + " --configure"));
    ASSERT_NO_FATAL_FAILURE(RunCommand(Python("gen_bundle.py") + " gui '" + gen + "/gui.plaf3d'"));
    ASSERT_NO_FATAL_FAILURE(RunCommand(Python("gen_bundle.py") + " login_scene '" + gen + "/xuanjue.plaf3d'"));
    ASSERT_NO_FATAL_FAILURE(fixturegen::RunGenerator("gen_bundle.py", "map_scene", gen + "/map_five.plaf3d", {{"name", "map_five"}}));
    ASSERT_NO_FATAL_FAILURE(RunCommand(Python("gen_textbin.py") + " --out '" + gen + "/text.bin' --row '1000|Checking|Checking|Checking'"));
    ASSERT_NO_FATAL_FAILURE(RunCommand(Python("gen_update_site.py") + " --site '" + mDir + "/site' --package '" + mDir +
                                       "/client.apk' --asset 'text.bin=" + gen + "/text.bin' --worlddb '" + gen +
                                       "/w.bin' --file 'Gui/gui.plaf3d=" + gen + "/gui.plaf3d' --file 'Scene/xuanjue.plaf3d=" +
                                       gen + "/xuanjue.plaf3d' --file 'Scene/map_five.plaf3d=" + gen + "/map_five.plaf3d'"));
    // Set last: each failed step above returns early, so the folder is named only once the site is
    // complete.
    mSiteDir = mDir;
}

void InstalledClient::MakeMainJobSite() {
    // Sourced as the soak sources it ("$0" is the script, whose folder it starts from): the
    // site, the package and the tables, then its own peers, which its exit trap ends with the
    // shell; this test serves the site with peers of its own. No bytecode cache is left in the
    // source tree by the generators it imports.
    const std::string run = mDir + "/main_job";
    // Lies beside the run folder, not in it, because the shell opens this file before the script
    // has run.
    const std::string out = mDir + "/main_job.out";
    const std::string command = "SITE_SETUP_ONLY=1 PYTHONDONTWRITEBYTECODE=1 BUILD_DIR='" + std::string(CLIENT_BINARY_DIR) + "' RUN_DIR='" + run +
                                "' /bin/bash -c 'set --; source \"$0\"' '" + CLIENT_SOURCE_DIR +
                                "/scripts/run_site.sh' > '" + out + "' 2>&1";
    // The script's output is kept in a file and shown only when the script fails.
    if (std::system(command.c_str()) != 0) {
        std::ifstream output(out);
        FAIL() << command << "\n" << std::string(std::istreambuf_iterator<char>(output), {});
    }
    mSiteDir = run;
}

// StartOnSite comes last and needs no wrapper, since nothing here follows it; its failure still
// reaches the test's own ASSERT_NO_FATAL_FAILURE.
void InstalledClient::Start(const json& gameScript, const std::vector<fixtures::TableValues>& tables) {
    ASSERT_NO_FATAL_FAILURE(MakeSite(tables));
    StartOnSite(gameScript);
}

void InstalledClient::StartOnMainJobSite(const json& gameScript) {
    ASSERT_NO_FATAL_FAILURE(MakeMainJobSite());
    StartOnSite(gameScript);
}

void InstalledClient::StartOnSite(const json& gameScript) {
    mSite = std::make_unique<peertest::UpdateSitePeer>(mSiteDir + "/site");
    // Must come before the account service, whose server list carries this peer's port.
    game = std::make_unique<nettest::ScriptedPeer>(gameScript.dump());
    account = std::make_unique<peertest::AccountServicePeer>(AccountScenario(game->Port()), mCa->ServerCert(), mCa->ServerKey());
    // The GM web site is the account service itself.
    json scenario = AccountScenario(game->Port());
    // The service's own address is known only after it has been made, so the scenario is built
    // again with it and set a second time.
    scenario["gm_site"] = account->Site();
    account->SetScenario(scenario);

    const std::string data = mDir + "/data";
    fs::create_directories(data + "/GameData/QIR");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // client starts.
    std::ofstream(data + "/GameData/QIR/config.ini") << "WebSite=" << account->Site() << "\n";
    plaf::Settings::Set("ResUpdateSite", mSite->BaseUrl());
    // The account service presents a certificate of the test's own authority, which the client can
    // verify only with this file.
    plaf::Settings::Set("HttpCaFile", mCa->CaFile());
    plaf::Settings::Set("SdkLoginReply", std::string(kSdkUid) + "," + kSdkToken);
    plaf::Storage::SetPersistentDataPath(data);
    StartClient();

    // The update asks before its downloads; each prompt is answered with its go-on button.
    ASSERT_TRUE(PumpUntil(
        [&] {
            // Clicking inside the condition answers however many prompts come, one a round. Once
            // the login window is open, a message box is left alone for the test to see.
            if (IsOpen("MessageBox") && !IsOpen("LoginForm")) Click("MessageBox/ButtonPanel/btn_cancel");
            return IsOpen("LoginForm");
        },
        60))
        << LogText();
}

void InstalledClient::StartClient() {
    // The program starts without a hero: one that an earlier test of this process made
    // before the modules were in (without its containers) is not taken over.
    Hero::ResetInstanceForTests();
    mObjects = std::make_unique<ClientObjects>();
    auto& device = plaf::DeviceInfo::Current();
    device.networkReachable = true;
    device.networkWifiOrLan = true;
    plaf::Application::SetPackagePath(mSiteDir + "/client.apk");
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    InstallClientModules();
    // From here on StopClient has something to take down; before this it returns at once.
    mInstalled = true;
    mDriver = std::make_unique<plaf::FrameDriver>();
    mDriver->SetTargetFrameRate(kFrameRate);
    // Added last, so that the device state, the package path, the modules and the driver are in
    // place before it runs.
    plaf::GameObject::Create("AppStart")->AddComponent<AppStart>();
}

void InstalledClient::StopClient() {
    if (!mInstalled) return;
    // Raised before anything is taken down, so that code run by the teardown already sees the
    // client as quitting.
    if (AppGame* app = AppGame::Instance()) app->IsApplicationQuit = true;
    // Driver, modules and objects go in the reverse of the order in which StartClient made them.
    mDriver.reset();
    UninstallClientModules();
    mInstalled = false;
    mObjects.reset();
    // What outlives a run in this process: the hero, the world and scene state, the hero's
    // move speed grant, the account, the package root.
    Hero::ResetInstanceForTests();
    GameState::NewInstance();
    MoveProver::Instance().SyncMoveSpeed(0, 0);
    AppState::Reset();
    AppTime::Reset();
    plaf::SceneManager::ResetForTests();
    LoginServer::Instance().Reset();
    ResourcePath::ResetForTests();
}

void InstalledClient::EnterWithCharacter() {
    // The server page shows the account's character once the server list is in.
    const std::string character = "LoginForm/Views/GameUIServerSelector/CharacterPanel/Scroll/CharacterGrid/1000";
    ASSERT_TRUE(PumpUntil([&] {
        // The cell may exist before it is shown, so being found is not enough.
        plaf::GameObject* cell = CodeShare::UiScript::Resolve(character);
        return cell && cell->ActiveInHierarchy();
    })) << LogText();
    ASSERT_TRUE(Click(character));
    ASSERT_TRUE(Click("LoginForm/temp2/btnEnter"));
    ASSERT_TRUE(PumpUntil([&] { return IsOpen("RoleSelectorForm"); })) << LogText();
    Frame();
    // Success means only that the button was found and clicked; EnterWorld waits for the entry
    // itself.
    ASSERT_TRUE(Click("RoleSelectorForm/btnEnter"));
}

void InstalledClient::EnterWorld() {
    ASSERT_NO_FATAL_FAILURE(EnterWithCharacter());
    ASSERT_TRUE(PumpUntil(&ControlScriptCommands::IsHeroInWorld)) << LogText();
}

void InstalledClient::Frame() {
    mDriver->RunFrame();
    std::this_thread::sleep_for(std::chrono::duration<double>(kFramePause));
}

// The condition is checked before the first frame and again after each one, ahead of the deadline.
// A condition already met costs no frame, and a slow frame that overruns the deadline but fulfils
// the condition still counts. The limit is real time, unlike that of FrameClock.
bool InstalledClient::PumpUntil(const std::function<bool()>& done, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Frame();
    }
    return true;
}

// Time here is frames run since this call divided by the frame rate: at 30 frames a second, 60
// frames are 2.0 s however long they really took. The clock uses the fixture's driver, so it must
// not be used after StopClient.
CodeShare::UiScript::Clock InstalledClient::FrameClock() {
    const int64_t first = mDriver->FrameCount();
    return {[this] { Frame(); }, [this, first] { return static_cast<double>(mDriver->FrameCount() - first) / kFrameRate; }};
}

bool InstalledClient::Click(const std::string& path) {
    plaf::GameObject* target = CodeShare::UiScript::Resolve(path);
    if (!target) return false;
    plaf::UiInput::Click(target);
    // Lets the client handle the click before the caller looks at its effect.
    Frame();
    return true;
}

bool InstalledClient::IsOpen(const std::string& window) const {
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    // No main layer yet counts as not open, so this can be polled from the first frame on.
    if (!main) return false;
    for (CodeShare::Form* form : main->Entries())
        if (form && !form->IsClosed() && form->GetGameObject()->Name() == window) return true;
    return false;
}

// A request sent to the client, to show that it still handles messages after the steps before it.
// Give each probe of a test its own nonzero number: Answered matches by number alone and reads a
// missing one as 0.
json InstalledClient::Probe(uint64_t sn) {
    json position = json::array();
    for (float value : {10.0f, 0.0f, 20.0f, 1.0f, 0.0f, 0.0f, 0.0f}) position.push_back(json::array({"f32", value}));
    return {{"step", "send"}, {"opcode", 185}, {"fields", position}, {"rpc_sn", sn}};
}

bool InstalledClient::Answered(uint64_t sn) const {
    // A recorded line that did not parse is no object and is skipped, because value() throws on
    // such an entry.
    for (const json& r : GameRecords())
        if (r.is_object() && r.value("opcode", -1) == 28 && r.value("decoded", json::object()).value("sn", uint64_t{0}) == sn)
            return true;
    return false;
}

json InstalledClient::AwaitGoAhead(uint32_t n, double timeout) { return nettest::AwaitGoAhead(n, timeout); }

// Releases the script step made by AwaitGoAhead with the same number. It travels over the client's
// own game session, so the client must be connected by then.
void InstalledClient::SendGoAhead(uint32_t n) const {
    GameSession* session = GameSession::Instance();
    ASSERT_TRUE(session && nettest::SendGoAhead(*session, n)) << "the go-ahead " << n << " not sent";
}

// Reads and parses the whole record anew at each call, so a condition polled by PumpUntil sees
// frames as they arrive. An unparsable line yields a discarded value instead of an exception. The
// game peer must exist.
std::vector<json> InstalledClient::GameRecords() const {
    std::vector<json> records;
    for (const std::string& line : game->ReadLines("frames.jsonl")) records.push_back(json::parse(line, nullptr, false));
    return records;
}

bool InstalledClient::HasReceived(int conn, int opcode) const {
    for (const json& r : GameRecords())
        if (r.value("conn", 0) == conn && r.value("opcode", -1) == opcode) return true;
    return false;
}

// Can be called before the peers are started; the game server's part is then left out.
std::string InstalledClient::LogText() const {
    std::ostringstream out;
    for (const plaf::LogEntry& entry : log.Entries()) out << "[" << plaf::LogLevelName(entry.level) << "] " << entry.text << "\n";
    // What the game server's script says of itself (a step that failed, a connection it closed).
    if (game) out << "-- the game server:\n" << game->Output();
    return out.str();
}

} // namespace hosttest
