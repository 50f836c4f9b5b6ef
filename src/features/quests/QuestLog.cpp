/*
 * Binds a quest prototype to the record of one quest instance and answers from that pair whether
 * the quest is done, what its progress lines say and where to go next. Load checks the pair, fills
 * the texts and then lets the argument map override some of them; Fake runs through Load with a
 * zeroed record. Conditions come from the prototype and progress from the record, matched by
 * index, so each side has its own range check. Navigation targets live in a separate map that Load
 * and Update leave alone, and finish-quest conditions lead on to other logs through the hero's
 * QuestStorage.
 */
#include "features/quests/QuestLog.h"

#include <algorithm>
#include <cstddef>

#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/StringTextType.h"
#include "data/Text4UI.h"
#include "data/rows/QuestRows.h"
#include "features/items/Item.h"
#include "features/quests/QuestRequestMessages.h"
#include "features/quests/QuestStorage.h"
#include "net/GameSession.h"
#include "world/Hero.h"
#include "world/HeroQuestHooks.h"

namespace {

// The first text id of the default progress lines; the condition type is added.
constexpr uint64_t kConditionStatusTextBase = 5000000;

// The map type of story scenes.
constexpr uint32_t kStoryMapType = 2;

// Story-mode quests lead into their story scene while the hero is outside one.
bool LeadsToStoryScene(const QuestPrototype* proto) {
    if (!proto || !proto->questFlags.isStoryMode) return false;
    // With an empty MapType slot the map type counts as 0, which is outside a story scene, so a
    // story-mode quest then leads to the guider.
    const auto& mapType = HeroQuestHooks::Get().MapType;
    return (mapType ? mapType() : 0) != kStoryMapType;
}

std::vector<inst_quest_prop::Condition> ZeroProgress(const QuestPrototype* proto) {
    return std::vector<inst_quest_prop::Condition>(proto ? proto->questConditions.size() : 0);
}

} // namespace

// Skips the checks of Load. The prototype pointer does not own its row, so the row must outlive
// the log; a null proto gives an empty progress list.
QuestLog::QuestLog(uint32_t questGuid, uint32_t questTypeId, const QuestPrototype* proto)
    : m_pQuestProto(TableRow(proto)) {
    m_questProp.questGuid = questGuid;
    m_questProp.questTypeID = questTypeId;
    m_questProp.questConditions = ZeroProgress(proto);
}

// Every check runs before the first member is written, so a rejected call leaves an already bound
// log as it was.
bool QuestLog::Load(ProtoPtr pQuestProto, inst_quest_prop questProp) {
    if (questProp.questTypeID == 0) return false;
    if (!pQuestProto) {
        pQuestProto = TableRow(DBMgr::Instance().tblQuestPrototype->GetEntry(questProp.questTypeID));
        if (!pQuestProto) return false;
    }
    if (pQuestProto->questTypeID != questProp.questTypeID) return false;
    m_pQuestProto = std::move(pQuestProto);
    m_questProp = std::move(questProp);
    // Read from the member because questProp has just been moved from.
    const uint32_t id = m_questProp.questTypeID;
    m_questName = DBMgr::GetText(id, STRING_TEXT_TYPE::QUEST_NAME);
    m_questDesc = DBMgr::GetText(id, STRING_TEXT_TYPE::QUEST_DESC);
    m_questIntro = DBMgr::GetText(id, STRING_TEXT_TYPE::QUEST_INTRO);
    m_questDone = DBMgr::GetText(id, STRING_TEXT_TYPE::QUEST_DONE);
    m_questNotDone = DBMgr::GetText(id, STRING_TEXT_TYPE::QUEST_NOT_DONE);
    m_questCustomize = DBMgr::GetText(id, STRING_TEXT_TYPE::QUEST_CUSTOMIZE);
    // Has to come after the table texts are set, or they would overwrite the name and description
    // chosen by the arguments.
    ApplyQuestArgs();
    return true;
}

// Takes the type id from the prototype itself, so the type comparison in Load cannot fail; only a
// prototype with type id 0 is still rejected there.
bool QuestLog::Fake(ProtoPtr pQuestProto) {
    if (!pQuestProto) return false;
    inst_quest_prop record;
    record.questTypeID = pQuestProto->questTypeID;
    record.questConditions = ZeroProgress(pQuestProto.get());
    return Load(std::move(pQuestProto), std::move(record));
}

// Both keys must match, so a record of another instance of the same quest type is refused. The
// prototype and the navigation targets stay too.
bool QuestLog::Update(inst_quest_prop questProp) {
    if (questProp.questGuid != m_questProp.questGuid || questProp.questTypeID != m_questProp.questTypeID)
        return false;
    m_questProp = std::move(questProp);
    return true;
}

void QuestLog::UpdateArgs(std::optional<inst_quest_prop::ArgMap> questArgs) {
    m_questProp.questArgs = std::move(questArgs);
    ApplyQuestArgs();
}

// The name and description arguments are text ids to look up, while the ring argument is the value
// itself. A key that the map lacks leaves its member unchanged.
void QuestLog::ApplyQuestArgs() {
    if (!m_questProp.questArgs) return;
    const auto& args = *m_questProp.questArgs;
    auto arg = [&](QuestArgType key) -> const uint64_t* {
        auto it = args.find(static_cast<uint8_t>(key));
        return it == args.end() ? nullptr : &it->second;
    };
    if (const uint64_t* v = arg(QuestArgType::QuestName)) m_questName = DBMgr::GetText(*v);
    if (const uint64_t* v = arg(QuestArgType::QuestDesc)) m_questDesc = DBMgr::GetText(*v);
    if (const uint64_t* v = arg(QuestArgType::QuestRing)) QuestRing = *v;
}

// The record's and the prototype's type ids are equal in every loaded log.
uint32_t QuestLog::GetQuestTypeID() const { return m_questProp.questTypeID; }

QuestClass QuestLog::GetQuestClass() const {
    return m_pQuestProto ? static_cast<QuestClass>(m_pQuestProto->questClass) : QuestClass::None;
}

QuestObjType QuestLog::VerifierType() const {
    return m_pQuestProto ? static_cast<QuestObjType>(m_pQuestProto->questVerifier.objType) : QuestObjType::None;
}

uint32_t QuestLog::VerifierObjID() const { return m_pQuestProto ? m_pQuestProto->questVerifier.objID : 0; }

int QuestLog::ConditionCount() const {
    return m_pQuestProto ? static_cast<int>(m_pQuestProto->questConditions.size()) : 0;
}

// The one range check for prototype conditions; callers pass any index and test for null. The
// pointer leads into the prototype, so it must not be kept past a change of prototype.
const QuestCondition* QuestLog::Condition(int condIdx) const {
    if (condIdx < 0 || condIdx >= ConditionCount()) return nullptr;
    return &m_pQuestProto->questConditions[static_cast<std::size_t>(condIdx)];
}

// The record's list may be absent or shorter than the prototype's conditions, so it is checked
// against its own size.
int64_t QuestLog::ConditionProgress(int condIdx) const {
    const auto& list = m_questProp.questConditions;
    if (!list || condIdx < 0 || static_cast<std::size_t>(condIdx) >= list->size()) return 0;
    return (*list)[static_cast<std::size_t>(condIdx)].progress;
}

bool QuestLog::IsConditionReached(int condIdx) const {
    const QuestCondition* cond = Condition(condIdx);
    // A condition whose number is 0 is reached even without a record entry, because 0 >= 0.
    return cond && ConditionProgress(condIdx) >= static_cast<int64_t>(cond->conditionNum);
}

bool QuestLog::IsConditionsReached() const {
    if (!m_pQuestProto) return false;
    const int count = ConditionCount();
    if (m_pQuestProto->questFlags.isAnyCondition) {
        for (int i = 0; i < count; ++i)
            if (IsConditionReached(i)) return true;
        // A quest without conditions counts as reached in this mode too, as it does in the loop
        // below that asks for all of them.
        return count == 0;
    }
    for (int i = 0; i < count; ++i)
        if (!IsConditionReached(i)) return false;
    return true;
}

bool QuestLog::IsFinished() const {
    // The failed bit is tested first, so it wins over the finished bit and over reached
    // conditions.
    if (IsStatusFailed()) return false;
    if (IsStatusFinished()) return true;
    return IsConditionsReached();
}

int QuestLog::FindQuestConditionIndex(QuestConditionType type) const {
    for (int i = 0; i < ConditionCount(); ++i)
        if (Condition(i)->conditionType == static_cast<uint32_t>(type)) return i;
    return -1;
}

// --- progress lines ---

std::optional<std::string> QuestLog::GetQuestConditionStatusCustomizeTemplate(int condIdx) const {
    // Pieces are found by skipping condIdx separators. With the text A\nB, index 1 finds the
    // separator at 1, starts at 3 and returns B; index 2 finds no second separator and returns an
    // empty string, which differs from nullopt: the caller then shows nothing instead of the
    // default line.
    if (m_questCustomize.empty() || condIdx < 0) return std::nullopt;
    static constexpr std::string_view kSeparator = "\\n";
    std::size_t start = 0;
    for (int k = 0; k < condIdx; ++k) {
        const std::size_t sep = m_questCustomize.find(kSeparator, start);
        if (sep == std::string::npos) return std::string();
        start = sep + kSeparator.size();
    }
    const std::size_t end = m_questCustomize.find(kSeparator, start);
    return m_questCustomize.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Joins the names of all the condition's ids, each closed by "[-]", with the OR text only between
// two of them: ids for X and Y give X[-], the OR text, then Y[-].
template <class NameOf> std::string QuestLog::ConditionNames(int condIdx, NameOf nameOf) const {
    const QuestCondition* cond = Condition(condIdx);
    if (!cond) return {};
    std::string names;
    const auto& ids = cond->conditionIds;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        names += nameOf(ids[i]);
        names += "[-]";
        if (i + 1 < ids.size()) names += DataManager::GetText4UI(Text4UI::TextOR);
    }
    return names;
}

std::string QuestLog::GetQuestConditionStatusConditionQuestObjName(int condIdx) const {
    const QuestCondition* cond = Condition(condIdx);
    // The first condition argument tells the target kind for all ids of the condition; without
    // arguments the names are looked up with None.
    const auto objType = cond && !cond->conditionArgs.empty() ? static_cast<QuestObjType>(cond->conditionArgs[0])
                                                              : QuestObjType::None;
    return ConditionNames(condIdx, [&](uint32_t id) { return DataManager::GetQuestObjName(objType, id); });
}

std::string QuestLog::GetQuestConditionStatusConditionChequeName(int condIdx) const {
    return ConditionNames(condIdx, [](uint32_t id) { return DataManager::GetChequeTypeName(id); });
}

std::string QuestLog::GetQuestConditionStatusConditionSpellName(int condIdx) const {
    return ConditionNames(condIdx, [](uint32_t id) { return DataManager::GetSpellName(id); });
}

std::string QuestLog::GetQuestConditionStatusConditionQuestName(int condIdx) const {
    return ConditionNames(condIdx, [](uint32_t id) { return DataManager::GetQuestName(id); });
}

std::string QuestLog::GetQuestConditionStatusConditionBattleName(int condIdx) const {
    return ConditionNames(condIdx, [](uint32_t id) { return DataManager::GetBattleName(id); });
}

std::string QuestLog::GetQuestConditionStatusConditionItemName(int condIdx) const {
    return ConditionNames(condIdx, [](uint32_t id) { return DataManager::GetItemName(id); });
}

// The value is not capped at the condition's number: progress 7 of 5 gives 7[-].
std::string QuestLog::GetQuestConditionStatusConditionProgress(int condIdx) const {
    return std::to_string(ConditionProgress(condIdx)) + "[-]";
}

std::string QuestLog::GetQuestConditionStatusConditionNumber(int condIdx) const {
    const QuestCondition* cond = Condition(condIdx);
    return std::to_string(cond ? cond->conditionNum : 0) + "[-]";
}

// Uses only the first id, unlike ConditionNames. The item is a temporary one with count 1, made to
// read its name and quality colour.
std::string QuestLog::GetItem(int condIdx) const {
    const QuestCondition* cond = Condition(condIdx);
    if (!cond || cond->conditionIds.empty()) return {};
    const uint32_t itemTypeID = cond->conditionIds[0];
    std::shared_ptr<Item> item = Item::FakeFromItemTypeID(itemTypeID, 1);
    if (!item) return {};
    // The link carries the item type id, and the name stands in its own square brackets inside the
    // colour: [url=5][COLOR][NAME][-][/url] for id 5.
    return "[url=" + std::to_string(itemTypeID) + "][" + item->GetItemQualityColorStr() + "][" + item->GetName() +
           "][-][/url]";
}

// Picks a pattern, then fills it with arguments whose order depends on the condition type. A
// template must therefore be written for its type, as the same position can hold a name or a
// progress value.
std::string QuestLog::GetQuestConditionStatus(int condIdx, bool& isCustomize) const {
    isCustomize = false;
    const QuestCondition* cond = Condition(condIdx);
    if (!cond) return {};
    std::string pattern;
    if (auto piece = GetQuestConditionStatusCustomizeTemplate(condIdx)) {
        // Set before any early return below, so the caller learns of the template even when the
        // line comes out empty.
        isCustomize = true;
        pattern = std::move(*piece);
    } else {
        // Condition type 3, for example, reads text 5000003.
        pattern = DBMgr::GetText(kConditionStatusTextBase + cond->conditionType);
    }
    if (pattern.empty()) return {};

    auto format = [&](std::vector<FormatArg> args) {
        return StringBuilderManager::FormatArgsOrKeep(pattern, args, "Quest progress");
    };
    // Argument 0 is the names, 1 the progress and 2 the needed number.
    auto counted = [&](std::string names) {
        return format({std::move(names), GetQuestConditionStatusConditionProgress(condIdx),
                       GetQuestConditionStatusConditionNumber(condIdx)});
    };
    switch (static_cast<QuestConditionType>(cond->conditionType)) {
    case QuestConditionType::TalkNPC:
        if (cond->conditionIds.empty()) return {};
        return format({GetQuestConditionStatusConditionQuestObjName(condIdx)});
    case QuestConditionType::KillCreature:
    case QuestConditionType::DefeatCreature:
        return counted(GetQuestConditionStatusConditionQuestObjName(condIdx));
    case QuestConditionType::HaveCheque: return counted(GetQuestConditionStatusConditionChequeName(condIdx));
    case QuestConditionType::HaveItem:
    case QuestConditionType::UseItem:
    case QuestConditionType::SubmitItem: return counted(GetItem(condIdx));
    case QuestConditionType::CastSpell: return counted(GetQuestConditionStatusConditionSpellName(condIdx));
    case QuestConditionType::FinishQuest: return counted(GetQuestConditionStatusConditionQuestName(condIdx));
    case QuestConditionType::BattleScore: return counted(GetQuestConditionStatusConditionBattleName(condIdx));
    case QuestConditionType::Placeholder:
        // Only a second argument of 1 gives the line a target name; otherwise it falls to the
        // two-argument form at the end.
        if (cond->conditionArgs.size() > 1 && cond->conditionArgs[1] == 1)
            return counted(GetQuestConditionStatusConditionQuestObjName(condIdx));
        break;
    // Returned unformatted, so any placeholder in the pattern would stay visible.
    case QuestConditionType::FakeInstanceDungeon: return pattern;
    default: break;
    }
    // Here the progress is argument 0 and the number argument 1, with no name before them.
    return format({GetQuestConditionStatusConditionProgress(condIdx), GetQuestConditionStatusConditionNumber(condIdx)});
}

std::string QuestLog::GetQuestConditionsStatus() const {
    std::string text;
    const int count = ConditionCount();
    for (int i = 0; i < count; ++i) {
        bool isCustomize = false;
        text += GetQuestConditionStatus(i, isCustomize);
        // An empty default line still gets its line feed: lines a, empty and c give a, a blank
        // line, then c.
        if (i + 1 < count && !isCustomize) text += '\n';
    }
    return text;
}

std::string QuestLog::GetQuestConditionsStatus(uint32_t questTypeID) {
    QuestStorage* storage = Hero::Instance().GetQuestStorage();
    const QuestLog* log = storage ? storage->GetQuestLogByEntry(questTypeID) : nullptr;
    return log ? log->GetQuestConditionsStatus() : std::string();
}

// --- navigation ---

int8_t QuestLog::GetNavIdx4Publisher(const QuestPrototype* proto) {
    // The helper is false for a null prototype, so the flag after && is read only when there is
    // one. The same order protects the verifier's test.
    return LeadsToStoryScene(proto) && proto->questFlags.isEnterSceneAeap ? kGuiderNavIdx : kPublisherNavIdx;
}

int8_t QuestLog::GetNavIdx4Verifier(const QuestPrototype* proto) {
    return LeadsToStoryScene(proto) && !proto->questFlags.isLeaveSceneAeap ? kGuiderNavIdx : kVerifierNavIdx;
}

int8_t QuestLog::GetNavIdx4Condition(const QuestPrototype* proto, int condIdx) {
    // Condition indexes share the key space with the negative publisher, verifier and guider keys;
    // the cast to int8_t keeps values up to 127.
    return LeadsToStoryScene(proto) ? kGuiderNavIdx : static_cast<int8_t>(condIdx);
}

const QuestNavData* QuestLog::GetQuestNavData(int8_t navIdx) const {
    // Uses find so that a lookup adds no entry. The pointer stays valid while other indexes are
    // stored, but storing this index again changes the target it points to.
    auto it = m_questNavDatas.find(navIdx);
    return it == m_questNavDatas.end() ? nullptr : &it->second;
}

// Only sends the query and returns the wait object. The reply is not stored here; LoadNavData
// needs the same navIdx to file it under the step that was asked for.
std::shared_ptr<WaitRPCPacketResp> QuestLog::RPCQueryQuestNavigation(int8_t navIdx) const {
    GameSession* session = GameSession::Instance();
    if (!session) return nullptr;
    CMsgQueryQuestNavigation request;
    request.questGuid = GetQuestGuid();
    request.questTypeID = GetQuestTypeID();
    request.navIdx = navIdx;
    NetPacketPtr pck = NetPacket::New(CMsgQueryQuestNavigation::kOpcode);
    request.Write(*pck);
    return session->RPCInvokeAndDropNetPacket(std::move(pck));
}

bool QuestLog::LoadNavData(int8_t navIdx, NetBuffer& recvPacket) {
    // Reads into a local record first, so a short packet leaves the older target in place.
    QuestNavRecord record;
    try {
        record.Read(recvPacket);
    } catch (const NetBufferOutOfRange&) {
        return false;
    }
    m_questNavDatas[navIdx] = {record.objType, record.objID, record.instGuid, record.tgtPos, record.keepDist};
    return true;
}

// Does not look at isAnyCondition: with condition 0 reached and condition 1 open it returns 1,
// even if one reached condition is enough for the quest.
int QuestLog::FindNextUnfinishedQuestCondition() const {
    const int count = ConditionCount();
    for (int i = 0; i < count; ++i)
        if (!IsConditionReached(i)) return i;
    return -1;
}

// The cycle flag overrides whatever the recursion returned. If quest 10 needs 20 and 20 needs 10,
// the inner call finds 10 already visited, the outer one would return 20, and the flag turns the
// result into this log.
QuestLog* QuestLog::GetFinalQuest4AutoAction(int condIdx) const {
    std::vector<uint32_t> visited;
    bool cycle = false;
    QuestLog* final = FinalQuest(condIdx, visited, cycle);
    // A chain that leads back to a quest met before ends here: this log is worked on itself.
    return cycle ? const_cast<QuestLog*>(this) : final;
}

QuestLog* QuestLog::FinalQuest(int condIdx, std::vector<uint32_t>& visited, bool& cycle) const {
    // Recorded before any descent, so a sub-quest that points back to this one is recognised.
    visited.push_back(GetQuestTypeID());
    // With every condition reached this stays -1, Condition gives null and the result is null,
    // which makes the calling level settle on this log.
    if (condIdx == -1) condIdx = FindNextUnfinishedQuestCondition();
    const QuestCondition* cond = Condition(condIdx);
    if (!cond || cond->conditionType != static_cast<uint32_t>(QuestConditionType::FinishQuest)) return nullptr;
    QuestStorage* storage = Hero::Instance().GetQuestStorage();
    if (!storage || cond->conditionIds.empty()) return nullptr;
    for (uint32_t id : cond->conditionIds) {
        QuestLog* sub = storage->GetQuestLogByEntry(id);
        // Sub-quests without a log in the storage are skipped; the first one found decides the
        // result and later ids are not tried.
        if (!sub) continue;
        if (std::find(visited.begin(), visited.end(), id) != visited.end()) {
            cycle = true;
            return nullptr;
        }
        QuestLog* deeper = sub->FinalQuest(-1, visited, cycle);
        // Null from below means that the sub-quest has no further finish-quest step to follow, so
        // the sub-quest itself is the one to work on.
        return deeper ? deeper : sub;
    }
    // Reached only when none of the ids has a log in the storage.
    return storage->GetQuestLogAsFarAsPossible(0, cond->conditionIds[0]);
}

int QuestLog::GetConditionIdxByNavTarget(uint32_t objType, uint32_t objID) const {
    for (int i = 0; i < ConditionCount(); ++i) {
        // Type and id must both match, since the same id can occur under different target kinds.
        // The index is in range, so Condition cannot give null.
        const QuestObjInst& target = Condition(i)->forNavInfo;
        if (target.objType == objType && target.objID == objID) return i;
    }
    return -1;
}
