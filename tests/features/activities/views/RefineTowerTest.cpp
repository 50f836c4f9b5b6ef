// The refine tower over generated stage, item, mount and global rows: the stage pushes with
// the info request against the scripted server, the final fall on the stepped clock, the
// kills and the boss, the damage box, the end; the join form's state texts, its entry checks
// and the delayed join request while the NPC stays; the stage cell's preparation texts.
#include "TimedEventsFixture.h"

#include "features/activities/views/RefineTowerWindows.h"
#include "features/items/Item.h"
#include "features/items/records/inst_item_prop.h"
#include "features/quests/RoleTaskWindow.h"
#include "control/HeroController.h"
#include "platform/Transform.h"
#include "platform/Time.h"
#include "ui/MessageBox.h"
#include "world/Hero.h"

namespace timedeventtest {
namespace {

using Status = RefineTowerMgr::ActvtStatus;
using Stage = RefineTowerMgr::RefineTowerStage;

// Builds two script steps without enclosing brackets, so calls can be joined with commas inside a
// longer "steps" array. The first waits for the client's info request (opcode 775, sent as an rpc)
// and skips opcode 9 if that arrives first. The second answers with players, status and stage as
// u32 and the pass time as u64. The field order is the wire order, so it has to match what the
// client reads.
std::string InfoReply(uint32_t players, uint32_t status, uint32_t stage, uint64_t pass = 0) {
    return R"({"step": "expect", "ignore": [9], "opcode": 775, "rpc": true}, {"step": "reply_rpc", "fields": [["u32", )" + std::to_string(players) +
           R"(], ["u32", )" + std::to_string(status) + R"(], ["u32", )" + std::to_string(stage) + R"(], ["u64", )" +
           std::to_string(pass) + "]]}";
}

class RefineTower : public TimedEvents {
protected:
    RefineTowerMgr& tower = RefineTowerMgr::Instance();
    // Wraps a bare property record in an Item, which is enough for the entry checks. The count is
    // 1, and the mount level stays 0 unless a case is about mounts.
    std::shared_ptr<Item> Equip(uint32_t type, uint32_t mountLevel = 0) {
        auto prop = std::make_shared<inst_item_prop>();
        prop->itemTypeID = type;
        prop->itemCount = 1;
        prop->itemMountLevel = mountLevel;
        return Item::FakeFromItemProp(prop);
    }
    // A join form as the NPC's click opens it, over the fixture's templates.
    RefineTowerJoinForm* OpenJoin(ObjGUID npc) {
        // Gives null when the opened form has another type, so callers assert on the result before
        // using it.
        return dynamic_cast<RefineTowerJoinForm*>(Open("RefineTowerJoinForm", std::make_shared<CodeShare::FormParamter>(npc)));
    }
    // Text of the message box on top of the form stack. The result is empty when the top form is
    // no message box or has no description label, so a box with an empty text can't be told from
    // no box. The entry check test relies on this to know when the boxes are gone.
    std::string TopBox() {
        auto* box = dynamic_cast<MessageBox*>(CodeShare::UIMainLayer::Instance()->TopForm());
        return box && box->Description.Get() ? box->Description->Text() : "";
    }
};

// Pushes three stages in turn: 5, which must leave the record unset, then 1, which fetches the
// info and makes the record, then 4, which starts the fall. The script holds two info replies for
// the three pushes, so an info request for stage 5 would take the reply meant for stage 1.
TEST_F(RefineTower, StagePushesMakeTheRecordFromTheInfoReplyAndTheFinalStageFalls) {
    nettest::ScriptedPeer peer(R"({"steps": [)" + InfoReply(6, 2, 1) + "," + InfoReply(6, 2, 4) + R"(,
        {"step": "expect", "ignore": [9], "opcode": 776},
        {"step": "close"}]})");
    Connect(peer);
    // The counters are taken as references before the first push; the bus raises them later as
    // events arrive.
    int& changed = Count(MPETypes::OnRefineTowerStageChanged);
    int& fallEnd = Count(MPETypes::OnRefineTower_FinalAni_End);
    At(2000);
    // Arguments are stage, start time, seconds of waiting and seconds of the stage. The event is
    // counted only once the bus has been updated, hence the Update before the checks.
    tower.OnRefineTowerStageChanged(5, 1990, 10, 300);
    client.bus->Update();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(tower.m_curStage, Stage::Pass);
    EXPECT_EQ(tower.data, nullptr) << "no record above the final stage, and no info request";

    // The record appears only after the info reply has come back, so the test pumps frames instead
    // of checking at once. Both future times count from the start: 1990 + 20 = 2010 for the end of
    // the wait and 1990 + 300 = 2290 for the close. The wait is not added to the stage's length.
    tower.OnRefineTowerStageChanged(1, 1990, 20, 300);
    ASSERT_TRUE(Pump([&] { return tower.data != nullptr; })) << peer.Output();
    EXPECT_EQ(tower.data->playerCount, 6u);
    EXPECT_EQ(tower.data->monsterCount, 10u) << "4 + 6";
    EXPECT_EQ(tower.data->waitFutureTime, 2010u);
    EXPECT_EQ(tower.data->closeFutureTime, 2290u);
    EXPECT_EQ(tower.m_actvtStatus, Status::Playing);

    // The final stage: 50 ms before the fall (no wait), 2 s of fall: the hero sinks 5 units
    // and turns 12 degrees a second, then stands unturned.
    plaf::GameObject* body = plaf::GameObject::Create("hero");
    // The fall moves the hero's body through this controller, so it must be in place before the
    // final stage is pushed.
    Hero::Instance().Controller(body->AddComponent<HeroController>());
    const double pushed = plaf::Time::RealtimeSinceStartup();
    // The push carries a wait of 10 seconds, yet the whole fall is expected after about 2.05 s,
    // which shows that the final stage does not sit the wait out.
    tower.OnRefineTowerStageChanged(4, 2000, 10, 300);
    float turned = 0;
    ASSERT_TRUE(Pump([&] {
        // The largest angle is kept while the fall runs because the rotation is reset at its end;
        // reading it afterwards would give 0. Two seconds at 12 degrees a second make the expected
        // 24.
        turned = std::max(turned, body->GetTransform().LocalEulerAngles().z);
        return fallEnd > 0;
    })) << peer.Output();
    const double took = plaf::Time::RealtimeSinceStartup() - pushed;
    EXPECT_NEAR(took, 2.05, 0.1);
    // Two seconds at 5 units a second make 10 units down. The tolerance leaves room for the length
    // of a frame.
    EXPECT_NEAR(body->GetTransform().LocalPosition().y, -10, 0.5);
    EXPECT_NEAR(turned, 24, 1.5);
    EXPECT_EQ(body->GetTransform().LocalRotation(), plaf::Quaternion{});
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    // Hero is shared by the whole process, so the controller is taken out before its body is
    // destroyed. Otherwise the hero would keep referring to a component of a destroyed object.
    Hero::Instance().Controller(nullptr);
    plaf::GameObject::DestroyImmediate(body);
}

// Works without a server: the record is built by hand and tied to a cell, and the manager's
// message methods are called directly. The checks then follow the values from the manager through
// the record into the cell.
TEST_F(RefineTower, KillsBossAndPlayersWriteTheCellAndTheEndShowsTheTracker) {
    // Three players, stage 1, 10 monsters, start 1000, 10 s of waiting and 300 s of stage. The 10
    // monsters are the base for the counts below.
    auto record = std::make_shared<RefineTowerStageData>(3, 1, 10, 1000, 10, 300);
    plaf::GameObject* object = plaf::GameObject::Create("cell");
    auto* cell = object->AddComponent<RefineTowerTaskItemSlot>();
    // Only the player label is supplied. The monster count is checked through the cell's string
    // instead, so it needs no label.
    cell->pCountLab = plaf::Ref<plaf::Label>(plaf::GameObject::Create("count", object)->AddComponent<plaf::Label>());
    record->SetParent(cell);
    tower.data = record;
    tower.m_curStage = Stage::LeftHand;
    // The argument is the total killed so far, not an increase: after 12, a report of 4 gives 10 -
    // 4 = 6. With 12 kills of 10 monsters the rest must stop at 0 and not wrap around or turn
    // negative.
    tower.OnRefineTowerKillNum(12);
    EXPECT_EQ(cell->mCountStr, "0") << "more kills than monsters";
    tower.OnRefineTowerKillNum(4);
    EXPECT_EQ(cell->mCountStr, "6");
    // Set directly so that no final fall is started. The count must stay at 6 from the earlier
    // report; 10 - 1 would have made it 9.
    tower.m_curStage = Stage::FinalStage;
    tower.OnRefineTowerKillNum(1);
    EXPECT_EQ(cell->mCountStr, "6") << "kills are not counted in the final stage";
    tower.OnBossDie();
    EXPECT_EQ(cell->mCountStr, "boss dead");
    tower.OnRefineTowenPlayerNum(9);
    EXPECT_EQ(cell->pCountLab->Text(), "9");
    EXPECT_EQ(tower.m_curPlayerCount, 0u) << "only the record";

    tower.OnRefineTowerEquipDamaged(kTowerItem + 1);
    // A frame is run first, so that a form opened with a delay would be on the stack by the time
    // it is counted.
    Step(0);
    EXPECT_EQ(CodeShare::UIMainLayer::Instance()->GetFormStackNum(), 0u) << "another item shows nothing";

    int& finished = Count(MPETypes::OnRefineTowerFinish);
    // True stands for a victory, which selects the victory object of the finish form and leaves
    // the failure object off. The frame lets the form open and the bus update delivers the event.
    tower.OnRefineTowerFinished(true);
    Step(0);
    client.bus->Update();
    EXPECT_EQ(finished, 1);
    auto* finish = dynamic_cast<RefineTowerFinishView*>(CodeShare::UIMainLayer::Instance()->TopForm());
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->m_vectory->ActiveSelf());
    EXPECT_FALSE(finish->m_failure->ActiveSelf());
    plaf::GameObject::DestroyImmediate(object);
}

// The stage starts at 1000 with 10 s of preparation and 300 s in total, so the cell changes its
// texts at 1010 and counts to 1300. At 1009 one second is left; at 1010 the other countdown begins
// with 1300 - 1010 = 290 s, shown as 00:04:50.
TEST_F(RefineTower, TheCellShowsThePreparationTextsUntilItsEnd) {
    At(1000);
    auto record = std::make_shared<RefineTowerStageData>(6, 3, 10, 1000, 10, 300);
    plaf::GameObject* object = plaf::GameObject::Create("cell");
    auto* cell = object->AddComponent<RefineTowerTaskItemSlot>();
    cell->nIndex = 0;  // a cell of a list
    auto label = [object](const char* name) {
        return plaf::Ref<plaf::Label>(plaf::GameObject::Create(name, object)->AddComponent<plaf::Label>());
    };
    cell->hintLab = label("hint");
    cell->monsterLab = label("monster");
    cell->mCountLab = label("count");
    cell->surplusLab = label("caption");
    cell->timeLab = label("time");
    cell->SetItemData(record);
    // Draws at once, so the preparation texts can be checked before a frame runs. The monster
    // count shows 0 here although the record holds 10; the real number appears when the
    // preparation ends.
    cell->Dirty(true);
    EXPECT_EQ(cell->hintLab->Text(), "prepare");
    EXPECT_EQ(cell->monsterLab->Text(), "monsters");
    EXPECT_EQ(cell->mCountLab->Text(), "0");
    At(1009);
    Step(0);
    EXPECT_EQ(cell->timeLab->Text(), "00:00:01");
    EXPECT_EQ(cell->surplusLab->Text(), "until start");
    At(1010);
    Step(0);
    EXPECT_EQ(cell->surplusLab->Text(), "until end");
    EXPECT_EQ(cell->timeLab->Text(), "00:04:50");
    EXPECT_EQ(cell->hintLab->Text(), "sub hand");
    EXPECT_EQ(cell->mCountLab->Text(), "10");
    plaf::GameObject::DestroyImmediate(object);
}

// Covers two ways into the texts: RefreshTowerStateText called with given values, and the form's
// own refresh during a frame, which reads the manager's fields.
TEST_F(RefineTower, TheJoinFormsStateTexts) {
    RefineTowerJoinForm* form = OpenJoin(Id(9, 1));
    ASSERT_NE(form, nullptr);
    struct Case {
        RefineTowerMgr::RefineTowerStage stage;
        Status status;
        std::string open, now;  // the state rows; an empty row holds no colour either
        bool requirement;
    };
    // A passed tower shows the pass time whatever the status says. For a running stage the free
    // places are what is left of 15: with 6 players inside, 9.
    for (const Case& c : {Case{Stage::Pass, Status::Initing, "[00FF00]passed 0:0:0", "", false},
                          Case{Stage::Pass, Status::Playing, "[00FF00]passed 0:0:0", "", false},
                          Case{Stage::SubHand, Status::Initing, "[00FF00]stage sub hand players 6", "[FFFFFF]free 9", false}}) {
        tower.m_curStage = c.stage;
        // Filled beforehand, so that an expected empty text proves the method cleared the row and
        // did not just leave it alone.
        form->m_curTowerInfo->SetText("earlier");
        form->RefreshTowerStateText(6, c.status, "0:0:0");
        EXPECT_EQ(form->m_towerOpenInfo->Text(), c.open) << static_cast<int>(c.status);
        EXPECT_EQ(form->m_curTowerInfo->Text(), c.now) << static_cast<int>(c.status);
        EXPECT_EQ(form->m_joinTowerReq->GetGameObject()->ActiveSelf(), c.requirement) << static_cast<int>(c.status);
    }

    // Failed at 10:00:00 (server time zone), seen at 10:05:00.
    At(10 * 3600 + 5 * 60);
    // Only the manager's fields change here; the frame after them must be enough for the open form
    // to pick up the failure.
    tower.m_actvtStatus = Status::Failed;
    tower.m_passTimeStamp = 10 * 3600;
    Step(0);
    EXPECT_EQ(form->m_towerOpenInfo->Text(), "[00FF00]reopens 0:10:0");
    EXPECT_EQ(form->m_joinTowerReq->Text(), "closed");
}

// Both check methods return true when they refuse. The state check comes first and depends on the
// manager alone. The condition check then goes through the tower item, the forbidden mount, the
// need for a wing or a mount, and last the number of players.
TEST_F(RefineTower, TheEntryChecksRefuseInTheirOrder) {
    RefineTowerJoinForm* form = OpenJoin(Id(9, 1));
    ASSERT_NE(form, nullptr);
    tower.m_actvtStatus = Status::Playing;
    tower.m_curStage = Stage::LeftHand;
    EXPECT_TRUE(form->JudgeEnterState());
    EXPECT_EQ(form->m_joinTowerReq->Text(), "refused playing") << "before any equipment check";
    tower.m_actvtStatus = Status::Initing;
    EXPECT_FALSE(form->JudgeEnterState());

    struct Case {
        const char* name;
        std::vector<std::pair<uint32_t, uint32_t>> worn;  // type, mount level
        uint32_t players;
        bool refused;
        std::string box, requirement;
    };
    // Apart from the first, each refused case meets the conditions checked before its own, so its
    // text shows which check stopped it. A wing does not make up for a forbidden mount. The last
    // three cases mark the limit: 15 players are full, 14 still let one in.
    for (const Case& c : {Case{"no tower item", {{kWingItem, 0}}, 0, true, "no tower item", ""},
                          Case{"forbidden mount with a wing", {{kTowerItem, 0}, {kWingItem, 0}, {kForbiddenMount, 3}}, 0, true,
                               "no mount ", ""},
                          Case{"neither wing nor mount", {{kTowerItem, 0}}, 0, true, "no wing", ""},
                          Case{"full", {{kTowerItem, 0}, {kWingItem, 0}}, 15, true, "", "full"},
                          Case{"allowed mount", {{kTowerItem, 0}, {kMountItem, 1}}, 14, false, "", ""},
                          Case{"wing", {{kTowerItem, 0}, {kWingItem, 0}}, 14, false, "", ""}}) {
        // Emptied first because emplace keeps an existing entry, so equipment of the previous case
        // would stay in force.
        form->playerEquips.clear();
        for (const auto& [type, level] : c.worn) form->playerEquips.emplace(type, Equip(type, level));
        tower.m_curPlayerCount = c.players;
        // Cleared so that the "full" text of an earlier case can't pass for a result of this one.
        form->m_joinTowerReq->SetText("");
        EXPECT_EQ(form->JudgeEnterCondition(), c.refused) << c.name;
        Step(0);
        const std::string box = TopBox();
        // Compares only the beginning, since the mount refusal goes on after "no mount ". An empty
        // expectation would match any text this way, so the next check asks for an empty box text
        // in those cases.
        EXPECT_EQ(box.substr(0, c.box.size()), c.box) << c.name;
        if (c.box.empty()) {
            EXPECT_EQ(box, "") << c.name;
        }
        EXPECT_EQ(form->m_joinTowerReq->Text(), c.requirement) << c.name;
        while (!TopBox().empty()) CodeShare::UIMainLayer::Instance()->PopForm();
    }
}

// Round 0 keeps the NPC and must send one join request; round 1 removes it during the delay and
// must send none. The script allows two info requests per round and has a single 774 between them,
// checked against the first NPC's id. A join sent in round 1 would find no matching step.
TEST_F(RefineTower, AJoinPlaysTheEffectAndSendsAfterTheDelayOnlyWhileTheNpcStays) {
    const std::string info = InfoReply(14, 1, 1);
    nettest::ScriptedPeer peer(R"({"steps": [)" + info + "," + info + R"(,
        {"step": "expect", "ignore": [9], "opcode": 774, "layout": [["npc", "u64"]], "checks": {"npc": )" + std::to_string(Id(9, 1).value) +
                               R"(}},)" + info + "," + info + R"(,
        {"step": "close"}]})");
    Connect(peer);
    for (int round = 0; round < 2; ++round) {
        const ObjGUID npc = Id(9, static_cast<uint32_t>(1 + round));
        ASSERT_TRUE(creaturetest::SpawnCreature(*app, npc, 1, {5, 0, 5}));
        RefineTowerJoinForm* form = OpenJoin(npc);
        ASSERT_NE(form, nullptr);
        // Waits for this round's info reply. It works in round 1 only because the count is set
        // back to 0 at the end of round 0; otherwise the old 14 would end the wait at once.
        ASSERT_TRUE(Pump([&] { return tower.m_curPlayerCount == 14; })) << peer.Output();
        // A tower item and a wing satisfy the entry checks, and 14 players leave one place, so the
        // click gets as far as the delayed request.
        form->playerEquips.emplace(kTowerItem, Equip(kTowerItem));
        form->playerEquips.emplace(kWingItem, Equip(kWingItem));
        form->OnClickJoin();
        Step(0);
        // The form has already dropped its NPC id while the request is still pending, so the
        // delayed part can't read it from the form.
        EXPECT_EQ(form->m_npcGUID, ObjGUID()) << "closed";
        if (round == 1) app->RemoveGameObject(npc);  // the NPC leaves during the delay
        // Lets 1.7 s pass, longer than the join delay. The pump's condition is only a clock, so
        // its result says nothing and is not checked.
        const double until = plaf::Time::RealtimeSinceStartup() + 1.7;
        Pump([&] { return plaf::Time::RealtimeSinceStartup() > until; });
        tower.m_curPlayerCount = 0;
    }
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace
} // namespace timedeventtest
