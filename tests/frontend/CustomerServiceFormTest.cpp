// The customer-service complaint window from the gui bundle that tests/fixtures/gen_bundle.py
// writes, driven by UI scripts and read from the window dump, against the account-service
// peer's plain-HTTP complaint page: no kind chosen, the request's fields, the replies, a
// window closed while its request runs, and the input's byte limit (global value 266).
#include <sstream>

#include "app/AppWorldHooks.h"
#include "frontend/CustomerServiceForm.h"
#include "frontend/LoginTestSupport.h"
#include "platform/Bundle.h"
#include "ui/GeneratedBundle.h"
#include "ui/UiScript.h"
#include "data/DBMgr.h"
#include "data/MoreRowChecks.h"

namespace logintest {
namespace {

using Query = std::vector<std::pair<std::string, std::string>>;

// UI scripts open the complaint window, type, pick a kind and send; the tests then check the
// peer's requests, the prompts and whether the window is still open. LoadTemplate supplies the
// window from the gui bundle, and LoadTables supplies its texts and the byte limit, so both have
// to be ready before Open. Open stores the form pointer that Typed and Send use. Reply sets the
// peer's answer and must run before the send it is meant for. Script gathers the window dumps, and
// InputLine reads the newest one.
const std::string kE = "\xC3\xA9";  // "é", two bytes

class CustomerServiceFormTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        LoadTables(10);
        gui = uitest::GuiBundle();
        start->CSWebSite = peer->HttpSite();
        AppState::GsID = 7;
        AppWorldHooks::Get().HeroGuid = [] { return ObjGUID::MakeGuid(2, 13, 291); };
        // The name has an &, a space and a two-byte letter, so the playerName field shows encoding
        // too: Ann%26Co%20%C3%A9.
        FrontendHooks::Get().HeroName = [] { return "Ann&Co " + kE; };
    }
    void TearDown() override {
        AppWorldHooks::Get().Clear();
        gui.reset();
        LoginTest::TearDown();
    }
    CodeShare::FormTemplate LoadTemplate(const std::string& name) override {
        // Names the bundle does not hold, and any name once gui is reset, fall back to the base
        // fixture. An asset that is not a prefab gives a template with a null prefab.
        if (gui && gui->Contains(name))
            return CodeShare::FormTemplate{std::dynamic_pointer_cast<plaf::Prefab>(gui->LoadAsset(name)), nullptr};
        return LoginTest::LoadTemplate(name);
    }
    // The complaint texts and global value 266.
    void LoadTables(uint32_t byteLimit) {
        // The id goes into the low 32 bits of stringID, with 1 in the high half. The text is the
        // same in the three languages, so 17509 is prompted as "c17509" whichever is active.
        auto text = [](uint32_t id) {
            std::string t = "c" + std::to_string(id);
            return json{{"stringID", (1ull << 32) | id}, {"stringEN", t}, {"stringCN", t}, {"stringVN", t}};
        };
        // Replaces the whole database, so a second call with another limit leaves nothing of the
        // first.
        db = std::make_unique<DBMgr>();
        morerows::LoadGenerated(*db, {"system_tables.layout"},
                                {{"string_text_list", json::array({text(17508), text(17509)})},
                                 {"GlobalValue", json::array({{{"Id", 266}, {"value", byteLimit}}})}});
    }
    // Without a second argument the fault list is empty, which also removes the faults of an
    // earlier call.
    void Reply(const std::string& body, json faults = json::array()) {
        json s = BaseScenario();
        s["complaint_reply"] = body;
        s["faults"] = std::move(faults);
        peer->SetScenario(s);
    }
    // Runs a UI script; its dumps are collected in `dumps`.
    void Script(const std::string& text) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        script.output = [this](const std::string& dump) { dumps.push_back(dump); };
        ASSERT_TRUE(script.RunText(text)) << script.Error();
    }
    void Open() {
        Script("open CustomerServiceForm\nwait 0.1\n");
        // The cast gives null when another form is on top, which the next line reports.
        form = dynamic_cast<CustomerServiceForm*>(CodeShare::UIMainLayer::Instance()->TopForm());
        ASSERT_NE(form, nullptr);
    }
    // Also asks IsClosed, so a form that is still on top but already closed does not count as
    // open.
    bool IsOpen() const {
        auto* main = CodeShare::UIMainLayer::Instance();
        return main->IsTopmostFormByName("CustomerServiceForm") && !main->TopForm()->IsClosed();
    }
    // The dump line of the input.
    std::string InputLine() {
        // Takes a fresh dump, so the line shows the input as it is now. The result is empty when
        // no line has both marks.
        Script("dump\n");
        std::istringstream in(dumps.back());
        for (std::string line; std::getline(in, line);)
            if (line.find("Content") != std::string::npos && line.find("[Input") != std::string::npos) return line;
        return "";
    }
    std::string Typed() const { return form->m_Content.Get()->Value(); }
    // Types the text, picks the kind and sends, then waits for the request's end.
    void Send(const std::string& text, const char* kind = "Advice") {
        // The text is placed between quotes in a script line, so it must not contain a quote or a
        // line break.
        Script("type CustomerServiceForm/Content \"" + text + "\"\nclick CustomerServiceForm/Kinds/" + kind +
               "\nclick CustomerServiceForm/btnSend\n");
        // This also passes at once when no request was started, so a caller still has to check
        // what the peer or the prompts show.
        ASSERT_TRUE(StepUntil([&] { return !form->IsSending(); }));
    }

    std::shared_ptr<plaf::AssetBundle> gui;
    CustomerServiceForm* form = nullptr;
    std::vector<std::string> dumps;
};

TEST_F(CustomerServiceFormTest, SendWithoutAKindPromptsAndKeepsTheText) {
    Open();
    Script("type CustomerServiceForm/Content \"hello\"\nclick CustomerServiceForm/btnSend\nwait 0.2\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{"c17509"}));
    EXPECT_EQ(Typed(), "hello");
    // The limit in the dump is the 10 that SetUp loaded as global value 266.
    EXPECT_NE(InputLine().find("[Input \"hello\" bytes<=10]"), std::string::npos) << InputLine();
    EXPECT_TRUE(peer->Requests().empty());
    EXPECT_TRUE(IsOpen());
}

TEST_F(CustomerServiceFormTest, ABugReportGoesOverPlainHttpAsOneValueAndOkCloses) {
    Open();
    // The delay holds the answer back, so the form can be seen sending and already emptied right
    // after the script.
    Reply(R"({"msg":"ok"})", json::array({{{"path", "/admin/SendComplaint"}, {"delay", 0.3}}}));
    Script("type CustomerServiceForm/Content \"a&b=" + kE + "\"\nclick CustomerServiceForm/Kinds/Bug\n"
           "click CustomerServiceForm/btnSend\n");
    EXPECT_EQ(Typed(), "") << "emptied when the request starts";
    EXPECT_TRUE(form->IsSending());
    ASSERT_TRUE(StepUntil([&] { return !form->IsSending(); }));
    EXPECT_EQ(prompts, (std::vector<std::string>{"c17508"}));
    EXPECT_FALSE(IsOpen());

    auto seen = peer->Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].scheme, "http");
    // Bug goes out as cType=1. The typed text a&b=é is 6 bytes, under the limit of 10, so it
    // arrives uncut and its & does not split the field.
    EXPECT_EQ(seen[0].path, "/admin/SendComplaint?cType=1&cFrom=3&content=a%26b%3D%C3%A9&playerName=Ann%26Co%20%C3%A9"
                            "&gsId=7&uid=291");
    EXPECT_EQ(seen[0].query, (Query{{"cType", "1"},
                                    {"cFrom", "3"},
                                    {"content", "a&b=" + kE},
                                    {"playerName", "Ann&Co " + kE},
                                    {"gsId", "7"},
                                    {"uid", "291"}}));
}

TEST_F(CustomerServiceFormTest, OtherRepliesArePromptedInTheirJsonFormOrLogged) {
    Open();
    struct Case {
        std::string reply;
        std::vector<std::string> prompted;
        bool warned;
    };
    // The value of "msg" is prompted as JSON text: the string busy keeps its quotes, and the
    // number 3 has none. An empty reply is silent, and the last three, which have no usable "msg",
    // give a warning and no prompt.
    const std::vector<Case> cases = {{R"({"msg":"busy"})", {"\"busy\""}, false},
                                     {R"({"msg":3})", {"3"}, false},
                                     {"", {}, false},
                                     {"not json", {}, true},
                                     {"[1,2]", {}, true},
                                     {R"({"other":"ok"})", {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        prompts.clear();
        log.Clear();
        Reply(c.reply);
        Send("x");
        EXPECT_EQ(prompts, c.prompted);
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "is not a JSON object with \"msg\""), c.warned ? 1u : 0u);
        EXPECT_TRUE(IsOpen());
    }
    // The kinds in the order advice, bug, recharge, each by its own toggle.
    Reply("");
    Send("r", "Recharge");
    Send("a", "Advice");
    auto seen = peer->Requests();
    // Requests are kept through the whole test: six cases and two more sends make eight, so index
    // 6 is Recharge and index 7 is Advice.
    ASSERT_EQ(seen.size(), cases.size() + 2);
    EXPECT_EQ(seen[0].query.at(0), (std::pair<std::string, std::string>{"cType", "0"}));
    EXPECT_EQ(seen[cases.size()].query.at(0), (std::pair<std::string, std::string>{"cType", "2"}));
    // Advice picked after Recharge sends 0 again, so the earlier choice does not stick.
    EXPECT_EQ(seen[cases.size() + 1].query.at(0), (std::pair<std::string, std::string>{"cType", "0"}));

    // A request that fails is prompted with its error text.
    prompts.clear();
    Reply("", json::array({{{"path", "/admin/SendComplaint"}, {"status", 500}}}));
    Send("x");
    EXPECT_EQ(prompts, (std::vector<std::string>{"HTTP 500"}));

    // No customer-service site: the address is built anyway and its failure prompted.
    prompts.clear();
    start->CSWebSite.clear();
    Send("x");
    ASSERT_EQ(prompts.size(), 1u);
    // The wording belongs to the transport, so the test asks just for some text.
    EXPECT_FALSE(prompts[0].empty());
    EXPECT_TRUE(IsOpen());
}

TEST_F(CustomerServiceFormTest, ClosingTheWindowStopsItsRequest) {
    Open();
    Reply(R"({"msg":"late"})", json::array({{{"path", "/admin/SendComplaint"}, {"delay", 0.5}}}));
    Script("type CustomerServiceForm/Content \"t\"\nclick CustomerServiceForm/Kinds/Advice\n"
           "click CustomerServiceForm/btnSend\n");
    // The close must hit a request that has reached the peer and is waiting for its delayed
    // answer; closing sooner would test less.
    ASSERT_TRUE(StepUntil([&] { return peer->Requests().size() == 1; }));
    Script("click CustomerServiceForm/btnClose\n");
    EXPECT_FALSE(IsOpen());
    // Checked right after the close, before the delayed answer can be due.
    EXPECT_FALSE(form->IsSending());
    // Well past the delay: the late reply shows nothing.
    WaitReal([] { return false; }, 1.0);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(CustomerServiceFormTest, TheInputKeepsAtMostTheByteLimit) {
    // A limit of 0 means no limit, as the uncut texts of the second round show.
    for (uint32_t limit : {10u, 0u}) {
        SCOPED_TRACE(limit);
        // The table is changed before the window opens, so that the new window starts with this
        // limit.
        LoadTables(limit);
        Open();
        Script("type CustomerServiceForm/Content \"abcdefghijkl\"\n");
        EXPECT_EQ(Typed(), limit ? "abcdefghij" : "abcdefghijkl");
        Script("type CustomerServiceForm/Content \"" + kE + kE + kE + kE + kE + kE + "\"\n");
        // Six é are 12 bytes; at a limit of 10 five whole letters stay. The value holds nothing of
        // the text typed before, so typing replaces the content.
        EXPECT_EQ(Typed(), limit ? kE + kE + kE + kE + kE : kE + kE + kE + kE + kE + kE);
        Script("click CustomerServiceForm/btnClose\n");
        // The window must be gone, or the next round would go on with one opened under the old
        // limit.
        ASSERT_FALSE(IsOpen());
    }
}

} // namespace
} // namespace logintest
