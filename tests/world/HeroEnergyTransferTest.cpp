// The local player's side of an energy transfer: the request box from the built-in message
// box template, the answer with the walk to the inviter, the channel bar after the windows
// above the main view closed, and the three message readers on every cut. Also the activity
// prompt pick held back by the window on top of the main stack.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buffer/NetBuffer.h"
#include "combat/records/SpellPrototypeView.h"
#include "data/TextKey.h"
#include "data/ports/GameStatePort.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/ui/UiInput.h"
#include "ui/MessageManager.h"
#include "ui/ports/HeroControllerPort.h"
#include "ui/UiTestSupport.h"
#include "world/ControllerTestSupport.h"
#include "world/HeroActivityHooks.h"
#include "world/HeroTestSupport.h"
#include "world/UnitController.h"
#include "world/UnitTestSupport.h"
#include "world/WorldTestSupport.h"

namespace {

const ObjGUID kHeroId = ObjGUID::MakeGuid(1, 10, 7);
const ObjGUID kOtherId = ObjGUID::MakeGuid(1, 10, 8);
const InstGUID kInstance{0x0005'0021'0000'0003ull};

// The wire forms of the three messages.
NetBuffer ApplyMessage(ObjGUID inviter, const std::string& name, uint32_t level) {
    // The order of the writes is the wire layout that ReadEnergyApply expects: inviter, name,
    // level. A field moved here would make the reader take the wrong bytes.
    NetBuffer b;
    b.Write(inviter);
    b.Write(name);
    b.Write(level);
    return b;
}
// The flag comes first, then the two guids, the instance and the position. The guids therefore
// arrive well before the end, which lets the cut test end a message after both of them.
NetBuffer AnswerMessage(bool accepted, ObjGUID inviter, ObjGUID target, const plaf::Vector3& pos) {
    NetBuffer b;
    b.Write(accepted);
    b.Write(inviter);
    b.Write(target);
    b.Write(kInstance);
    b.Write(pos);
    return b;
}
NetBuffer SpellMessage(uint32_t spellId) {
    NetBuffer b;
    b.Write(spellId);
    return b;
}
// The first `n` bytes of a message.
NetBuffer Cut(const NetBuffer& whole, int n) {
    // The bytes are copied, so `whole` stays intact and can be cut again at another length. `n`
    // must not exceed its size, because resize would then pad with zeros instead of cutting.
    std::vector<uint8_t> bytes = whole.ReadableBytes();
    bytes.resize(static_cast<size_t>(n));
    return worldtest::Packet(bytes);
}

// A spell with three stage times and no level effects. The times add up to 500 + 1500 + 250 =
// 2250, the length the channel bar is expected to get.
class StagedSpell : public SpellPrototypeView {
public:
    std::optional<uint32_t> FirstLevelReleaseTime() const override { return std::nullopt; }
    const SpellLevelEffectView* FindLevelEffect(uint32_t, uint32_t) const override { return nullptr; }
    std::vector<uint32_t> SpellStageTimes() const override { return {500, 1500, 250}; }
};

Hero& hero() { return Hero::Instance(); }

// --- the windows: the request box, the channel bar, the prompt pick ---

class HeroEnergyBox : public uitest::UiTest {
protected:
    herotest::FreshHero fresh;
    unittest::WorldData data;
    std::vector<float> bars;  // BeginShowInvertBar calls

    // The texts and the hero's guid are in place before a test body runs. The guid matters because
    // a request is told apart as the hero's own by comparing it with the inviter's.
    HeroEnergyBox() {
        auto text = [](uint32_t id, const std::string& s) {
            return unittest::WorldData::Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id), s);
        };
        data.Load({{"string_text_list",
                    {text(3020, "{0} gives you experience"), text(3021, "{0} takes your experience"),
                     text(23033, "Accept"), text(23034, "Refuse")}}});
        hero().SetGuid(kHeroId);
        // The hook is shared by the whole process and writes to this fixture's `bars`, so the
        // destructor has to clear it.
        HeroActivityHooks::Get().BeginShowInvertBar = [this](float t) { bars.push_back(t); };
    }
    // Both registries outlive the fixture. The bar hook holds `this`, and the prototype lookups
    // set by the tests hold references to a local spell, so neither may stay registered.
    ~HeroEnergyBox() override {
        HeroActivityHooks::Get().Clear();
        SpellPrototypeLookup::Get().Clear();
    }
    // Null when the stack is empty or another kind of window is on top, so callers assert on the
    // result before using it.
    MessageBox* TopBox() { return dynamic_cast<MessageBox*>(Main().TopForm()); }
    // The text sits on a child object named Label, not on the button itself. `button` has to name
    // a child of the box's ButtonPanel.
    static std::string Caption(MessageBox* box, const char* button) {
        return box->ButtonPanel.Get()->FindChild(button)->FindChild("Label")->GetComponent<plaf::Label>()->Text();
    }
};

TEST_F(HeroEnergyBox, TheRequestBoxNamesTheInviterAndCountsDownOnItsLeftButton) {
    hero().HandleEnergyApply(kHeroId, "Me", 1);
    EXPECT_EQ(Main().GetFormStackNum(), 0) << "no box for the hero's own request";

    struct Case {
        uint32_t inviterLevel;
        const char* text;
    };
    // The inviter's level is compared with the hero's 1. At an equal level the text is "takes your
    // experience"; level 2 is higher and turns it into "gives you experience".
    for (const Case& c : {Case{1, "Ann takes your experience"}, Case{2, "Ann gives you experience"}}) {
        SCOPED_TRACE(c.text);
        hero().HandleEnergyApply(kOtherId, "Ann", c.inviterLevel);  // the hero is at level 1
        MessageBox* box = TopBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Description.Get()->Text(), c.text);
        // The box can't be dismissed by other means, so it ends by a button or by the count-down.
        EXPECT_FALSE(box->CanClose);
        EXPECT_EQ(Caption(box, "btn_confirm"), "Accept");
        StepSeconds(0.5);
        // Half a second in, 9.5 of ten seconds remain and the caption shows the whole part, 9. The
        // confirm button carries no number.
        EXPECT_EQ(Caption(box, "btn_cancel"), "Refuse(9)");
        // Together with the half second above this makes 10.5 seconds, past the end of the count.
        // The closed box also leaves the way free for the next case.
        StepSeconds(10);
        EXPECT_TRUE(box->IsClosed()) << "the count-down ends the box";
    }
}

// The scripted game server (tests/peers/energy_transfer.json) sees the login and then only
// the marker line sent after the answers: the two answers send nothing.
TEST_F(HeroEnergyBox, TheButtonsAnswerThroughTheEmptyRequests) {
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("energy_transfer.json"));
    nettest::Client client;
    bool marker = false;
    // Registered before connecting, so the server's reply to the marker can't arrive unhandled.
    // The packet's content is not read; its arrival alone sets the flag.
    client.session->Handlers().Register(GAME_OPCODE::SMSG_CREATE_OBJECT, [&](NetPacketPtr&) {
        marker = true;
        return SessionHandleStatus::SessionHandleSuccess;
    });
    client.session->ConnectServer("127.0.0.1", peer.Port());
    // Nothing may be sent before the connection is up, so the client is pumped until it has
    // counted its connect.
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; })) << peer.Output();

    for (const char* button : {"btn_confirm", "btn_cancel"}) {
        SCOPED_TRACE(button);
        // A new box is needed for each button, since the click closes the one before.
        hero().HandleEnergyApply(kOtherId, "Ann", 3);
        MessageBox* box = TopBox();
        ASSERT_NE(box, nullptr);
        Step();
        plaf::UiInput::Click(box->ButtonPanel.Get()->FindChild(button));
        EXPECT_TRUE(box->IsClosed());
    }
    client.session->SendReadyEnergyTransfer(kOtherId);
    // The connection keeps the order of what is sent, so anything the answers had sent would reach
    // the script ahead of this line and break the expected sequence.
    client.session->SendChatMsg(ChatDef::ChannelType::tServer, ObjGUID::ObjGUID_NULL, "after the answers");
    ASSERT_TRUE(client.PumpUntil([&] { return marker; })) << peer.Output();
    // The session is closed before the peer is asked how its script ended.
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(HeroEnergyBox, TheSpellMessageClosesTheWindowsAboveTheMainViewAndRunsTheBar) {
    // The form type, not the name, marks the window at which the closing stops; the other two
    // templates get other types.
    AddTestTemplate("MainView", static_cast<int>(CodeShare::FormType::FORM_TYPE_MAINVIEW));
    AddTestTemplate("BagForm", 3);
    AddTestTemplate("ShopForm", 4);
    Push("MainView");
    Push("BagForm");
    Push("ShopForm");
    StagedSpell staged;
    // Only id 900 is known. The lambda refers to the local `staged`, which has to live as long as
    // messages are read here.
    SpellPrototypeLookup::Get().GetSpellPrototype = [&](uint32_t id) -> const SpellPrototypeView* {
        return id == 900 ? &staged : nullptr;
    };

    // The unknown spell goes first, while ShopForm is still on top: a reader that closed the
    // windows before looking up the prototype would be caught here.
    NetBuffer unknown = SpellMessage(901);
    hero().HanderReadNETbuffspell(unknown);
    EXPECT_TRUE(bars.empty()) << "a spell without prototype does nothing";
    EXPECT_EQ(Main().TopForm()->GetGameObject()->Name(), "ShopForm");

    NetBuffer known = SpellMessage(900);
    hero().HanderReadNETbuffspell(known);
    // The three stage times are added and handed on as they are: 500 + 1500 + 250 = 2250.
    EXPECT_EQ(bars, std::vector<float>{2250});
    // One message closes both BagForm and ShopForm, not just the topmost window.
    EXPECT_EQ(Main().TopForm()->GetGameObject()->Name(), "MainView");
}

TEST_F(HeroEnergyBox, TheReadersRefuseEveryCutAndKeepNothing) {
    const NetBuffer apply = ApplyMessage(kOtherId, "Ann", 3);
    // The lengths run from 0 to one byte below the whole, so a cut falls inside every field and on
    // every border between fields.
    for (int n = 0; n < apply.ReadableSize(); ++n) {
        SCOPED_TRACE(n);
        NetBuffer cut = Cut(apply, n);
        EXPECT_THROW(hero().ReadEnergyApply(cut), NetBufferOutOfRange);
        EXPECT_EQ(Main().GetFormStackNum(), 0);
    }
    const NetBuffer answer = AnswerMessage(true, kHeroId, kOtherId, {1, 2, 3});
    for (int n = 0; n < answer.ReadableSize(); ++n) {
        SCOPED_TRACE(n);
        NetBuffer cut = Cut(answer, n);
        EXPECT_THROW(hero().ReadEnergyTransferApplyResp(cut), NetBufferOutOfRange);
        // Long cuts still hold both guids and fail only in the instance or the position. The
        // fields stay null only if the reader takes in the whole message before storing.
        EXPECT_EQ(hero().m_inviterGuid, ObjGUID::ObjGUID_NULL);
        EXPECT_EQ(hero().m_targetGuid, ObjGUID::ObjGUID_NULL);
    }
    StagedSpell staged;
    // The lookup answers for any id, so a reader that went on with a partly read id would start a
    // bar and fail the check on `bars` below.
    SpellPrototypeLookup::Get().GetSpellPrototype = [&](uint32_t) -> const SpellPrototypeView* { return &staged; };
    const NetBuffer spell = SpellMessage(900);
    for (int n = 0; n < spell.ReadableSize(); ++n) {
        NetBuffer cut = Cut(spell, n);
        EXPECT_THROW(hero().HanderReadNETbuffspell(cut), NetBufferOutOfRange);
    }
    EXPECT_TRUE(bars.empty());

    // The whole messages are handed on.
    NetBuffer wholeApply = apply;
    hero().ReadEnergyApply(wholeApply);
    EXPECT_NE(TopBox(), nullptr);
    NetBuffer wholeAnswer = answer;
    // Here the hero is the inviter. Both guids are kept on that side too, not only when the hero
    // is the target.
    hero().ReadEnergyTransferApplyResp(wholeAnswer);
    EXPECT_EQ(hero().m_inviterGuid, kHeroId);
    EXPECT_EQ(hero().m_targetGuid, kOtherId);
}

TEST_F(HeroEnergyBox, ThePromptPickWaitsWhileALoadingWindowOrAMessageBoxIsOnTop) {
    AddTestTemplate("LoadingForm", 20);
    AddTestTemplate("BagForm", 3);
    // One activity is waiting from the start, so an unchanged current id of 0 shows that the pick
    // was held back.
    hero().m_PromptActivityQueue.push(21);
    Push("BagForm");
    MessageManager::Instance().PopMsgBox("Sure?", "OK", nullptr);
    hero().PromptActivityRemind();
    EXPECT_EQ(hero().m_CurPromptActivityId, 0u);
    EXPECT_FALSE(hero().PromptBossFollow(1, 30));
    // This takes away the message box and leaves BagForm on top: an ordinary window holds nothing
    // back.
    Main().PopForm();
    EXPECT_TRUE(hero().PromptBossFollow(1, 30));
    hero().PromptActivityRemind();
    EXPECT_EQ(hero().m_CurPromptActivityId, 21u);

    // The current id is put back to 0 so that a pick made under the loading window would be seen.
    hero().m_CurPromptActivityId = 0;
    Push("LoadingForm");
    hero().PromptActivityRemind();
    EXPECT_EQ(hero().m_CurPromptActivityId, 0u);
    EXPECT_FALSE(hero().PromptBossFollow(1, 30));
}

// --- the answer: the inviter's notice, the target's walk; the two players facing ---

// A living object's controller that says whether it is a player's.
class FacingController : public UnitController {
public:
    // Tests switch this off to show that setRotation leaves a controller alone when it is not a
    // player's.
    bool player = true;
    bool IsPlayerController() const override { return player; }
};

class HeroEnergyAnswer : public ctrltest::ControllerTest {
protected:
    herotest::FreshHero fresh;
    // The arguments of one requested walk. Nothing moves; `onArrive` is kept so that the test
    // itself decides when the hero arrives.
    struct Move {
        InstGUID inst;
        plaf::Vector3 pos;
        float keepDist;
        std::function<void()> onArrive;
    };
    std::vector<Move> moves;
    std::vector<std::pair<ObjGUID, bool>> notices;  // ENERGYTRANSFER_REFRESH parameters

    void SetUp() override {
        // The base builds the app and the bus used below, so it has to run first.
        ControllerTest::SetUp();
        // `hero` is the controller in the scene, while Hero::Instance() is the data object; both
        // carry the same guid.
        hero = Register(kHeroId);
        hero->SetPositionReal({10, 0, 10});
        Hero::Instance().SetGuid(kHeroId);
        HeroControllerPort::Get().RunMoveToPosition = [this](InstGUID inst, const plaf::Vector3& pos, float keep,
                                                             std::function<void()> done) {
            moves.push_back({inst, pos, keep, std::move(done)});
        };
        bus.AddEventHandlerOfObj(this, MPETypes::ENERGYTRANSFER_REFRESH, [this](const MPEventArgs& e) {
            notices.emplace_back(e.Param<ObjGUID>(0), e.Param<bool>(1));
        });
    }
    void TearDown() override {
        // The port holds a lambda with `this`, so it is cleared before the fixture goes away.
        HeroControllerPort::Get().Clear();
        ControllerTest::TearDown();
    }
    // The controller gets its guid and position before it is added to the app, and the app entry
    // is what makes it reachable by that guid.
    FacingController* Place(ObjGUID id, const plaf::Vector3& pos) {
        plaf::GameObject* object = plaf::GameObject::Create("Facing" + std::to_string(id.UID()), app->_UnitRoot);
        auto* controller = object->AddComponent<FacingController>();
        controller->Guid = id;
        controller->SetPositionReal(pos);
        app->AddGameObject(id, controller, object);
        return controller;
    }
};

TEST_F(HeroEnergyAnswer, TheInviterIsToldAndTheTargetWalksOnlyWhenFarAway) {
    Hero& h = Hero::Instance();
    h.HandleEnergyTransferApplyResp(true, kHeroId, kOtherId, kInstance, {0, 0, 0});
    h.HandleEnergyTransferApplyResp(false, kHeroId, kOtherId, kInstance, {0, 0, 0});
    // Events wait in the bus until it is updated; checked earlier, `notices` would still be empty.
    bus.Update();
    // The notice names the other player, not the hero, and passes the answer on: true first, then
    // false.
    EXPECT_EQ(notices, (std::vector<std::pair<ObjGUID, bool>>{{kOtherId, true}, {kOtherId, false}}));
    EXPECT_TRUE(moves.empty());

    // The hero as the target: at exactly 5 units it is nearby (the ready request at once).
    EXPECT_TRUE(h.ISPlayerInNearby({13, 0, 14}));
    // From (10, 0, 10) to (13, 0, 14) is 3 and 4 units along the axes, so exactly 5; the limit
    // itself counts as near and no walk is recorded.
    h.HandleEnergyTransferApplyResp(true, kOtherId, kHeroId, kInstance, {13, 0, 14});
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(h.m_inviterGuid, kOtherId);
    EXPECT_EQ(h.m_targetGuid, kHeroId);

    // At 5.01 the hero walks there first (distance 0), the ready request on arrival.
    const plaf::Vector3 far{10, 0, 15.01f};
    EXPECT_FALSE(h.ISPlayerInNearby(far));
    h.HandleEnergyTransferApplyResp(true, kOtherId, kHeroId, kInstance, far);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].inst, kInstance);
    EXPECT_EQ(moves[0].pos, far);
    EXPECT_EQ(moves[0].keepDist, 0.0f);
    // Calling an empty std::function throws, so the callback is checked before it is run.
    ASSERT_TRUE(moves[0].onArrive);
    moves[0].onArrive();  // the ready request, which sends nothing

    // A refusal received by the target does nothing.
    h.HandleEnergyTransferApplyResp(false, kOtherId, kHeroId, kInstance, far);
    EXPECT_EQ(moves.size(), 1u);
    bus.Update();
    // Still the two from the start: notices are for the inviter's side, and the target's messages
    // added none.
    EXPECT_EQ(notices.size(), 2u);

    // Without the hero's controller nobody is nearby.
    hero = nullptr;
    // The point is the hero's former position, at distance 0, so only the lack of a controller can
    // make this false.
    EXPECT_FALSE(h.ISPlayerInNearby({10, 0, 10}));
}

TEST_F(HeroEnergyAnswer, TheTwoPlayersTurnToEachOther) {
    Hero& h = Hero::Instance();
    // SetUp already registered a plain controller under kHeroId; another guid avoids a clash with
    // it.
    const ObjGUID heroId = ObjGUID::MakeGuid(1, 10, 20);
    FacingController* self = Place(heroId, {0, 0, 0});
    FacingController* other = Place(kOtherId, {0, 0, 4});
    hero = self;
    h.SetGuid(heroId);
    // Both begin facing along x, at right angles to the line between them, so a turn either way is
    // visible.
    self->SetDirectionReal({1, 0, 0});
    other->SetDirectionReal({1, 0, 0});

    // The hero as the target turns to the inviter, and the inviter to the hero.
    h.m_inviterGuid = kOtherId;
    h.m_targetGuid = heroId;
    h.setRotation();
    // The hero stands at z = 0 and the other at z = 4, so the hero faces +z and the other -z.
    worldtest::ExpectNear(self->DirectionReal(), {0, 0, 1});
    worldtest::ExpectNear(other->DirectionReal(), {0, 0, -1});

    // The hero as the inviter: only the target turns, and only a player's controller.
    self->SetDirectionReal({1, 0, 0});
    other->SetDirectionReal({1, 0, 0});
    h.m_inviterGuid = heroId;
    h.m_targetGuid = kOtherId;
    other->player = false;
    h.setRotation();
    worldtest::ExpectNear(other->DirectionReal(), {1, 0, 0});
    other->player = true;
    h.setRotation();
    // The inviter's own direction is untouched even though its partner turned.
    worldtest::ExpectNear(self->DirectionReal(), {1, 0, 0});
    worldtest::ExpectNear(other->DirectionReal(), {0, 0, -1});
}

} // namespace
