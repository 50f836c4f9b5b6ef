/*
 * Keeps the hero's quests in step with the server and answers lookups about them. The packet
 * handlers maintain m_logs, the accepted quests, and m_status, the watched state of quest types;
 * m_fakeLogs caches logs built from table rows for quests that need not be accepted. A handler
 * changes its store first and then raises events, hooks, banners or tutorials, so whoever reacts
 * finds the new state. The stores own the logs, and the lookups hand out plain pointers that end
 * when a log is removed or the storage is cleaned.
 */
#include "features/quests/QuestStorage.h"

#include <algorithm>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/BinaryHelper.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/RowList.h"
#include "data/rows/GlobalValueId.h"
#include "data/Text4UI.h"
#include "data/rows/QuestRows.h"
#include "data/rows/SpawnRows.h"
#include "features/items/ItemStorage.h"
#include "features/quests/QuestActionHooks.h"
#include "features/quests/QuestEventHooks.h"
#include "hud/PromptBoxMgr.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "world/Hero.h"
#include "world/UnitIcon2DManager.h"

namespace {

void Report(uint32_t questUniqueKey, uint32_t questTypeID, QuestWhenType when) {
    RunHook(QuestEventHooks::Get().TryTriggerNextStepAutoQuesting, questUniqueKey, questTypeID, when);
}

void Raise(MPETypes type, uint64_t uid, std::vector<std::any> params = {}) {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(type, uid, std::move(params));
}

void Tutorial(TutorialTrigger::TUTORIAL_TRIGGER_TYPE type, uint32_t questTypeID) {
    RunHook(QuestActionHooks::Get().TriggerTutorial, type, questTypeID);
}

// The treasure-map quest's prompt stays this long.
constexpr float kTreasureMapBoxSeconds = 5;

// Hands the action to the event bus instead of calling it here; without a bus it is dropped.
void Queue(std::function<void()> action) {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(std::move(action));
}

// The quest banner kinds (E_JieQu, E_WanCheng), unless the quest asks for no hint.
constexpr int32_t kBannerAccepted = 2, kBannerCompleted = 3;

// A null prototype, as for a quest type without a table row, shows no banner.
void Banner(const QuestPrototype* proto, int32_t kind) {
    if (proto && !proto->questFlags.isCantSfxHint) PromptBoxMgr::PopPromtTextBubblingBox(kind);
}

const QuestPrototype* Row(uint32_t questTypeID) { return DBMgr::Instance().tblQuestPrototype->GetEntry(questTypeID); }

// `count` rows, each read before the next is made (a count claims no memory ahead of its rows).
template <class T> RowList<T> ReadRows(NetBuffer& packet, std::size_t count) {
    RowList<T> rows;
    for (std::size_t i = 0; i < count; ++i) rows.emplace_back().LoadFromBuffer(packet);
    return rows;
}

// No count precedes the ids: five are read each time, 20 bytes in all.
RowList<uint32_t> ReadDialogues(NetBuffer& packet) {
    RowList<uint32_t> ids(5);
    for (uint32_t& id : ids) packet.Read(id);
    return ids;
}

// The private prototype extension of a record, applied to `copy` (null: read and dropped).
void ReadPrivatePrototype(NetBuffer& packet, uint32_t status, QuestPrototype* copy) {
    // Even without a copy to fill, the bytes have to be consumed, because in a create packet the
    // next record starts right behind them.
    QuestPrototype scratch;
    QuestPrototype& proto = copy ? *copy : scratch;
    // The sections follow in this fixed order, each present only if its bit is set. A status of
    // 0x50000 (ProtoPrivate and ForRewards) reads just the cheques and items, and the copy keeps
    // the table's conditions, dialogues and time limit.
    if (status & inst_quest_prop::ForConditions)
        proto.questConditions = ReadRows<QuestCondition>(packet, packet.Read<uint8_t>());
    if (status & inst_quest_prop::ForRewards) {
        proto.questRewardCheques = ReadRows<QuestChequeReward>(packet, packet.Read<uint16_t>());
        proto.questRewardItems = ReadRows<QuestItemReward>(packet, packet.Read<uint16_t>());
    }
    if (status & inst_quest_prop::ForDialogues) {
        proto.questBeforeDialogues = ReadDialogues(packet);
        proto.questAfterDialogues = ReadDialogues(packet);
    }
    if (status & inst_quest_prop::ForTimeMax) packet.Read(proto.questTimeMax);
}

} // namespace

void QuestStorage::CleanStorage() {
    m_logs.clear();
    m_fakeLogs.clear();
    m_status.clear();
}

// Depends on the numeric order of QUEST_STATUS: both ends of the range count, and a new enum value
// placed between them would be included too.
bool QuestStorage::IsCareQuestStatus(const QuestPrototype*, QUEST_STATUS questStatus) {
    return questStatus >= QUEST_STATUS::QMGR_QUEST_AVAILABLELOW_LEVEL && questStatus <= QUEST_STATUS::QMGR_QUEST_AVAILABLE;
}

// Reads the record to its end before deciding whether to keep it, so after a null result the
// packet stands at the next record and the caller can go on.
std::unique_ptr<QuestLog> QuestStorage::CreateQuestByPacket(NetBuffer& packet, std::string_view message) {
    inst_quest_prop prop;
    prop.Read(packet, message);
    const QuestPrototype* row = Row(prop.questTypeID);
    QuestLog::ProtoPtr proto;
    // The table row is shared by every lookup of this quest type, so the server's changes go into
    // a copy of it. Without the bit, Load is given a null prototype.
    if (prop.questStatus & inst_quest_prop::ProtoPrivate) {
        auto copy = row ? std::make_shared<QuestPrototype>(*row) : nullptr;
        ReadPrivatePrototype(packet, prop.questStatus, copy.get());
        proto = std::move(copy);
    }
    if (!row) {
        plaf::Log::Warning("Quest record " + std::to_string(prop.questGuid) + " of quest type " +
                         std::to_string(prop.questTypeID) + " has no table row; not kept");
        return nullptr;
    }
    auto log = std::make_unique<QuestLog>();
    if (!log->Load(std::move(proto), std::move(prop))) return nullptr;
    return log;
}

// Puts the newest quest first. GetQuestLogByEntry and GetQuestLogByClass return the first match,
// so of two quests of one class the one inserted last is found.
void QuestStorage::InsertFront(std::unique_ptr<QuestLog> log) { m_logs.insert(m_logs.begin(), std::move(log)); }

// Removes the quest and returns its type, or 0 if no log has the key, which the callers take as
// nothing removed. The type is copied before the erase, since that destroys the log and ends all
// pointers to it.
uint32_t QuestStorage::TakeOut(uint32_t questUniqueKey) {
    auto it = std::find_if(m_logs.begin(), m_logs.end(),
                           [&](const auto& log) { return log->GetQuestGuid() == questUniqueKey; });
    if (it == m_logs.end()) return 0;
    const uint32_t typeId = (*it)->GetQuestTypeID();
    m_logs.erase(it);
    return typeId;
}

// Replaces the whole state from one packet: the quests, the watched states, then one main-line
// value. Unlike HandleCreateQuestPacket it shows no banner and triggers no tutorial, because these
// quests are loaded and not newly accepted.
void QuestStorage::LoadFromCreatePacket(NetBuffer& packet) {
    CleanStorage();
    const auto quests = packet.Read<uint16_t>();
    for (unsigned i = 0; i < quests; ++i) {
        std::unique_ptr<QuestLog> log = CreateQuestByPacket(packet, "SMSG_CREATE_OBJECT");
        if (!log) continue;
        const uint32_t key = log->GetQuestGuid(), type = log->GetQuestTypeID();
        InsertFront(std::move(log));
        // The action captures the two numbers and not the log, which may already be gone when the
        // action runs.
        Queue([key, type] { Report(key, type, QuestWhenType::Accept); });
    }
    const auto watched = packet.Read<uint16_t>();
    for (unsigned i = 0; i < watched; ++i) {
        const auto type = packet.Read<uint32_t>();
        const auto status = static_cast<QUEST_STATUS>(packet.Read<int8_t>());
        const QuestPrototype* row = Row(type);
        // Skipping is enough here because CleanStorage has emptied m_status; there is no older
        // entry to erase, as there can be in HandleUpdateQuestWatchStatusPacket.
        if (!row || !IsCareQuestStatus(row, status)) continue;
        m_status[type] = static_cast<int8_t>(status);
        if (status == QUEST_STATUS::QMGR_QUEST_AVAILABLE)
            Queue([type] { RunHook(QuestEventHooks::Get().TrySwitchAutoQuesting, type); });
    }
    const auto mainLine = packet.Read<uint32_t>();
    // One event with uid 0 covers the whole load, instead of one for each quest.
    Raise(MPETypes::QUEST_ADD, 0, {mainLine});
}

void QuestStorage::HandleCreateQuestPacket(NetBuffer& packet) {
    std::unique_ptr<QuestLog> log = CreateQuestByPacket(packet, "SMSG_CREATE_QUEST");
    if (!log) return;
    const uint32_t key = log->GetQuestGuid(), type = log->GetQuestTypeID();
    // Moving the unique_ptr below does not move the QuestLog itself, so what is read here remains
    // usable while the log stays in m_logs.
    const QuestPrototype* proto = log->GetQuestProto();
    InsertFront(std::move(log));
    // An accepted quest replaces the log built from the table for its type; pointers to that one
    // end here.
    m_fakeLogs.erase(type);
    Raise(MPETypes::QUEST_ADD, type);
    Report(key, type, QuestWhenType::Accept);
    Banner(proto, kBannerAccepted);
    if (type == DataManager::GetGlobalValueValue(global_value_Id::TreasureMapScriptQuestID)) StartTreasureMap(type);
    const std::vector<uint32_t> noGuide = DataManager::GetGlobalValueU32Vals(global_value_Id::NoviceGuideTaskMoveNpcSide);
    // Only the first value of the list is compared. With {1001, 1002}, accepting 1001 triggers no
    // tutorial here, while accepting 1002 does.
    if (noGuide.empty() || noGuide[0] != type) Tutorial(TutorialTrigger::TUTORIAL_TRIGGER_TYPE::TTT_MISSION_ACCEPT, type);
}

// Looks the quest up in m_logs again, so it must run after InsertFront.
void QuestStorage::StartTreasureMap(uint32_t questTypeID) {
    const QuestLog* log = GetQuestLogByEntry(questTypeID);
    const QuestPrototype* proto = log ? log->GetQuestProto() : nullptr;
    if (!proto) return;
    // The map of the static object the quest's first condition digs at.
    std::string mapName;
    const auto& conditions = proto->questConditions;
    // The second argument is the spawn id, hence the test for more than one. If it is absent or
    // has no spawn row, the map name stays empty, and the message and the walk to the quest still
    // follow.
    if (!conditions.empty() && conditions[0].conditionArgs.size() > 1)
        if (const StaticObjectSpawn* spawn = DBMgr::Instance().tblStaticObjectSpawn->GetEntry(conditions[0].conditionArgs[1]))
            mapName = DataManager::GetMapName(spawn->map_id);
    const std::string link = DataManager::GetText4UI(Text4UI::Quest_TreasureMap_Hyperlink, {mapName, questTypeID});
    const std::string text = StringBuilderManager::FormatArgsOrKeep(log->QuestNotDone(), {link}, "Treasure map");
    PromptBoxMgr::PopPromptMsgBox(text, kTreasureMapBoxSeconds, nullptr);
    Hero::Instance().GoToQuester(questTypeID, false);
}

void QuestStorage::HandleRemoveQuestPacket(NetBuffer& packet) {
    const auto key = packet.Read<uint32_t>();
    const uint32_t type = TakeOut(key);
    // A second removal of the same key ends here, so the events go out once per quest.
    if (type == 0) return;
    Raise(MPETypes::QUEST_REMOVE, type);
    Report(key, type, QuestWhenType::Cancel);
}

void QuestStorage::HandleUpdateQuestPacket(NetBuffer& packet) {
    inst_quest_prop prop;
    prop.Read(packet, "SMSG_UPDATE_QUEST");
    QuestLog* log = GetQuestLogByKey(prop.questGuid);
    if (!log) return;
    // Taken before the record is moved into the log.
    const uint32_t type = prop.questTypeID;
    log->Update(std::move(prop));
    Raise(MPETypes::QUEST_UPDATE, type);
    RunHook(QuestEventHooks::Get().TryContinueNextConditionAutoQuesting, *log);
}

void QuestStorage::HandleSubmitQuestPacket(NetBuffer& packet) {
    const auto key = packet.Read<uint32_t>();
    const uint32_t type = TakeOut(key);
    if (type == 0) return;
    Raise(MPETypes::QUEST_REMOVE, type);
    Report(key, type, QuestWhenType::Submit);
    // The log is already destroyed, so the hint flag comes from the table row and not from a
    // private prototype the quest may have had.
    Banner(Row(type), kBannerCompleted);
    Tutorial(TutorialTrigger::TUTORIAL_TRIGGER_TYPE::TTT_MISSION_COMPLETE, type);
}

// The quest stays in m_logs here; it leaves through HandleSubmitQuestPacket or
// HandleRemoveQuestPacket. The treasure-map quest alone goes on to start an item routine, which
// runs as a task of the app.
void QuestStorage::HandleQuestFinishPacket(NetBuffer& packet) {
    const auto key = packet.Read<uint32_t>();
    QuestLog* log = GetQuestLogByKey(key);
    if (!log) return;
    const uint32_t type = log->GetQuestTypeID();
    Raise(MPETypes::QUEST_BECANFINISHED, type);
    Report(key, type, QuestWhenType::Finish);
    if (type != DataManager::GetGlobalValueValue(global_value_Id::TreasureMapScriptQuestID)) return;
    ItemStorage* items = Hero::Instance().GetItemStorage();
    if (AppGame* app = AppGame::Instance(); app && items) app->StartTask(items->HandleTreasureMapFinish());
}

void QuestStorage::HandleQuestFailedPacket(NetBuffer& packet) {
    const auto key = packet.Read<uint32_t>();
    QuestLog* log = GetQuestLogByKey(key);
    if (!log) return;
    Raise(MPETypes::QUEST_FAILED, log->GetQuestTypeID());
    Report(key, log->GetQuestTypeID(), QuestWhenType::Failed);
}

void QuestStorage::HandleUpdateQuestArgsPacket(NetBuffer& packet) {
    const auto key = packet.Read<uint32_t>();
    auto args = inst_quest_prop::ReadArgs(packet);
    QuestLog* log = GetQuestLogByKey(key);
    if (!log) return;
    // An absent list (count 0) is passed on as well, so the log learns that the arguments are
    // gone.
    log->UpdateArgs(std::move(args));
    Raise(MPETypes::QUEST_UPDATE, log->GetQuestTypeID());
}

void QuestStorage::HandleUpdateQuestWatchStatusPacket(NetBuffer& packet) {
    std::map<uint32_t, uint32_t> mainLines;
    // The entries of quest types without a table row are reported once for the message.
    uint32_t unknown = 0, firstUnknown = 0;
    // No entry count is sent, so entries are read until the packet is used up and each has to be
    // consumed at its exact length: 9 bytes for a main-line quest (type, status, one more value),
    // 5 for other known types.
    while (!packet.IsReadableEmpty()) {
        const auto type = packet.Read<uint32_t>();
        const auto status = static_cast<QUEST_STATUS>(packet.Read<int8_t>());
        const QuestPrototype* row = Row(type);
        if (!row) {
            if (unknown++ == 0) firstUnknown = type;
            continue;
        }
        // Read before the status is judged: the 4 bytes are there for a main-line quest whatever
        // its status, and leaving them would shift every later entry.
        if (static_cast<QuestClass>(row->questClass) == QuestClass::MainLine) mainLines[type] = packet.Read<uint32_t>();
        if (IsCareQuestStatus(row, status)) {
            m_status[type] = static_cast<int8_t>(status);
            if (status == QUEST_STATUS::QMGR_QUEST_AVAILABLE) RunHook(QuestEventHooks::Get().TrySwitchAutoQuesting, type);
        } else {
            // From here on GetQuestStatus gives 0 for this type.
            m_status.erase(type);
        }
    }
    if (unknown == 1)
        plaf::Log::Warning("Quest watch status of quest type " + std::to_string(firstUnknown) +
                           " without table row; taken as 5 bytes");
    else if (unknown > 1)
        plaf::Log::Warning("Quest watch status of " + std::to_string(unknown) + " quest types without table row (the first " +
                           std::to_string(firstUnknown) + "); each taken as 5 bytes");
    // Raised once, when m_status is complete. The parameter holds the main-line values even of
    // quests whose status was just erased, and it may be empty.
    Raise(MPETypes::QUEST_ACCEPTABLE_UPDATE, 0, {mainLines});
}

void QuestStorage::HandleQueryQuestNavigationRespPacket(NetBuffer& packet) {
    const auto key = packet.Read<uint32_t>();
    QuestLog* log = GetQuestLogByKey(key);
    // The quest can be gone by the time the reply arrives; the rest of the packet is then left
    // unread.
    if (!log) return;
    const auto navIdx = packet.Read<int8_t>();
    log->LoadNavData(navIdx, packet);
}

QuestLog* QuestStorage::GetQuestLogByEntry(uint32_t questTypeID) const {
    for (const auto& log : m_logs)
        if (log->GetQuestTypeID() == questTypeID) return log.get();
    return nullptr;
}

// Returns the cached log of the type or builds one from its table row. A failure is not cached, so
// a later call tries again. The pointer lasts until the type is accepted or the storage is
// cleaned.
QuestLog* QuestStorage::CreateAndGetFakeQuestLog(uint32_t questTypeID) {
    if (QuestLog* cached = FindFakeQuestLog(questTypeID)) return cached;
    const QuestPrototype* row = Row(questTypeID);
    if (!row) return nullptr;
    auto fake = std::make_unique<QuestLog>();
    if (!fake->Fake(QuestLog::TableRow(row))) return nullptr;
    return (m_fakeLogs[questTypeID] = std::move(fake)).get();
}

// Goes from the most exact match to the least: the key, an accepted quest of the type, then a log
// built from the table. For (0, 1001) the key lookup gives null at once and the type decides. A
// caller may therefore receive a log of a quest the hero does not have.
QuestLog* QuestStorage::GetQuestLogAsFarAsPossible(uint32_t questGuid, uint32_t questTypeID) {
    if (QuestLog* byKey = GetQuestLogByKey(questGuid)) return byKey;
    if (questTypeID == 0) return nullptr;
    if (QuestLog* byEntry = GetQuestLogByEntry(questTypeID)) return byEntry;
    return CreateAndGetFakeQuestLog(questTypeID);
}

QuestLog* QuestStorage::GetQuestLogByKey(uint32_t questUniqueKey) const {
    // Key 0 stands for no quest, so callers can pass it without matching anything.
    if (questUniqueKey == 0) return nullptr;
    for (const auto& log : m_logs) {
        if (log->GetQuestGuid() == questUniqueKey) return log.get();
    }
    return nullptr;
}

QuestLog* QuestStorage::FindFakeQuestLog(uint32_t questTypeID) const {
    auto it = m_fakeLogs.find(questTypeID);
    return it == m_fakeLogs.end() ? nullptr : it->second.get();
}

int8_t QuestStorage::GetQuestStatus(uint32_t questTypeID) const {
    auto it = m_status.find(questTypeID);
    // An unwatched type and a stored status of 0 give the same result.
    return it == m_status.end() ? int8_t{0} : it->second;
}

QuestLog* QuestStorage::GetQuestLogByClass(QuestClass questClass) const {
    for (const auto& log : m_logs)
        if (log->GetQuestClass() == questClass) return log.get();
    return nullptr;
}

namespace {

bool IsPublisher(const RuleLocatable& creature, const QuestPrototype& proto) {
    const uint32_t id = creature.GetQuestConditionId(static_cast<QuestObjType>(proto.questPublisher.objType));
    // The test for 0 keeps a creature without an id of this kind from matching a quest whose
    // publisher id is 0.
    return id != 0 && id == proto.questPublisher.objID;
}

} // namespace

// The result is an ordered map, so GetAllNPCRelationQuests goes through the types in ascending
// order.
std::map<uint32_t, QUEST_STATUS> QuestStorage::GetNPCWatchQuests(const RuleLocatable& creature) const {
    std::map<uint32_t, QUEST_STATUS> quests;
    for (auto [type, status] : m_status) {
        const QuestPrototype* row = Row(type);
        if (row && IsPublisher(creature, *row)) quests[type] = static_cast<QUEST_STATUS>(status);
    }
    return quests;
}

// A quest belongs to the creature if the creature publishes it or if one of its conditions lists
// the creature's NPC id. The scan stops at the first hit, and a log is added at most once.
std::vector<QuestLog*> QuestStorage::GetNPCRelationQuests(const RuleLocatable& creature) const {
    const uint32_t spawnId = creature.GetQuestConditionId(QuestObjType::NPC);
    std::vector<QuestLog*> logs;
    for (const auto& log : m_logs) {
        const QuestPrototype* proto = log->GetQuestProto();
        if (!proto) continue;
        bool related = IsPublisher(creature, *proto);
        for (const QuestCondition& cond : proto->questConditions) {
            if (related) break;
            related = std::find(cond.conditionIds.begin(), cond.conditionIds.end(), spawnId) != cond.conditionIds.end();
        }
        if (related) logs.push_back(log.get());
    }
    return logs;
}

// Lists the accepted quests related to the creature, followed by the available ones it publishes.
// Not const, because looking at a watched quest may add a log to m_fakeLogs.
std::vector<QuestLog*> QuestStorage::GetAllNPCRelationQuests(const RuleLocatable* creature) {
    if (!creature) return {};
    std::vector<QuestLog*> logs = GetNPCRelationQuests(*creature);
    // A flat list of pairs, a quest type followed by its follow-up type: {10, 20, 30, 40} links 10
    // to 20 and 30 to 40. An odd value at the end is ignored by the k + 1 bound.
    const std::vector<uint32_t> pairs = DataManager::GetGlobalValueU32Vals(global_value_Id::DailyOpencondition);
    for (auto [type, status] : GetNPCWatchQuests(*creature)) {
        QuestLog* fake = CreateAndGetFakeQuestLog(type);
        for (std::size_t k = 0; k + 1 < pairs.size(); k += 2) {
            if (pairs[k] != type) continue;
            const uint32_t next = pairs[k + 1];
            // A follow-up that has no usable table row or is already accepted ends the search
            // through the pairs, and the quest itself is then judged below. The status test after
            // it works the same way.
            if (!CreateAndGetFakeQuestLog(next) || GetQuestLogByEntry(next)) break;
            const auto nextStatus = static_cast<QUEST_STATUS>(GetQuestStatus(next));
            if (nextStatus != QUEST_STATUS::QMGR_QUEST_AVAILABLE && nextStatus != QUEST_STATUS::QMGR_QUEST_INVALID) break;
            return logs;  // the follow-up is the quest to offer: the whole query ends here
        }
        if (fake && !fake->GetQuestProto()->questFlags.isHideTracker && status == QUEST_STATUS::QMGR_QUEST_AVAILABLE)
            logs.push_back(fake);
    }
    return logs;
}

void QuestStorage::RefreshPublisherAndVerifierStateByQuestId(uint32_t questTypeID) {
    // Building the log serves as the test that the type is known. The refresh that follows covers
    // all unit icons, not just those of this quest.
    if (!CreateAndGetFakeQuestLog(questTypeID)) return;
    if (UnitIcon2DManager* icons = UnitIcon2DManager::Instance()) icons->RefereshAllUnitIcon();
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::MINIMAP_QUEST);
}

plaf::Task QuestStorage::CheckQuestTooltipButton() {
    for (;;) {
        // The wait stands at the head of the loop so that the continue below passes through it
        // too; otherwise the loop would spin without pause while auto questing is on.
        co_await plaf::WaitSeconds{1.0f};
        // The routine outlives a storage the hero has replaced: it then ends.
        if (Hero::Instance().GetQuestStorage() != this) co_return;
        if (AskHook<bool>(QuestActionHooks::Get().IsAutoQuest, false)) continue;
        // An action may change the list: the logs are looked up again by their keys.
        std::vector<uint32_t> keys;
        for (const auto& log : m_logs) keys.push_back(log->GetQuestGuid());
        for (uint32_t key : keys) {
            QuestLog* log = GetQuestLogByKey(key);
            // The log is null if an earlier action in this same pass removed the quest.
            if (!log || log->QuestTooltipButton != -1) continue;
            int condIdx = -1;
            uint32_t objType = 0, objID = 0;
            if (log->CanShowTooltipButton(condIdx, objType, objID)) log->RunExecuteQuest(condIdx, objType, objID);
        }
    }
}

// Writes a line per accepted quest, such as "quest key=7 type=1001 status=1 progress=2/5,0/1" for
// two conditions, then a line per watched type. A quest without a prototype has nothing after
// "progress=".
std::string QuestStorage::DumpLines() const {
    std::string out;
    for (const auto& log : m_logs) {
        out += "quest key=" + std::to_string(log->GetQuestGuid()) + " type=" + std::to_string(log->GetQuestTypeID()) +
               " status=" + std::to_string(log->GetQuestProp().questStatus) + " progress=";
        const QuestPrototype* proto = log->GetQuestProto();
        const std::size_t count = proto ? proto->questConditions.size() : 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (i) out += ',';
            out += std::to_string(log->ConditionProgress(static_cast<int>(i))) + "/" +
                   std::to_string(proto->questConditions[i].conditionNum);
        }
        out += '\n';
    }
    // Copied into an ordered map so that the lines come out by ascending type, whatever order
    // m_status keeps.
    const std::map<uint32_t, int8_t> watched(m_status.begin(), m_status.end());
    for (auto [type, status] : watched)
        out += "watch type=" + std::to_string(type) + " status=" + std::to_string(status) + "\n";
    return out;
}
