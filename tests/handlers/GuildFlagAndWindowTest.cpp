// The guild windows on their built-in templates, clicked by UI scripts on the stepped clock
// and read from the window dump, against the scripted game server on 127.0.0.1 that records
// every request: the flag's cells and colours, founding with the name and flag checks, and
// the guild window by post with the notice editing and the leave box.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/MPETypes.h"
#include "features/guild/guild/WarAllianceInfoView.h"
#include "features/guild/guild/WarAllianceSignItemSlot.h"
#include "features/guild/records/Gang.h"
#include "features/guild/records/WarAllianceDef.h"
#include "handlers/GuildWindowsFixture.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/DumpReader.h"
#include "ui/FormParamter.h"
#include "ui/TableForm.h"

namespace guildwindowstest {

namespace {

const ObjGUID kNpc = ObjGUID::MakeGuid(1, 9, 41);

// ---- the flag

TEST_F(GuildWindowsTest, FlagCellsDrawTheirColourAndAnIndexPastTheTableIsUnpainted) {
    struct Case {
        std::string text;
        plaf::UiColor colour;
    };
    const std::vector<Case> cases = {{"00ff00", {0, 1, 0, 1}},          {"000001", {0, 0, 1 / 255.0f, 1}},
                                     {"ff000080", {1, 0, 0, 1}},        {"ff0000f", {0, 0, 0, 0}},
                                     {"", {0, 0, 0, 0}},                {"zz0000", {0, 0, 0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(WarAllianceSignItemSlot::TransformHexToRGB(c.text), c.colour) << c.text;

    CodeShare::UIItemDataList records;
    WarAllianceDef::FillFlagRecords({0, 2, 15, 16}, records);
    std::vector<std::string> colours;
    for (const auto& r : records) colours.push_back(std::dynamic_pointer_cast<SignItemSlotData>(r)->colorStr);
    EXPECT_EQ(colours, (std::vector<std::string>{"none", "000001", "ff0081", "none"}));

    plaf::GameObject* object = plaf::GameObject::Create("cell");
    auto* sprite = object->AddComponent<plaf::Sprite>();
    auto* cell = object->AddComponent<WarAllianceSignItemSlot>();
    cell->bgSpr = plaf::Ref<plaf::Sprite>(sprite);
    for (size_t i = 0; i < 2; ++i) {
        cell->SetItemData(records[i]);
        cell->OnReset();
        EXPECT_EQ(sprite->spriteName, i == 0 ? "none" : "white");
        const plaf::UiColor expected = i == 0 ? plaf::UiColor{} : plaf::UiColor{0, 0, 1 / 255.0f, 1};
        EXPECT_EQ(sprite->color, expected) << "near black, not none";
    }
    plaf::GameObject::DestroyImmediate(object);
}

TEST_F(GuildWindowsTest, FoundingChecksTheNameAndFlagInOrderThenSendsTheNameAsTyped) {
    Connect();
    auto args = std::make_shared<CodeShare::FormParamter>(std::any(std::string("WarAllianceCreateForm")), std::any(kNpc),
                                                          std::any(static_cast<const npc_function*>(nullptr)));
    // The window the NPC's button opened it from, which the covering creation window hides.
    CodeShare::Form* below = Main().PushForm("WarAllianceApplyForm", nullptr);
    ASSERT_NE(below, nullptr) << Dump();
    ASSERT_NE(Main().PushForm("WarAllianceCreateForm", args), nullptr) << Dump();
    EXPECT_FALSE(below->IsFormShow());
    Step();
    const std::string opened = Shown("WarAllianceCreateForm");
    EXPECT_EQ(dumpreader::LabelText(opened, "text"), "cost 30 500");
    for (const char* name : {"", "a", "abcdefg", " ab", "ab"})
        dumpreader::RunScript(std::string("type WarAllianceCreateForm/first/name \"") + name +
                              "\"\nclick WarAllianceCreateForm/first/next\nwait 0.1\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{"no name", "too short", "too long", "spaces", "no flag"}));
    // A cell clicked before a colour is chosen, and one painted and erased, leave the flag empty.
    dumpreader::RunScript("click WarAllianceCreateForm/first/flag/1003\nclick WarAllianceCreateForm/first/palette/1005\n"
                          "click WarAllianceCreateForm/first/flag/1003\nclick WarAllianceCreateForm/first/palette/1000\n"
                          "click WarAllianceCreateForm/first/flag/1003\nclick WarAllianceCreateForm/first/next\nwait 0.1\n");
    EXPECT_EQ(prompts.back(), "no flag");
    const std::string review = Shown("WarAllianceCreateForm",
                                     "click WarAllianceCreateForm/first/palette/1002\nclick WarAllianceCreateForm/first/flag/1000\n"
                                     "click WarAllianceCreateForm/first/next\nwait 0.1\ndump\n");
    EXPECT_EQ(prompts.size(), 6u);
    EXPECT_EQ(dumpreader::LabelText(dumpreader::Block(review, "second"), "name"), "ab");
    EXPECT_NE(dumpreader::Tag(dumpreader::Block(review, "second"), "1000").find("white"), std::string::npos) << review;
    // Back keeps the name and the flag; nothing was sent before step 2's next.
    const std::string back = Shown("WarAllianceCreateForm", "click WarAllianceCreateForm/second/previous\nwait 0.1\ndump\n");
    EXPECT_NE(back.find("[Input \"ab\""), std::string::npos) << back;
    dumpreader::RunScript("click WarAllianceCreateForm/first/next\nwait 0.1\nclick WarAllianceCreateForm/second/next\nwait 0.1\n");
    ASSERT_TRUE(WaitFor(231)) << session->peer.Output();
    const nlohmann::json create = Of(231)[0].fields;
    EXPECT_EQ(create["npc"], kNpc.value);
    EXPECT_EQ(create["name"], "ab");
    EXPECT_EQ(create["flag"], "02" + std::string(126, '0'));
    EXPECT_EQ(Opcodes(), std::vector<int>{231});
    EXPECT_EQ(Shown("WarAllianceCreateForm"), "") << "closed after the request";
    EXPECT_TRUE(Main().IsTopmostFormByName("WarAllianceApplyForm")) << "the window below is the top again";
    EXPECT_TRUE(below->IsFormShow()) << "and shown";
}

// ---- the guild window

TEST_F(GuildWindowsTest, TheGuildWindowFollowsThePostAndTheNoticeEditsOnlyAChange) {
    Connect();
    gang().m_selfGangInfo.m_info.socialRelations = {{11, 0}, {12, 1}, {13, 2}};
    gang().m_selfGangInfo.gangNotice("Hello");
    gang().m_selfGangInfo.m_factionMember.mainMember = 3;
    const std::string master = Shown("WarAllianceForm", "open WarAllianceForm\nwait 0.3\ndump\n");
    EXPECT_TRUE(dumpreader::Listed(master, "disband")) << master;
    EXPECT_FALSE(dumpreader::Listed(master, "leave"));
    EXPECT_TRUE(dumpreader::Listed(master, "edit"));
    EXPECT_EQ(dumpreader::LabelText(master, "name"), "Five Guild");
    EXPECT_EQ(dumpreader::LabelText(master, "members"), "3/5");
    EXPECT_EQ(dumpreader::LabelText(master, "hostile"), "1") << "relations 0, 1 and 2";
    ASSERT_TRUE(WaitFor(267)) << session->peer.Output();
    // The peer records each request as it reads it: the tab's request may come after 267.
    ASSERT_TRUE(WaitFor(265, 2)) << session->peer.Output();
    EXPECT_EQ(Of(265).size(), 2u) << "the window and its information tab";
    EXPECT_EQ(Of(265)[0].fields["guild_id"], kOwnGuild);

    auto* info = dynamic_cast<WarAllianceInfoView*>(
        dynamic_cast<CodeShare::TableForm*>(Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_WAR_ALLIANCE))
            ->GetTable("WarAllianceInfoView"));
    ASSERT_NE(info, nullptr);
    // Twice without a change: the prompt, nothing sent.
    dumpreader::RunScript("click WarAllianceForm/views/WarAllianceInfoView/edit\nwait 0.1\n");
    EXPECT_TRUE(info->IsEditing());
    EXPECT_EQ(dumpreader::LabelText(Shown("WarAllianceForm"), "caption"), "Save");
    dumpreader::RunScript("click WarAllianceForm/views/WarAllianceInfoView/edit\nwait 0.1\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"unchanged"});
    EXPECT_FALSE(info->IsEditing());
    // News of the guild while typing ends the editing and restores the stored notice.
    dumpreader::RunScript("click WarAllianceForm/views/WarAllianceInfoView/edit\nwait 0.1\n"
                          "type WarAllianceForm/views/WarAllianceInfoView/notice \"Bye\"\n");
    Deliver(MPETypes::REFRESHGANGDATA, {uint32_t{kOwnGuild}});
    EXPECT_FALSE(info->IsEditing());
    EXPECT_NE(Shown("WarAllianceForm").find("[Input \"Hello\""), std::string::npos);
    // A changed notice is sent.
    dumpreader::RunScript("click WarAllianceForm/views/WarAllianceInfoView/edit\nwait 0.1\n"
                          "type WarAllianceForm/views/WarAllianceInfoView/notice \"Bye\"\n"
                          "click WarAllianceForm/views/WarAllianceInfoView/edit\nwait 0.1\n");
    ASSERT_TRUE(WaitFor(253)) << session->peer.Output();
    EXPECT_EQ(Of(253).size(), 1u);
    EXPECT_EQ(Of(253)[0].fields["notice"], "Bye");

    // The guild left is named in the guild line.
    Deliver(MPETypes::EXITTOWARR, {std::string("Old Guild")});
    ASSERT_TRUE(WaitFor(55)) << session->peer.Output();
    EXPECT_EQ(Of(55)[0].fields["channel"], 3);
    EXPECT_EQ(Of(55)[0].fields["text"], "Old Guild joined");

    // Another post: the leave button only, and the box's first button leaves once.
    gang().m_selfGangTitle = 3;
    Deliver(MPETypes::RefreshSelfGangData);
    const std::string member = Shown("WarAllianceForm");
    EXPECT_TRUE(dumpreader::Listed(member, "leave")) << member;
    EXPECT_FALSE(dumpreader::Listed(member, "disband"));
    const std::string box = Shown("MessageBox", "click WarAllianceForm/leave\nwait 0.1\ndump\n");
    EXPECT_NE(box.find("leave 15 01:00:00?"), std::string::npos) << box;
    ASSERT_TRUE(Press("btn_confirm"));
    ASSERT_TRUE(WaitFor(243)) << session->peer.Output();
    EXPECT_EQ(Of(243).size(), 1u);
    EXPECT_EQ(Shown("WarAllianceForm"), "") << "hidden after leaving";
    EXPECT_TRUE(Of(251).empty());

    // The master disbands through the window's own confirmation.
    gang().m_selfGangTitle = 0;
    dumpreader::RunScript("open WarAllianceForm\nwait 0.3\nclick WarAllianceForm/disband\nwait 0.1\n"
                          "click WarAllianceForm/disbandConfirm/cancel\nwait 0.1\nclick WarAllianceForm/disband\nwait 0.1\n"
                          "click WarAllianceForm/disbandConfirm/ok\nwait 0.1\n");
    ASSERT_TRUE(WaitFor(251)) << session->peer.Output();
    EXPECT_EQ(Of(251).size(), 1u);
    EXPECT_EQ(Of(251)[0].fields["guild_id"], kOwnGuild);
    EXPECT_EQ(Shown("WarAllianceForm"), "") << "hidden with the request";
}

} // namespace

} // namespace guildwindowstest
