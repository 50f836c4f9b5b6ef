// The mail box view and the compose form against the scripted game server on 127.0.0.1: the
// mail lists of 60 (inst_mail records of the server's own row encoder), the requests of 59 the
// server decodes, the window dumps and the prompts; then the mail box service's own rules
// (the new count, a cut list) and the mail records' derived fields.
#include <gtest/gtest.h>

#include "app/SceneHooks.h"
#include "data/ServerDataCache.h"
#include "features/items/ItemStorage.h"
#include "features/social/MailHandler.h"
#include "features/social/mail/MailDef.h"
#include "features/social/mail/wupa_MailAttachSlot.h"
#include "features/social/mail/wupa_MailListSlot.h"
#include "features/social/mail/wupa_MailView.h"
#include "features/social/mail/wupa_SendEMailForm.h"
#include "data/rows/ItemRows.h"
#include "handlers/TeamSocialFixture.h"
#include "platform/ui/Controls.h"
#include "presentation/window_models/WindowModels.h"
#include "ui/UIItemGrid.h"
#include "ui/UiScript.h"
#include "world/HeroHooks.h"

namespace mailwindowtest {

namespace {

using socialtest::F;
using socialtest::json;

// The two ids differ only in their last part, so a mix-up between the friends shows in that part
// alone.
constexpr ObjGUID kBob = ObjGUID::MakeGuid(1, 10, 3);
constexpr ObjGUID kCat = ObjGUID::MakeGuid(1, 10, 4);

// Subject and body follow from the id, so mail 10 shows S10 and B10. The delivery time is midnight
// UTC on 30 December 2025, which the list cell shows as 2025/12/30.
json Mail(uint32_t id, uint32_t type, bool read, json items = json::array()) {
    return F("mail", json{{"mailID", id},          {"mailType", type},   {"mailDeliverTime", 1767052800},
                          {"mailSubject", "S" + std::to_string(id)},    {"mailBody", "B" + std::to_string(id)},
                          {"mailItems", std::move(items)},              {"isViewDetail", read},
                          {"sender", "00Bob"}});
}
json Item(uint32_t type, uint32_t count) { return json{{"itemGuid", 1}, {"itemTypeID", type}, {"itemCount", count}}; }
// Both the kind and the id list are compared, so an empty `ids` states that the request must carry
// none.
json ExpectMail(int kind, const json& ids) {
    return {{"step", "expect"}, {"opcode", 59}, {"ignore", "all"}, {"checks", {{"kind", kind}, {"ids", ids}}}};
}

// Opens real windows from layouts on top of the social fixture and drives them by clicks on widget
// paths, while the scripted server answers. The helpers pump the client and the window manager
// together, since a reply only becomes visible after both have run.
class MailWindowTest : public socialtest::TeamSocialTest {
protected:
    std::map<uint32_t, std::string> Texts() const override {
        std::map<uint32_t, std::string> texts = TeamSocialTest::Texts();
        for (const auto& [id, text] : std::map<uint32_t, std::string>{
                 {1010, "bag full"}, {1013, "no such player"}, {1014, "deleted"}, {1015, "all deleted"}, {1016, "received"},
                 {1018, "System mail"}, {11007, "take the attachments first"}, {15908, "sent"}, {15909, "no content"},
                 {15910, "no recipient"}, {828, "time-out"}})
            texts[id] = text;
        return texts;
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        layouts.push_back("items.layout");
        // There is a row for 500013 but none for item type 13; the first test needs that gap to
        // see 13 turned into the currency item.
        tables.push_back({"ItemPrototype", {{{"itemTypeID", 500013}, {"itemClass", 9}, {"itemQuality", 3}, {"itemIconId", 55}},
                                            {{"itemTypeID", 2001}, {"itemClass", 9}, {"itemQuality", 2}, {"itemIconId", 56}}}});
        // The row's 12 and 40 are the two byte limits that the compose form test reads back from
        // its title and content inputs.
        tables.push_back({"GlobalValue", {{{"Id", 155}, {"key", 12}, {"value", 40}}}});
        texts.push_back(Text(400000289, "System"));
        texts.push_back(Text(27040, "Phantom"));
    }
    void SetUp() override {
        TeamSocialTest::SetUp();
        WindowModels::Register();  // the attachment cells' 3D models
    }
    void TearDown() override {
        // One test fills this hook to give the hero a bag; emptying it here keeps that bag out of
        // the next test.
        HeroHooks::Get().MakeItemStorage = nullptr;
        TeamSocialTest::TearDown();
    }

    std::string Logged() const {
        std::string lines;
        for (const auto& e : log.Entries()) lines += e.text + "\n";
        return lines;
    }
    static MailHandler& Box() { return *MailHandler::Instance(); }
    static wupa_MailView* View() { return wupa_MailView::Instance(); }
    // Grid cells are named from 1000 upwards, so index 3 is the cell \"1003\". The result is null
    // until the grid has built that cell, which is why tests wait for it.
    static wupa_MailListSlot* MailCell(size_t i) {
        return Cell<wupa_MailListSlot>("wupa_MailView/mails/grid/" + std::to_string(1000 + i));
    }
    // Null covers both a path that does not resolve and an object without the wanted component.
    template <class C> static C* Cell(const std::string& path) {
        plaf::GameObject* o = CodeShare::UiScript::Resolve(path);
        return o ? o->GetComponent<C>() : nullptr;
    }
    static void Click(const std::string& path) {
        // Each click runs as a one-line script of its own. A path that cannot be clicked is
        // recorded as a failure, but the test carries on, so later checks may fail as a result.
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        if (!script.RunText("click " + path + "\n")) ADD_FAILURE() << script.Error();
    }
    // Frames of the client and the window manager until `done`.
    bool Until(ScriptSession& s, const std::function<bool()>& done) {
        // The windows are stepped before `done` is asked, so at least one window frame runs even
        // if the condition already holds.
        return s.client.PumpUntil([&] {
            Step();
            return done();
        });
    }
    void Finish(ScriptSession& s) {
        // The condition never holds, so this simply runs frames for half a second. Closing at once
        // could cut off requests that the script still expects.
        s.client.PumpUntil([] { return false; }, 0.5);  // the last requests leave
        s.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(s.peer.Finish()) << s.peer.Output();
    }
    void OpenView(ScriptSession& s) {
        // The scripts expect a list request as soon as the view is open, so the connection must
        // stand first. The ASSERT macros leave only this helper, not the calling test.
        ASSERT_TRUE(Until(s, [&] { return s.client.connects > 0; }));
        ASSERT_NE(Main().PushForm("wupa_MailView", nullptr), nullptr) << Logged();
        ASSERT_TRUE(Until(s, [] { return View() && View()->m_mailList; })) << s.peer.Output();
    }
};

// The box is first empty and then holds four mails that differ in type, read state and
// attachments. Mail 7 is unread and mail 10 is read but has an item, which gives the count of 2;
// mails 8 and 9 add nothing.
TEST_F(MailWindowTest, TheBoxFromThePeerSelectsDeletesAndShowsAttachments) {
    const json mails = json::array({F("i32", 1), Mail(7, 30002, false), Mail(8, 60001, true), Mail(9, 3, true),
                                    Mail(10, 0, true, json::array({Item(13, 4)}))});
    // The filled list comes only after the delete-all request, so the test can look at the empty
    // box for as long as it needs.
    const json steps = {{{"step", "expect"}, {"opcode", 9}},
                        ExpectMail(1, json::array()),
                        Send(60, json::array({F("i32", 1)})),
                        ExpectMail(5, json::array()),
                        Send(60, mails),
                        ExpectMail(3, json::array({7})),
                        ExpectMail(1, json::array()),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    OpenView(session);
    ASSERT_TRUE(Until(session, [&] { return Count(MPETypes::MAIL_REQ_UPDATELIST) == 1; })) << session.peer.Output();
    wupa_MailView& view = *View();
    EXPECT_TRUE(view.show->ActiveSelf()) << "the empty box's hint";
    EXPECT_FALSE(view.mDeleteBtn->isEnabled);
    EXPECT_EQ(view.mDeleteBtnSprite->color, (plaf::UiColor{0.5f, 0.5f, 0.5f, 1}));
    // The request goes out even with nothing to delete, with an empty id list, and it is also what
    // lets the server go on to the filled list.
    Click("wupa_MailView/btnDeleteAll");
    EXPECT_TRUE(prompts.empty()) << "nothing deleted, nothing said";

    // The list is filled before its cells exist, so the wait asks for both the four records and
    // the last cell.
    ASSERT_TRUE(Until(session, [] { return Box().maillist.size() == 4 && MailCell(3); })) << session.peer.Output();
    EXPECT_FALSE(view.show->ActiveSelf());
    EXPECT_TRUE(view.mDeleteBtn->isEnabled);
    EXPECT_EQ(Box().mailNewCount, 2) << "the unread mail and the one with attachments";
    EXPECT_EQ(MailCell(0)->mSender->Text(), "System") << "type 30002 is of category 3";
    EXPECT_EQ(MailCell(1)->mSender->Text(), "Phantom") << "type 60001 is of category 6";
    // The first mail is unread and the second is read, and the icon follows that state.
    EXPECT_EQ(MailCell(0)->mMailIcon->spriteName, "email_1");
    EXPECT_EQ(MailCell(1)->mMailIcon->spriteName, "email_2");
    EXPECT_EQ(MailCell(0)->mTimer->Text(), "2025/12/30");
    EXPECT_TRUE(MailCell(3)->mAttach->ActiveSelf());

    Click("wupa_MailView/mails/grid/1000");  // unread: 3 with its id, then 1
    EXPECT_EQ(view.mCurrentSelectMail->id(), 7u);
    EXPECT_EQ(view.mMailTitle->Text(), "") << "a type of category 3 keeps the read pane";
    Click("wupa_MailView/mails/grid/1003");  // read: nothing sent
    EXPECT_EQ(view.mMailTitle->Text(), "S10");
    // The record holds \"00Bob\"; the first two characters are not part of the name shown.
    EXPECT_EQ(view.mMailSignature->Text(), "Bob");
    // The attachment cells are built in a later frame than the click, so one step is needed before
    // looking them up.
    Step();
    auto* attachment = Cell<wupa_MailAttachSlot>("wupa_MailView/read/attachments/1000");
    ASSERT_NE(view.mAttachGrid.Get(), nullptr);
    ASSERT_NE(attachment, nullptr) << Dump();
    ASSERT_NE(attachment->ip, nullptr);
    EXPECT_EQ(attachment->ip->itemTypeID, 500013u) << "an item type up to 22 without row is that currency";
    EXPECT_EQ(attachment->_Overlap->Text(), "4");
    EXPECT_TRUE(view.mReceiveBtn->isEnabled);

    // The selected mail still has its item, so the deletion is refused with a prompt and the list
    // keeps its four mails.
    Click("wupa_MailView/btnDelete");
    EXPECT_EQ(prompts, std::vector<std::string>{"take the attachments first"});
    EXPECT_EQ(Box().maillist.size(), 4u);
    Click("wupa_MailView/mails/grid/1002");
    EXPECT_EQ(view.mMailTitle->Text(), "S10") << "type 3 keeps the texts";
    Finish(session);
}

// Each mail brings two items and the bag has three places. The first mail takes two and leaves
// one, so the second no longer fits: the requests name mail 21 only, and the prompt reports the
// full bag.
TEST_F(MailWindowTest, ReceiveAllAsksOnlyForWhatFitsTheBag) {
    // The hook has to be set before the hero is made anew, because the new hero gets its storage
    // through it.
    HeroHooks::Get().MakeItemStorage = [](Hero& owner) { return std::make_shared<ItemStorage>(&owner); };
    Hero::ResetInstanceForTests();
    Hero::Instance().GetItemStorage()->SetBagCapacity(3);
    // Two entries of the same type need two places. If they shared one, both mails would fit into
    // the bag and the test would lose its point.
    const json two = json::array({Item(2001, 1), Item(2001, 1)});
    // The read request for mail 21 is expected twice, once when it is selected and once more after
    // its attachments are asked for. Mail 22 appears in no request.
    const json steps = {{{"step", "expect"}, {"opcode", 9}},
                        ExpectMail(1, json::array()),
                        Send(60, json::array({F("i32", 1), Mail(21, 0, false, two), Mail(22, 0, false, two)})),
                        ExpectMail(3, json::array({21})),  // the unread mail selected
                        ExpectMail(1, json::array()),
                        ExpectMail(2, json::array({21})),
                        ExpectMail(3, json::array({21})),
                        Send(60, json::array({F("i32", 2), F("u32", 21)})),
                        ExpectMail(1, json::array()),
                        Send(60, json::array({F("i32", 2)})),
                        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    OpenView(session);
    ASSERT_TRUE(Until(session, [] { return Box().maillist.size() == 2 && MailCell(1); })) << session.peer.Output();
    wupa_MailView& view = *View();
    Click("wupa_MailView/mails/grid/1000");
    ASSERT_NE(view.mCurrentSelectMail, nullptr);
    Click("wupa_MailView/btnReceiveAll");
    EXPECT_EQ(prompts, std::vector<std::string>{"bag full"});
    const auto first = std::dynamic_pointer_cast<MailDef::MailListInfo>(Box().maillist[0]);
    const auto second = std::dynamic_pointer_cast<MailDef::MailListInfo>(Box().maillist[1]);
    // The flag changes with the click itself, before the test waits for any answer from the
    // server.
    EXPECT_TRUE(first->isGetAttachment());
    EXPECT_FALSE(second->isGetAttachment()) << "the mail that does not fit keeps its flags";

    // One event comes from the answer with id 21 and one from the answer without an id. Only the
    // first matches the selected mail, so \"received\" appears once.
    ASSERT_TRUE(Until(session, [&] { return Count(MPETypes::MAIL_REQ_UPDATEHASBEENOPENED) == 2; })) << session.peer.Output();
    Step();
    EXPECT_EQ(prompts, (std::vector<std::string>{"bag full", "received"})) << "814 with the selected mail's id";
    // The grid keeps its data provider, and the provider is empty: the cells go away although the
    // mail stays selected.
    ASSERT_NE(view.mAttachGrid->DataProvider(), nullptr);
    EXPECT_TRUE(view.mAttachGrid->DataProvider()->empty());
    Finish(session);
}

TEST_F(MailWindowTest, TheComposeFormSendsToAPickedFriendOrATypedName) {
    // The friend list is filled before the form is opened. Bob's higher intimacy puts him in cell
    // 1000 and leaves Cat in 1001, which the clicks below depend on.
    HeroSocial().m_friendList[kBob] = std::make_shared<FriendInfo>();
    HeroSocial().m_friendList[kBob]->m_guid = kBob;
    HeroSocial().m_friendList[kBob]->m_CharacterName = "Bob";
    HeroSocial().m_friendList[kBob]->m_intimacy = 10;  // Bob first in the friend order
    HeroSocial().m_friendList[kCat] = std::make_shared<FriendInfo>();
    HeroSocial().m_friendList[kCat]->m_guid = kCat;
    HeroSocial().m_friendList[kCat]->m_CharacterName = "Cat";
    // Takes the whole set of checks, since the two mails are checked in different ways: the first
    // by its exact bytes, the second by its decoded fields.
    auto write = [](const json& checks) { return json{{"step", "expect"}, {"opcode", 59}, {"ignore", "all"}, {"checks", checks}}; };
    const json steps = {
        {{"step", "expect"}, {"opcode", 9}},
        write({{"payload_hex", "04000000" "0100" "03000000" "0000" "0200" "4869" "0400" "44656172" "0000"}}),
        write({{"kind", 4}, {"recipients", json::array()}, {"subject", "Yo"}, {"body", "Text"}, {"player_name", "Zed"}}),
        Send(822, json::array()),
        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    ASSERT_TRUE(Until(session, [&] { return session.client.connects > 0; }));
    auto* form = dynamic_cast<wupa_SendEMailForm*>(Main().PushForm("SendEMailForm", nullptr));
    ASSERT_NE(form, nullptr) << Dump();
    Step();
    EXPECT_EQ(form->inputTitle->byteLimit, 12);
    EXPECT_EQ(form->inputContent->byteLimit, 40);

    // One script object runs the three parts of the test, and text typed in one part is still in
    // the form for the next.
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    // Neither a recipient nor a body is given here, so two checks could refuse the mail; the
    // single prompt shows which one comes first.
    ASSERT_TRUE(script.RunText("type SendEMailForm/subject \"Hi\"\nclick SendEMailForm/btnSend\n")) << script.Error();
    EXPECT_EQ(prompts, std::vector<std::string>{"no content"}) << "the content check comes first";

    // Only the recipient and the body are added. The subject \"Hi\" is left from the refused
    // attempt, which shows that a refusal does not clear the form.
    ASSERT_TRUE(script.RunText("click SendEMailForm/btnChooseRecipient\nclick SendEMailForm/friends/grid/1000\n"
                               "type SendEMailForm/body \"Dear\"\nclick SendEMailForm/btnSend\n"))
        << script.Error();
    // The inputs are emptied as soon as the mail is sent. The server's notice 822 follows only
    // after the second mail, so it cannot be the cause.
    EXPECT_EQ(form->inputTitle->Value(), "");
    EXPECT_EQ(form->chooseRecipient->Value(), "");
    EXPECT_FALSE(form->IsClosed()) << "the window stays";

    // Cat is picked first and then a name is typed over her. The typed name wins: the request has
    // no recipient ids and carries \"Zed\" as the player name.
    ASSERT_TRUE(script.RunText("click SendEMailForm/btnChooseRecipient\nclick SendEMailForm/friends/grid/1001\n"
                               "type SendEMailForm/recipient \"Zed\"\ntype SendEMailForm/subject \"Yo\"\n"
                               "type SendEMailForm/body \"Text\"\nclick SendEMailForm/btnSend\n"))
        << script.Error();
    ASSERT_TRUE(Until(session, [&] { return Count(MPETypes::SUCCESS_SEND_EMAIL) == 1; })) << session.peer.Output();
    Step();
    // Only the last prompt is compared, because \"no content\" from the first attempt is still in
    // the list.
    EXPECT_EQ(prompts.back(), "sent");
    Finish(session);
}

// Needs no server: the records are filled by hand and their derived texts are read directly.
TEST_F(MailWindowTest, TheMailRecordsDeriveTheirTexts) {
    MailDef::MailListInfo mail;
    EXPECT_EQ(mail.SenderName(), "null");
    mail.senderName = "00Bob";
    EXPECT_EQ(mail.SenderName(), "Bob");
    // A name shorter than the two leading characters gives an empty text instead of a read past
    // its end.
    mail.senderName = "x";
    EXPECT_EQ(mail.SenderName(), "");
    mail.mailProp.mailSubject = "1013,";
    EXPECT_EQ(mail.MailSubject(), "1013,") << "bit 0 clear: as stored";
    // The stored subject stays the same and only the flag changes, so the different result comes
    // from the flag alone.
    mail.mailProp.mailFlags = 1;
    EXPECT_EQ(mail.MailSubject(), DataManager::GetTextById(1013)) << "a text id alone";
    EXPECT_FALSE(mail.hasMoney());
    // The cheque stays in the record; marking the attachment as taken is enough for the reward to
    // stop counting as open.
    mail.mailProp.mailCheques = {"1,500,"};
    EXPECT_TRUE(mail.HaveRewardNotReceive());
    mail.isGetAttachment(true);
    EXPECT_FALSE(mail.HaveRewardNotReceive());
    // Month and day have no leading zeros, and a time of zero is shown as a date rather than as an
    // empty text.
    EXPECT_EQ(wupa_MailListSlot::DateText(0), "1970/1/1");
}

} // namespace

} // namespace mailwindowtest
