/*
 * Keeps the tracker's lines in step with the quest storage and turns a click on a line into a
 * journey to that quest. OnMPEventHandler stores what an event carries, has the storage refresh
 * the quest's publisher and verifier state where needed, and calls Dirty; ProcessData, run from
 * OnReset, rebuilds the records. A click goes through OnSelectQuest, which looks the record up
 * with HeldLog, and on to StartQuest. The records only lend logs that the storage owns, so the
 * storage decides how long a log lives.
 */
#include "features/quests/RoleTaskWindow.h"

#include <any>
#include <memory>

#include "app/MPEventArgs.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/QuestRows.h"
#include "features/guild/Team.h"
#include "features/quests/QuestActionHooks.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestRequests.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/QuestTexts.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "scene/TransportManager.h"
#include "ui/UIMainLayer.h"
#include "ui/lists/UIItemSlotTable.h"
#include "world/Hero.h"

namespace {

plaf::Ref<RoleTaskWindow> gInstance;

QuestStorage* Storage() { return Hero::Instance().GetQuestStorage(); }

// A record that lends the storage's log to the table; the storage keeps owning it.
CodeShare::UIItemDataPtr Lend(QuestLog* log) { return CodeShare::UIItemDataPtr(std::shared_ptr<void>(), log); }

void SetToggle(plaf::GameObject* object, bool active) {
    // SetActive runs only on a real change, so a page already in the wanted state is not switched
    // again.
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

} // namespace

RoleTaskWindow* RoleTaskWindow::Instance() { return gInstance.Get(); }

void RoleTaskWindow::Awake() {
    TableForm::Awake();
    gInstance = this;
    if (CodeShare::UIItemSlotTable* table = mQuestTrackList.Get())
        table->_OnSelectChange = [ref = plaf::Ref<RoleTaskWindow>(this)](CodeShare::UIItemSlot* selected,
                                                                       CodeShare::UIItemSlot* old) {
            if (RoleTaskWindow* window = ref.Get()) window->OnSelectQuest(selected, old);
        };
    const plaf::Ref<RoleTaskWindow> self(this);
    if (plaf::Toggle* toggle = m_toggle.Get())
        toggle->onChange.push_back([self](bool on) {
            if (RoleTaskWindow* window = self.Get()) window->OnClickOpenTask(on);
        });
    if (plaf::Toggle* toggle = m_teamToggle.Get())
        toggle->onChange.push_back([self](bool on) {
            if (RoleTaskWindow* window = self.Get()) window->OnClickOpenTeam(on);
        });
}

void RoleTaskWindow::OnDestroyed() {
    // Another window may have taken the instance in its own Awake; the one being destroyed must
    // not clear that.
    if (gInstance.Get() == this) gInstance = nullptr;
    TableForm::OnDestroyed();
}

void RoleTaskWindow::OnReset() {
    TableForm::OnReset();
    ProcessData();
}

void RoleTaskWindow::ProcessData() {
    CodeShare::UIItemSlotTable* table = mQuestTrackList.Get();
    // Emptied before the map check, so without a current map no records remain; the function then
    // returns without handing the table new data.
    mRecords.clear();
    if (!AskHook(GameStatePort::Get().CurrentMapInfo, static_cast<const MapInfo*>(nullptr))) return;
    QuestStorage* storage = Storage();
    if (storage) {
        for (const auto& owned : storage->GetAllQuestLog()) {
            QuestLog* log = owned.get();
            const QuestPrototype* proto = log->GetQuestProto();
            // An accepted log without a prototype still gets a line, for which the slot shows a
            // fallback type name. Only liveness quests and those marked as hidden are skipped.
            if (log->GetQuestClass() == QuestClass::Active || (proto && proto->questFlags.isHideTracker)) continue;
            // The mark sits on the log and not on the row, so it would survive a rebuild if it
            // were not reset here.
            log->isSelected = false;
            SetQuestMainLineNum(*log);
            // Lend builds a shared_ptr with an empty owner, so clearing mRecords never deletes a
            // log.
            mRecords.push_back(Lend(log));
        }
        // The second pass adds the watched quest types. They have no accepted log, so the storage
        // supplies a fake one. A prototype is required here, unlike above, and one without
        // conditions is left out. The status value itself plays no part.
        for (const auto& [type, status] : storage->GetAllQuestWatchStatus()) {
            QuestLog* log = storage->CreateAndGetFakeQuestLog(type);
            const QuestPrototype* proto = log ? log->GetQuestProto() : nullptr;
            if (!proto || proto->questFlags.isHideTracker || proto->questConditions.empty()) continue;
            log->isSelected = false;
            SetQuestMainLineNum(*log);
            mRecords.push_back(Lend(log));
        }
    }
    if (!table) return;
    // The table gets the address of the member, not of a local list, because it may go on reading
    // the records after this call.
    table->DataProvider(&mRecords);
    table->ResetScrollViewPosition();
}

// Gives a main-line log its number, counted from 0; the slot shows it plus one. With no list, the
// finished count is used. With a list, a quest type found there takes its value and any other
// keeps the number it had. For example, a list holding 501 → 4 gives quest 501 the number 4, shown
// as 5.
void RoleTaskWindow::SetQuestMainLineNum(QuestLog& log) const {
    if (log.GetQuestClass() != QuestClass::MainLine) return;
    if (m_mainLineList.empty()) {
        log.QuestMainLineNum = m_mainLineFinishedNum;
        return;
    }
    auto it = m_mainLineList.find(log.GetQuestTypeID());
    if (it != m_mainLineList.end()) log.QuestMainLineNum = it->second;
}

// A log is identified by its address, so a newer log of the same quest type does not pass for the
// old record.
QuestLog* RoleTaskWindow::HeldLog(const QuestLog* log) {
    QuestStorage* storage = Storage();
    if (!log || !storage) return nullptr;
    for (const auto& owned : storage->GetAllQuestLog())
        if (owned.get() == log) return owned.get();
    QuestLog* fake = storage->FindFakeQuestLog(log->GetQuestTypeID());
    return fake == log ? fake : nullptr;
}

bool RoleTaskWindow::StartQuest(const QuestLog& log) {
    if (TransportManager::IsPlayCutScene()) {
        plaf::Log::Info("Player Is Play CutScene");
        return false;
    }
    Hero& hero = Hero::Instance();
    // A zero guid means there is no sit spell to interrupt, and nothing is sent.
    if (hero.SitSpellInstGuid() != 0)
        if (GameSession* session = GameSession::Instance()) session->SendSpellInterrupt(hero.SitSpellInstGuid());
    QuestActionHooks& control = QuestActionHooks::Get();
    RunHook(control.ClearAttack2Die);
    // The stored way is kept while auto-navigation is running. With the slot unfilled the answer
    // is false, and the way is cleared.
    if (!AskHook(control.InAutoNaving, false)) hero.CleanAutoWayInfo();
    // A failed quest is cancelled by its instance guid. The journey below goes by quest type, so
    // it does not depend on the cancelled instance.
    if (log.IsStatusFailed()) QuestRequests::SendCancelQuest(ObjGUID(), log.GetQuestGuid());
    RunHook(control.ChackChoosedTarget, ObjGUID(), true);
    hero.GoToQuester(log.GetQuestTypeID(), false);
    return true;
}

void RoleTaskWindow::OnSelectQuest(CodeShare::UIItemSlot* selected, CodeShare::UIItemSlot*) {
    // An unfilled slot counts as not being in the world, so the click is ignored.
    if (!AskHook(QuestActionHooks::Get().IsInWorld, false)) {
        plaf::Log::Info("Player Not Enter Map");
        return;
    }
    if (!selected) {
        plaf::Log::Info("Select Quest Item Is null.");
        return;
    }
    // A line redraws only on the next rebuild: a log the storage dropped since is no record.
    auto* record = dynamic_cast<QuestLog*>(selected->nItemData.get());
    QuestLog* log = HeldLog(record);
    // Assigned even when null: a click on a quest the storage has dropped forgets the earlier
    // choice, and the loop below then unselects the held logs.
    mCurQuestLog = log;
    for (const auto& entry : mRecords)
        if (auto* other = dynamic_cast<QuestLog*>(entry.get()); other && HeldLog(other)) other->isSelected = other == log;
    if (!log) return;
    const QuestPrototype* proto = log->GetQuestProto();
    // The notice ends the click before StartQuest, but the line stays selected.
    if (QuestTexts::IsBelowLevel(proto)) {
        PromptBoxMgr::PopPromtpBubblingBox(QuestTexts::LevelLimitText(*proto), true);
        return;
    }
    StartQuest(*log);
}

void RoleTaskWindow::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // While the window is hidden this handler stores nothing, so the main-line list and finished
    // count stay as they were.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    QuestStorage* storage = Storage();
    // The quest type is in the low 32 bits of the UID: 0x00000007000001F5 gives 0x1F5, or 501.
    // Only the quest events use it.
    const auto questTypeId = static_cast<uint32_t>(args.UID & 0xFFFFFFFFu);
    auto refresh = [&] {
        if (storage) storage->RefreshPublisherAndVerifierStateByQuestId(questTypeId);
    };
    switch (args.Type) {
    case MPETypes::QUEST_LOAD:
    case MPETypes::QUEST_UPDATE:
    case MPETypes::QUEST_COMPLETE:
    case MPETypes::TOWER_LEVEL_UPDATE: Dirty(false); break;
    case MPETypes::QUEST_ADD:
        // The count is taken only if it was boxed as exactly uint32_t; otherwise the earlier one
        // stays.
        if (!args.m_Params.empty())
            if (const auto* number = std::any_cast<uint32_t>(&args.m_Params[0])) m_mainLineFinishedNum = *number;
        refresh();
        Dirty(false);
        break;
    case MPETypes::QUEST_REMOVE:
    case MPETypes::QUEST_BECANFINISHED:
    case MPETypes::QUEST_REFRESH:
        refresh();
        Dirty(false);
        break;
    case MPETypes::QUEST_ACCEPTABLE_UPDATE:
        // The new list replaces the old one whole. An empty list makes SetQuestMainLineNum fall
        // back to the finished count.
        if (!args.m_Params.empty())
            if (const auto* lines = std::any_cast<std::map<uint32_t, uint32_t>>(&args.m_Params[0])) m_mainLineList = *lines;
        Dirty(false);
        break;
    case MPETypes::QUEST_FAILED:
        // The status is changed on a copy and handed to Update, so the log takes it in by its
        // usual route. The refresh comes afterwards in order to work from the failed state.
        if (QuestLog* log = storage ? storage->GetQuestLogByEntry(questTypeId) : nullptr) {
            inst_quest_prop prop = log->GetQuestProp();
            prop.questStatus = inst_quest_prop::IsFailed;
            log->Update(prop);
        }
        refresh();
        Dirty(false);
        break;
    case MPETypes::TEAM_LIST_UPDATE:
    case MPETypes::TEAM_CHANGE_LEADER: {
        const Team* heroTeam = Hero::Instance().m_Team;
        plaf::Toggle* toggle = m_toggle.Get();
        // Only a team leader is moved to the quest page; for other members the page stays as it
        // is.
        if (heroTeam && toggle && heroTeam->IsTeamLeader() && !toggle->Value()) toggle->SetValue(true);
        break;
    }
    case MPETypes::LEAVE_BOSS_AREA: Dirty(true); break;
    default: break;
    }
}

void RoleTaskWindow::OnClickOpenTaskForm() {
    // No argument is passed, so the book starts on its default class.
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm("RoleTaskForm", nullptr);
}

void RoleTaskWindow::OnClickOpenTask(bool on) {
    // Both pages are set by the toggle that comes on. Acting on the one going off as well would
    // undo that.
    if (!on) return;
    SetToggle(task.Get(), true);
    SetToggle(team.Get(), false);
}

void RoleTaskWindow::OnClickOpenTeam(bool on) {
    if (!on) return;
    SetToggle(task.Get(), false);
    SetToggle(team.Get(), true);
}

bool RoleTaskWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickOpenTaskForm") return false;
    OnClickOpenTaskForm();
    return true;
}
