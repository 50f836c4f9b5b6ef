/*
 * Reads each instance message in wire order and passes the values on at once: as events on the
 * bus, as the parameters of a settlement window, or as calls to the maze and refine tower
 * managers. The handlers keep no state of their own. The Wolf Spirit ones share two maps of
 * WolfSoulBattleView: the info message fills the signers and the altar effects, and the
 * sign-finish message looks both up by altar id. A missing view, effect pool or scene object is
 * passed over, and the message still counts as handled.
 */
#include "handlers/InstanceHandlers.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ServerValue.h"
#include "control/PlayerController.h"
#include "features/activities/DemonSquareSettlement.h"
#include "features/activities/views/MazeManager.h"
#include "features/activities/views/RefineTowerMgr.h"
#include "features/activities/WolfSoulAltarItemData.h"
#include "features/activities/views/WolfSoulBattleView.h"
#include "handlers/HandlerSupport.h"
#include "platform/GameObject.h"
#include "platform/LegacyAnimation.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/appearance/FashionComponet.h"
#include "ui/UIMainLayer.h"
#include "world/Creature.h"
#include "world/Hero.h"

using handlers::kHandled;
using handlers::Post;

namespace {

using CodeShare::FormParamter;

// The arguments go into one shared FormParamter in the order and with the types they have at the
// call, so changing a local's type or place in a handler changes what the window receives.
template <class... Args> void OpenWindow(const std::string& name, Args&&... args) {
    CodeShare::PushMainForm(name, std::make_shared<FormParamter>(std::forward<Args>(args)...));
}

// The common head of the instance status messages: i64 startTime, u32 prepareTime,
// u32 totalTime, u8 levelStage; the start kept within what a TimeSpan holds.
struct InstanceTimes {
    int64_t startTime;
    uint32_t prepareTime, totalTime;
    uint8_t levelStage;
    // Takes the four fields off the front of the packet, so it has to run before a handler reads
    // its own fields. The message name is used only for the check of the start time.
    static InstanceTimes Read(NetBuffer& packet, std::string_view message) {
        InstanceTimes t{};
        t.startTime = servervalue::SecondsWithinSpan(packet.Read<int64_t>(), message, "start time");
        t.prepareTime = packet.Read<uint32_t>();
        t.totalTime = packet.Read<uint32_t>();
        t.levelStage = packet.Read<uint8_t>();
        return t;
    }
    // GAME_COPY_INFO_REFRESH (816) of the shared instance panel.
    void PostCopyInfo(uint32_t waitTime) const {
        // The values travel as std::any, which keeps the exact type: startTime stays an int64_t
        // and levelStage a uint8_t. A listener has to cast to that same type, as any_cast does not
        // convert between number types.
        Post(MPETypes::GAME_COPY_INFO_REFRESH, {startTime, prepareTime, totalTime, levelStage, waitTime});
    }
};

// The Red Fortress phase barrier "jieduan<phase>" is hidden; nothing when there is none.
void HidePhaseBarrier(uint8_t phase) {
    // The phase is turned into decimal digits, not into a character: phase 2 looks for "jieduan2".
    if (plaf::GameObject* barrier = plaf::GameObject::Find("jieduan" + std::to_string(phase)))
        barrier->SetActive(false);
}

// The registered controller of `guid` when it is a player's.
PlayerController* PlayerOf(ObjGUID guid) {
    // Null without an app, without an entry for the guid, and when the entry is null or another
    // kind of controller; callers have to test the result.
    AppGame* app = AppGame::Instance();
    if (!app) return nullptr;
    const auto found = app->m_Dir.find(guid);
    return found != app->m_Dir.end() ? dynamic_cast<PlayerController*>(found->second) : nullptr;
}

// The signer leaves the mount: the registered player, else the hero when the signer is the
// hero.
void DismountSigner(ObjGUID signer) {
    AppGame* app = AppGame::Instance();
    // Being registered and being a player are kept apart. The hero is the fallback only when the
    // directory has no entry for the signer; an entry that is not a player's leaves player null,
    // and nobody dismounts.
    const bool registered = app && app->m_Dir.count(signer) != 0;
    PlayerController* player = registered ? PlayerOf(signer) : nullptr;
    if (!registered && signer == Hero::Instance().Guid()) player = Hero::Instance().GetController<PlayerController>();
    if (player) player->DisMountInCutScene();
}

// One effect at the altar's creature (spawn id = altar id) while the altar has none.
void MarkSignedAltar(WolfSoulBattleView& view, uint32_t altarId) {
    AppGame* app = AppGame::Instance();
    if (!app) return;
    EffectManager* pool = EffectManager::Instance();
    if (!pool) return;
    for (const auto& [guid, controller] : app->m_Dir) {
        // Tested on each turn: an altar marked by an earlier message gets no second effect, and
        // the effect stored by the first match ends the walk on the next turn, even if more
        // creatures share the spawn id.
        if (view.m_altarEffectHandler.count(altarId)) return;
        // Directory entries may be null or belong to something other than a creature; both are
        // skipped.
        const Creature* creature = controller ? controller->GetLocatable<Creature>() : nullptr;
        if (!creature || creature->GetSpawnId() != altarId) continue;
        const plaf::Transform& at = controller->GetTransform();
        // The handle is kept under the altar id because HandleWolfspirtsortressSignFinish needs it
        // to remove the effect.
        view.m_altarEffectHandler[altarId] = pool->PlayEffect("sfx_lhys_02", at.Position(), at.Rotation());
    }
}

} // namespace

void InstanceHandlers::Register(PacketHandlerTable& table) {
    using I = InstanceHandlers;
    using Op = GAME_OPCODE;
    // Plain function pointers are enough, as the handlers are static. Their names follow
    // HandlerNameOf, odd spellings included: SMSG_BOODYCASTLE_BRIDGE goes with
    // HandleBoodycastleBridge, so renaming one side alone breaks the match.
    const std::pair<Op, SessionHandleStatus (*)(NetPacketPtr&)> methods[] = {
        {Op::SMSG_DEMONSQUARE_INFO, &I::HandleDemonsquareInfo},
        {Op::SMSG_DEMONSQUARE_RANK, &I::HandleDemonsquareRank},
        {Op::SMSG_DEMONSQUARE_FINISH, &I::HandleDemonsquareFinish},
        {Op::SMSG_FAKEDEMONSQUARE_RANK, &I::HandleFakedemonsquareRank},
        {Op::SMSG_FAKEDEMONSQUARE_FINISH, &I::HandleFakedemonsquareFinish},
        {Op::SMSG_BLOODYCASTLE_INFO, &I::HandleBloodycastleInfo},
        {Op::SMSG_BLOODYCASTLE_PROGRESS, &I::HandleBloodycastleProgress},
        {Op::SMSG_BLOODYCASTLE_FINISH, &I::HandleBloodycastleFinish},
        {Op::SMSG_BOODYCASTLE_BRIDGE, &I::HandleBoodycastleBridge},
        {Op::SMSG_REDFORTRESS_INFO, &I::HandleRedfortressInfo},
        {Op::SMSG_REDFORTRESS_PHASE, &I::HandleRedfortressPhase},
        {Op::SMSG_REDFORTRESS_PROGRESS, &I::HandleRedfortressProgress},
        {Op::SMSG_REDFORTRESS_FINISH, &I::HandleRedfortressFinish},
        {Op::SMSG_PHANTOMTEMPLE_INFO, &I::HandlePhantomtempleInfo},
        {Op::SMSG_PHANTOMTEMPLE_PROGRESS, &I::HandlePhantomtempleProgress},
        {Op::SMSG_PHANTOMTEMPLE_MYSTATE, &I::HandlePhantomtempleMystate},
        {Op::SMSG_PHANTOMTEMPLE_FINISH, &I::HandlePhantomtempleFinish},
        {Op::SMSG_SOULSQUARE_INFO, &I::HandleSoulsquareInfo},
        {Op::SMSG_SOULSQUARE_STATUS1, &I::HandleSoulsquareStatus1},
        {Op::SMSG_SOULSQUARE_STATUS2, &I::HandleSoulsquareStatus2},
        {Op::SMSG_SOULSQUARE_BOX, &I::HandleSoulsquareBox},
        {Op::SMSG_SOULSQUARE_FINISH, &I::HandleSoulsquareFinish},
        {Op::SMSG_WOLFSPIRTSORTRESS_START, &I::HandleWolfspirtsortressStart},
        {Op::SMSG_WOLFSPIRTSORTRESS_SIGN_SUCCESS, &I::HandleWolfspirtsortressSignSuccess},
        {Op::SMSG_WOLFSPIRTSORTRESS_SIGN_FINISH, &I::HandleWolfspirtsortressSignFinish},
        {Op::SMSG_WOLFSPIRTSORTRESS_INFO, &I::HandleWolfspirtsortressInfo},
        {Op::SMSG_WOLFSPIRTSORTRESS_FINISH, &I::HandleWolfspirtsortressFinish},
        {Op::SMSG_MAZE_FINISH, &I::HandleMazeFinish},
        {Op::SMSG_MAZE_ENTER_MAP, &I::HandleMazeEnterMap},
        {Op::SMSG_MAZE_PLAYER_POSITION, &I::HandleMazePlayerPosition},
        {Op::SMSG_MAZE_EXECUTE_TASK, &I::HandleMazeExecuteTask},
        {Op::SMSG_MAZE_TIMER_CREATE_TIME, &I::HandleMazeTimerCreateTime},
        {Op::SMSG_MAZE_KILL_NUM, &I::HandleMazeKillNum},
        {Op::SMSG_MAZE_HURT_VAULE, &I::HandleMazeHurtVaule},
        {Op::SMSG_MAZE_TASK_SUCCESS, &I::HandleMazeTaskSuccess},
        {Op::SMSG_MAZE_TASK_FAILED, &I::HandleMazeTaskFailed},
        {Op::SMSG_IMPERIALFORTRESS_INFO, &I::HandleImperialfortressInfo},
        {Op::SMSG_IMPERIALFORTRESS_FINISH, &I::HandleImperialfortressFinish},
        {Op::SMSG_REFINE_TOWER_UNEQUIP, &I::HandleRefineTowerUnequip},
        {Op::SMSG_REFINE_TOWER_EQUIP_DAMAGE, &I::HandleRefineTowerEquipDamage},
        {Op::SMSG_REFINE_TOWER_DO_NEXT_STAGE, &I::HandleRefineTowerDoNextStage},
        {Op::SMSG_REFINE_TOWER_SUCCESS, &I::HandleRefineTowerSuccess},
        {Op::SMSG_REFINE_TOWER_TASK_FAILED, &I::HandleRefineTowerTaskFailed},
        {Op::SMSG_REFINE_TOWER_KILL_NUM, &I::HandleRefineTowerKillNum},
        {Op::SMSG_REFINE_TOWEN_PLAYER_NUM, &I::HandleRefineTowenPlayerNum},
        {Op::SMSG_REFINE_TOWER_FINAL_MONSTER_DEAD, &I::HandleRefineTowerFinalMonsterDead},
    };
    for (const auto& [opcode, method] : methods) table.Register(opcode, method);
}

// --- Zuvuz Uvavor and its fake copy ---

SessionHandleStatus InstanceHandlers::HandleDemonsquareInfo(NetPacketPtr& pck) {
    // The common head also consumes levelStage, which this event leaves out; without that read
    // applyTime would start too early.
    const InstanceTimes times = InstanceTimes::Read(*pck, "SMSG_DEMONSQUARE_INFO");
    const auto applyTime = pck->Read<uint32_t>();
    Post(MPETypes::DEMONSQUARESTART, {times.startTime, times.prepareTime, times.totalTime, applyTime});
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleDemonsquareRank(NetPacketPtr& pck) {
    Post(MPETypes::DEMONSQUARERANK, {pck->Read<uint32_t>()});
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleDemonsquareFinish(NetPacketPtr& pck) {
    // An empty packet still opens the window, with an empty ranking.
    DemonSquareSettlementList ranking;
    // The message has no record count; the end of the packet ends the list. Each record must
    // therefore be read whole, or the next one starts in the wrong place.
    while (!pck->IsReadableEmpty()) {
        const auto player = pck->Read<ObjGUID>();
        // Not const, so that the string can be moved into the entry below; a const one would be
        // copied without any notice.
        auto name = pck->Read<std::string>();
        const auto value3 = pck->Read<uint32_t>();
        const auto points = pck->Read<uint32_t>();
        const auto rewardRank = pck->Read<uint32_t>();
        ranking.emplace_back(player, std::move(name), value3, points, rewardRank);
    }
    // The list is handed over by move and must not be used after this.
    OpenWindow("DemonSquareSettlementForm", std::move(ranking));
    Post(MPETypes::DEMON_SQUARE_FINISH);
    return kHandled;
}

// Same layout and same event as the real square, so a listener cannot tell the two apart from the
// event.
SessionHandleStatus InstanceHandlers::HandleFakedemonsquareRank(NetPacketPtr& pck) { return HandleDemonsquareRank(pck); }

SessionHandleStatus InstanceHandlers::HandleFakedemonsquareFinish(NetPacketPtr& pck) {
    OpenWindow("FakeDemonSquareFinishWindow", pck->Read<uint32_t>());
    return kHandled;
}

// --- Dazade Vidavi ---

SessionHandleStatus InstanceHandlers::HandleBloodycastleInfo(NetPacketPtr& pck) {
    const InstanceTimes times = InstanceTimes::Read(*pck, "SMSG_BLOODYCASTLE_INFO");
    const auto playStage = pck->Read<uint8_t>();
    const auto waitTime = pck->Read<uint32_t>();
    // The stage fields are in the packet only when playStage is not 0. At stage 0 they keep these
    // zeros, and the event still has its four values in the same places, for example {0, 0, 0, 0}.
    int64_t endStageTime = 0;
    uint32_t killNum = 0, needKillNum = 0;
    if (playStage != 0) {
        endStageTime = pck->Read<int64_t>();
        killNum = pck->Read<uint32_t>();
        needKillNum = pck->Read<uint32_t>();
    }
    // Two events for one message: the shared instance panel gets the times, the castle's own event
    // gets the stage and the kills.
    times.PostCopyInfo(waitTime);
    Post(MPETypes::BLOODY_CASTLE_INFO_REFRESH, {playStage, endStageTime, killNum, needKillNum});
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleBloodycastleProgress(NetPacketPtr& pck) {
    Post(MPETypes::BLOODY_CASTLE_CREATURE_INFO_REFRESH, {pck->Read<uint32_t>()});
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleBloodycastleFinish(NetPacketPtr& pck) {
    // The fields are read into locals first because C++ leaves the order of function arguments
    // open; reads written inside the OpenWindow call could take the fields in the wrong order.
    // Inside the braces of a Post the order is left to right.
    const auto finishQuestPlayer = pck->Read<bool>();
    const auto isFinishQuestTeamMember = pck->Read<bool>();
    const auto totalExp = pck->Read<uint64_t>();
    const auto totalScore = pck->Read<uint32_t>();
    Post(MPETypes::RED_FORTRESS_FINISH);
    OpenWindow("BloodyCastleSettlementForm", finishQuestPlayer, isFinishQuestTeamMember, totalExp, totalScore);
    return kHandled;
}

// The bridge goes down and then lies.
SessionHandleStatus InstanceHandlers::HandleBoodycastleBridge(NetPacketPtr&) {
    // Nothing is read from the packet. In a scene without the bridge, or when it has no Animation,
    // the message has no effect.
    plaf::GameObject* bridge = plaf::GameObject::Find("xuesechengbao_qiao");
    plaf::Animation* animation = bridge ? bridge->GetComponent<plaf::Animation>() : nullptr;
    if (!animation) return kHandled;
    // The order matters: PlayQueued waits for what is already playing, so "down" has to be started
    // before "Lay" is queued.
    animation->CrossFade("down", kBridgeFadeSeconds);
    animation->PlayQueued("Lay");
    return kHandled;
}

// --- Red Fortress ---

SessionHandleStatus InstanceHandlers::HandleRedfortressInfo(NetPacketPtr& pck) {
    const InstanceTimes times = InstanceTimes::Read(*pck, "SMSG_REDFORTRESS_INFO");
    const auto phase = pck->Read<uint8_t>();
    const auto maxNum = pck->Read<uint8_t>();
    const auto surplusNum = pck->Read<uint8_t>();
    const auto waitTime = pck->Read<uint32_t>();
    // The phase goes into no event; it only picks the barrier, as in HandleRedfortressPhase. One
    // message hides one barrier: phase 3 touches "jieduan3" alone.
    HidePhaseBarrier(phase);
    times.PostCopyInfo(waitTime);
    // Both counts stay uint8_t inside the event, and so does the value that
    // HandleRedfortressProgress posts.
    Post(MPETypes::RED_FORTRESS_INFO_REFRESH, {maxNum, surplusNum});
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleRedfortressPhase(NetPacketPtr& pck) {
    HidePhaseBarrier(pck->Read<uint8_t>());
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleRedfortressProgress(NetPacketPtr& pck) {
    Post(MPETypes::RED_FORTRESS_ROLE_INFO_REFRESH, {pck->Read<uint8_t>()});
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleRedfortressFinish(NetPacketPtr& pck) {
    // Experience is a u32 here but a u64 in the castle and temple results; reading the wrong width
    // would shift the fields after it.
    const auto exp = pck->Read<uint32_t>();
    const auto killPlayer = pck->Read<uint32_t>();
    const auto killMonster = pck->Read<uint32_t>();
    const auto money = pck->Read<uint32_t>();
    OpenWindow("RedFortressSettlementForm", exp, killPlayer, killMonster, money);
    Post(MPETypes::RED_FORTRESS_FINISH);
    return kHandled;
}

// --- Phantom Temple ---

SessionHandleStatus InstanceHandlers::HandlePhantomtempleInfo(NetPacketPtr& pck) {
    const InstanceTimes times = InstanceTimes::Read(*pck, "SMSG_PHANTOMTEMPLE_INFO");
    const auto waitTime = pck->Read<uint32_t>();
    // The same five values in the same order as PostCopyInfo, but under the temple's own event, so
    // listeners of the shared panel's event are not reached.
    Post(MPETypes::PHANTOM_TEMPLE_INFO, {times.startTime, times.prepareTime, times.totalTime, times.levelStage, waitTime});
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandlePhantomtempleProgress(NetPacketPtr& pck) {
    // Score and time alternate, red before blue, and the event keeps that order. The scores are
    // u32 and the times i64, so the pairs cannot be swapped without misreading the packet.
    const auto teamScoreRed = pck->Read<uint32_t>();
    const auto teamScoreTimeRed = pck->Read<int64_t>();
    const auto teamScoreBlue = pck->Read<uint32_t>();
    const auto teamScoreTimeBlue = pck->Read<int64_t>();
    Post(MPETypes::PHANTOM_TEMPLE_PROGRESS, {teamScoreRed, teamScoreTimeRed, teamScoreBlue, teamScoreTimeBlue});
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandlePhantomtempleMystate(NetPacketPtr& pck) {
    const auto score = pck->Read<uint32_t>();
    const auto killNum = pck->Read<uint32_t>();
    const auto castNum = pck->Read<uint32_t>();
    Post(MPETypes::PHANTOM_TEMPLE_MY_STATE, {score, killNum, castNum});
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandlePhantomtempleFinish(NetPacketPtr& pck) {
    // The result goes to the window alone; no event is posted for the end of the temple.
    const auto isWin = pck->Read<bool>();
    const auto isAward = pck->Read<bool>();
    const auto totalExp = pck->Read<uint64_t>();
    OpenWindow("PhantomtempleSettlementForm", isWin, isAward, totalExp);
    return kHandled;
}

// --- Soul Square ---

SessionHandleStatus InstanceHandlers::HandleSoulsquareInfo(NetPacketPtr& pck) {
    // InstanceTimes::Read does not fit this message: there is no total time, and the preparation
    // time is signed. The start time gets the same check as in the common head.
    const auto startTime = servervalue::SecondsWithinSpan(pck->Read<int64_t>(), "SMSG_SOULSQUARE_INFO", "start time");
    const auto prepareTime = pck->Read<int32_t>();
    // Read only to step over the byte; without it waitTime would begin in the wrong place.
    pck->Read<uint8_t>();
    const auto waitTime = pck->Read<uint32_t>();
    Post(MPETypes::SOULSPAREJOIN, {startTime, prepareTime, waitTime});
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleSoulsquareStatus1(NetPacketPtr& pck) {
    const auto spawnTime = pck->Read<uint32_t>();
    pck->Read<bool>();
    const auto magicCircleHP = pck->Read<uint32_t>();
    // The boss records run to the end of the packet, so the fixed fields have to be read before
    // the loop. Each boss gets its own event; with no records only the event below is posted.
    while (!pck->IsReadableEmpty()) {
        const auto boss = pck->Read<uint8_t>();
        const auto bossValue = pck->Read<float>();
        Post(MPETypes::SOULSPAREBOSS, {boss, bossValue});
    }
    // The order differs from the wire: the circle's HP comes first here, although spawnTime was
    // read first.
    Post(MPETypes::SOULSPAREMFZ, {magicCircleHP, spawnTime});
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleSoulsquareStatus2(NetPacketPtr& pck) {
    // One event per record, told apart by itemIndex; an empty packet posts nothing.
    while (!pck->IsReadableEmpty()) {
        const auto itemIndex = pck->Read<uint8_t>();
        const auto player = pck->Read<ObjGUID>();
        auto name = pck->Read<std::string>();
        const auto hp = pck->Read<float>();
        const auto mp = pck->Read<float>();
        Post(MPETypes::SOULSPARETEAM, {itemIndex, player, std::move(name), hp, mp});
    }
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleSoulsquareBox(NetPacketPtr& pck) {
    // The clearing event goes out before the new boxes, and also when the message lists none, so
    // an empty message only clears.
    Post(MPETypes::SOULSQUARECLEAR);
    std::vector<std::any> boxes;
    while (!pck->IsReadableEmpty()) {
        const auto boxId = pck->Read<uint32_t>();
        const auto position = pck->Read<plaf::Vector3>();
        // The list is flat: box i has its id at 2i and its position at 2i + 1. Two boxes give four
        // parameters: id, position, id, position.
        boxes.emplace_back(boxId);
        boxes.emplace_back(position);
    }
    if (!boxes.empty()) Post(MPETypes::SOULSPAREBOX, std::move(boxes));
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleSoulsquareFinish(NetPacketPtr& pck) {
    // Stepped over to reach levelStage, which is also one byte; dropping this read would put the
    // wrong byte in its place.
    pck->Read<uint8_t>();
    const auto levelStage = pck->Read<uint8_t>();
    const auto levelExp = pck->Read<uint32_t>();
    Post(MPETypes::SOULSQUARE_STATE1_FISH);
    OpenWindow("SoulSquareFinshWindow", levelStage, levelExp);
    return kHandled;
}

// --- Wolf Spirit Fortress ---

SessionHandleStatus InstanceHandlers::HandleWolfspirtsortressStart(NetPacketPtr&) {
    // The packet is not read; the message only switches the task panel, and
    // HandleWolfspirtsortressFinish switches it to kTaskPanelOfMap.
    Post(MPETypes::MainWindowRefreshTask, {kTaskPanelWolfSoul});
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleWolfspirtsortressSignSuccess(NetPacketPtr& pck) {
    // Taken off the packet and not used; the altar records of HandleWolfspirtsortressInfo are what
    // mark an altar as signed.
    pck->Read<uint32_t>();
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleWolfspirtsortressSignFinish(NetPacketPtr& pck) {
    const auto altarId = pck->Read<uint32_t>();
    WolfSoulBattleView* view = WolfSoulBattleView::Instance();
    if (!view) return kHandled;
    const auto effect = view->m_altarEffectHandler.find(altarId);
    if (effect != view->m_altarEffectHandler.end()) {
        // The effect has to be removed before the erase, which invalidates the iterator. The entry
        // is erased even without a pool, so MarkSignedAltar sees the altar as unmarked and can
        // mark it again.
        if (EffectManager* pool = EffectManager::Instance()) pool->RemoveEffect(effect->second);
        view->m_altarEffectHandler.erase(effect);
    }
    // The signer comes from the last info message. An unknown altar, or a signer who is not a
    // registered player, leaves player null, and no mount is reloaded.
    const auto signer = view->qianyue.find(altarId);
    PlayerController* player = signer != view->qianyue.end() ? PlayerOf(signer->second) : nullptr;
    if (FashionComponet* fashion = player ? player->Fashion() : nullptr) fashion->ReLoadMount();
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleWolfspirtsortressInfo(NetPacketPtr& pck) {
    // Stepped over, like the ObjGUID further down; both reads keep the later fields in place.
    pck->Read<int64_t>();
    constexpr std::string_view kInfo = "SMSG_WOLFSPIRTSORTRESS_INFO";
    const auto battleEndTime = servervalue::SecondsWithinSpan(pck->Read<uint64_t>(), kInfo, "battle end time");
    const auto prepareLeftTime = servervalue::SecondsWithinSpan(pck->Read<uint64_t>(), kInfo, "preparation end time");
    const auto waveCount = pck->Read<uint32_t>();
    const auto curMonsterCount = pck->Read<uint32_t>();
    const auto maxMonsterCount = pck->Read<uint32_t>();
    pck->Read<ObjGUID>();
    const auto bossFlag = pck->Read<uint32_t>();
    const auto extra = pck->Read<uint32_t>();
    // Without the view the altar records stay unread and no event is posted.
    if (!WolfSoulBattleView::Instance()) return kHandled;
    std::vector<WolfSoulAltarItemData> altars;
    // The signers are rebuilt from each message, so an altar missing from this one has no signer
    // afterwards. The effect map is not cleared: an altar already marked keeps its effect until
    // its sign-finish message.
    WolfSoulBattleView::Instance()->qianyue.clear();
    while (!pck->IsReadableEmpty()) {
        WolfSoulAltarItemData altar;
        // Has to consume exactly one record, since the loop stops only at the end of the packet.
        altar.ReadFromPck(*pck);
        altars.push_back(altar);
        // The view is asked for again at each use. If it is gone, the map is left alone, but the
        // reading goes on and the event still gets the whole list.
        if (WolfSoulBattleView* view = WolfSoulBattleView::Instance()) view->qianyue[altar.m_altarID] = altar.m_altarSignGuid;
        // An unsigned altar stays in the list and in the map with its empty guid; it just has
        // nobody to dismount and gets no effect.
        if (altar.m_altarSignGuid == ObjGUID()) continue;
        DismountSigner(altar.m_altarSignGuid);
        if (WolfSoulBattleView* view = WolfSoulBattleView::Instance()) MarkSignedAltar(*view, altar.m_altarID);
    }
    // The altars travel as one parameter holding the whole vector, at index 5 counted from 0, so
    // bossFlag and extra stay at 6 and 7 however many altars there are.
    Post(MPETypes::UpdateWolfSoulInfo, {battleEndTime, prepareLeftTime, waveCount, curMonsterCount, maxMonsterCount,
                                        std::move(altars), bossFlag, extra});
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleWolfspirtsortressFinish(NetPacketPtr& pck) {
    const auto victory = pck->Read<bool>();
    const auto rankLevel = pck->Read<uint32_t>();
    Post(MPETypes::MainWindowRefreshTask, {kTaskPanelOfMap});
    // No window before the local player has a guid; the task panel is switched back either way.
    if (Hero::Instance().Guid() != ObjGUID()) OpenWindow("WolfSoulFinishView", victory, rankLevel);
    return kHandled;
}

// --- Maze ---

SessionHandleStatus InstanceHandlers::HandleMazeFinish(NetPacketPtr& pck) {
    const auto endTime = pck->Read<uint64_t>();
    const auto killNum = pck->Read<uint32_t>();
    const auto allExp = pck->Read<uint32_t>();
    // The maze handlers only decode; the manager is given plain values and never sees the packet.
    MazeManager::Instance().MazeFinish(endTime, killNum, allExp);
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleMazeEnterMap(NetPacketPtr& pck) {
    MazeManager::Instance().EnterMazeMap(pck->Read<uint32_t>());
    return kHandled;
}

// The server counts half cells: 6 names cell 3.
SessionHandleStatus InstanceHandlers::HandleMazePlayerPosition(NetPacketPtr& pck) {
    // The shift drops the low bit, so an odd count rounds down: 7 gives cell 3 as well, and both 0
    // and 1 give cell 0.
    MazeManager::Instance().UpdatePlayerPosition(pck->Read<uint32_t>() >> 1);
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleMazeExecuteTask(NetPacketPtr& pck) {
    // Read as signed, so a byte of 255 reaches the manager as -1. The two task results below read
    // their value the same way.
    MazeManager::Instance().OnExcuteTask(pck->Read<int8_t>());
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleMazeTimerCreateTime(NetPacketPtr& pck) {
    // The start time is checked before the manager sees it, under this message's name.
    const uint64_t start = servervalue::SecondsWithinSpan(pck->Read<uint64_t>(), "SMSG_MAZE_TIMER_CREATE_TIME", "start time");
    MazeManager::Instance().OnMazeQuestTimer(start);
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleMazeKillNum(NetPacketPtr& pck) {
    MazeManager::Instance().OnKillNumChanged(pck->Read<uint32_t>());
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleMazeHurtVaule(NetPacketPtr& pck) {
    MazeManager::Instance().OnHurtValue(pck->Read<uint32_t>());
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleMazeTaskSuccess(NetPacketPtr& pck) {
    // Success and failure are two opcodes but one manager call; only the flag differs.
    MazeManager::Instance().OnMazeQuestFinished(pck->Read<int8_t>(), true);
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleMazeTaskFailed(NetPacketPtr& pck) {
    MazeManager::Instance().OnMazeQuestFinished(pck->Read<int8_t>(), false);
    return kHandled;
}

// --- Imperial Fortress ---

SessionHandleStatus InstanceHandlers::HandleImperialfortressInfo(NetPacketPtr& pck) {
    // Both times are plain u32 values and no start time is sent, so the common head does not apply
    // here. The four fields after them are one byte each and stay uint8_t in the event.
    const auto activityPrepareTime = pck->Read<uint32_t>();
    const auto battleTime = pck->Read<uint32_t>();
    const auto levelStage = pck->Read<uint8_t>();
    const auto monsterNum = pck->Read<uint8_t>();
    const auto contributionPoint = pck->Read<uint8_t>();
    const auto needKill = pck->Read<uint8_t>();
    Post(MPETypes::IMPERIAL_FORTRESS_START,
         {activityPrepareTime, battleTime, levelStage, monsterNum, contributionPoint, needKill});
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleImperialfortressFinish(NetPacketPtr&) {
    // The event carries no values, as nothing is read from this message.
    Post(MPETypes::IMPERIAL_FORTRESS_FINISH);
    return kHandled;
}

// --- Refine Tower ---

SessionHandleStatus InstanceHandlers::HandleRefineTowerUnequip(NetPacketPtr& pck) {
    RefineTowerMgr::Instance().OnRefineTowerUnequip(pck->Read<uint32_t>());
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleRefineTowerEquipDamage(NetPacketPtr& pck) {
    RefineTowerMgr::Instance().OnRefineTowerEquipDamaged(pck->Read<uint32_t>());
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleRefineTowerDoNextStage(NetPacketPtr& pck) {
    // The stage comes before the times, the start is read as unsigned, and no levelStage follows,
    // so InstanceTimes::Read cannot be used.
    const auto toStage = pck->Read<uint32_t>();
    const auto startTime =
        servervalue::SecondsWithinSpan(pck->Read<uint64_t>(), "SMSG_REFINE_TOWER_DO_NEXT_STAGE", "start time");
    const auto prepareTime = pck->Read<uint32_t>();
    const auto totalTime = pck->Read<uint32_t>();
    RefineTowerMgr::Instance().OnRefineTowerStageChanged(toStage, startTime, prepareTime, totalTime);
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleRefineTowerSuccess(NetPacketPtr&) {
    // The opcode alone tells the result: nothing is read, and HandleRefineTowerTaskFailed makes
    // the same call with false.
    RefineTowerMgr::Instance().OnRefineTowerFinished(true);
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleRefineTowerTaskFailed(NetPacketPtr&) {
    RefineTowerMgr::Instance().OnRefineTowerFinished(false);
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleRefineTowerKillNum(NetPacketPtr& pck) {
    RefineTowerMgr::Instance().OnRefineTowerKillNum(pck->Read<uint32_t>());
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleRefineTowenPlayerNum(NetPacketPtr& pck) {
    RefineTowerMgr::Instance().OnRefineTowenPlayerNum(pck->Read<uint32_t>());
    return kHandled;
}

SessionHandleStatus InstanceHandlers::HandleRefineTowerFinalMonsterDead(NetPacketPtr&) {
    // The last monster's death does not finish the tower here; OnRefineTowerFinished is called
    // only for the success and failure messages.
    RefineTowerMgr::Instance().OnBossDie();
    return kHandled;
}
