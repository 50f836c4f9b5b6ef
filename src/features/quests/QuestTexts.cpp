/*
 * Chooses the text that describes a quest's state and builds the reward records for display.
 * TrackerStatusText and PageTargetText each make their own level test, then share StatusText,
 * where the first matching case wins, and the pairing step that may merge in a second quest.
 * Nothing is cached here: results follow the hero's level, career, gender and accepted quests at
 * the time of the call.
 */
#include "features/quests/QuestTexts.h"

#include <limits>
#include <vector>

#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/QuestRows.h"
#include "data/rows/SpawnRows.h"
#include "features/items/Item.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "ui/UIGameItemData.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

namespace QuestTexts {

namespace {

constexpr uint32_t kLevelLimitText = 546;     // Quest_LevelLimit
constexpr uint32_t kLowLevelText = 502;       // QuestStatusAvailableLowLevel
constexpr uint32_t kFinishedText = 504;       // QuestFinished
constexpr uint32_t kFailedText = 537;         // Quest_Failed
constexpr uint32_t kFailedAgainText = 538;    // Quest_Failed_Accept_Again

std::string Text(uint32_t id, const std::vector<FormatArg>& args = {}) { return DataManager::GetText4UI(id, args); }

// The intro of a quest not accepted yet, else who gives it.
std::string IntroText(const QuestLog& log) {
    if (!log.QuestIntro().empty()) return log.QuestIntro();
    const QuestPrototype* proto = log.GetQuestProto();
    return proto ? DataManager::GetQuestGiverDesc(*proto) : std::string();
}

// The treasure-map quest's customise text with the map of its first condition's spawn.
std::string TreasureMapText(const QuestLog& log, const QuestPrototype& proto) {
    std::string mapName;
    const auto& conditions = proto.questConditions;
    // Element 1 of the first condition's arguments is used as the spawn id, hence the size test.
    // With no condition, too few arguments or no spawn row, mapName stays empty and the text is
    // formatted with an empty name.
    if (!conditions.empty() && conditions[0].conditionArgs.size() > 1)
        if (const StaticObjectSpawn* spawn = DBMgr::Instance().tblStaticObjectSpawn->GetEntry(conditions[0].conditionArgs[1]))
            mapName = DataManager::GetMapName(spawn->map_id);
    return StringBuilderManager::FormatArgsOrKeep(DataManager::GetQuestCustomize(log.GetQuestTypeID()), {mapName},
                                                  "Quest customize");
}

// The shared cases after the level test; `finishedText` is the text of a finished quest
// with neither a done text nor isDescForever.
std::string StatusText(const QuestLog& log, const std::string& finishedText) {
    const QuestPrototype* proto = log.GetQuestProto();
    // The order decides: a fake log shows its intro whatever its other states, and finished and
    // failed are settled before the treasure-map case, which therefore serves quests that are
    // neither.
    if (log.IsFake()) return IntroText(log);
    if (log.IsFinished()) {
        if (!log.QuestDone().empty()) return log.QuestDone();
        if (proto && proto->questFlags.isDescForever) return log.GetQuestConditionsStatus();
        return finishedText;
    }
    if (log.IsStatusFailed())
        return Text(proto && proto->questFlags.isRemoveFailed ? kFailedText : kFailedAgainText);
    if (proto && log.GetQuestTypeID() == DataManager::GetGlobalValueValue(global_value_Id::TreasureMapScriptQuestID))
        return TreasureMapText(log, *proto);
    return log.GetQuestConditionsStatus();
}

// MergeQuestDesc: nothing unless the list holds the quest and the hero holds the partner
// (element 1); `descFirst` is the 10244 form.
std::string MergeQuestDesc(const QuestLog& log, const std::vector<uint32_t>& ids, std::string text, bool descFirst) {
    bool listed = false;
    for (uint32_t id : ids) listed = listed || id == log.GetQuestTypeID();
    if (!listed || ids.size() < 2) return text;
    const QuestStorage* storage = Hero::Instance().GetQuestStorage();
    // This looks through the accepted logs, so a partner that exists just as a fake log does not
    // count.
    const QuestLog* partner = storage ? storage->GetQuestLogByEntry(ids[1]) : nullptr;
    if (!partner) return text;
    bool isCustomize = false;
    // This form drops the incoming text and puts the log's first condition before the partner's
    // description; the other form keeps the text and adds the partner's first condition.
    if (descFirst) return log.GetQuestConditionStatus(0, isCustomize) + "\n" + partner->QuestDesc();
    return text + "\n" + partner->GetQuestConditionStatus(0, isCustomize);
}

} // namespace

bool IsBelowLevel(const QuestPrototype* proto) {
    // The test is strict: with a minimum of 30, level 29 is below and level 30 is not.
    return proto && Hero::Instance().Level() < static_cast<int64_t>(proto->questReqMinLv);
}

std::string LevelLimitText(const QuestPrototype& proto) { return Text(kLevelLimitText, {proto.questReqMinLv}); }

std::string HandleSpecialActivityQuestDesc(const QuestLog& log, std::string text) {
    // The second merge receives the first one's result, and its descFirst form replaces that text
    // when it applies, so swapping the calls changes the outcome for a quest that both merges
    // accept.
    text = MergeQuestDesc(log, DataManager::GetGlobalValueU32Vals(global_value_Id::VolunteerArmyQuestID), std::move(text), false);
    return MergeQuestDesc(log, DataManager::GetGlobalValueU32Vals(global_value_Id::CommerceQuestID), std::move(text), true);
}

std::string TrackerStatusText(const QuestLog& log) {
    const QuestPrototype* proto = log.GetQuestProto();
    // IsBelowLevel is false for a null prototype, which makes the dereference valid. The test
    // covers accepted logs as well as fake ones.
    if (IsBelowLevel(proto)) return ColorTools::GetStringWithColorByColorType(LevelLimitText(*proto), CommonColorType::Text_Red);
    const std::string finished = StringBuilderManager::FormatArgsOrKeep("[00FF00FF]{0}[-]", {Text(kFinishedText)}, "Quest finished");
    return HandleSpecialActivityQuestDesc(log, StatusText(log, finished));
}

std::string PageTargetText(const QuestLog& log) {
    const QuestPrototype* proto = log.GetQuestProto();
    std::string text;
    if (log.IsFake() && IsBelowLevel(proto))
        text = "[FF0000]" + Text(kLowLevelText, {proto->questReqMinLv}) + "[-]";
    else
        text = StatusText(log, Text(kFinishedText));
    return HandleSpecialActivityQuestDesc(log, std::move(text));
}

void AppendRewards(const QuestPrototype* proto, CodeShare::UIItemDataList& list) {
    if (!proto) return;
    const Hero& hero = Hero::Instance();
    const uint32_t career = static_cast<uint32_t>(hero.Career());
    const uint32_t gender = static_cast<uint32_t>(hero.GetGender());
    constexpr uint32_t kNoBagIndex = std::numeric_limits<uint32_t>::max();
    for (const QuestItemReward& reward : proto->questRewardItems) {
        auto record = Item::CreateGameItemData(reward.itemTypeID, reward.itemCount, true, true, kNoBagIndex);
        if (!record) continue;
        // onlyCareer is a bit mask: career 3 needs bit 3, so a mask of 8 passes it and a mask of 0
        // passes no career. The bound of 32 keeps the shift inside the 32-bit range, beyond which
        // it would be undefined. An onlyGender of 0 admits either gender.
        const bool forCareer = career < 32 && ((reward.onlyCareer >> career) & 1u) != 0;
        const bool forGender = reward.onlyGender == 0 || reward.onlyGender == gender;
        if (forCareer && forGender) list.push_back(record);
    }
    for (const QuestChequeReward& cheque : proto->questRewardCheques) {
        // The cast keeps the low 32 bits: 5,000,000,000 would arrive as 705,032,704, which is why
        // the amount is set again below.
        auto record = Item::CreateGameItemData(cheque.chequeType, static_cast<uint32_t>(cheque.chequeValue), true, true,
                                               kNoBagIndex);
        if (!record) continue;
        // The display item counts in 32 bits; the record keeps the whole amount.
        record->chequeValue = cheque.chequeValue;
        list.push_back(record);
    }
}

} // namespace QuestTexts
