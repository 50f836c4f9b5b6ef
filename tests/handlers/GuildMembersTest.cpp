// The guild window's member tab on its built-in template, clicked by UI scripts on the stepped
// clock and read from the window dump, against the scripted game server on 127.0.0.1 that
// records every request: the members with their states (a last online time beyond the clock's
// span kept at its end), the post options and the actions on lower posts, the expelling and
// the world invitation, and the approval panel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppTime.h"
#include "app/MPETypes.h"
#include "app/ServerValue.h"
#include "features/guild/records/ApplyMemberData.h"
#include "features/guild/records/FactionMemberInfo.h"
#include "features/guild/records/Gang.h"
#include "handlers/GuildWindowsFixture.h"
#include "platform/Log.h"
#include "ui/DumpReader.h"

namespace guildwindowstest {

namespace {

// The tests fill the client's own Gang record, by hand or through scripted server replies, and
// compare it with two outputs: the labels in the window dump and the requests the server recorded.
// A session is connected before the window opens on its member tab, and records set by hand are
// announced with Deliver, so that the open tab redraws from them. Clicks go out as scripts that
// address rows by number from 1000 in list order. Requests reach the server some time after the
// click, so WaitFor pumps until the wanted opcode has arrived before Of or Requests is read.
FactionMemberInfo Member(uint32_t id, const std::string& name, int8_t post, bool online, uint64_t lastOnline = 0) {
    FactionMemberInfo m;
    m.m_PlayerId = id;
    m.m_CharacterName = name;
    m.m_level = 30;
    m.m_bIsOnline = online;
    m.m_lastOnLineTime = lastOnline;
    m.m_guildMemberInfo.guildTitle = post;
    return m;
}

// ---- the members

TEST_F(GuildWindowsTest, MembersActOnLowerPostsAndTheWorldInvitationCarriesOneGuildLink) {
    Connect();
    // The clock is read once so that the three offline members share one base. The cells measure
    // again when they are drawn, a little later.
    const uint64_t now = static_cast<uint64_t>(AppTime::RealServerTime());
    gang().m_selfGangName("Five [Guild]");
    // The rows follow the ids: Ann is row 1000, Bo 1001, Cy 1002 and Di 1003. The scripts below
    // pick their targets by these numbers.
    gang().m_factionMembers = {{9, Member(9, "Ann", 0, true)},
                               {12, Member(12, "Bo", 1, false, now - 5 * 3600 - 20)},
                               {14, Member(14, "Cy", 3, false, now - 50 * 3600)},
                               {15, Member(15, "Di", 3, false, now - 60)}};
    dumpreader::RunScript("open WarAllianceForm\nwait 0.2\nclick WarAllianceForm/tabs/members\nwait 0.3\n");
    // No member reply announced these records, so the test raises the event that such a reply
    // would raise.
    Deliver(MPETypes::RefreshSelfGangMemberList);
    const std::string shown = Shown("WarAllianceForm");
    EXPECT_EQ(dumpreader::LabelTexts(shown, "name"), (std::vector<std::string>{"Ann", "Bo", "Cy", "Di"})) << shown;
    // Only whole units are shown, and the largest one wins: 5 h 20 s reads 5 hours, 50 h reads 2
    // days (50 / 24), and 60 s is under an hour, so no count follows. An online member shows no
    // time.
    EXPECT_EQ(dumpreader::LabelTexts(shown, "state"),
              (std::vector<std::string>{"online", "offline5 hours", "offline2 days", "offline"}));
    EXPECT_EQ(dumpreader::LabelTexts(shown, "post"), (std::vector<std::string>{"leader", "deputy", "novice", "novice"}));
    EXPECT_EQ(dumpreader::LabelTexts(shown, "level")[0], "LV30");
    EXPECT_FALSE(dumpreader::Listed(dumpreader::Block(shown, "1000"), "handle")) << "not on the own post";
    EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(shown, "1001"), "handle"));
    EXPECT_TRUE(dumpreader::Listed(shown, "power")) << "the master's button";

    // The post options by the own post; no option chosen yet: the confirmation sends nothing.
    const std::string view = "WarAllianceForm/views/WarAllianceMemberView/";
    // One own post, with the expected state of option1, option2 and option3 in that order.
    struct Case {
        int8_t post;
        std::vector<bool> enabled;
    };
    // An option's number is the post it gives, and only posts below the own one may be given: post
    // 0 can give 1 to 3, post 1 can give 2 and 3, and post 3 can give none.
    for (const Case& c : std::vector<Case>{{0, {true, true, true}}, {1, {false, true, true}}, {3, {false, false, false}}}) {
        gang().m_selfGangTitle = c.post;
        dumpreader::RunScript("click " + view + "list/1002/handle\nwait 0.1\nclick " + view + "handle/rise\nwait 0.1\n");
        // An option missing from the dump counts as not enabled, just like one whose button is
        // off, so the novice's case holds whether the options are hidden or greyed.
        std::vector<bool> enabled;
        for (const char* option : {"option1", "option2", "option3"})
            enabled.push_back(Shown("WarAllianceForm").find(std::string(option)) != std::string::npos &&
                              dumpreader::Tag(dumpreader::Block(Shown("WarAllianceForm"), option), option).empty() == false &&
                              dumpreader::Block(Shown("WarAllianceForm"), option).find("[Button on]") != std::string::npos);
        EXPECT_EQ(enabled, c.enabled) << int(c.post);
        // Nothing here shows that this confirmation stayed silent. The count of exactly one 247
        // further down proves it.
        if (c.post == 0) {
            dumpreader::RunScript("click " + view + "rise/confirm\nwait 0.1\n");
            const std::string seats = Shown("WarAllianceForm");
            // Holders against the limit: Bo is the one deputy of two allowed, while Cy and Di fill
            // 2 of the 40 novice seats.
            EXPECT_EQ(dumpreader::LabelText(seats, "seats1"), "P1 1/2");
            EXPECT_EQ(dumpreader::LabelText(seats, "seats2"), "P2 ") << "post 2 has no seats";
            EXPECT_EQ(dumpreader::LabelText(seats, "seats3"), "P3 2/40");
        }
        // The panel is closed in each round so that the next one opens it anew under the new own
        // post.
        dumpreader::RunScript("click " + view + "rise/close\nwait 0.1\n");
    }
    // The loop ends with the own post at 3, under which no option is on. Without this line the
    // click on option2 could not choose anything.
    gang().m_selfGangTitle = 0;
    dumpreader::RunScript("click " + view + "list/1002/handle\nwait 0.1\nclick " + view + "handle/rise\nwait 0.1\nclick " + view +
                          "rise/option2\nwait 0.1\n");
    EXPECT_EQ(dumpreader::LabelText(Shown("WarAllianceForm"), "question"), "Cy to P2 ");
    dumpreader::RunScript("click " + view + "rise/confirm\nwait 0.1\n");
    ASSERT_TRUE(WaitFor(247)) << session->peer.Output();
    EXPECT_EQ(Of(247).size(), 1u) << "the first confirmations had no option";
    EXPECT_EQ(Of(247)[0].fields["player_id"], 14);
    EXPECT_EQ(Of(247)[0].fields["post"], 2);

    // Expel: the request, then the guild line.
    dumpreader::RunScript("click " + view + "list/1001/handle\nwait 0.1\nclick " + view + "handle/kick\nwait 0.1\n");
    // The guild line is the later of the two messages, so once it has arrived the expelling has
    // too. Reading the last two requests then checks that nothing came between them.
    ASSERT_TRUE(WaitFor(55)) << session->peer.Output();
    std::vector<Sent> sent = Requests();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].opcode, 245);
    EXPECT_EQ(sent[sent.size() - 2].fields["player_id"], 12);
    EXPECT_EQ(sent.back().fields["channel"], 3);
    EXPECT_EQ(sent.back().fields["text"], "Bo expelled");

    // The world invitation: the own name shown as it stands, one link numbered 1.
    dumpreader::RunScript("click " + view + "invite\nwait 0.1\n");
    // The first 55 was the line about Bo, so the invitation is the second one, at index 1.
    ASSERT_TRUE(WaitFor(55, 2)) << session->peer.Output();
    const nlohmann::json invite = Of(55)[1].fields;
    EXPECT_EQ(invite["channel"], 5);
    // The bracket in the guild's name is written as [[] so that the label shows it as text. The
    // link's own brackets stay markup.
    EXPECT_EQ(invite["text"], "Join Five [[]Guild][url=1][u]here[-][/url]");
    EXPECT_EQ(invite["records_hex"], "1207000000");
    EXPECT_EQ(prompts.back(), "invited");
}

// A last online time beyond what the clock's arithmetic holds (268, then 270 for the one
// member) is kept at the span's end where the reply is read: one warning each, and the
// member's cell counts its hours without overflowing.
TEST_F(GuildWindowsTest, ALastOnlineTimeBeyondTheClockIsKeptAtTheSpansEnd) {
    // 2^63 is one more than the largest signed 64-bit number, so a plain conversion to a signed
    // time would turn negative.
    constexpr uint64_t kFar = uint64_t{1} << 63;
    auto member = [](uint32_t id, const char* name, uint64_t lastOnline) {
        return nlohmann::json::array({"member_full", {{"playerId", id}, {"name", name}, {"lastOnline", lastOnline},
                                                      {"guild_member", {{"playerId", id}, {"guildId", kOwnGuild}}}}});
    };
    plaf::LogCapture log(true);
    using json = nlohmann::json;
    // Ann starts at 0 in the first reply and only the second one changes her, which gives the wait
    // below its signal.
    Connect(json::array({json{{"step", "send"}, {"opcode", 268}, {"fields", json::array({member(9, "Ann", 0), member(12, "Bo", kFar)})}},
                         json{{"step", "send"}, {"opcode", 270}, {"fields", json::array({member(9, "Ann", ~uint64_t{0})})}}}));
    // The count test comes first because at() throws while the member is missing. A time other
    // than 0 means that 270 was read, and 268 before it.
    ASSERT_TRUE(session->client.PumpUntil([&] {
        Step();
        return gang().m_factionMembers.count(9) && gang().m_factionMembers.at(9).m_lastOnLineTime != 0;
    })) << session->peer.Output();
    const uint64_t kEnd = servervalue::kMaxSpanSeconds;
    EXPECT_EQ(gang().m_factionMembers.at(12).m_lastOnLineTime, kEnd);
    EXPECT_EQ(gang().m_factionMembers.at(9).m_lastOnLineTime, kEnd);
    const std::string end = std::to_string(kEnd);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "SMSG_GUILD_GET_MEMBER_RESP: last online time " +
                                                                std::to_string(kFar) + " lies outside 0.." + end +
                                                                ", taken as " + end),
              1u);
    // The number is 2^64 - 1, the value of ~uint64_t{0} sent for Ann.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "SMSG_GUILD_GET_ONE_MEMBER_RESP: last online time 18446744073709551615"),
              1u);

    dumpreader::RunScript("open WarAllianceForm\nwait 0.2\nclick WarAllianceForm/tabs/members\nwait 0.3\n");
    Deliver(MPETypes::RefreshSelfGangMemberList);
    const std::vector<std::string> states = dumpreader::LabelTexts(Shown("WarAllianceForm"), "state");
    ASSERT_EQ(states.size(), 2u);
    // rfind from position 0 matches only at the start, so this is a prefix check. The hours behind
    // it depend on the clock and are left open.
    for (const std::string& state : states) EXPECT_EQ(state.rfind("offline", 0), 0u) << state;
}

// ---- the approvals

TEST_F(GuildWindowsTest, ApprovalsAnswerInOrderAndEmptyTheListAtOnce) {
    Connect();
    // The id is part of the fighting value, so each row has its own: 1234 + 21 = 1255 for Eve.
    auto applicant = [](uint32_t id, const std::string& name) {
        ApplyMemberNewData a;
        a.m_PlayerId = id;
        a.m_CharacterName = name;
        a.m_gangId = 0;
        a.m_level = 40;
        a.m_fightValue = 1234 + id;
        return a;
    };
    dumpreader::RunScript("open WarAllianceForm\nwait 0.2\nclick WarAllianceForm/tabs/members\nwait 0.3\n"
                          "click WarAllianceForm/views/WarAllianceMemberView/applications\nwait 0.2\n");
    // Opening the panel asks the server for the applicants. The test waits for that request and
    // then puts in its own list.
    ASSERT_TRUE(WaitFor(271)) << session->peer.Output();
    const std::string panel = "WarAllianceForm/views/WarAllianceMemberView/approve/";
    gang().m_selfGangInfo.m_applyMemberList = {applicant(21, "Eve"), applicant(22, "Fay"), applicant(23, "Gus")};
    Deliver(MPETypes::RefreshApplyMemberList);
    std::string shown = dumpreader::Block(Shown("WarAllianceForm"), "approve");
    EXPECT_EQ(dumpreader::LabelTexts(shown, "fighting"), (std::vector<std::string>{"1255", "1256", "1257"}));
    // One accepted: only its row goes.
    dumpreader::RunScript("click " + panel + "list/1001/accept\nwait 0.1\n");
    // The test delivers no refresh after the click: accepting takes Fay out of both the record and
    // the panel.
    shown = dumpreader::Block(Shown("WarAllianceForm"), "approve");
    EXPECT_EQ(dumpreader::LabelTexts(shown, "name"), (std::vector<std::string>{"Eve", "Gus"})) << shown;
    ASSERT_EQ(gang().m_selfGangInfo.m_applyMemberList.size(), 2u);
    // All the others at once, each followed by its line.
    dumpreader::RunScript("click " + panel + "acceptAll\nwait 0.1\n");
    // The three lines are Fay's and the two from accepting all. Each line follows its answer, so
    // the third one means that the answers are in too.
    ASSERT_TRUE(WaitFor(55, 3)) << session->peer.Output();
    std::vector<std::string> answers;
    // Other requests made by the window are skipped, so only the order of answers and lines is
    // compared.
    for (const Sent& s : Requests())
        if (s.opcode == 241) answers.push_back("241 " + s.fields["player_id"].dump() + " " + s.fields["agreed"].dump());
        else if (s.opcode == 55) answers.push_back("55 " + s.fields["text"].get<std::string>());
    EXPECT_EQ(answers, (std::vector<std::string>{"241 22 true", "55 Fay joined", "241 21 true", "55 Eve joined", "241 23 true",
                                                 "55 Gus joined"}));
    EXPECT_TRUE(gang().m_selfGangInfo.m_applyMemberList.empty());
    shown = dumpreader::Block(Shown("WarAllianceForm"), "approve");
    EXPECT_TRUE(dumpreader::LabelTexts(shown, "fighting").empty()) << shown;
    EXPECT_EQ(dumpreader::LabelText(shown, "empty"), "no applicants");
    // With no applicant left there is nothing to answer, so both buttons are switched off.
    EXPECT_NE(dumpreader::Block(shown, "acceptAll").find("[Button off]"), std::string::npos) << shown;
    EXPECT_NE(dumpreader::Block(shown, "refuseAll").find("[Button off]"), std::string::npos);
    // The automatic acceptance, then closing.
    dumpreader::RunScript("click " + panel + "auto\nwait 0.1\nclick " + panel + "close\nwait 0.1\n");
    ASSERT_TRUE(WaitFor(257)) << session->peer.Output();
    EXPECT_EQ(Of(257)[0].fields["lv_req"], 20);
    EXPECT_EQ(Of(257)[0].fields["is_auto"], true);
    ASSERT_TRUE(WaitFor(267, 3)) << "opening the window, the tab, and closing the panel";
    EXPECT_FALSE(dumpreader::Listed(Shown("WarAllianceForm"), "approve"));
}

} // namespace

} // namespace guildwindowstest
