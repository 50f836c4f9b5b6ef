// The trade and duel handlers on a scene of players: the three server requests answered
// once through the scripted game server on 127.0.0.1 (accept, refuse, a box closed by a
// later message, a requester without a controller, the duel distance), the windows they
// open with their arguments, and the other handlers called directly: the answers to the
// local player's own requests, the ends of trades and duels, the duel state, and the offer
// lists with their money types and counts.
#include <gtest/gtest.h>

#include <any>

#include "control/GameState.h"
#include "features/items/ItemDataInfo.h"
#include "features/items/records/ItemRecordWriter.h"
#include "features/trade/exchange/RoleDuelForm.h"
#include "features/trade/exchange/RoleTradeForm.h"
#include "features/trade/TradeTableDataMgr.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/SocialHandlersFixture.h"
#include "ui/MessageManager.h"
#include "handlers/TradeDuelHandlers.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "net/RPCUtils.h"

namespace tradeduelhandlerstest {

namespace {

using handlertest::Message;
using playertest::CastingPlayer;
using Op = GAME_OPCODE;

// Each test builds a server message field by field with W, hands it to Run, and then looks at what
// the handler left behind: prompts, the message box, windows on the stack, GameState, or the
// events kept in seen. The first test is the exception, as its messages arrive over a real
// session.
class TradeDuelHandlersTest : public socialtest::SocialHandlersTest {
protected:
    // The base SetUp runs first, since Register adds to the table it has prepared. The trade
    // target lives in a singleton that outlasts a test, and one test below leaves Id(10, 2) in it,
    // so it is set back to null here.
    void SetUp() override {
        SocialHandlersTest::SetUp();
        TradeDuelHandlers::Register(table);
        TradeTableDataMgr::Instance().target = ObjGUID::ObjGUID_NULL;
    }
    // The expected strings in the tests are these templates with {0} replaced by a player's name:
    // 6573 with Ann becomes "beat Ann". A changed template needs the same change in the
    // assertions.
    std::map<uint32_t, std::string> Texts() const override {
        return {{3018, "Accept"}, {5714, "Refuse"}, {9709, "{0} asks to trade"}, {9711, "trade refused"},
                {9712, "trade done"}, {9713, "other cancelled"}, {9714, "you cancelled"}, {6565, "{0} challenges you"},
                {6560, "too far"}, {6573, "beat {0}"}, {6574, "lost to {0}"}, {6579, "first told"},
                {6580, "second told"}, {16500, "{0} calls you to the field"}, {18204, "you took back"},
                {18205, "they took back"}};
    }
    // Just the sword and the shield get an ItemPrototype row. kNoPrototype must stay out of this
    // table, because the offer test relies on its lookup failing.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        SocialHandlersTest::AddTables(layouts, tables, texts);
        layouts.push_back("items.layout");
        tables.push_back({"ItemPrototype", {{{"itemTypeID", kSword}}, {{"itemTypeID", kShield}}}});
    }
    // The uid is the low part of the guid the tests use: the player made with 2 is the one
    // addressed as Id(10, 2). Without a position the player stands at the origin.
    CastingPlayer* Named(uint32_t uid, const std::string& name, plaf::Vector3 position = {}) {
        CastingPlayer* player = Other(uid);
        player->player()->SetName(name);
        player->SetPositionReal(position);
        return player;
    }
    template <class T> static T Arg(const std::any& a) { return std::any_cast<T>(a); }
    // Gives null when no form of that name is on the stack, which the tests use to show that a
    // window was closed or did not open.
    CodeShare::Form* Window(const char* name) const { return Main().GetFormFromStack(std::string(name)); }
    // The records of the last event of that type, with its money.
    template <class Money> std::pair<std::vector<ItemDataInfo>, Money> Offers(MPETypes type) const {
        // The search goes from the newest event back, so a test can run several messages of one
        // type and look at the latest each time. The caller names the money type: int64_t for
        // trade events, uint64_t for duel events.
        for (auto it = seen.rbegin(); it != seen.rend(); ++it)
            if (it->Type == type)
                return {it->template Param<std::vector<ItemDataInfo>>(0), it->template Param<Money>(1)};
        // ADD_FAILURE does not stop the test, so an empty list with zero money is returned and the
        // caller's own checks still run.
        ADD_FAILURE() << "no event " << static_cast<int>(type);
        return {};
    }
    // Call this before Run: events sent earlier are not in seen, and Offers would then report a
    // failure.
    void Record() {
        bus.AddEventHandlerOfObj(this, [this](const MPEventArgs& e) { seen.push_back(e); });
    }

    static constexpr uint32_t kSword = 7001, kShield = 7002, kNoPrototype = 7999;
    std::vector<MPEventArgs> seen;
};

// The server's requests come in a fixed order from the script file, so the blocks below must keep
// that order. Each one pumps the client until the box is up and then presses a button or waits for
// the box to go.
TEST_F(TradeDuelHandlersTest, ServerRequestsAreAnsweredOnceByTheButtonsOnly) {
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(hero);
    hero->SetPositionReal({0, 0, 0});
    CastingPlayer* ann = Named(2, "Ann", {3, 0, 4});  // exactly 5 units away
    // Ann's distance is sqrt(9 + 16) = 5 and Bob's is 5.01, so the two stand just on either side
    // of a limit of 5. Moving either of them changes which challenge ends in the "too far" prompt.
    Named(3, "Bob", {5.01f, 0, 0});
    PeerSession session("trade_duel_requests.json");
    nettest::ScriptedPeer& peer = session.peer;
    nettest::Client& client = session.client;

    ASSERT_TRUE(client.PumpUntil(BoxShown)) << peer.Output();
    EXPECT_NE(Dump().find("Ann asks to trade"), std::string::npos) << Dump();
    ASSERT_TRUE(Press("btn_confirm"));
    CodeShare::Form* trade = Window("RoleTradeForm");
    ASSERT_NE(trade, nullptr) << Dump();
    EXPECT_EQ(static_cast<RoleTradeForm*>(trade)->otherPlayer.Get(), static_cast<LocatableController*>(ann));
    // The window has to go before the next request, or the check after the refusal would find this
    // one still on the stack.
    trade->SafeClose();

    ASSERT_TRUE(client.PumpUntil(BoxShown)) << peer.Output();
    ASSERT_TRUE(Press("btn_cancel"));
    EXPECT_EQ(Window("RoleTradeForm"), nullptr);

    // The third request's box is closed by the duel cancel; the fourth names nobody known.
    ASSERT_TRUE(client.PumpUntil([&] { return log.CountContaining(plaf::LogLevel::Warning, "HandleApplyTransaction (640)") == 1; }))
        << peer.Output();
    // The warning belongs to the fourth request, so by now the third request's box has been opened
    // and closed again. Waiting for the box to be absent would prove nothing, as it is also absent
    // before the third request arrives.
    EXPECT_FALSE(BoxShown());
    // The chat message marks a place in the outgoing stream: an answer to the third or fourth
    // request would have been sent ahead of it, so the peer can tell that silence from a late
    // reply.
    client.session->SendChatMsg(ChatDef::ChannelType::tServer, ObjGUID::ObjGUID_NULL, "no answer before this");

    ASSERT_TRUE(client.PumpUntil(BoxShown)) << peer.Output();
    EXPECT_NE(Dump().find("Ann challenges you"), std::string::npos) << Dump();
    // This box can't be dismissed without a choice, so the request ends with one of the two
    // buttons or with a later message.
    EXPECT_FALSE(Box()->CanClose);
    ASSERT_TRUE(Press("btn_confirm"));
    EXPECT_TRUE(prompts.empty());

    ASSERT_TRUE(client.PumpUntil(BoxShown)) << peer.Output();
    ASSERT_TRUE(Press("btn_confirm"));
    // The distance is judged when the button is pressed, not when the request arrives: the box
    // still came up, and the prompt follows the confirm.
    EXPECT_EQ(prompts, std::vector<std::string>{"too far"});

    ASSERT_TRUE(client.PumpUntil(BoxShown)) << peer.Output();
    // The requester is already stored while the box is still open, before any button is pressed.
    EXPECT_EQ(GameState::Instance().GetDuelPlayer().get(), ann->player());
    ASSERT_TRUE(Press("btn_confirm"));
    auto* duel = dynamic_cast<RoleDuelForm*>(Window("RoleDuelForm"));
    ASSERT_NE(duel, nullptr) << Dump();
    EXPECT_EQ(duel->otherPlayer.Get(), static_cast<LocatableController*>(ann));
    // A window opened from a server request carries that request's information, here with sn 17
    // from the script. The window opened by the duel field answer in a later test has none.
    EXPECT_TRUE(duel->hasInfo);
    EXPECT_EQ(duel->info.sn, 17u);
    EXPECT_EQ(duel->targetid, Id(10, 2));

    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(TradeDuelHandlersTest, TheAnswerToTheOwnTradeRequestOpensTheWindowOnlyForAStoredTarget) {
    CastingPlayer* ann = Named(2, "Ann");
    // The null target has to come first. The second pass leaves its trade window open, and the
    // null pass would then find it and fail.
    for (ObjGUID target : {ObjGUID::ObjGUID_NULL, Id(10, 2)}) {
        SCOPED_TRACE(target.value);
        // The detail form and the box are put up again in each pass, so that their closing is
        // checked with and without a stored target.
        ASSERT_NE(Main().PushForm("PlayerDetailForm", nullptr), nullptr);
        MessageManager::Instance().PopMsgBox("asked", "OK", nullptr);
        TradeTableDataMgr::Instance().target = target;
        Message m(Op::SMSG_REPLY_TRANSACTION_RESP);
        m.W(true);
        Run(m);
        EXPECT_EQ(Box(), nullptr);
        EXPECT_EQ(Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_WUPA_PLAYER_DETAIL), nullptr);
        auto* trade = dynamic_cast<RoleTradeForm*>(Window("RoleTradeForm"));
        if (target == ObjGUID::ObjGUID_NULL) {
            EXPECT_EQ(trade, nullptr);
        } else {
            ASSERT_NE(trade, nullptr);
            EXPECT_EQ(trade->otherPlayer.Get(), static_cast<LocatableController*>(ann));
        }
    }
    Message refused(Op::SMSG_REPLY_TRANSACTION_RESP);
    refused.W(false);
    Run(refused);
    // The whole list is compared, so this also shows that the two accepted answers above added no
    // prompt.
    EXPECT_EQ(prompts, std::vector<std::string>{"trade refused"});
}

TEST_F(TradeDuelHandlersTest, ATradeEndClosesTheWindowsFirstAndPromptsOnlyForResultZero) {
    struct Case {
        uint32_t result;
        ObjGUID canceller;
        bool flag;
        std::vector<std::string> prompts;
    };
    // Result 3 stays silent but still closes the windows. With result 0 the flag is looked at
    // first: when set, the trade is done, whoever the guid names. When it is clear, the guid
    // decides between "other cancelled" and "you cancelled".
    for (const Case& c : {Case{3, kHero, false, {}}, Case{0, Id(10, 2), true, {"trade done"}},
                          Case{0, Id(10, 2), false, {"other cancelled"}}, Case{0, kHero, false, {"you cancelled"}}}) {
        SCOPED_TRACE(c.result);
        // prompts grows over the whole test, so it is emptied for each case to allow comparing the
        // full list.
        prompts.clear();
        ASSERT_NE(Main().PushForm("RoleTradeForm", nullptr), nullptr);
        MessageManager::Instance().PopMsgBox("asked", "OK", nullptr);
        Message m(Op::SMSG_CANCEL_TRANSACTION_RESP);
        m.W(c.result, c.canceller, c.flag);
        Run(m);
        EXPECT_EQ(Window("RoleTradeForm"), nullptr);
        EXPECT_EQ(Box(), nullptr);
        EXPECT_EQ(prompts, c.prompts);
    }
}

TEST_F(TradeDuelHandlersTest, DuelRunsFromPreparationToResult) {
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(hero);
    Named(2, "Ann");
    Message cancel(Op::SMSG_DUEL_CANCEL);
    cancel.W(kHero, kHero);
    Run(cancel);
    // A single cancel message gives both texts, and the order in the list matters.
    EXPECT_EQ(prompts, (std::vector<std::string>{"first told", "second told"}));

    hero->useWindWalk = true;
    Message prepare(Op::SMSG_DUEL_PREPARE);
    prepare.W(uint32_t{3});
    Run(prepare);
    // The run state's own toggle (167 of its instance) is checked with the hero's casts.
    EXPECT_TRUE(GameState::Instance().GetWaitInSoloPK());

    Message start(Op::SMSG_DUEL_START);
    start.W(Id(10, 2));
    Run(start);
    // The start message is where the opponent's guid gets stored; the result below depends on it.
    EXPECT_EQ(GameState::Instance().GetDuelTargetGuid(), Id(10, 2));
    EXPECT_TRUE(GameState::Instance().GetInSoloPK());

    Message won(Op::SMSG_DUEL_RESULT);
    won.W(true);
    Run(won);
    // The result message carries nothing but a bool, so the name must come from the guid stored at
    // the start. That guid therefore has to be read before it is cleared.
    EXPECT_EQ(prompts.back(), "beat Ann");
    EXPECT_EQ(GameState::Instance().GetDuelTargetGuid(), ObjGUID::ObjGUID_NULL);
    EXPECT_FALSE(GameState::Instance().GetInSoloPK());

    // An opponent gone meanwhile: an empty name, and the duel still ends.
    GameState::Instance().SetDuelTargetGuidAnDInsoloPk(Id(10, 9), true);
    Message lost(Op::SMSG_DUEL_RESULT);
    lost.W(false);
    Run(lost);
    // No player was made for uid 9, so {0} is filled with nothing and the trailing space of the
    // template remains.
    EXPECT_EQ(prompts.back(), "lost to ");
    EXPECT_FALSE(GameState::Instance().GetInSoloPK());
}

TEST_F(TradeDuelHandlersTest, TheDuelFieldAnswerOpensTheWindowForTheOtherPlayerOnlyWhenAccepted) {
    CastingPlayer* ann = Named(2, "Ann");
    Message refused(Op::SMSG_REPLY_DUEL_FIELD_RESP);
    // The refusal runs before the acceptance, while no duel window has been opened yet, so finding
    // none really belongs to the refusal.
    refused.W(false, kHero, Id(10, 2));
    Run(refused);
    EXPECT_EQ(Window("RoleDuelForm"), nullptr);
    Message accepted(Op::SMSG_REPLY_DUEL_FIELD_RESP);
    // Both guids are on the wire, the hero's and Ann's. The window must be opened for the one that
    // is not the local player.
    accepted.W(true, kHero, Id(10, 2));
    Run(accepted);
    auto* duel = dynamic_cast<RoleDuelForm*>(Window("RoleDuelForm"));
    ASSERT_NE(duel, nullptr);
    EXPECT_EQ(duel->otherPlayer.Get(), static_cast<LocatableController*>(ann));
    EXPECT_FALSE(duel->hasInfo) << "no request information";
    EXPECT_EQ(duel->targetid, Id(10, 2));
}

TEST_F(TradeDuelHandlersTest, OffersKeepTheirMoneyTypeAndLeaveOutItemsWithoutPrototype) {
    Record();
    Message empty(Op::SMSG_TRANSACTION_ITEM_REFRESH_RESP);
    // A negative amount shows that trade money is read as signed. With no records the event is
    // still sent, with an empty list.
    empty.W(int64_t{-5}, uint32_t{0});
    Run(empty);
    auto [none, tradeMoney] = Offers<int64_t>(MPETypes::TRADE_OBJECT_ITEM_REFRESH);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(tradeMoney, -5);

    Message byType(Op::SMSG_DUEL_ITEM_REFRESH_RESP);
    // Here each record is a type id, a 64-bit count and then the item's binary data. The count
    // 0x100000003 is cut to its low 32 bits, which gives 3, while the money 1 << 40 must keep all
    // its 64 bits.
    byType.W(uint64_t{1} << 40, int32_t{2}, kSword, uint64_t{0x1'0000'0003}).Raw(itemwire::Binary(itemwire::Equipment(kSword, {2})));
    byType.W(kNoPrototype, uint64_t{1}).Raw(itemwire::Binary(itemwire::Plain(kNoPrototype, 1)));
    Run(byType);
    // The item without a prototype is left out of the list, but its bytes must still be read to
    // the end, or whatever follows would be read from the wrong place.
    EXPECT_EQ(byType.Left(), 0);
    auto [stake, duelMoney] = Offers<uint64_t>(MPETypes::Refresh_Duel_Item);
    ASSERT_EQ(stake.size(), 1u);
    EXPECT_EQ(stake[0].itemCount, 3u) << "the low 32 bits of the count";
    EXPECT_EQ(stake[0].item->GetItemProp()->itemTypeID, kSword);
    EXPECT_TRUE(inst_item_prop::HasAny(stake[0].item->GetItemProp()->itemEquipExcellentAttrIdxs)) << "loaded into the item";
    EXPECT_EQ(duelMoney, uint64_t{1} << 40);

    Message negative(Op::SMSG_DUEL_ITEM_REFRESH_RESP);
    // The record count is signed in this message, and -1 must give an empty list instead of being
    // taken as a huge unsigned number.
    negative.W(uint64_t{0}, int32_t{-1});
    Run(negative);
    EXPECT_TRUE(Offers<uint64_t>(MPETypes::Refresh_Duel_Item).first.empty());

    Message byRecord(Op::SMSG_LOCKING_TRANSACTION_RESP);
    // In the lock messages no type id stands in front of the item data, so the shield's type has
    // to come out of the record itself. The count 4 is written before it.
    byRecord.W(int64_t{9}, uint32_t{2}, uint32_t{0}, uint32_t{4}).Raw(itemwire::Binary(itemwire::Plain(kShield, 4)));
    byRecord.W(uint32_t{0}, uint32_t{1}).Raw(itemwire::Binary(itemwire::Equipment(kNoPrototype, {1, 2})));
    Run(byRecord);
    EXPECT_EQ(byRecord.Left(), 0);
    auto [locked, lockedMoney] = Offers<int64_t>(MPETypes::ROLE_TRADE_LOCK_ITEM);
    ASSERT_EQ(locked.size(), 1u);
    EXPECT_EQ(locked[0].itemCount, 4u);
    EXPECT_EQ(locked[0].item->GetItemProp()->itemTypeID, kShield);
    EXPECT_EQ(lockedMoney, 9);

    Message duelLock(Op::SMSG_LOCKING_DUEL_RESP);
    duelLock.W(uint64_t{7}, uint32_t{0});
    Run(duelLock);
    // Duel money is unsigned here too, as in the duel refresh and unlike the two trade messages.
    EXPECT_EQ(Offers<uint64_t>(MPETypes::Duel_Lock_Item).second, 7u);
}

TEST_F(TradeDuelHandlersTest, TheBetCancelNamesWhoTookItBack) {
    Record();
    for (auto [canceller, text] : {std::pair{kHero, "you took back"}, std::pair{Id(10, 2), "they took back"}}) {
        Message m(Op::SMSG_CANCEL_BET_RESP);
        m.W(int32_t{0}, canceller, false);
        Run(m);
        // The first pass's prompt stays in the list, so the last entry is the one to compare.
        EXPECT_EQ(prompts.back(), text);
    }
    // One event per message, whoever took the bet back: two messages, two events.
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const MPEventArgs& e) { return e.Type == MPETypes::Duel_Cancel_Bet; }), 2);
}

} // namespace

} // namespace tradeduelhandlerstest
