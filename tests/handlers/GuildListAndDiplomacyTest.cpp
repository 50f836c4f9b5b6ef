// The guild windows on their built-in templates, clicked by UI scripts on the stepped clock
// and read from the window dump, against the scripted game server on 127.0.0.1 that records
// every request: the guild list of 999 guilds with its applications, and diplomacy with its
// relations by kind, the union list and the hostility on an ally.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/MPETypes.h"
#include "features/guild/guild/WarAllianceDiplomaticView.h"
#include "features/guild/records/Gang.h"
#include "features/guild/records/GangConfig.h"
#include "features/guild/records/GangInformation.h"
#include "handlers/GuildWindowsFixture.h"
#include "platform/GameObject.h"
#include "ui/DumpReader.h"
#include "ui/TableForm.h"
#include "ui/UIItemSlot.h"
#include "world/Hero.h"

namespace guildwindowstest {

namespace {

std::shared_ptr<GangInformation> Guild(uint32_t id, const std::string& name, uint16_t members) {
    auto guild = std::make_shared<GangInformation>();
    guild->m_GangId(id);
    guild->mName(name);
    guild->masterInfo.m_CharacterName = name + " master";
    guild->m_factionMember.mainMember = members;
    return guild;
}

// ---- the guild list

TEST_F(GuildWindowsTest, TheGuildListShows999GuildsAndApplyingChecksFillAndLevel) {
    nlohmann::json list = nlohmann::json::array({{"u32", 0}, {"bool", false}});
    for (uint32_t i = 0; i < 1000; ++i) {
        const uint16_t members = i == 1 ? 5 : 2;
        list.push_back({"guild_entry", {{"guild", {{"Id", 100 + i}, {"name", "G" + std::to_string(i)}}},
                                        {"master", {{"name", "M" + std::to_string(i)}}}, {"members", members}}});
    }
    Connect({{{"step", "expect"}, {"opcode", 263}, {"ignore", "all"}, {"checks", {{"start", 0}, {"count", 999}}}},
             {{"step", "send"}, {"opcode", 264}, {"fields", list}}});
    ASSERT_LT(Hero::Instance().GetLevel(), 22);
    dumpreader::RunScript("open WarAllianceListForm\nwait 0.1\n");
    ASSERT_TRUE(session->client.PumpUntil([&] {
        Step();
        return dumpreader::LabelTexts(Shown("WarAllianceListForm"), "master").size() >= 999;
    })) << session->peer.Output();
    const std::string shown = Shown("WarAllianceListForm");
    EXPECT_EQ(dumpreader::LabelTexts(shown, "master").size(), 999u);
    EXPECT_EQ(dumpreader::LabelTexts(shown, "name").front(), "G0");
    EXPECT_EQ(dumpreader::LabelTexts(shown, "name").back(), "G998");
    EXPECT_NE(dumpreader::LabelTexts(shown, "members")[1], "5/5") << "a full guild's count is coloured";
    EXPECT_NE(dumpreader::LabelTexts(shown, "members")[1].find("5/5"), std::string::npos);
    EXPECT_EQ(dumpreader::LabelTexts(shown, "members")[0], "2/5");
    EXPECT_EQ(Of(283).size(), 1u) << "the last departure asked";

    dumpreader::RunScript("click WarAllianceListForm/list/1001/apply\nwait 0.1\nclick WarAllianceListForm/list/1000/apply\nwait 0.1\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{"full", "too low"}));
    GangConfig::instance().m_GangCreateOpenFunctionLV = static_cast<uint32_t>(Hero::Instance().GetLevel());
    dumpreader::RunScript("click WarAllianceListForm/list/1000/apply\nwait 0.1\n");
    ASSERT_TRUE(WaitFor(239)) << session->peer.Output();
    EXPECT_EQ(Of(239).size(), 1u);
    EXPECT_EQ(Of(239)[0].fields["guild_id"], 100);

    // The close button takes the list off the stack, so the window it was opened over is the
    // top again.
    dumpreader::RunScript("click WarAllianceListForm/close\nwait 0.1\n");
    EXPECT_EQ(Main().GetFormFromStack("WarAllianceListForm"), nullptr);
}

// ---- diplomacy

TEST_F(GuildWindowsTest, DiplomacyListsRelationsByKindAndHostilityOnAnAllyEndsTheAllianceFirst) {
    Connect();
    gang().m_selfGangInfo.m_info.socialRelations = {{11, 0}, {12, 1}, {13, 2}};
    Gang::m_GangDic = {{0, Guild(11, "Xan", 2)}, {1, Guild(12, "Yew", 3)}, {2, Guild(13, "Zed", 5)}};
    dumpreader::RunScript("open WarAllianceForm\nwait 0.2\nclick WarAllianceForm/tabs/diplomacy\nwait 0.3\n");
    const std::string view = "WarAllianceForm/views/WarAllianceDiplomaticView/";
    std::string shown = dumpreader::Block(Shown("WarAllianceForm"), "friends");
    EXPECT_EQ(dumpreader::LabelTexts(shown, "name"), (std::vector<std::string>{"Xan", "Yew"})) << shown;
    EXPECT_EQ(dumpreader::LabelTexts(shown, "state"), (std::vector<std::string>{"friend", "ally"}));
    EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(shown, "1002"), "add")) << "the add row ends the list";
    shown = dumpreader::Block(Shown("WarAllianceForm", "click " + view + "enemyTab\nwait 0.3\ndump\n"), "enemies");
    EXPECT_EQ(dumpreader::LabelTexts(shown, "name"), std::vector<std::string>{"Zed"}) << shown;
    EXPECT_EQ(dumpreader::LabelTexts(shown, "state"), std::vector<std::string>{"enemy"});
    EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(shown, "1001"), "add"));

    // A row ends its relation at once; the add row names no guild and sends nothing.
    auto* diplomacy = dynamic_cast<WarAllianceDiplomaticView*>(
        dynamic_cast<CodeShare::TableForm*>(Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_WAR_ALLIANCE))
            ->GetTable("WarAllianceDiplomaticView"));
    ASSERT_NE(diplomacy, nullptr);
    plaf::GameObject* object = plaf::GameObject::Create("row");
    auto* row = object->AddComponent<CodeShare::UIItemSlot>();
    row->SetItemData(std::make_shared<WarAllianceData>());
    diplomacy->OnClickItem(row);
    auto related = std::make_shared<WarAllianceData>();
    related->guidId = 11;
    related->gangInformation = std::make_shared<GangInformation>();
    row->SetItemData(related);
    diplomacy->OnClickItem(row);
    plaf::GameObject::DestroyImmediate(object);
    ASSERT_TRUE(WaitFor(279)) << session->peer.Output();
    EXPECT_EQ(Of(279).size(), 1u);
    EXPECT_EQ(Of(279)[0].fields["target_id"], 11);

    // The union list: the friendly count, and hostility on the ally.
    dumpreader::RunScript("click " + view + "enemies/list/1001/add\nwait 0.3\n");
    ASSERT_TRUE(WaitFor(263)) << session->peer.Output();
    EXPECT_EQ(dumpreader::LabelText(Shown("WarAllianceForm"), "friendCount"), "2/6");
    Gang::m_GangDic = {{0, Guild(11, "Xan", 2)}, {1, Guild(12, "Yew", 3)}, {2, Guild(13, "Zed", 5)}, {3, Guild(14, "Wo", 1)}};
    Deliver(MPETypes::RefreshGangList);
    const size_t before = Requests().size();
    dumpreader::RunScript("click " + view + "unionList/list/1001\nwait 0.1\nclick " + view + "unionList/popup/friend/hostile\nwait 0.1\n");
    ASSERT_TRUE(WaitFor(277)) << session->peer.Output();
    std::vector<int> after;
    const std::vector<Sent> all = Requests();
    for (size_t i = before; i < all.size(); ++i)
        if (all[i].opcode != 265) after.push_back(all[i].opcode);  // the list's redraw asks for the own guild
    EXPECT_EQ(after, (std::vector<int>{263, 279, 263, 277}));
    EXPECT_EQ(Of(279).back().fields["target_id"], 12);
    EXPECT_EQ(Of(277)[0].fields["target_id"], 12);

    // News of the own guild asks nothing more; another guild's news asks for the own guild.
    const size_t asked = Of(265).size();
    Deliver(MPETypes::REFRESHGANGDATA, {uint32_t{kOwnGuild}});
    Deliver(MPETypes::REFRESHGANGDATA, {uint32_t{12}});
    ASSERT_TRUE(WaitFor(265, asked + 1)) << session->peer.Output();
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(Of(265).size(), asked + 1);
}

} // namespace

} // namespace guildwindowstest
