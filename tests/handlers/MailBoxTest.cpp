// The mail box protocol against the scripted game server on 127.0.0.1: every reply kind of 60
// (the counts, the lists with their attention count, sound and events, the attachment answer,
// the kinds that do nothing) and the requests of 59 the server decodes; then the packed texts,
// the full mail record and its attachment rule.
#include <gtest/gtest.h>

#include "buffer/NetBuffer.h"
#include "features/social/MailHandler.h"
#include "features/social/mail/MailDef.h"
#include "handlers/TeamSocialFixture.h"
#include "net/FormatArgs.h"
#include "net/GameSession.h"
#include "platform/Audio.h"

namespace mailboxtest {

namespace {

using socialtest::F;
using socialtest::json;

// The subject follows from the id (9 gives \"S9\"), and `read` is the viewed flag. With `read`
// set, only an entry in `cheques` still makes the mail need attention.
json Mail(uint32_t id, bool read, json cheques = json::array()) {
    return F("mail", json{{"mailID", id}, {"mailType", 0}, {"mailSubject", "S" + std::to_string(id)},
                          {"mailCheques", std::move(cheques)}, {"isViewDetail", read}, {"sender", "00Bo"}});
}
// Only the decoded fields named in `checks` are stated, so a test lists just the values it is
// about.
json ExpectMail(const json& checks) { return {{"step", "expect"}, {"opcode", 59}, {"ignore", "all"}, {"checks", checks}}; }

// Adds two template texts to the social fixture, connects the argument formatter to the text
// tables, and offers Run for tests that play one script from start to end. Tests that must act
// between two replies create their own ScriptSession instead.
class MailBoxTest : public socialtest::TeamSocialTest {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        // The base fills the lists first and the rows here are appended. 7001 has two typed holes
        // and 7002 has none, which the packed text cases below rely on.
        TeamSocialTest::AddTables(layouts, tables, texts);
        texts.push_back(Text(7001, "Mail of {0(u32)} from {1(s)}"));
        texts.push_back(Text(7002, "A plain subject"));
    }
    static MailHandler& Box() { return *MailHandler::Instance(); }
    // The play list belongs to a singleton, so a test clears it before the part it wants to count.
    size_t MailSounds() const {
        size_t n = 0;
        for (const plaf::AudioPlay& play : plaf::Audio::Instance().Plays()) n += play.name == "voice_audio504";
        return n;
    }
    void SetUp() override {
        TeamSocialTest::SetUp();
        // The formatter looks up text ids through this hook, so it is filled once the base has set
        // up its part. TearDown clears it before the base goes, which keeps the hook from
        // outliving this test.
        fills.Fill(FormatArgsHooks::Get().Text, [](uint64_t id) { return DataManager::GetTextById(id); });
    }
    void TearDown() override {
        fills.ClearAll();
        TeamSocialTest::TearDown();
    }
    // Frames until `done`, then until the server's script has ended; the number of mail
    // requests (59) the server received. `steps` end with "wait_close"; a mail-sent notice
    // (822) put before it tells the client that the server has taken every request it waits for.
    size_t Run(json steps, const std::function<bool()>& done) {
        // The notice goes in just before the last step, so `steps` must not be empty and must end
        // with \"wait_close\".
        steps.insert(steps.end() - 1, Send(822, json::array()));
        ScriptSession session(*this, json{{"record", "frames.jsonl"}, {"steps", steps}});
        // The address of `opened` serves as the subscription key, apart from the one the base
        // fixture uses for its own records.
        session.client.bus->AddEventHandlerOfObj(&opened, [this](const MPEventArgs& e) {
            if (e.Type == MPETypes::MAIL_REQ_UPDATEHASBEENOPENED) opened.push_back(e);
        });
        // EXPECT is used throughout because ASSERT needs a function that returns void; after a
        // time-out the rest still runs and the server is still finished. Step runs the window
        // fixture's frame along with the client's.
        EXPECT_TRUE(session.client.PumpUntil([&] {
            Step();
            return done();
        })) << session.peer.Output();
        // `done` may hold while later replies are still on their way; this wait covers them. It
        // needs exactly one such event, so a script passed in must not send 822 itself.
        EXPECT_TRUE(session.client.PumpUntil([this] { return Count(MPETypes::SUCCESS_SEND_EMAIL) == 1; })) << session.peer.Output();
        session.client.PumpUntil([] { return false; }, 0.5);  // any further requests leave
        // Closing from the client side is what ends the script's \"wait_close\"; only then can
        // Finish succeed and the record file be read in full.
        session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
        session.client.bus->RemoveAllMPEventHandlerOfObj(&opened);
        size_t requests = 0;
        // This is a plain text match on the recorded JSON, so it depends on the space after the
        // colon. The comma after the number keeps an opcode such as 590 from being counted.
        for (const std::string& line : session.peer.ReadLines("frames.jsonl"))
            requests += line.find("\"opcode\": 59,") != std::string::npos;
        return requests;
    }

    std::vector<MPEventArgs> opened;  // MAIL_REQ_UPDATEHASBEENOPENED with its parameters
    plaf::HookFills fills;
};

// The ids 9, 3, 5 are neither rising nor falling, so a sort in either direction would show. Three
// unread mails give a count of 3 and three sounds, but one tip for the whole list, and the client
// sends no request 59 in return.
TEST_F(MailBoxTest, AListCountsTheMailsThatNeedAttentionInTheServersOrder) {
    plaf::Audio::Instance().ClearPlays();
    // The first i32 of a reply 60 selects its kind; kind 1 brings a list, with the mail records
    // straight after it.
    const json steps = {{{"step", "expect"}, {"opcode", 9}},
                        Send(60, json::array({F("i32", 1), Mail(9, false), Mail(3, false), Mail(5, false)})),
                        {{"step", "wait_close"}}};
    EXPECT_EQ(Run(steps, [this] { return Count(MPETypes::MAIL_SEND_SUC) == 1; }), 0u);
    ASSERT_EQ(Box().maillist.size(), 3u);
    std::vector<uint32_t> ids;
    for (const auto& mail : Box().maillist) ids.push_back(std::dynamic_pointer_cast<MailDef::MailListInfo>(mail)->id());
    EXPECT_EQ(ids, (std::vector<uint32_t>{9, 3, 5})) << "not sorted";
    EXPECT_EQ(Box().mailNewCount, 3);
    EXPECT_EQ(MailSounds(), 3u);
    // The comparison covers the order as well: the tip comes first, then the list update, and
    // MAIL_SEND_SUC last. That is why waiting for the last one is enough before checking the rest.
    EXPECT_EQ(Seen({MPETypes::NEW_MAIL_TIPS, MPETypes::MAIL_REQ_UPDATELIST, MPETypes::MAIL_RECEIVE, MPETypes::MAIL_SEND_SUC}),
              (std::vector<MPETypes>{MPETypes::NEW_MAIL_TIPS, MPETypes::MAIL_REQ_UPDATELIST, MPETypes::MAIL_RECEIVE,
                                     MPETypes::MAIL_SEND_SUC}));
}

// Three lists run over one connection: two read mails of which one holds a cheque, then an empty
// list, then a list that breaks off. The go-ahead messages hold the server back so that each state
// can be checked before the next list replaces it.
TEST_F(MailBoxTest, OpenedMailsCountOnlyWithAnUntakenChequeAndAnEmptyListRaisesNoTip) {
    // The address is kept to show that a new list refills the same object, so pointers to it stay
    // valid.
    const auto* list = &Box().maillist;
    const json steps = {{{"step", "expect"}, {"opcode", 9}},
                        Send(60, json::array({F("i32", 1), Mail(1, true), Mail(2, true, json::array({"1,500,"}))})),
                        // Each next list waits until the test has checked and cleared the last one's effects.
                        nettest::AwaitGoAhead(1, 10),
                        Send(60, json::array({F("i32", 1)})),
                        nettest::AwaitGoAhead(2, 10),
                        // cut inside its second record
                        Send(60, json::array({F("i32", 1), Mail(4, false), F("u32", 8)})),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    // MAIL_SEND_SUC ends a complete list, so the counts below are final once it is seen.
    ASSERT_TRUE(session.client.PumpUntil([this] { return Count(MPETypes::MAIL_SEND_SUC) == 1; })) << session.peer.Output();
    EXPECT_EQ(Box().maillist.size(), 2u);
    EXPECT_EQ(Box().mailNewCount, 1) << "only the mail with its cheque waiting";
    EXPECT_EQ(Count(MPETypes::NEW_MAIL_TIPS), 1u);
    plaf::Audio::Instance().ClearPlays();
    // The next wait again looks for a count of exactly one, which the event already seen would
    // satisfy at once if it stayed in the record.
    seen.clear();
    ASSERT_TRUE(nettest::SendGoAhead(*session.client.session, 1));

    ASSERT_TRUE(session.client.PumpUntil([this] { return Count(MPETypes::MAIL_SEND_SUC) == 1; })) << session.peer.Output();
    EXPECT_TRUE(Box().maillist.empty());
    EXPECT_EQ(&Box().maillist, list) << "the same list object";
    EXPECT_EQ(Box().mailNewCount, 0);
    EXPECT_EQ(MailSounds(), 0u);
    EXPECT_EQ(Seen({MPETypes::NEW_MAIL_TIPS, MPETypes::MAIL_REQ_UPDATELIST, MPETypes::MAIL_RECEIVE, MPETypes::MAIL_SEND_SUC}),
              (std::vector<MPETypes>{MPETypes::MAIL_REQ_UPDATELIST, MPETypes::MAIL_RECEIVE, MPETypes::MAIL_SEND_SUC}));
    seen.clear();
    ASSERT_TRUE(nettest::SendGoAhead(*session.client.session, 2));

    // A list that breaks off never raises MAIL_SEND_SUC, so the wait watches the list itself. It
    // was empty before, so a size of 1 can only come from the new reply.
    ASSERT_TRUE(session.client.PumpUntil([] { return MailHandler::Instance()->maillist.size() == 1; }))
        << session.peer.Output();
    // Extra frames give a wrong, late event the chance to appear before its absence is checked.
    session.client.PumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(Box().mailNewCount, 1) << "the mail read before the cut stays";
    EXPECT_TRUE(Seen({MPETypes::MAIL_REQ_UPDATELIST, MPETypes::MAIL_RECEIVE, MPETypes::MAIL_SEND_SUC}).empty());
    // The read past the end surfaces as an exception that is caught and logged around the opcode's
    // handler. The list keeps mail 4, which was complete, but the events that normally follow a
    // list are left out.
    EXPECT_NE(Logged().find("Handle session opcode[60] exception occurred"), std::string::npos) << Logged();
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
}

// Kind 0 asks for the list only when its count is present and above zero. Kinds 2, 4 and 5 each
// ask for it again, while 3 and the unknown 99 change nothing. The expect steps sit right after
// the replies that cause them, so a request made too early would be matched in the wrong place.
TEST_F(MailBoxTest, EachReplyKindAsksForWhatItNeeds) {
    const json steps = {{{"step", "expect"}, {"opcode", 9}},
                        Send(60, json::array({F("i32", 0)})),
                        Send(60, json::array({F("i32", 0), F("u32", 0)})),
                        Send(60, json::array({F("i32", 0), F("u32", 2)})),
                        ExpectMail({{"kind", 1}, {"ids", json::array()}}),
                        Send(60, json::array({F("i32", 3)})),
                        Send(60, json::array({F("i32", 99)})),
                        Send(60, json::array({F("i32", 2), F("u32", 81)})),
                        ExpectMail({{"kind", 1}, {"ids", json::array()}}),
                        Send(60, json::array({F("i32", 2)})),
                        ExpectMail({{"kind", 1}, {"ids", json::array()}}),
                        Send(60, json::array({F("i32", 4)})),
                        ExpectMail({{"kind", 1}, {"ids", json::array()}}),
                        Send(60, json::array({F("i32", 5)})),
                        ExpectMail({{"kind", 1}, {"ids", json::array()}}),
                        {{"step", "wait_close"}}};
    // The second attachment answer already ends this wait, though the replies of kind 4 and 5 come
    // after it; the 822 notice inside Run waits for those. The total is 1 + 2 + 1 + 1 = 5.
    EXPECT_EQ(Run(steps, [this] { return opened.size() == 2; }), 5u)
        << "a count of 2, both attachment answers, a write and a delete; no count or 0 asks nothing";
    ASSERT_EQ(opened.size(), 2u);
    ASSERT_EQ(opened[0].m_Params.size(), 1u);
    EXPECT_EQ(opened[0].Param<uint32_t>(0), 81u);
    EXPECT_TRUE(opened[1].m_Params.empty()) << "no id: no parameter";
    EXPECT_EQ(Count(MPETypes::MAIL_REQ_UPDATELIST), 0u) << "no list came";
    // An unknown kind is passed over without an error in the log.
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);
}

TEST_F(MailBoxTest, TheRequestsCarryTheLowHalfOfEachRecipientAndTheIdsWithoutACount) {
    // Both ids share the lower 32 bits, 7, and differ only above them. The server therefore sees 7
    // twice: the upper half is not sent, and equal values are not merged.
    const ObjGUID low = ObjGUID(0x0000000100000007ull), high = ObjGUID(0x0000000200000007ull);
    // The expectations are in the order of the calls below. The count request is the kind alone,
    // four bytes, and the delete with no ids still goes out, as kind 5 with an empty list.
    const json steps = {{{"step", "expect"}, {"opcode", 9}},
                        ExpectMail({{"kind", 4}, {"recipients", json::array({7, 7})}, {"items", json::array({json::array({500013, 2})})},
                                    {"subject", "Hi"}, {"body", "Body"}, {"player_name", "Bo"}}),
                        ExpectMail({{"kind", 0}, {"payload_len", 4}}),
                        ExpectMail({{"kind", 2}, {"ids", json::array({4, 5})}}),
                        ExpectMail({{"kind", 3}, {"ids", json::array({6})}}),
                        ExpectMail({{"kind", 5}, {"ids", json::array()}}),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    // Nothing may be sent before the connection stands, so the calls wait for it.
    ASSERT_TRUE(session.client.PumpUntil([&] { return session.client.connects > 0; }));
    GameSession& game = *session.client.session;
    EXPECT_TRUE(game.SendWriteMail({low, high}, {{500013, 2}}, "Hi", "Body", "Bo"));
    // A value other than zero is set first, as the check after the call would otherwise prove
    // nothing.
    Box().mailNewCount = 4;
    game.SendReqMailCountAll();
    EXPECT_EQ(Box().mailNewCount, 0) << "zeroed before the count is asked for";
    game.SendGetAttchment({4, 5});
    Box().SendReceiveMail({6});
    game.SendDeleteMail({});
    // Gives the queued requests time to leave before the connection is closed.
    session.client.PumpUntil([] { return false; }, 0.5);
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
}

TEST_F(MailBoxTest, PackedTextsFillTheirTemplateAndTheFullRecordKeepsOnlyRealAttachments) {
    struct Case {
        const char* packed;
        std::string shown;
    };
    // The number up to the first comma is the text id. In the second case 42 fills the first hole
    // and Bo the second; the 2 in front of Bo, equal to its length, is not shown. Without
    // arguments the holes stay in the text as they are.
    for (const Case& c : {Case{"7002,", "A plain subject"}, Case{"7001,42,2,Bo,", "Mail of 42 from Bo"},
                          Case{"7001,", "Mail of {0(u32)} from {1(s)}"}}) {
        SCOPED_TRACE(c.packed);
        EXPECT_EQ(MailDef::FormatFlagArgs(c.packed), c.shown);
        MailDef::MailListInfo mail;
        mail.mailProp.mailSubject = c.packed;
        mail.mailProp.mailBody = c.packed;
        // Only the body's flag is set, so the same packed string must come out raw as the subject
        // and filled in as the body.
        mail.mailProp.mailFlags = MailDef::MailFlag_BodyArgs;
        EXPECT_EQ(mail.MailSubject(), c.packed) << "bit 1 clear: as stored";
        EXPECT_EQ(mail.MailBody(), c.shown);
    }

    // The full record: a slot counts only with a known kind, an id and a count.
    auto record = [](int32_t hasItems, uint64_t attach, int32_t kind, int32_t num) {
        NetBuffer b;
        for (int32_t v : {11, 0, 1, 0}) b.Write(v);  // id, type, flags, can_return
        b.Write(uint64_t{5});
        b.Write(uint64_t{6});
        b.Write(std::string("7002,"));
        b.Write(std::string("plain"));
        b.Write(hasItems);
        b.Write(uint32_t{100});
        b.Write(uint32_t{50});
        for (int32_t v : {0, 0, 0, 0, 0, 0, 0}) b.Write(v);  // the money fields and ischecked
        // Five slots are written and only the third one varies. The others have a count of 1 but
        // no id and no kind, so they must not count as attachments.
        for (int slot = 0; slot < 5; ++slot) {
            b.Write(slot == 2 ? attach : uint64_t{0});
            b.Write(int32_t{-1});
            b.Write(slot == 2 ? kind : 0);
            b.Write(slot == 2 ? num : 1);
            b.Write(int32_t{0});
        }
        b.Write(uint32_t{9});
        return b;
    };
    struct Attach {
        uint64_t attach;
        int32_t kind;
        int32_t num;
        int32_t kept;
    };
    // The first case is complete and keeps the stored 3. The others fail in turn on a missing id,
    // on kind 3, and on a kind and count of 0; with no slot left, has_items drops from 3 to 0.
    for (const Attach& a : {Attach{77, 1, 2, 3}, Attach{0, 1, 2, 0}, Attach{77, 3, 2, 0}, Attach{77, 0, 0, 0}}) {
        NetBuffer b = record(3, a.attach, a.kind, a.num);
        MailDef::MailContent content;
        content.get(b);
        EXPECT_EQ(content.has_items, a.kept) << a.attach << " " << a.kind << " " << a.num;
        // Nothing left over shows that the reader took every slot at its full width, including
        // those it rejected.
        EXPECT_EQ(b.ReadableSize(), 0);
        EXPECT_EQ(content.id, 11);
        EXPECT_EQ(content.hint, 9u);
        EXPECT_EQ(content.sMailTitle(), "A plain subject") << "flag bit 1";
    }
    // Only the id is present, so the next read runs out; the record must throw rather than go on
    // with default values.
    NetBuffer half;
    half.Write(int32_t{11});
    MailDef::MailContent content;
    EXPECT_THROW(content.get(half), NetBufferOutOfRange);
}

} // namespace

} // namespace mailboxtest
