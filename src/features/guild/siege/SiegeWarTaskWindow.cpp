/*
 * Fills the siege panel's task row and skill cells from SiegeWarMgr and switches between the task
 * page and the team page. Awake publishes the panel as the static instance and finds the table, so
 * a call to Init before it leaves the task row unbound. Tab presses come in as toggle changes or
 * as UI messages, and both end in the same two click methods. A team event moves a hero who leads
 * a team to the team page by way of the toggle.
 */
#include "features/guild/siege/SiegeWarTaskWindow.h"

#include "app/MPEventArgs.h"
#include "combat/model/SkillGroupSlotData.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/Team.h"
#include "features/guild/records/Gang.h"
#include "features/guild/siege/SiegeWarTaskItemSlot.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/lists/UIItemSlotTable.h"
#include "world/Hero.h"

plaf::Ref<SiegeWarTaskWindow> SiegeWarTaskWindow::mInstance;

void SiegeWarTaskWindow::Awake() {
    CodeShare::Form::Awake();
    mInstance = plaf::Ref<SiegeWarTaskWindow>(this);
    // The table is no template field: it is looked up as a component of the task page, and Init
    // skips the row when it is missing.
    if (plaf::GameObject* page = task.Get()) taskTable = plaf::Ref<CodeShare::UIItemSlotTable>(page->GetComponent<CodeShare::UIItemSlotTable>());
    // Both click methods ignore a switch off, so of two changing toggles just the one going on
    // moves the pages.
    if (plaf::Toggle* toggle = m_taskToggle.Get()) toggle->onChange.push_back([this](bool on) { OnClickOpenTask(on); });
    if (plaf::Toggle* toggle = m_toggle.Get()) toggle->onChange.push_back([this](bool on) { OnClickOpenTeam(on); });
}

void SiegeWarTaskWindow::OnDestroyed() {
    // The test keeps the registration of a newer panel when an older one is destroyed after it.
    if (mInstance.Get() == this) mInstance = {};
    CodeShare::Form::OnDestroyed();
}

void SiegeWarTaskWindow::Init() {
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    dataDic = siege.playingDataList;
    mTaskRows.clear();
    const Gang* gang = Hero::Instance().m_gang.get();
    // Without a guild the key is 0; when the key has no entry the list stays empty and the table
    // gets no row.
    if (const auto* own = dataDic.Find(gang ? gang->m_selfGangId() : 0)) mTaskRows.push_back(*own);
    // The skill row is filled at most four times a run; after that its cells keep their list.
    if (siege.jobSkillView <= SiegeWarMgr::jobSkillView_Max) {
        mSkills.clear();
        for (uint32_t spell : siege.jobSkillList) mSkills.push_back(std::make_shared<SkillGroupSlotData>(spell, false));
        if (CodeShare::UIItemGrid* grid = jobSkillList.Get()) grid->DataProvider(&mSkills);
        // The count is kept in the manager, so it carries over to a newly created panel, and it
        // rises even when there is no grid to fill.
        ++siege.jobSkillView;
    }
    if (CodeShare::UIItemSlotTable* table = taskTable.Get()) table->DataProvider(&mTaskRows);
}

void SiegeWarTaskWindow::ShowRowTimes(bool shown) {
    SiegeWarTaskItemSlot* row = slot.Get();
    if (!row) return;
    for (const auto* label : {&row->surplusLab, &row->timeLab})
        if (plaf::Label* l = label->Get()) l->GetGameObject()->SetActive(shown);
}

void SiegeWarTaskWindow::OnClickOpenTask(bool on) {
    if (!on) return;
    plaf::SetActive(task, true);
    plaf::SetActive(team, false);
    ShowRowTimes(true);
}

void SiegeWarTaskWindow::OnClickOpenTeam(bool on) {
    if (!on) return;
    plaf::SetActive(task, false);
    plaf::SetActive(team, true);
    ShowRowTimes(false);
}

void SiegeWarTaskWindow::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::Form::OnMPEventHandler(args);
    if (args.Type != MPETypes::TEAM_LIST_UPDATE && args.Type != MPETypes::TEAM_CHANGE_LEADER) return;
    const Team* heroTeam = Hero::Instance().m_Team;
    plaf::Toggle* toggle = m_toggle.Get();
    if (heroTeam && toggle && heroTeam->IsTeamLeader() && !toggle->Value()) toggle->SetValue(true);
}

bool SiegeWarTaskWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // The tab buttons of the template (a press is a switch on).
    if (message == "OnClickOpenTask") OnClickOpenTask(true);
    else if (message == "OnClickOpenTeam") OnClickOpenTeam(true);
    else return false;
    return true;
}

void SiegeWarTaskWindow::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<SiegeWarTaskWindow>("SiegeWarTaskWindow");
    CodeShare::FormFields(b);
    b.Field("task", &SiegeWarTaskWindow::task)
        .Field("team", &SiegeWarTaskWindow::team)
        .Field("m_toggle", &SiegeWarTaskWindow::m_toggle)
        .Field("m_taskToggle", &SiegeWarTaskWindow::m_taskToggle)
        .Field("jobSkillList", &SiegeWarTaskWindow::jobSkillList);
}
