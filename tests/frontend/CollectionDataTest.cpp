// The device statistics poster against the account-service peer's "/collect" page over
// HTTPS with the tests' CA: the configuration file from the built-in default, the queue
// posted one at a time at least 5 seconds apart, the exact "success", the once-only
// milestones, the failures that drop a message, and the signature.
#include <filesystem>

#include "frontend/CollectionData.h"
#include "frontend/LoginTestSupport.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "resources/ResourcePath.h"

namespace logintest {
namespace {

namespace fs = std::filesystem;
using Kind = CollectionData::COLLECTION_DATA_TYPE;

// A poster is judged by the posts that reach the peer, by its own fields and by the configuration
// file it writes back. WriteConfig has to come before Start, whose new poster reads that file;
// messages are enqueued after that. StepSeconds moves the clock that spaces the posts, while
// WaitReal waits for a request to finish, so the tests use the two in turn. SetUp gives the peer
// the same user and password that WriteConfig puts into the file, and fixes the salt behind the
// signatures.
constexpr const char* kPasswordText = "pw-Secret!";

class CollectionDataTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        json scenario = BaseScenario();
        scenario["collect_user"] = "stats";
        scenario["collect_password"] = kPasswordText;
        peer->SetScenario(scenario);
        // A fixed salt makes the expected codes repeatable. It also enters the literal hash
        // checked in the signature test.
        plaf::Settings::Set("CollectionDataSalt", "abc");
    }
    std::string ConfigPath() const { return ResourcePath::GetAppRunPath("AppConfig.xml"); }
    // The values are pasted in without XML escaping, so an address or user must not contain & or
    // <. The spelling "fisrt" is part of the element names: the tests search the rewritten file
    // for the same spelling.
    void WriteConfig(const std::string& url, bool firstStart = false, const std::string& user = "stats") {
        WritePersistent("AppConfig.xml",
                        "<configuration><collectionDataSettings><connectionUrl>" + url +
                            "</connectionUrl><connectionUsername>" + user + "</connectionUsername><connectionPassword>" +
                            kPasswordText + "</connectionPassword><fisrtStartRecord>" +
                            (firstStart ? "true" : "false") +
                            "</fisrtStartRecord><fisrtRegisterSDK>false</fisrtRegisterSDK></collectionDataSettings>"
                            "</configuration>");
    }
    std::string Endpoint() const { return "https://" + peer->Site() + "/collect"; }
    // A new poster (a new start of the client) that has read its configuration.
    CollectionData* Start() {
        // Tests call Start several times, and the earlier poster must go so that two do not work
        // from the same file.
        if (poster) plaf::GameObject::Destroy(poster->GetGameObject());
        poster = plaf::GameObject::Create("Statistics")->AddComponent<CollectionData>();
        // This frame lets the new poster read its configuration before the caller enqueues or
        // looks at its fields.
        Step();
        return poster;
    }
    // The code is computed from the type text alone, so an expected body can be built with
    // GetMD5("1") for type 1. The space and the & in the device fields show up encoded, as
    // Headless%20phone and id%261.
    static CollectionDataMsg Msg(Kind kind, const std::string& type) {
        CollectionDataMsg m;
        m.MsgType = kind;
        m.MsgTypeString = type;
        m.DeviceName = "Headless phone";
        m.DeviceUniqueIdentifier = "id&1";
        m.VerificationCode = CollectionData::GetMD5(type);
        return m;
    }
    std::vector<peertest::AccountServiceRequest> Posts() const {
        std::vector<peertest::AccountServiceRequest> out;
        for (auto& r : peer->Requests())
            if (r.path == "/collect") out.push_back(r);
        return out;
    }
    // Runs frames on the fake clock until the poster has nothing queued or in flight.
    bool Drain() {
        return StepUntil(
            [this] {
                // The queue is read under the poster's own mutex. An empty queue is not enough to
                // be idle, as the message being sent may already have left it.
                std::lock_guard<std::mutex> lock(poster->mutex);
                return poster->msgQue.empty() && !poster->m_bSendingHttp;
            },
            60);
    }

    CollectionData* poster = nullptr;
};

TEST_F(CollectionDataTest, TheFirstStartWritesTheBuiltInDefaultOwnerOnlyAndPostsNothing) {
    plaf::LogCapture log;
    Start();
    EXPECT_EQ(CollectionData::Instance(), poster);
    ASSERT_TRUE(fs::exists(ConfigPath()));
    // Equality and not a bit test: any permission for group or others fails. The file is the place
    // where the connection password is kept.
    EXPECT_EQ(fs::status(ConfigPath()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(ReadPersistent("AppConfig.xml").find("<collectionDataSettings>"), std::string::npos);
    // The default has the settings section but no address, which leaves the poster unconfigured.
    EXPECT_EQ(poster->ConnectionUrl, "");
    EXPECT_FALSE(poster->bFisrtStartIsSend);
    // Without an endpoint a queued message is dropped with one warning.
    poster->Enqueue(Msg(Kind::COLLECTION_BEGIN_SELECT_SERVER, "5"));
    ASSERT_TRUE(Drain());
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "no endpoint"), 1u);
    EXPECT_TRUE(Posts().empty());
}

TEST_F(CollectionDataTest, MessagesArePostedOneAtATimeAndASuccessRecordsTheFirstStart) {
    plaf::LogCapture log;
    WriteConfig(Endpoint());
    Start();
    poster->Enqueue(Msg(Kind::COLLECTION_FIRST_ACTIVATE, "1"));
    poster->Enqueue(Msg(Kind::COLLECTION_BEGIN_SELECT_SERVER, "5"));
    // Just past the first 5-second interval, so the first message is due and the second is not.
    StepSeconds(5.2);
    ASSERT_TRUE(WaitReal([this] { return !poster->m_bSendingHttp; }));
    ASSERT_EQ(Posts().size(), 1u) << "the second waits for its own interval";
    // 5.2 + 4.5 = 9.7 seconds in all, still short of the second interval. The further second
    // brings it to 10.7 and the second post goes out.
    StepSeconds(4.5);
    EXPECT_EQ(Posts().size(), 1u);
    StepSeconds(1);
    ASSERT_TRUE(WaitReal([this] { return Posts().size() == 2 && !poster->m_bSendingHttp; }));

    const auto posts = Posts();
    // The body starts with & before its first field, and the values are percent-encoded although
    // the & and = between them are not.
    EXPECT_EQ(posts[0].body, "&equipment=Headless%20phone&equipmentid=id%261&type=1&code=" + CollectionData::GetMD5("1"));
    EXPECT_EQ(posts[1].body, "&equipment=Headless%20phone&equipmentid=id%261&type=5&code=" + CollectionData::GetMD5("5"));
    for (const auto& p : posts) {
        EXPECT_EQ(p.scheme, "https");
        EXPECT_EQ(p.contentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(p.auth, true) << "the Basic credentials match";
        EXPECT_EQ(p.connection, "close");
        // No Expect header is sent, so the body does not wait for an interim 100 answer.
        EXPECT_EQ(p.expect, "");
    }
    // The milestone is set in memory and in the file after the success, which is what the next
    // start relies on.
    EXPECT_TRUE(poster->bFisrtStartIsSend);
    EXPECT_NE(ReadPersistent("AppConfig.xml").find("<fisrtStartRecord>true</fisrtStartRecord>"), std::string::npos);
    EXPECT_EQ(fs::status(ConfigPath()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "Response: success"), 2u);

    // The next start drops a first activation without any traffic.
    Start();
    EXPECT_TRUE(poster->bFisrtStartIsSend);
    poster->Enqueue(Msg(Kind::COLLECTION_FIRST_ACTIVATE, "1"));
    ASSERT_TRUE(Drain());
    // Still the two posts from before: the message left the queue without being sent.
    EXPECT_EQ(Posts().size(), 2u);
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find(kPasswordText), std::string::npos) << entry.text;
}

TEST_F(CollectionDataTest, AnyAnswerButExactlySuccessDropsTheMessageWithoutRetry) {
    struct Case {
        const char* name;
        json fault;
    };
    // The first case shows that the body is compared whole, line break included. The delay case
    // expects the poster to have given up before the answer comes after 3 seconds.
    const std::vector<Case> cases = {
        {"a line break after success", {{"path", "/collect"}, {"body", "success\n"}}},
        {"status 500", {{"path", "/collect"}, {"status", 500}}},
        {"a 3-second delay", {{"path", "/collect"}, {"delay", 3}}},
        {"a closed connection", {{"path", "/collect"}, {"close", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew in each round, so the fault of one round does not reach the next; the
        // credentials therefore have to be given again.
        json scenario = BaseScenario();
        scenario["collect_user"] = "stats";
        scenario["collect_password"] = kPasswordText;
        scenario["faults"] = json::array({c.fault});
        peer->SetScenario(scenario);
        peer->ClearRequests();
        // Written with the first-start mark false, since a true mark would drop the message before
        // it is posted.
        WriteConfig(Endpoint());
        Start();
        poster->Enqueue(Msg(Kind::COLLECTION_FIRST_ACTIVATE, "1"));
        StepSeconds(5.2);
        ASSERT_TRUE(WaitReal([this] { return !poster->m_bSendingHttp; }));
        // More than another full interval, so a message put back into the queue would be posted a
        // second time.
        StepSeconds(6);
        EXPECT_EQ(Posts().size(), 1u) << "no retry";
        EXPECT_TRUE(poster->msgQue.empty());
        // A failed post leaves the milestone open in memory and in the file, so a later start can
        // still report it.
        EXPECT_FALSE(poster->bFisrtStartIsSend);
        EXPECT_NE(ReadPersistent("AppConfig.xml").find("<fisrtStartRecord>false</fisrtStartRecord>"), std::string::npos);
    }
}

TEST_F(CollectionDataTest, UnsafeOrBrokenConfigurationsAreRefused) {
    plaf::LogCapture log;
    // A file that does not parse: unconfigured, one warning, the file kept as it is.
    WritePersistent("AppConfig.xml", "<configuration><collectionDataSettings>");
    Start();
    EXPECT_EQ(poster->ConnectionUrl, "");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "is not an XML document"), 1u);
    // The default is for a missing file; a broken one is not overwritten with it.
    EXPECT_EQ(ReadPersistent("AppConfig.xml"), "<configuration><collectionDataSettings>");

    // A credential in the address itself.
    WriteConfig("https://stats:" + std::string(kPasswordText) + "@" + peer->Site() + "/collect");
    Start();
    // The address is refused as a whole. It is not used with its user part taken off.
    EXPECT_EQ(poster->ConnectionUrl, "");

    // Plain http: posted without the credentials, with a warning.
    WriteConfig("http://" + peer->HttpSite() + "/collect");
    Start();
    poster->Enqueue(Msg(Kind::COLLECTION_BEGIN_LOGIN_SERVER, "8"));
    StepSeconds(5.2);
    ASSERT_TRUE(WaitReal([this] { return !Posts().empty() && !poster->m_bSendingHttp; }));
    EXPECT_EQ(Posts()[0].scheme, "http");
    // WriteConfig did put a user and password into the file, so their absence here is the poster's
    // choice for this scheme.
    EXPECT_TRUE(Posts()[0].auth.is_null()) << "no credentials over plain http";
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "is not https"), 1u);
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find(kPasswordText), std::string::npos) << entry.text;
}

TEST_F(CollectionDataTest, TheSignatureIsThirtyTwoHexDigitsAndChangesWithTheSalt) {
    const std::string a = CollectionData::GetMD5("device-1");
    ASSERT_EQ(a.size(), 32u);
    // The accepted digits are lower case, so a signature in capitals fails.
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    // MD5("abc" + "" + "abc") = MD5("abcabc").
    EXPECT_EQ(CollectionData::GetMD5(""), "440ac85892ca43ad26d44c7ad9d47d3e");
    plaf::Settings::Set("CollectionDataSalt", "xyz");
    // The same text gives another code in the same process, so the salt is read again after it
    // changes.
    EXPECT_NE(CollectionData::GetMD5("device-1"), a);
    plaf::LogCapture log;
    plaf::Settings::Set("CollectionDataSalt", "toolong");
    // The 7-character salt is not used or cut; "000" takes its place on both sides of the empty
    // text.
    EXPECT_EQ(CollectionData::GetMD5(""), "670b14728ad9902aecba32e22fa4f6bd");  // MD5("000000")
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 1u);
}

} // namespace
} // namespace logintest
