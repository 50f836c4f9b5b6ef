// The chat cache and its records: lines from the scripted game server on 127.0.0.1 (the link
// stream typed in order, the emoticon rewrite, the item link's text and display item, a
// command link from another player reduced to its text), then the lines stored directly: the
// name mark-up table, the trim to the global limit, the ignore list, system lines and notices,
// whispers and the hero's own lines, the return to the login scene, the whisper contacts and
// the renumbering of outgoing links.
#include <gtest/gtest.h>

#include "app/SceneHooks.h"
#include "data/ServerDataCache.h"
#include "features/items/Item.h"
#include "features/social/ChatMessageThings.h"
#include "features/social/chat/ChatCache.h"
#include "features/social/chat/ChatContactData.h"
#include "features/social/chat/ChatMiniForm.h"
#include "platform/GameObject.h"
#include "hud/HudHooks.h"
#include "handlers/TeamSocialFixture.h"

namespace chatcachetest {

namespace {

using ChatDef::ChannelType;
using socialtest::F;
using socialtest::json;
using Op = GAME_OPCODE;

// Ties three things together: the row in ItemPrototype, the low half of the text key for "Blade",
// and the item record sent in the link stream.
constexpr uint32_t kBlade = 102;
// The parts are server 1, type 10 and unit 3, printed by ToString as " SID : 1 TID : 10 UID : 3".
// The mark-up around a sender's name contains that string.
constexpr ObjGUID kBob = ObjGUID::MakeGuid(1, 10, 3);
constexpr ObjGUID kCat = ObjGUID::MakeGuid(1, 10, 4);

class ChatCacheTest : public socialtest::TeamSocialTest {
protected:
    // Adds to the base texts the two strings the cache looks up: 7626 replaces the hero's own name
    // in a line, and 13013 becomes the "[World]" channel label.
    std::map<uint32_t, std::string> Texts() const override {
        std::map<uint32_t, std::string> texts = TeamSocialTest::Texts();
        texts[7626] = "Me";
        texts[13013] = "World";
        return texts;
    }
    // Extends the base tables instead of replacing them. GlobalValue 314 holds 50, the list limit
    // the trim test expects. The text key has 20 in its high 32 bits and the item type in its low
    // 32 bits.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        layouts.push_back("items.layout");
        tables.push_back({"ItemPrototype", {{{"itemTypeID", kBlade}, {"itemClass", 1}, {"itemQuality", 1}}}});
        tables.push_back({"GlobalValue", {{{"Id", 314}, {"key", 0}, {"value", 50}}}});
        texts.push_back(Text((uint64_t{20} << 32) | kBlade, "Blade"));
    }

    static ChatCache& Cache() { return *ChatCache::Instance(); }
    static json Sender(ObjGUID guid, const std::string& name) { return ChatSender(guid, name, 0, false); }
    // Builds the body of a chat message as the server would send it. With things left empty the
    // line carries no link bytes, and the cache then stores no list of records.
    static json Line(ChannelType channel, ObjGUID guid, const std::string& name, const std::string& text,
                     const json& things = json::array()) {
        return ChatLine(channel, Sender(guid, name), text, things);
    }
    static ChatDef::ChatSender Who(ObjGUID guid, const std::string& name, uint32_t vip = 0) {
        ChatDef::ChatSender sender;
        sender.guid = guid;
        sender.name = name;
        sender.lastVipLevel = vip;
        return sender;
    }
    // Stores a line directly; returns the sender as the cache left it.
    static ChatDef::ChatSender Add(ChannelType channel, ObjGUID guid, const std::string& name, const std::string& text) {
        ChatDef::ChatSender sender = Who(guid, name);
        // AddChatCache rewrites the sender it is given, so the local copy comes back with its name
        // turned into mark-up. The null argument means that the line has no link records.
        Cache().AddChatCache(channel, sender, text, nullptr);
        return sender;
    }
};

// Sends four lines over a real connection and checks the stored result. The lists are not named
// after the ChannelType: tWorld lines land in _localChatCacheServer, tSpeak lines in
// _localChatCacheWorld.
TEST_F(ChatCacheTest, PeerLinesCarryTheirRecordsInOrder) {
    // Each record is a type byte, a flag that says whether data follows, then the data of that
    // type. Here 17 is read as an emoticon, 1 as an item and 0 as a position. Nothing marks a
    // record's length, so one misread field would shift all the records after it.
    const json links = Join(Join(json::array({F("i8", 17), F("bool", true), F("u32", 12)}),
                                 json::array({F("i8", 1), F("bool", true),
                                              F("item", json{{"itemGuid", 31}, {"itemTypeID", kBlade}, {"itemCount", 1}})})),
                            json::array({F("i8", 0), F("bool", true), F("u64", 77), F("f32", 1.0), F("f32", 2.0), F("f32", 3.0)}));
    // The numbers in [url=N] count the records from 1. The last link names a command instead of a
    // record, and coming from another player it must be reduced to its plain text x.
    const std::string text = "[url=1]face_expression_12[/url] [url=2][Sword][/url] [url=3]p[/url] [url=ui:Any]x[/url]";
    // One world line with three records, two team lines and one spoken line. The first team record
    // has its flag false and so no data; the second team line has a link number higher than its
    // record count.
    const json steps = {{{"step", "expect"}, {"opcode", 9}},
                        Send(56, Line(ChannelType::tWorld, kBob, "Bob", text, links)),
                        Send(56, Line(ChannelType::tTeam, kBob, "Bob", "[url=1]t[/url]",
                                      json::array({F("i8", 16), F("bool", false)}))),
                        Send(56, Line(ChannelType::tTeam, kBob, "Bob", "[url=2]y[/url]",
                                      json::array({F("i8", 17), F("bool", true), F("u32", 3)}))),
                        Send(56, Line(ChannelType::tSpeak, kCat, "Cat", "plain")),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    // Lines arrive asynchronously, so the client is pumped until the list of all lines holds the
    // four. Closing comes before Finish because the script ends in wait_close.
    ASSERT_TRUE(session.client.PumpUntil([] { return Cache()._localChatCache.size() == 4; })) << session.peer.Output();
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();

    ASSERT_EQ(Cache()._localChatCacheServer.size(), 1u) << "the world line";
    const ChatCache::ChatInfoStruct& world = *Cache()._localChatCacheServer[0];
    ASSERT_NE(world.chatArgList, nullptr);
    ASSERT_EQ(world.chatArgList->size(), 3u);
    const auto& things = *world.chatArgList;
    EXPECT_EQ(things[0]->thingType, ChatDef::ChatThingType::FaceExpression);
    EXPECT_EQ(things[1]->thingType, ChatDef::ChatThingType::Item);
    EXPECT_EQ(things[2]->thingType, ChatDef::ChatThingType::Position);
    // The static cast relies on the type check three lines up: the record's thingType decides
    // which class it is.
    const auto& item = static_cast<const ChatDef::ChatThing4Item&>(*things[1]);
    ASSERT_NE(item.pItem, nullptr) << "the item link carries its display item";
    EXPECT_EQ(dynamic_cast<const Item&>(*item.pItem).GetName(), "Blade");
    // The text starts with "[", six colour digits and "]", so the searched part, which begins at
    // that closing bracket, is found at index 1 + 6 = 7.
    EXPECT_EQ(ChatMessageThings::GetRichText(item).find("][Blade][-]"), 7u) << "six hex digits of the quality colour first";
    // The whole line is wrapped in the channel's colour. Only the emoticon and position links get
    // new text; the item link still reads [Sword] although the item's own name is Blade.
    EXPECT_EQ(world.chat, "[ffba00][url=1][es:_face_expression_12][/url] [url=2][Sword][/url] [url=3][FFFF00][Here][-][/url] x[-]")
        << "emoticon and position rewritten, the item keeps the sender's text, the command link is text";
    EXPECT_EQ(world.channelName, "[FFBA00][World][-] ");
    EXPECT_EQ(world.fromName, "Bob");

    ASSERT_EQ(Cache()._localChatCacheTeam.size(), 2u);
    const auto& team = *Cache()._localChatCacheTeam[0]->chatArgList;
    // The record still counts when it has no data: it is in the list with its fields at their
    // defaults, here teamID 0. Reading a body for it would run past the two bytes it has.
    ASSERT_EQ(team.size(), 1u) << "a record without data takes two bytes";
    EXPECT_EQ(static_cast<const ChatDef::ChatThing4JoinTeam&>(*team[0]).teamID, 0u);
    EXPECT_TRUE(ChatMessageThings::GetRichText(*team[0]).empty());
    // There is only one record, so link 2 points to nothing and is left as it came, even though
    // the record is an emoticon.
    EXPECT_EQ(Cache()._localChatCacheTeam[1]->chat, "[64C9FB][url=2]y[/url][-]") << "link 2 of one record stays";
    ASSERT_EQ(Cache()._localChatCacheWorld.size(), 1u);
    EXPECT_EQ(Cache()._localChatCacheWorld[0]->chatArgList, nullptr) << "no link bytes: no list";
}

// Works through the name rules with one table. The cache is not emptied between cases, so each
// check looks at the newest line, back().
TEST_F(ChatCacheTest, NameMarkupAndTextFollowTheTable) {
    const std::string guid = kBob.ToString();
    // The string begins with a space. The expected mark-up below is built from it, so a change in
    // this format would break the links as well as this line.
    ASSERT_EQ(guid, " SID : 1 TID : 10 UID : 3");
    struct Case {
        const char* what;
        const char* name;
        uint32_t vip;
        std::string markup;
    };
    // The vip icon goes in front of the link. A GM name gets neither icon nor colon, even at vip
    // 5, and an empty name gives no mark-up at all, even at vip 3. An opening bracket in a
    // player's name becomes "[[]", so the name cannot start mark-up of its own.
    const Case cases[] = {
        {"plain", "Bob", 0, "[url=" + guid + "][ffba00]Bob:[-][/url]"},
        {"vip", "Bob", 2, " [es:vip_icon_2][url=" + guid + "][ffba00]Bob:[-][/url]"},
        {"GM before VIP", "GMBob", 5, "[url=" + guid + "] [ffba00]GMBob[-][/url]"},
        {"empty name", "", 3, ""},
        {"another player's mark-up stays text", "[u]Bob", 0, "[url=" + guid + "][ffba00][[]u]Bob:[-][/url]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChatDef::ChatSender sender = Who(kBob, c.name, c.vip);
        Cache().AddChatCache(ChannelType::tWorld, sender, "hi", nullptr);
        // The change reaches the caller through the reference, so code that uses the sender after
        // the call sees mark-up and no longer the bare name.
        EXPECT_EQ(sender.name, c.markup) << "the caller's sender holds the mark-up";
        EXPECT_EQ(Cache()._localChatCache.back()->name, c.markup);
        EXPECT_EQ(Cache()._localChatCache.back()->chat, "[ffba00]hi[-]");
    }
}

TEST_F(ChatCacheTest, EveryListIsTrimmedToTheGlobalLimitPlusTheArrival) {
    // 30 is the built-in value. The table's 50 replaces it once lines arrive, as the check after
    // the loop shows.
    EXPECT_EQ(Cache().MaxChatCacheCount, 30) << "before any line";
    for (int i = 1; i <= 60; ++i) {
        Add(ChannelType::tWorld, kBob, "Bob", "line " + std::to_string(i));
        // Old lines are cut down to the limit before the new one is added, so a list settles at 50
        // + 1 = 51.
        ASSERT_EQ(Cache()._localChatCacheServer.size(), std::min<size_t>(static_cast<size_t>(i), 51u)) << i;
    }
    EXPECT_EQ(Cache().MaxChatCacheCount, 50);
    EXPECT_EQ(Cache()._localChatCache.size(), 51u);
    // Of 60 lines the last 51 remain, so the oldest one left is 60 - 51 + 1 = 10.
    EXPECT_EQ(Cache()._localChatCache.front()->chat, "[ffba00]line 10[-]");
    // The same object sits in the list of all lines and in the channel's list, so a change made
    // through one list is seen through the other.
    EXPECT_EQ(Cache()._localChatCache.front(), Cache()._localChatCacheServer.front()) << "one shared line object";
}

// A limit below 0 in the tables keeps the newest line of each list, as 0 does, from the first.
TEST_F(ChatCacheTest, ALimitBelowZeroKeepsOneLine) {
    // The limit is set by hand and the flag marks it as already loaded; otherwise the first line
    // would bring in the table's 50.
    Cache().MaxChatCacheCount = -1;
    Cache().isInitChatCacheCount = true;
    for (int i = 1; i <= 3; ++i) {
        Add(ChannelType::tWorld, kBob, "Bob", "line " + std::to_string(i));
        ASSERT_EQ(Cache()._localChatCacheServer.size(), 1u) << i;
    }
    EXPECT_EQ(Cache()._localChatCache.back()->chat, "[ffba00]line 3[-]");
    // The team list has never held a line, so a limit below 0 must also leave an empty list alone.
    EXPECT_TRUE(Cache()._localChatCacheTeam.empty());
}

TEST_F(ChatCacheTest, IgnoredPlayersSystemLinesAndNotices) {
    // The entry's contents are left at their defaults: being a key in the ignore list is enough to
    // have a player's lines dropped from both lists.
    HeroSocial().m_ignoreList[kBob] = std::make_shared<IgnoreInfo>();
    Add(ChannelType::tWorld, kBob, "Bob", "spam");
    EXPECT_TRUE(Cache()._localChatCache.empty());
    EXPECT_TRUE(Cache()._localChatCacheServer.empty());

    // A server line has no sender: the guid and the name are empty, so the stored name stays empty
    // too.
    Add(ChannelType::tServer, ObjGUID(), "", "maintenance");
    // Notices come in through the HUD hook with channel number 6 and end up in the same list as
    // tServer lines. Both count in newMsgNum[6].
    RunHook(HudHooks::Get().AddChatCache, 6, std::string("Notice"), std::string("[url=ui:x]event[/url]"));
    Step();
    ASSERT_EQ(Cache()._localChatCacheServerMsg.size(), 2u);
    EXPECT_TRUE(Cache()._localChatCache.empty()) << "system lines stay out of the all-lines list";
    EXPECT_EQ(Cache()._localChatCacheServerMsg[0]->name, "");
    EXPECT_EQ(Cache()._localChatCacheServerMsg[1]->chat, "[FB1E00][url=ui:x]event[/url][-]") << "notices keep their links";
    EXPECT_EQ(Cache().newMsgNum[6], 2);
    // Both lines were added before the single Step, and together they raise one refresh event.
    EXPECT_EQ(Count(MPETypes::RD_REFRESH_CHAT), 1u) << "queued once until delivered";
}

// Follows three kinds of line through the same counters: the hero's own, whispers from a partner,
// and a guild line from another player.
TEST_F(ChatCacheTest, WhispersMarkThePartnerOnceAndTheHerosLinesCountNothing) {
    plaf::GameObject* stripObject = plaf::GameObject::Create("ChatMiniForm");
    ChatMiniForm& strip = *stripObject->AddComponent<ChatMiniForm>();
    // An inactive object counts as a closed strip, which is the starting point for the IsClosed
    // checks below.
    stripObject->SetActive(false);
    Add(ChannelType::tSpeak, kHero, "Hero", "my line");
    Step();
    ASSERT_EQ(Cache()._localChatCacheWorld.size(), 1u);
    // The line was added under the name "Hero", but text 7626 replaces it, in the plain name and
    // in the mark-up alike.
    EXPECT_EQ(Cache()._localChatCacheWorld[0]->fromName, "Me");
    EXPECT_EQ(Cache()._localChatCacheWorld[0]->name, "[url=" + kHero.ToString() + "][CAC7EB]Me:[-][/url]");
    EXPECT_EQ(Cache().newMsgNum[1], 0);
    EXPECT_TRUE(strip.IsClosed()) << "the hero's line reopens no strip";

    // A Step follows each whisper, so the first refresh is delivered before the second whisper
    // comes. The count of one below therefore shows that a partner who is already marked raises no
    // new event.
    Add(ChannelType::tWhisper, kBob, "Bob", "psst");
    Step();
    Add(ChannelType::tWhisper, kBob, "Bob", "again");
    Step();
    EXPECT_EQ(Cache()._localChatCacheWhipser.size(), 2u);
    // One spoken line and two whispers: whispers go into the list of all lines as well as their
    // own.
    EXPECT_EQ(Cache()._localChatCache.size(), 3u);
    EXPECT_EQ(Cache().newWhisperMsg, std::vector<ObjGUID>{kBob});
    EXPECT_EQ(Count(MPETypes::RD_REFRESH_FRIEND), 1u);
    EXPECT_EQ(Cache().newMsgNum[0], 0) << "whispers do not count";
    EXPECT_TRUE(strip.IsClosed());

    Add(ChannelType::tGuild, kCat, "Cat", "guild news");
    // No Step comes before this check, so the strip is reopened within the call that adds the
    // line.
    EXPECT_FALSE(strip.IsClosed()) << "another player's line reopens the closed strip";
    EXPECT_EQ(Cache().newMsgNum[3], 1);
    EXPECT_EQ(Cache()._localChatCacheGang.size(), 1u);
}

TEST_F(ChatCacheTest, TheLoginSceneEmptiesTheListsAndContacts) {
    // These lines go through the message handler and not straight into the cache, because the
    // contact list is checked as well. Two lines arrive, but only the whisper creates a contact.
    RunFields(Op::SMSG_CHAT_MESSAGE, Line(ChannelType::tWhisper, kBob, "Bob", "psst"));
    RunFields(Op::SMSG_CHAT_MESSAGE, Line(ChannelType::tWorld, kCat, "Cat", "hello"));
    ASSERT_EQ(ServerDataCache::Instance()._chatContact.size(), 1u);
    EXPECT_EQ(ServerDataCache::Instance()._chatContact[0]->m_socialGuid, kBob);
    EXPECT_EQ(ServerDataCache::Instance()._chatContact[0]->m_content.size(), 1u);
    ASSERT_NE(ChatPort::Get().FindLocalChatLine, nullptr);
    EXPECT_EQ(ChatPort::Get().FindLocalChatLine("Cat"), nullptr) << "a line without links";
    // The hook empties the line lists and the contacts together. Whisper marks and the unread
    // counts, here index 5 for the world line, are kept.
    RunHook(SceneHooks::Get().ClearChatCaches);
    EXPECT_TRUE(Cache()._localChatCache.empty());
    EXPECT_TRUE(Cache()._localChatCacheWhipser.empty());
    EXPECT_TRUE(Cache()._localChatCacheServer.empty());
    EXPECT_TRUE(ServerDataCache::Instance()._chatContact.empty());
    EXPECT_EQ(Cache().newWhisperMsg, std::vector<ObjGUID>{kBob}) << "the marks stay";
    EXPECT_EQ(Cache().newMsgNum[5], 1);
}

// Uses a contact on its own, without the cache, to show what it does with a channel that is not a
// whisper and how it limits its content.
TEST_F(ChatCacheTest, ContactsKeepFiftyOneWhispersAndForgetOtherChannels) {
    ChatDef::ChatContactData contact;
    contact.m_level = 40;
    contact.m_cls = 2;
    contact.m_strGangName = "Guild";
    // A world line is not stored, yet it still resets the level, class and guild name of the
    // contact.
    contact.AddChatCache(ChannelType::tWorld, Who(kBob, "Bob"), "world", nullptr);
    EXPECT_TRUE(contact.m_content.empty());
    EXPECT_EQ(contact.m_level, 0u);
    EXPECT_EQ(contact.m_cls, 0u);
    EXPECT_TRUE(contact.m_strGangName.empty());

    contact.m_level = 40;
    // The hero is the sender here, so these are outgoing whispers. Of 52, the newest 51 are kept
    // and "1" is dropped, which makes "2" the front.
    for (int i = 1; i <= 52; ++i) contact.AddChatCache(ChannelType::tWhisper, Who(kHero, "Me"), std::to_string(i), nullptr);
    ASSERT_EQ(contact.m_content.size(), 51u);
    EXPECT_EQ(contact.m_content.front().content, "2");
    EXPECT_TRUE(contact.m_content.back().inOrOut);
    EXPECT_EQ(contact.m_level, 40u) << "the hero's lines leave the partner's fields";
}

TEST_F(ChatCacheTest, OutgoingLinksAreRenumberedToTheRecordsTaken) {
    // A minimal record of five bytes: one for the type and four for the value. The sizes and
    // offsets checked below follow from that.
    auto record = [](uint8_t type, uint32_t value) {
        NetBuffer b;
        b.Write(type);
        b.Write(value);
        return b;
    };
    // Record 2, the one of type 1, is not named by any link in the text, so it must not be packed.
    const std::vector<NetBuffer> args = {record(17, 5), record(1, 9), record(0, 0)};
    std::string text = "[url=3]p[/url] [url=9]x[/url] [url=1]e[/url]";
    // Rewrites the text in place and returns the records packed in the order their links appear.
    // Link 3 comes first and becomes 1, link 1 becomes 2, and 9 has no record and keeps its
    // number.
    std::unique_ptr<NetBuffer> packed = ChatMessageThings::ArrangeChatMessage4S(text, args);
    EXPECT_EQ(text, "[url=1]p[/url] [url=9]x[/url] [url=2]e[/url]") << "numbers outside the list stay";
    ASSERT_NE(packed, nullptr);
    // Two records of five bytes each make 10, so the second type byte stands at offset 5.
    ASSERT_EQ(packed->GetWritePosition(), 10);
    EXPECT_EQ(packed->Data()[0], 0) << "record 3 first";
    EXPECT_EQ(packed->Data()[5], 17);

    // With no link in the text there is nothing to pack, and the result is null even though
    // records were passed in.
    std::string plain = "no links";
    EXPECT_EQ(ChatMessageThings::ArrangeChatMessage4S(plain, args), nullptr);
}

} // namespace

} // namespace chatcachetest
