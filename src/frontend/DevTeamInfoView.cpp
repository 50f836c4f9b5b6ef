/*
 * Shows the credits rows one after another on a timetable measured from the moment the view opens.
 * OnOpen resets the state and copies the usable table rows; RunShowDevTeamInfo then handles one
 * row per run and starts itself again for the next. Each row change starts separate short tasks
 * that fade the texts and the picture. Closing the view stops all its tasks.
 */
#include "frontend/DevTeamInfoView.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataNames.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Tween.h"
#include "ui/UiClassFields.h"

namespace {
constexpr const char* kShowTask = "RunShowDevTeamInfo";
// How far a row's start or end may lie ahead before the show waits for it.
constexpr double kMargin = 0.01;

// The same real-time basis as the WaitRealSeconds calls, so the waits match the times computed
// from it.
float Now() { return static_cast<float>(plaf::Time::RealtimeSinceStartup()); }
} // namespace

void DevTeamInfoView::OnOpen() {
    m_showList.clear();
    m_curShowIdx = 0;
    m_maxShowIdx = 0;
    m_startTime = kNotStarted;
    ClearShowInfo();
    StartShowDevTeamInfo();
    Form::OnOpen();
}

void DevTeamInfoView::OnClose() {
    Form::OnClose();
    StopAllTasks();
}

// The picture is hidden by deactivating its object; Change2Texture has to activate it again.
void DevTeamInfoView::ClearShowInfo() {
    for (const auto* label : {&m_teamName, &m_teamPosts, &m_devName})
        if (plaf::Label* l = label->Get()) l->SetText("");
    if (plaf::TextureWidget* picture = m_showTexture.Get()) picture->GetGameObject()->SetActive(false);
}

void DevTeamInfoView::StartShowDevTeamInfo() {
    m_showList.clear();
    for (const DevTeamIntroduce& row : DBMgr::Instance().tblDevTeamIntroduce->GetPlainTable()) {
        // RunShowDevTeamInfo reads showTime[0] and showTime[1] unchecked, so shorter rows must be
        // left out here. The rest keep the table's order; nothing sorts them by time.
        if (row.showTime.size() < 2) {
            plaf::Log::Warning("DevTeamInfoView: credits row " + std::to_string(row.ID) + " has no start and end");
            continue;
        }
        m_showList.push_back(row);
    }
    m_curShowIdx = 0;
    m_maxShowIdx = static_cast<int32_t>(m_showList.size());
    m_startTime = Now();
    StartTask(kShowTask, RunShowDevTeamInfo());
}

float DevTeamInfoView::GetPassedTimeSinceStart() const {
    // kNotStarted is the largest float, so subtracting it would give a huge negative time; before
    // the start the passed time is 0 instead.
    if (m_startTime == kNotStarted) return 0;
    return Now() - m_startTime;
}

// The team name changes at once, while the posts, the member names and the picture fade in tasks
// of their own, so the show's timing does not wait for them.
void DevTeamInfoView::Change2TeamInfo(const DevTeamIntroduce& showInfo) {
    if (plaf::Label* name = m_teamName.Get()) name->SetText(DataNames::GetDevTeamName(showInfo.ID));
    StartTask(Change2Lable(m_teamPosts, DataNames::GetDevTeamPost(showInfo.ID)));
    StartTask(Change2Lable(m_devName, DataNames::GetDevTeamDevName(showInfo.ID)));
    StartTask(Change2Texture(showInfo.textureName));
}

plaf::Task DevTeamInfoView::RunShowDevTeamInfo() {
    // Ends the chain after the last row. Nothing is cleared here, so that row stays visible until
    // the view closes.
    if (m_curShowIdx >= m_maxShowIdx) co_return;
    // A copy: the list is refilled when the view opens again.
    const DevTeamIntroduce row = m_showList[static_cast<size_t>(m_curShowIdx)];
    ++m_curShowIdx;
    // Both waits are measured from the opening, so delays do not add up. For a row {5, 8} reached
    // at second 2, the view is cleared for 3 seconds and the row then shown for 3. Reached at
    // second 9, it is shown without a wait and the next row follows at once.
    const double ahead = row.showTime[0] - GetPassedTimeSinceStart();
    if (ahead > kMargin) {
        ClearShowInfo();
        co_await plaf::WaitRealSeconds(static_cast<float>(ahead));
    }
    Change2TeamInfo(row);
    const double left = row.showTime[1] - GetPassedTimeSinceStart();
    if (left >= kMargin) co_await plaf::WaitRealSeconds(static_cast<float>(left));
    StartTask(kShowTask, RunShowDevTeamInfo());
}

plaf::Task DevTeamInfoView::Change2Lable(plaf::Ref<plaf::Label> target, std::string toStr) {
    if (!target) co_return;
    // Fades out, swaps the text while it is invisible, then fades in: with the default of 0.1
    // seconds the change takes about 0.2 in total.
    plaf::TweenAlpha::Begin(target->GetGameObject(), m_slowShowHideTime, 0);
    co_await plaf::WaitRealSeconds(m_slowShowHideTime);
    // The label may have been destroyed during the wait, so it is looked up again before use.
    plaf::Label* label = target.Get();
    if (!label) co_return;
    label->SetText(toStr);
    plaf::TweenAlpha::Begin(label->GetGameObject(), m_slowShowHideTime, 1);
}

plaf::Task DevTeamInfoView::Change2Texture(std::string texturePath) {
    plaf::TextureWidget* picture = m_showTexture.Get();
    if (!picture) co_return;
    // Must come before the comparison below: after ClearShowInfo a row with the same picture would
    // otherwise return early and leave it hidden.
    picture->GetGameObject()->SetActive(true);
    if (picture->textureName == texturePath) co_return;
    plaf::TweenAlpha::Begin(picture->GetGameObject(), m_slowShowHideTime, 0);
    co_await plaf::WaitRealSeconds(m_slowShowHideTime);
    picture = m_showTexture.Get();
    if (!picture) co_return;
    // The callback captures a checked reference and a copy of the fade time instead of `this`, so
    // it does not depend on the view still existing. The fade-in starts from the callback, not
    // right after the load is requested.
    plaf::Ref<plaf::TextureWidget> shown(picture);
    const float fade = m_slowShowHideTime;
    picture->LoadTexture(texturePath, [shown, fade] {
        if (plaf::TextureWidget* widget = shown.Get()) plaf::TweenAlpha::Begin(widget->GetGameObject(), fade, 1);
    });
}

void DevTeamInfoView::OnClickClose() { SafeClose(); }

bool DevTeamInfoView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}

void DevTeamInfoView::Register() {
    auto b = plaf::ComponentFactory::Instance().Register<DevTeamInfoView>("DevTeamInfoView");
    // The base form's fields come first, then the widgets and the fade time; the row list, indexes
    // and start time are reset by OnOpen and are not registered.
    CodeShare::FormFields(b);
    b.Field("m_teamName", &DevTeamInfoView::m_teamName)
        .Field("m_teamPosts", &DevTeamInfoView::m_teamPosts)
        .Field("m_devName", &DevTeamInfoView::m_devName)
        .Field("m_showTexture", &DevTeamInfoView::m_showTexture)
        .Field("m_slowShowHideTime", &DevTeamInfoView::m_slowShowHideTime);
}
