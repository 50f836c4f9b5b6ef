/*
 * Records what a link does as plain text lines, so that a test can compare a whole run with one
 * expected list. The fixture's constructor installs the UI module, builds window templates and
 * fills the ports with lambdas that either answer from the fixture's fields or add a line to one
 * shared journal. The windows write their openings and closings to that same journal, which keeps
 * the order between windows and port calls. A test resets the windows, runs a link and then takes
 * the journal, which empties it for the next step.
 */
#include "ui/LinkTestSupport.h"

#include "app/InstGUID.h"
#include "data/DataModule.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/PromptPort.h"
#include "platform/Browser.h"
#include "ui/UIMainLayer.h"
#include "ui/UiModule.h"
#include "ui/ports/HeroControllerPort.h"
#include "ui/ports/HeroPort.h"
#include "ui/ports/HudPort.h"
#include "ui/ports/TeamGuildPort.h"

namespace uitest {

namespace {

void Note(const std::string& line) { LinkJournal().push_back(line); }

// The pointer form of any_cast matches the exact stored type and gives null otherwise, so signed
// and unsigned numbers need separate lines. Text is quoted to tell "5" from the number 5. A type
// not listed here prints as "?".
std::string Describe(const std::any& a) {
    if (auto* v = std::any_cast<uint64_t>(&a)) return std::to_string(*v);
    if (auto* v = std::any_cast<uint32_t>(&a)) return std::to_string(*v);
    if (auto* v = std::any_cast<int32_t>(&a)) return std::to_string(*v);
    if (auto* v = std::any_cast<std::string>(&a)) return "\"" + *v + "\"";
    if (auto* v = std::any_cast<ObjGUID>(&a)) return "guid " + std::to_string(v->value);
    if (auto* v = std::any_cast<CodeShare::TipsOpenType>(&a)) return "tips " + std::to_string(static_cast<int>(*v));
    if (auto* v = std::any_cast<std::shared_ptr<LookupItem>>(&a)) return "item " + std::to_string((*v)->GetItemTypeID());
    return "?";
}

// The expected prompts are built from these words: "need level {0}" filled with 40 gives "prompt
// need level 40". Changing a text here means changing the rows that expect it.
nlohmann::json Texts() {
    return {TextRow(24247, "need level {0}"), TextRow(24248, "no guild"),        TextRow(400000807, "member"),
            TextRow(400000808, "not member"),  TextRow(400000816, "yourself"),       TextRow(400100015, "already there"),
            TextRow(ClientText(6164), "guild level")};
}

void RegisterLinkClasses() {
    // The fixture is constructed anew for each test, but the factory is shared by the whole
    // process, so the classes are registered once.
    static bool done = false;
    if (done) return;
    done = true;
    auto& f = plaf::ComponentFactory::Instance();
    f.Register<LinkWindow>("LinkWindow").Field("kind", &LinkWindow::kind);
    f.Register<TestChatCell>("TestChatCell");
}

} // namespace

std::vector<std::string>& LinkJournal() {
    // The list is created on first use and outlives the single tests, so the fixture has to clear
    // it at the start.
    static std::vector<std::string> journal;
    return journal;
}

ObjGUID PlayerGuid(uint32_t uid) { return ObjGUID::MakeGuid(0, 10, uid); }

void LinkWindow::OnOpen() {
    std::string args;
    if (arg)
        for (const std::any* a : {&arg->mArg0, &arg->mArg1, &arg->mArg2})
            if (a->has_value()) args += (args.empty() ? "" : ", ") + Describe(*a);
    // A reused window must not report the arguments of its previous opening.
    arg = nullptr;
    // The line is written before the base class runs, so whatever that call sets off is noted
    // after the opening itself.
    Note("open " + GetGameObject()->Name() + "(" + args + ")");
    Form::OnOpen();
}

void LinkWindow::OnClose() {
    Note("close " + GetGameObject()->Name());
    Form::OnClose();
}

LinkTest::LinkTest()
    : tables({{"string_text_list", Texts()}, {"MapInfo", {{{"Id", 10}}, {{"Id", 20}}}}}) {
    RegisterLinkClasses();
    UiModule::Install();
    LinkJournal().clear();
    plaf::Browser::ClearOpened();
    // Only the first entry spells out the pair, and the list takes its element type from it. The
    // kinds are all different, because a shared kind would stop the pops of a reused window early.
    for (auto [name, kind] : {std::pair{"MainView", 508}, {"Top", 1}, {"wupa_FactionMaterial", 2}, {"tazo_FactionView", 3},
                              {"tazo_NewOperateActivityTableForm", 4}, {"SomeWindow", 5}, {"EquipTips", 1012},
                              {"ItemTips", 1013}, {"PetguardTips", 1015}, {"NpcShop", 6}}) {
        plaf::GameObject* root = plaf::GameObject::Create(name, templates);
        root->AddComponent<plaf::Panel>();
        root->AddComponent<LinkWindow>()->kind = kind;
        AddTemplate(name, root);
    }

    // The lambdas read the fixture's fields at call time, so a test can change a field at any
    // moment. They hold a pointer to the fixture and must not be called once it is gone.
    UiHooks::Get().HeroExists = [this] { return heroExists; };
    HeroPort& hero = HeroPort::Get();
    hero.Level = [this] { return heroLevel; };
    hero.Guid = [this] { return heroGuid; };
    hero.m_gangId = [this] { return gangId; };
    hero.GoToQuester = [](uint32_t quest, bool spell) { Note("quest " + std::to_string(quest) + (spell ? " spell" : "")); };

    HeroControllerPort& controller = HeroControllerPort::Get();
    controller.RunMoveToCreature = [](uint32_t id) { Note("walk creature " + std::to_string(id)); };
    controller.RunMoveToCreatureSpawn = [](uint32_t id) { Note("walk spawn " + std::to_string(id)); };
    controller.RunMoveToStaticObject = [](uint32_t id) { Note("walk static " + std::to_string(id)); };
    // The callback is never run; the line only says whether one was passed. Casting to int drops
    // fractions, so a keep distance of 1.5 is noted as 1.
    controller.RunMoveToPosition = [](InstGUID inst, const plaf::Vector3& pos, float keep, std::function<void()> done) {
        Note("walk position " + std::to_string(inst.value) + " " + std::to_string(static_cast<int>(pos.x)) + "," +
             std::to_string(static_cast<int>(pos.y)) + "," + std::to_string(static_cast<int>(pos.z)) + " keep " +
             std::to_string(static_cast<int>(keep)) + (done ? " with callback" : ""));
    };
    controller.RunMoveToAction = [](const MoveToAction& a) {
        Note("move npc " + std::to_string(a.NpcId) + " type " + std::to_string(static_cast<int>(a.MoveType)) +
             (a.useSpellTeleprot ? " spell" : ""));
    };

    TeamGuildPort& team = TeamGuildPort::Get();
    team.HasTeam = [this] { return hasTeam; };
    // An empty list makes everyone a non-member, whatever the team flag says.
    team.IsTeamMember = [this](ObjGUID g) { return std::find(teamMembers.begin(), teamMembers.end(), g) != teamMembers.end(); };
    team.GetCalcLevel = [this] { return teamLevel; };
    team.SendTeamJoin = [](uint32_t id) { Note("team join " + std::to_string(id)); };
    team.m_GangCreateOpenFunctionLV = [this] { return guildOpenLevel; };

    ChatPort& chat = ChatPort::Get();
    chat.ChatFormExists = [this] { return chatFormExists; };
    chat.SetChatFormLink = [](ObjGUID g, const std::string& name) { Note("chat link " + std::to_string(g.value) + " " + name); };

    HudPort& hud = HudPort::Get();
    hud.MainWindowShowChatPanel = [] { Note("chat panel"); };
    hud.MainViewShowChatGangPanel = [] { Note("guild chat panel"); };

    GameStatePort::Get().MAPID = [this] { return mapId; };
    GameStatePort::Get().UID = [this] { return instanceId; };
    // A prompt passed with discardSame false gets " (repeats)" added, so an expected line without
    // it also checks that flag.
    PromptPort::Get().PopPromptBubblingBox = [](const std::string& text, bool discardSame) {
        Note("prompt " + text + (discardSame ? "" : " (repeats)"));
    };
    ItemPort::Get().FakeFromItemTypeID = [](uint32_t type, uint32_t count, uint32_t owner) -> std::shared_ptr<LookupItem> {
        // Only a single, ownerless item of a nonzero type is made. A caller passing another count
        // or owner gets null, which a test sees as a missing window.
        if (type == 0 || count != 1 || owner != 0) return nullptr;
        return std::make_shared<TestItem>(type);
    };
}

LinkTest::~LinkTest() {
    UiModule::Uninstall();
    DataModule::Uninstall();
    plaf::Browser::ClearOpened();
}

void LinkTest::ResetWindows() {
    Main().ClearForms();
    Push("MainView");
    Push("Top");
    // This comes last so that the closings from ClearForms and both openings are dropped.
    LinkJournal().clear();
}

std::vector<std::string> LinkTest::TakeJournal() {
    std::vector<std::string> out;
    // The swap hands over the lines and leaves the shared journal empty in one step.
    out.swap(LinkJournal());
    // Opened addresses are added after the other lines, so their order relative to those is not
    // recorded. Clearing them next keeps a later call from reporting them again.
    for (const std::string& url : plaf::Browser::Opened()) out.push_back("browser " + url);
    plaf::Browser::ClearOpened();
    return out;
}

} // namespace uitest
