/*
 * Connects the hero's quest storage to the rest of the game by filling hook slots that other
 * modules call. Install puts the lambdas in place through the shared gFills, registers the window
 * and bubble classes and adds a "quests" section to the window dump; Uninstall takes these slots
 * and the section back. Lambdas that query the storage look it up at call time instead of
 * capturing it. When the hero has none, they answer with an empty list, null, zero or no value, so
 * a caller needs no check of its own before the call.
 */
#include "features/quests/QuestsModule.h"

#include "app/SceneHooks.h"
#include "data/ports/QuestNpcPort.h"
#include "features/activities/ActivityMgr.h"
#include "features/pets/attributes/WardrobeHooks.h"
#include "features/quests/QuestActionHooks.h"
#include "features/quests/QuestActivityPort.h"
#include "features/quests/QuestEventHooks.h"
#include "features/quests/QuestPrompt.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestWindowClasses.h"
#include "features/quests/npc/NpcBubblingManager.h"
#include "features/quests/npc/NpcClasses.h"
#include "features/quests/npc/NpcServices.h"
#include "features/quests/npc/SubmitItemForm.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "ui/WindowDump.h"
#include "world/ControllerHooks.h"
#include "world/Creature.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"
#include "world/HeroQuestHooks.h"
#include "world/NpcClickHooks.h"

namespace QuestsModule {

namespace {
// The slots filled in this file go through this one object, and NpcServices::Install receives it
// too, so a single ClearAll in Uninstall covers them together.
plaf::HookFills gFills;

// Null while the hero has no quest storage, so callers test the result. Ask again on each call and
// don't keep the pointer, or a lambda could hold on to a storage the hero has since replaced.
QuestStorage* Storage() { return Hero::Instance().GetQuestStorage(); }

void FillQuestNpcPort() {
    QuestNpcPort& port = QuestNpcPort::Get();
    // The logs are copied one by one because a vector of QuestLog* does not convert to a vector of
    // const RuleQuestLog*, though each pointer does. Without a storage the caller gets an empty
    // list.
    gFills.Fill(port.GetAllNPCRelationQuests, [](const RuleLocatable& creature) {
        std::vector<const RuleQuestLog*> logs;
        if (QuestStorage* storage = Storage())
            for (QuestLog* log : storage->GetAllNPCRelationQuests(&creature)) logs.push_back(log);
        return logs;
    });
    gFills.Fill(port.CreateAndGetFakeQuestLog, [](uint32_t questTypeID) -> const RuleQuestLog* {
        QuestStorage* storage = Storage();
        return storage ? storage->CreateAndGetFakeQuestLog(questTypeID) : nullptr;
    });
    gFills.Fill(port.GetQuestLogByEntry, [](uint32_t questTypeID) -> const RuleQuestLog* {
        QuestStorage* storage = Storage();
        return storage ? storage->GetQuestLogByEntry(questTypeID) : nullptr;
    });
    // No value comes back in two cases: there is no storage, or the quest type is not in the watch
    // list. A caller can therefore tell an unwatched quest from one whose status number is 0.
    gFills.Fill(port.GetQuestWatchStatus, [](uint32_t questTypeID) -> std::optional<QUEST_STATUS> {
        QuestStorage* storage = Storage();
        if (!storage) return std::nullopt;
        const auto& statuses = storage->GetAllQuestWatchStatus();
        auto it = statuses.find(questTypeID);
        if (it == statuses.end()) return std::nullopt;
        return static_cast<QUEST_STATUS>(it->second);
    });
}

void FillNpcClickHooks() {
    NpcClickHooks& hooks = NpcClickHooks::Get();
    gFills.Fill(hooks.NpcRelationQuests, [](const Creature& creature) {
        QuestStorage* storage = Storage();
        return storage ? storage->GetAllNPCRelationQuests(&creature) : std::vector<QuestLog*>{};
    });
    gFills.Fill(hooks.QuestTypeId, [](const QuestLog& quest) { return quest.GetQuestTypeID(); });
    // Here a missing storage is answered with 0, unlike the port's GetQuestWatchStatus, which
    // returns no value.
    gFills.Fill(hooks.QuestStatus, [](uint32_t questTypeId) -> int32_t {
        QuestStorage* storage = Storage();
        return storage ? storage->GetQuestStatus(questTypeId) : 0;
    });
    gFills.Fill(hooks.IsQuestFinished, [](const QuestLog& quest) { return quest.IsFinished(); });
    // The hook passes the object's id before its type, while RunAvailableQuest takes the type
    // first. Both hook arguments are uint32_t, so the compiler would not notice a swap. The call
    // works from the quest's prototype, not from the log itself.
    gFills.Fill(hooks.RunAvailableQuest, [](QuestLog& quest, uint32_t objId, uint32_t objType) {
        QuestLog::RunAvailableQuest(quest.GetQuestProto(), objType, objId);
    });
    gFills.Fill(hooks.RunFinishedQuest,
                [](QuestLog& quest, uint32_t objId, uint32_t objType) { quest.RunFinishedQuest(objType, objId); });
    // The cast leaves a form of another class untouched. The form is handed the log's address and
    // no ownership, so the log has to stay alive while the form uses it.
    gFills.Fill(hooks.SetSubmitItemForm, [](CodeShare::Form& form, QuestLog& quest, ObjGUID objGuid) {
        if (auto* submit = dynamic_cast<SubmitItemForm*>(&form)) {
            submit->questLog = &quest;
            submit->objGuid = objGuid;
        }
    });
    // The order is turned round here as well: the hook's id, type, index become index, type, id.
    gFills.Fill(hooks.RunExecuteQuest, [](QuestLog& quest, uint32_t objId, uint32_t objType, uint32_t index) {
        quest.RunExecuteQuest(static_cast<int>(index), objType, objId);
    });
}

// The speech bubbles: shown for the world's objects, cleared on every scene change.
void FillNpcBubbles() {
    NpcClasses::Register();
    QuestPrompt::RegisterClass();
    // Each bubble lambda asks for the manager when it is called and does nothing if there is none,
    // so these slots can be called before the manager exists.
    gFills.Fill(ControllerHooks::Get().PopMsgBox, [](ObjGUID owner, const std::string& text, plaf::GameObject& go,
                                                     float seconds, float height, float offsetY) {
        if (NpcBubblingManager* bubbles = NpcBubblingManager::Instance())
            bubbles->PopMsgBox(owner, text, &go, seconds, height, offsetY, nullptr);
    });
    gFills.Fill(SceneHooks::Get().ClearNpcBubbles, [] {
        if (NpcBubblingManager* bubbles = NpcBubblingManager::Instance()) bubbles->ClearForm();
    });
    // The wardrobe hides the bubbles while it is open.
    gFills.Fill(WardrobeHooks::Get().PauseBubbles, [] {
        if (NpcBubblingManager* bubbles = NpcBubblingManager::Instance()) bubbles->Pause();
    });
    gFills.Fill(WardrobeHooks::Get().ResumeBubbles, [] {
        if (NpcBubblingManager* bubbles = NpcBubblingManager::Instance()) bubbles->Resume();
    });
}

// The tracker, the book and the quest banners: their classes, the activity data the book
// reads (from the activities below), and the tracker shown again after a refine-tower run.
void FillQuestWindows() {
    QuestWindowClasses::Register();
    QuestActivityPort& activity = QuestActivityPort::Get();
    // The book reads the activities through this port and so does not depend on ActivityMgr
    // itself. The value lambdas have no declared return type, which makes them return copies: a
    // reader cannot change the manager's members through them.
    gFills.Fill(activity.GetActivityData, [] { ActivityMgr::Instance().GetActivityData(); });
    gFills.Fill(activity.ReceiveLivenessPrize, [](uint32_t liveness) { ActivityMgr::Instance().ReceiveLivenessPrize(liveness); });
    gFills.Fill(activity.activeValue, [] { return ActivityMgr::Instance().activeValue(); });
    gFills.Fill(activity.m_livenessReceives, [] { return ActivityMgr::Instance().m_livenessReceives; });
    gFills.Fill(activity.m_finishedDailyActive, [] { return ActivityMgr::Instance().m_finishedDailyActive; });
}

} // namespace

void Install() {
    // The storage is shared, but it gets only a plain pointer to its hero, which does not keep the
    // hero alive.
    gFills.Fill(HeroHooks::Get().MakeQuestStorage,
                [](Hero& owner) { return std::make_shared<QuestStorage>(&owner); });
    gFills.Fill(HeroHooks::Get().LoadQuestStorage,
                [](QuestStorage& storage, NetBuffer& packet) { storage.LoadFromCreatePacket(packet); });
    // The flag is the number of a QuestClass, cast as it stands.
    gFills.Fill(HeroQuestHooks::Get().QuestLogByClass, [](uint32_t flag) -> QuestLog* {
        QuestStorage* storage = Storage();
        return storage ? storage->GetQuestLogByClass(static_cast<QuestClass>(flag)) : nullptr;
    });
    FillQuestNpcPort();
    FillNpcClickHooks();
    FillNpcBubbles();
    // The NPC services: the function index, the function windows.
    NpcServices::Install(gFills);
    FillQuestWindows();
    // The dump calls this whenever it needs the section, and gets empty text while there is no
    // storage.
    CodeShare::WindowDump::SetSection("quests", [] {
        const QuestStorage* storage = Storage();
        return storage ? storage->DumpLines() : std::string();
    });
}

// The dump section and the NPC services need their own calls because ClearAll deals only with
// slots filled through gFills. Setting the section to null drops the lambda that Install
// registered.
void Uninstall() {
    gFills.ClearAll();
    CodeShare::WindowDump::SetSection("quests", nullptr);
    NpcServices::Uninstall();
}

// The pointers refer to the groups' shared instances, so the caller must not delete them.
std::vector<plaf::HookGroup*> SlotGroups() {
    return {&QuestEventHooks::Get(), &QuestActionHooks::Get(), &QuestActivityPort::Get()};
}

} // namespace QuestsModule
