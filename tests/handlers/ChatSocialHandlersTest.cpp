// The chat, mail and social handlers: chat lines from the scripted game server on 127.0.0.1
// (the hero's nearby line with its bubble, a line whose links are rewritten, a whisper that
// re-requests the recent chats, system messages on the server channel) and friend applications
// answered through the box's buttons (350 and its friend record), a new friend's push pulling
// the friend list; the direct calls for the link rewrite's cases, the ignore list, the bubble
// over other speakers, a notice through both tables, and the friend, mail and rename pushes.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "data/ServerDataCache.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "features/quests/npc/NPCBubblingBox.h"
#include "features/quests/npc/NpcBubblingManager.h"
#include "features/social/MailHandler.h"
#include "features/social/chat/ChatContactData.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "hud/HudHooks.h"
#include "hud/HudModule.h"
#include "hud/notices/ScrollingNewsForm.h"
#include "resources/SfxUILoader.h"
#include "ui/text/TextClasses.h"
#include "handlers/TeamSocialFixture.h"

namespace chatsocialhandlerstest {

namespace {

using ChatDef::ChannelType;
using socialtest::F;
using socialtest::json;
using Op = GAME_OPCODE;

// Builds packets field by field in wire order, for the scripted server and for direct handler
// calls alike. A helper's field order is therefore part of the test: moving one field shifts
// everything read after it.
class ChatSocialHandlersTest : public socialtest::TeamSocialTest {
protected:
    static constexpr ObjGUID kBob = ObjGUID::MakeGuid(1, 10, 3);
    static constexpr ObjGUID kCat = ObjGUID::MakeGuid(1, 10, 4);
    // The 5 matches Other(5), which puts this player into the world for the bubble test. Cat is
    // never spawned there and stands for a speaker out of sight.
    static constexpr ObjGUID kDan = ObjGUID::MakeGuid(1, 10, 5);

    // The 2 is the vip level, read back as vipLevel from the stored line.
    static json Sender(ObjGUID guid, const std::string& name) { return ChatSender(guid, name, 2, true); }
    // i8 channel, the sender, the text, then `things`.
    static json Line(ChannelType channel, ObjGUID guid, const std::string& name, const std::string& text,
                     const json& things = json::array()) {
        return ChatLine(channel, Sender(guid, name), text, things);
    }
    // A link record of type 0, six fields long. A link that points at it is shown as "[Here]" in
    // colour, whatever text the sender gave it.
    static json Position() {
        return json::array({F("i8", 0), F("bool", true), F("u64", 77), F("f32", 1.0), F("f32", 2.0), F("f32", 3.0)});
    }
    // A link record with a single u32 after its type and flag. The tests use type 16 for a team,
    // 17 for a face and 18 for a guild; a team value of 0 means there is no team to join.
    static json Thing(int type, uint32_t value) { return json::array({F("i8", type), F("bool", true), F("u32", value)}); }
    // One whole friend record. The tests read three fields back: 40 as the level, 5 as the
    // friendly value and the last bool as the online flag. Leaving a field out makes the reader
    // run past the end of the packet.
    static json Friend(ObjGUID guid, const std::string& name) {
        return json::array({F("u64", guid.value), F("string", name), F("u32", 40), F("u8", 2), F("u8", 1), F("bool", false),
                            F("u64", 0), F("u32", 0), F("string", ""), F("u32", 0), F("bool", false), F("i64", 100),
                            F("u64", 5), F("bool", true)});
    }
    // One notice of each table under id 30, both on the world channel of the chat cache.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        layouts.push_back("achievements.layout");
        tables.push_back({"Public_NoticeServer",
                          {{{"Id", 30}, {"ActivityType", 0}, {"ImageType", ""}, {"SfxType", ""}, {"In_Channel", {6}},
                            {"Standby_Time", 1000}, {"Priority", 1}, {"Trigger_MaxLevel", 0}, {"Trigger_Honor", 0},
                            {"Trigger_KinTong", 0}, {"show_lv", 0}}}});
        tables.push_back({"Public_NoticePlayer",
                          {{{"Id", 30}, {"ImageType", ""}, {"SfxType", ""}, {"Ui_sfx", ""}, {"Loop_Num", 0}, {"CD_Time", 0},
                            {"In_Channel", {6}}, {"Standby_Time", 1000}, {"CycleType", 0}, {"Priority", 1},
                            {"Trigger_MaxLevel", 0}, {"Trigger_RichLevel", 0}, {"Trigger_KinTong", 0}, {"show_lv", 0}}}});
        // The placeholder's type decides what is read from the packet: the server text takes a
        // u32, the player text a string. The notice test depends on this to feed both tables from
        // one packet.
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE_QIR::PUBLICK_NOTICE_SEVER, 30), "server {0:u32}"));
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::PUBLIC_NOTICE_PLYAER_TEXT, 30), "player {0:s}"));
    }
    // Describes a pull by its opcode and the rpc flag, without stating any of its fields.
    static json Expect(int opcode) { return {{"step", "expect"}, {"opcode", opcode}, {"rpc", true}}; }
    // Plays `steps` (after the sign-in) and a last world line, until that line is stored.
    void PlayLongRun(json steps) {
        // The closing line marks the end of the run. Being the last thing sent, its arrival shows
        // that the lines before it have been handled.
        steps.push_back(Send(56, Line(ChannelType::tWorld, kBob, "Bob", "the end")));
        steps.push_back({{"step", "wait_close"}});
        ScriptSession session(*this, json{{"steps", steps}});
        // Looks at the newest stored line and not at a count, because the store drops old lines
        // and its size stops growing. The ASSERT leaves just this helper, which is why callers
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        const std::string last = Cached(ChannelType::tWorld, "the end");
        ASSERT_TRUE(session.client.PumpUntil([&] { return !CachedLines().empty() && CachedLines().back()->chat == last; }))
            << session.peer.Output();
        session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
    }
    // The frames of that opcode the peer received (a script with "record": "frames.jsonl").
    static size_t Received(ScriptSession& session, int opcode) {
        // Reads the recording again on each call, so it can be polled while the peer is still
        // running. An entry without an opcode counts as -1 and matches none of the opcodes asked
        // for.
        size_t count = 0;
        for (const std::string& line : session.peer.ReadLines("frames.jsonl"))
            count += nlohmann::json::parse(line).value("opcode", -1) == opcode;
        return count;
    }
};

TEST_F(ChatSocialHandlersTest, ChatLinesAndServerMessagesReachTheStore) {
    // The hero has to stand in the world, since a bubble needs its speaker's object to hang on.
    HeroController* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    // The world line carries two records but links to 1 and 3, so the first link is rewritten and
    // the second has nothing to point at. The last two messages take different routes to the
    // server channel: 57 names it in a byte of its own, 58 inside the number 262.
    const json steps = {
        {{"step", "expect"}, {"opcode", 9}},
        Send(56, Line(ChannelType::tSpeak, kHero, "Me", "hi there")),
        Send(56, Line(ChannelType::tWorld, kBob, "Bob", "[url=1]x[/url] and [url=3]y[/url]",
                      Join(Position(), Thing(16, 12)))),
        Send(56, Line(ChannelType::tWhisper, kBob, "Bob", "psst")),
        Expect(345),
        Send(57, json::array({F("i8", 6), F("u32", 0), F("u32", 9001), F("string", "hello")})),
        Send(58, json::array({F("u32", 262), F("u32", 0), F("string", "as six")})),
        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    // The three chat lines and the two system messages are stored in separate lists, so both sizes
    // are awaited before the connection is closed.
    ASSERT_TRUE(session.client.PumpUntil([] { return CachedLines().size() == 3 && CachedServerLines().size() == 2; }))
        << session.peer.Output();
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();

    const auto& lines = CachedLines();
    EXPECT_EQ(lines[0]->guid, kHero);
    EXPECT_EQ(lines[0]->vipLevel, 2u);
    EXPECT_EQ(lines[0]->chat, Cached(ChannelType::tSpeak, "hi there"));
    EXPECT_EQ(lines[0]->chatArgList, nullptr) << "no bytes after the text: no link list";
    // Link 1 takes the position's rich text in place of "x". Link 3 goes past the two records and
    // stays as sent, yet both records are kept with the line.
    EXPECT_EQ(lines[1]->chat, Cached(ChannelType::tWorld, "[url=1][FFFF00][Here][-][/url] and [url=3]y[/url]"));
    ASSERT_NE(lines[1]->chatArgList, nullptr);
    EXPECT_EQ(lines[1]->chatArgList->size(), 2u);
    EXPECT_EQ(lines[2]->chat, Cached(ChannelType::tWhisper, "psst"));
    EXPECT_EQ(Count(MPETypes::ADD_NEW_WHISPER), 1u);
    const auto& system = CachedServerLines();
    // A system message has no speaker, so its name must be empty and its guid null.
    for (const auto& line : system) {
        EXPECT_TRUE(line->fromName.empty());
        EXPECT_TRUE(line->guid.IsNull());
    }
    EXPECT_EQ(system[0]->chat, Cached(ChannelType::tServer, "Server says hello"));
    // 262 is 256 + 6, and 6 is the channel number that the 57 message above sends directly.
    EXPECT_EQ(system[1]->chat, Cached(ChannelType::tServer, "as six")) << "262's low byte is the server channel";
    EXPECT_TRUE(prompts.empty()) << "flags 0: only the chat store";

    // The world line and the whisper must not raise a bubble. Bob is not spawned here either, so
    // the hero's own line is the one that can.
    ASSERT_EQ(bubbles->manager->m_npcGUID, std::set<ObjGUID>{kHero}) << "only the nearby line";
    NPCBubblingBox* bubble = bubbles->Shown(kHero);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->targetGB.Get(), hero->GetGameObject());
    EXPECT_EQ(bubbles->ShownText(kHero), "hi there");
    EXPECT_FLOAT_EQ(bubble->m_time, bubbles->manager->mPlayerPopChatRemainTime);
    EXPECT_FLOAT_EQ(bubble->m_height, 2.7f);
    EXPECT_FLOAT_EQ(bubble->OffsetY, 0.0f);
}

// A long session's chat: nearby, world and whispered lines well past every limit keep the
// chat store, the whisper partner and the bubbles bounded, with the newest line shown; every
// whisper pulls the recent chats again (345).
TEST_F(ChatSocialHandlersTest, ALongRunOfLinesKeepsEveryHolderBounded) {
    ASSERT_NE(SpawnHero(), nullptr);
    constexpr int kLines = 150;
    json steps = {{{"step", "expect"}, {"opcode", 9}}};
    // The index picks the channel: every third line is a whisper, and of the others the odd ones
    // go to the world channel and the even ones to the nearby channel. The 150 lines split into 50
    // of each, and each whisper is followed by its pull.
    for (int i = 0; i < kLines; ++i) {
        const std::string text = "line " + std::to_string(i);
        if (i % 3 == 2) {
            steps.push_back(Send(56, Line(ChannelType::tWhisper, kBob, "Bob", text)));
            steps.push_back(Expect(345));
        } else {
            steps.push_back(Send(56, i % 2 ? Line(ChannelType::tWorld, kBob, "Bob", text)
                                           : Line(ChannelType::tSpeak, kHero, "Me", text)));
        }
    }
    ASSERT_NO_FATAL_FAILURE(PlayLongRun(std::move(steps)));

    const ChatCache& cache = *ChatCache::Instance();
    // A list may hold one line more than MaxChatCacheCount. The main store must be at exactly that
    // size, which proves that the run filled it; the lists per channel are checked as upper
    // bounds.
    const size_t limit = static_cast<size_t>(cache.MaxChatCacheCount) + 1;
    EXPECT_EQ(CachedLines().size(), limit);
    EXPECT_LE(cache._localChatCacheWorld.size(), limit);
    EXPECT_LE(cache._localChatCacheServer.size(), limit);
    EXPECT_LE(cache._localChatCacheWhipser.size(), limit);
    const auto& contacts = ServerDataCache::Instance()._chatContact;
    // Fifty whispers from Bob share one partner, whose own content is bounded as well.
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_LE(contacts[0]->m_content.size(), ChatDef::ChatContactData::kMaxLines + 1);
    EXPECT_LE(bubbles->manager->mList.size(), NpcBubblingManager::kMaxBubbles);
    EXPECT_EQ(bubbles->manager->m_npcGUID, std::set<ObjGUID>{kHero});
    // 148 is even and leaves 1 when divided by 3, so it went out as a nearby line of the hero; 149
    // was a whisper.
    EXPECT_EQ(bubbles->ShownText(kHero), "line 148") << "the hero's newest nearby line";
}

// A crowd where every round's lines come from a new player, on every channel but the whisper:
// nothing is kept per speaker, and no whisper partner is made.
TEST_F(ChatSocialHandlersTest, LinesFromEverNewSpeakersKeepNothingPerSpeaker) {
    ASSERT_NE(SpawnHero(), nullptr);
    constexpr uint32_t kRounds = 60;
    json steps = {{{"step", "expect"}, {"opcode", 9}}};
    for (uint32_t i = 0; i < kRounds; ++i) {
        // Numbers from 100 to 159, so no speaker returns in a later round and anything kept per
        // speaker would grow to 60 entries.
        const ObjGUID speaker = ObjGUID::MakeGuid(1, 10, 100 + i);
        const std::string name = "P" + std::to_string(i);
        // Whispers are left out because they are the lines that make partners and new-whisper
        // marks. Four channels over 60 rounds give 240 lines before the closing one.
        for (ChannelType channel : {ChannelType::tSpeak, ChannelType::tWorld, ChannelType::tGuild, ChannelType::tTeam})
            steps.push_back(Send(56, Line(channel, speaker, name, "round " + std::to_string(i))));
    }
    ASSERT_NO_FATAL_FAILURE(PlayLongRun(std::move(steps)));

    const ChatCache& cache = *ChatCache::Instance();
    const size_t limit = static_cast<size_t>(cache.MaxChatCacheCount) + 1;
    // Again an exact size, so the store is known to have overflowed before the other lists are
    // compared with the limit.
    EXPECT_EQ(CachedLines().size(), limit);
    for (const auto* list : {&cache._localChatCacheWorld, &cache._localChatCacheServer, &cache._localChatCacheGang,
                             &cache._localChatCacheTeam})
        EXPECT_LE(list->size(), limit);
    // The marks are held in two places, the cache and the router, and both must stay empty along
    // with the partner list.
    EXPECT_TRUE(cache.newWhisperMsg.empty());
    EXPECT_TRUE(ServerDataCache::Instance()._chatContact.empty());
    ASSERT_NE(ChatSocialHandler::Instance(), nullptr);
    EXPECT_TRUE(ChatSocialHandler::Instance()->m_NewMsgGuid.empty());
    // The bubble list and the set of speaker ids are bounded separately, since one could grow
    // while the other is trimmed.
    EXPECT_LE(bubbles->manager->mList.size(), NpcBubblingManager::kMaxBubbles);
    EXPECT_LE(bubbles->manager->m_npcGUID.size(), NpcBubblingManager::kMaxBubbles);
}

TEST_F(ChatSocialHandlersTest, LinksShowTheirRecordsRichTextOnlyWhereOneFits) {
    // `shown` is the text expected after the rewrite, before Cached adds what the store puts
    // around it. `records` counts the records kept with the line, not the links rewritten: the
    // team link without a team keeps its one record while its text stays as sent.
    struct Case {
        const char* name;
        std::string text;
        json things;
        std::string shown;
        size_t records;
    };
    // A record of a type the reader does not know. Its length cannot be told, so reading stops
    // there: the position before it is kept, and link 2 is left with no record.
    const json junk = json::array({F("i8", 9), F("bool", true), F("u32", 1), F("u32", 2)});
    // In the empty-link case the search for the closing mark-up starts beyond the empty text, so
    // it finds the second "[/url]". Everything from the first link to that point is replaced, and
    // the two links end as one.
    const std::vector<Case> cases = {
        {"a number past the records", "[url=3]far[/url]", Join(Position(), Thing(16, 12)), "[url=3]far[/url]", 2},
        {"an item keeps the sender's text", "[url=1][Sword][/url]", json::array({F("i8", 1), F("bool", false)}),
         "[url=1][Sword][/url]", 1},
        {"a team link without a team", "[url=1]join[/url]", Thing(16, 0), "[url=1]join[/url]", 1},
        {"a face and a guild", "[url=1]:)[/url] [url=2]g[/url]", Join(Thing(17, 7), Thing(18, 3)),
         "[url=1][es:_face_expression_7][/url] [url=2][FFFF00][Our guild][-][/url]", 2},
        {"a team link", "[url=1]join[/url]!", Thing(16, 12), "[url=1][FFFF00][Join us][-][/url]!", 1},
        {"an empty link text runs to the next closing mark-up", "[url=1][/url] [url=1]p[/url]", Position(),
         "[url=1][FFFF00][Here][-][/url]", 1},
        {"an unknown type ends the list", "[url=1]p[/url][url=2]q[/url]", Join(Position(), junk),
         "[url=1][FFFF00][Here][-][/url][url=2]q[/url]", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RunFields returns the number of bytes left unread. Zero is expected even after the
        // unknown type, so its remaining fields must not be left in the packet.
        EXPECT_EQ(RunFields(Op::SMSG_CHAT_MESSAGE, Line(ChannelType::tWorld, kBob, "Bob", c.text, c.things)), 0);
        // Guards the access to the newest line. The cases share one store without clearing it, so
        // the newest line is the one this case has just added.
        ASSERT_FALSE(CachedLines().empty());
        EXPECT_EQ(CachedLines().back()->chat, Cached(ChannelType::tWorld, c.shown));
        ASSERT_NE(CachedLines().back()->chatArgList, nullptr);
        EXPECT_EQ(CachedLines().back()->chatArgList->size(), c.records);
    }
}

TEST_F(ChatSocialHandlersTest, IgnoredSendersAreDroppedBeforeTheirLinksAndAbsentSpeakersGetNoBubble) {
    // Being listed under the sender's guid is what counts; the entry itself is left blank.
    HeroSocial().m_ignoreList[kBob] = std::make_shared<IgnoreInfo>();
    const json links = Join(Position(), Thing(16, 12));
    // The unread bytes are exactly those of the two links, so the sender was checked after the
    // text and before any record was read.
    EXPECT_EQ(RunFields(Op::SMSG_CHAT_MESSAGE, Line(ChannelType::tSpeak, kBob, "Bob", "spam", links)), Size(links));
    EXPECT_TRUE(CachedLines().empty());

    // A line from someone who is not in the world is still stored; it just gets no bubble.
    RunFields(Op::SMSG_CHAT_MESSAGE, Line(ChannelType::tSpeak, kCat, "Cat", "far away"));
    EXPECT_EQ(CachedLines().size(), 1u);
    EXPECT_TRUE(bubbles->manager->m_npcGUID.empty()) << "a speaker out of sight";

    // Spawns the player whose guid is kDan, so this nearby line finds an object and the bubble
    // must be tied to it.
    playertest::CastingPlayer* dan = Other(5);
    ASSERT_NE(dan, nullptr);
    RunFields(Op::SMSG_CHAT_MESSAGE, Line(ChannelType::tSpeak, kDan, "Dan", "near"));
    ASSERT_NE(bubbles->Shown(kDan), nullptr);
    EXPECT_EQ(bubbles->Shown(kDan)->targetGB.Get(), dan->GetGameObject());
}

TEST_F(ChatSocialHandlersTest, FriendApplicationsAreAnsweredThroughTheBox) {
    // The script mirrors the button presses below: Cat is accepted and Dan refused. Over the run
    // 346 is pulled four times (Bob, Cat, Dan, and the refresh after 351) and 342 three times
    // (after Cat's record, after 351 and after 362); the waits below count on these totals.
    const json steps = {
        {{"step", "expect"}, {"opcode", 9}},
        Send(347, Join(json::array({F("u16", 1)}), Friend(kBob, "Bob"))),
        Send(349, json::array({F("u64", kBob.value), F("string", "Bob")})),
        Expect(346),
        Send(349, json::array({F("u64", kCat.value), F("string", "Cat")})),
        Expect(346),
        {{"step", "expect"}, {"opcode", 350}, {"rpc", true}, {"layout", Layout({{"applicant", "u64"}, {"accept", "bool"}})},
         {"checks", {{"applicant", kCat.value}, {"accept", true}}}},
        {{"step", "reply_rpc"}, {"fields", Friend(kCat, "Cat")}},
        Expect(342),
        Send(349, json::array({F("u64", kDan.value), F("string", "Dan")})),
        Expect(346),
        {{"step", "expect"}, {"opcode", 350}, {"rpc", true}, {"layout", Layout({{"applicant", "u64"}, {"accept", "bool"}})},
         {"checks", {{"applicant", kDan.value}, {"accept", false}}}},
        {{"step", "reply_rpc"}, {"fields", json::array()}},
        Send(351, json::array({F("u64", kDan.value), F("bool", false), F("string", "Dan")})),
        Expect(342), Expect(343), Expect(344), Expect(345), Expect(346), Expect(358),
        Send(362, json::array()),  // a new friend: the friend list again
        Expect(342),
        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"record", "frames.jsonl"}, {"steps", steps}});
    nettest::Client& client = session.client;

    // Bob's application comes first and must pass without a box, so the first box to appear is
    // Cat's.
    ASSERT_TRUE(client.PumpUntil(BoxShown)) << session.peer.Output();
    EXPECT_EQ(HeroSocial().m_friendList.size(), 1u) << "Bob, already a friend, got no box";
    EXPECT_TRUE(client.PumpUntil([&] { return Received(session, 346) == 2; })) << "each application pulls the list again";
    const std::string box = Dump();
    EXPECT_NE(box.find("Cat wants to be friends"), std::string::npos) << box;
    EXPECT_NE(box.find("Agree"), std::string::npos) << box;
    EXPECT_NE(box.find("Refuse"), std::string::npos) << box;
    // The box cannot be closed without an answer, so one of its two buttons has to be pressed and
    // 350 is sent either way.
    EXPECT_FALSE(Box()->CanClose);
    ASSERT_TRUE(Press("btn_confirm"));
    // Cat enters the friend list through the record in the reply to 350, so the wait ends after
    // the server's answer, not at the press.
    ASSERT_TRUE(client.PumpUntil([] { return HeroSocial().m_friendList.count(kCat) == 1; })) << session.peer.Output();
    EXPECT_EQ(HeroSocial().m_friendList.at(kCat)->m_CharacterName, "Cat");
    EXPECT_EQ(HeroSocial().m_friendList.at(kCat)->info.friendlyVal, 5u);
    EXPECT_TRUE(HeroSocial().m_friendList.at(kCat)->m_bIsOnline) << "the record's last online flag";

    // Checks the text as well as the box, so that a box still showing Cat's application cannot end
    // the wait.
    ASSERT_TRUE(client.PumpUntil([] { return BoxShown() && Dump().find("Dan wants") != std::string::npos; }))
        << session.peer.Output();
    ASSERT_TRUE(Press("btn_cancel"));
    // 351 refreshes every list: the last of its pulls is the fourth application list.
    ASSERT_TRUE(client.PumpUntil([&] { return Received(session, 346) == 4; })) << session.peer.Output();
    EXPECT_FALSE(BoxShown()) << "351 with added false shows no box";
    // Bob and Cat. The reply to Dan's refusal has no record, so nothing is added for him.
    EXPECT_EQ(HeroSocial().m_friendList.size(), 2u);
    // The third pull of 342 is the one caused by 362, the last message before the script waits for
    // the close. Shutting down earlier could cut it off.
    ASSERT_TRUE(client.PumpUntil([&] { return Received(session, 342) == 3; })) << "after 362\n" << session.peer.Output();
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
}

TEST_F(ChatSocialHandlersTest, ANoticeGoesToTheServerTableThenThePlayerTableOnTheSamePacket) {
    // The classes are registered and the module installed before the form is asked for by name
    // below.
    CodeShare::RegisterTextClasses();  // the news strip's scroller and effect loaders
    SfxUILoader::RegisterClass();
    HudModule::Install();  // the news strip's window class
    auto* news = dynamic_cast<ScrollingNewsForm*>(CodeShare::FormManager::Instance()->GetFreeInCache("ScrollingNewsForm"));
    ASSERT_NE(news, nullptr);
    news->Open();
    std::vector<std::pair<int32_t, std::string>> cached;
    // Takes the place of the chat store and records the channel and text. It captures a local by
    // reference, so it is taken out again before the test ends.
    HudHooks::Get().AddChatCache = [&](int32_t channel, const std::string&, const std::string& text) {
        cached.emplace_back(channel, text);
    };
    // The server text takes the u32; the player table then reads its mode (1), channel and text.
    RunFields(Op::SMSG_SEND_NOTICE,
              json::array({F("u32", 30), F("u32", 77), F("u16", 1), F("u32", 6), F("string", "hello")}));
    HudHooks::Get().AddChatCache = nullptr;
    HudModule::Uninstall();
    // The packet holds 30, 77, 1, 6 and "hello". The id finds a row in both tables; the server
    // text uses up 77, and the player table goes on from there with the mode, the channel and the
    // text. Reading the tables in the other order would take 77 as the start of the player's
    // fields.
    EXPECT_EQ(cached, (std::vector<std::pair<int32_t, std::string>>{{6, "server 77"}, {6, "player hello"}}));
}

TEST_F(ChatSocialHandlersTest, FriendMailAndRenamePushesReachTheirModels) {
    RunFields(Op::SMSG_SOCIAL_PUSH_FRIEND, Join(json::array({F("u16", 2)}), Join(Friend(kBob, "Bob"), Friend(kCat, "Cat"))));
    // A push holds the whole list, so Bob and Cat from the first one must be gone after it.
    RunFields(Op::SMSG_SOCIAL_PUSH_FRIEND, Join(json::array({F("u16", 1)}), Friend(kDan, "Dan")));
    ASSERT_EQ(HeroSocial().m_friendList.size(), 1u) << "replaced, not merged";
    EXPECT_EQ(HeroSocial().m_friendList.at(kDan)->m_level, 40u);
    EXPECT_EQ(Count(MPETypes::RefreshSocialData), 2u);
    // The count says two but one record follows, so reading the second one runs past the end and
    // throws. Dan is still there afterwards, which shows that the held list is not emptied before
    // the new one has been read in full.
    json cut = Join(json::array({F("u16", 2)}), Friend(kBob, "Bob"));
    EXPECT_THROW(RunFields(Op::SMSG_SOCIAL_PUSH_FRIEND, cut), NetBufferOutOfRange);
    EXPECT_EQ(HeroSocial().m_friendList.count(kDan), 1u) << "a cut list keeps the friends held";

    // With the flag true this push opens a box, unlike the same fields with false in the
    // applications test. It asks for no answer, so it may be closed.
    RunFields(Op::SMSG_SOCIAL_FRIEND_ADD_FRIEND_RES, json::array({F("u64", kBob.value), F("bool", true), F("string", "Bob")}));
    ASSERT_TRUE(BoxShown());
    EXPECT_NE(Dump().find("Bob is your friend now"), std::string::npos) << Dump();
    EXPECT_NE(Dump().find("Fine"), std::string::npos) << Dump();
    EXPECT_TRUE(Box()->CanClose);
    // Both pushes refresh the older path's applications: hidden by the setting, they go.
    const auto setting = GameSetting::Instance().m_PlayerSetting();
    ASSERT_TRUE(setting);
    // With applications hidden, a refresh has to empty the list held by the hero. The setting is
    // shared, so it is put back after the loop.
    setting->m_bHideFriendApply_save = true;
    for (Op push : {Op::SMSG_SOCIAL_GET_APPLY_MSG, Op::SMSG_SOCIAL_GET_NEW_FRIEND}) {
        // Adds an application before each push, so the second one is also tested on a list that
        // has something to lose.
        HeroSocial().m_applyList[kCat] = std::make_shared<ApplyInfo>();
        RunFields(push, json::array());
        EXPECT_TRUE(HeroSocial().m_applyList.empty()) << static_cast<int>(push);
    }
    setting->m_bHideFriendApply_save = false;

    // The leading i32 picks the kind of mail message. Kinds 0 and 2 are complete with one more
    // u32, while kind 1 is followed by a list of mails.
    RunFields(Op::SMSG_MAIL, json::array({F("i32", 0), F("u32", 3)}));
    RunFields(Op::SMSG_MAIL, json::array({F("i32", 2), F("u32", 81)}));
    // The record stops after its first fields, so the reader throws. Neither the mail list nor the
    // list event may change, as the event is sent after the list has been read.
    EXPECT_THROW(RunFields(Op::SMSG_MAIL, json::array({F("i32", 1), F("u32", 9), F("string", "a mail")})), NetBufferOutOfRange)
        << "a cut mail record ends the message";
    EXPECT_TRUE(MailHandler::Instance()->maillist.empty());
    EXPECT_EQ(Count(MPETypes::MAIL_REQ_UPDATELIST), 0u);
    // A list without records is complete: nothing is left unread and the update event goes out.
    // The success event counts three, for kinds 0 and 2 and this empty list.
    EXPECT_EQ(RunFields(Op::SMSG_MAIL, json::array({F("i32", 1)})), 0);
    EXPECT_EQ(Count(MPETypes::MAIL_SEND_SUC), 3u) << "not after the cut list";
    EXPECT_EQ(Count(MPETypes::MAIL_REQ_UPDATEHASBEENOPENED), 1u);
    EXPECT_EQ(Count(MPETypes::MAIL_REQ_UPDATELIST), 1u);
    EXPECT_EQ(Count(MPETypes::MAIL_RECEIVE), 1u);
    RunFields(Op::SMSG_WRITEMAIL_SUCCESS_RES, json::array());
    EXPECT_EQ(Count(MPETypes::SUCCESS_SEND_EMAIL), 1u);
    RunFields(Op::SMSG_PLAYER_RENAME_RESP, json::array());
    // Compares the full list of prompts, so it also shows that none of the earlier pushes in this
    // test raised one.
    EXPECT_EQ(prompts, std::vector<std::string>{"renamed"});
    EXPECT_EQ(Count(MPETypes::HeroChangeNameSuccess), 1u);
}

} // namespace

} // namespace chatsocialhandlerstest
