// DownLoadManager: the background step: per-frame pacing, stop, resume and its end.
#include "app/AppGame.h"
#include "platform/Log.h"
#include "update/DownLoadManager.h"
#include "update/DownLoadManagerSupport.h"
#include "update/RawFileFlag.h"

namespace {
constexpr float kResumeDelay = 5;
} // namespace

void DownLoadManager::StopSilenceDown() { m_bStopSilenceDown = true; }

void DownLoadManager::ResumeSilenceDown() {
    if (mSilenceGaveUp.load()) return;  // logged when the background step gave up
    // Held from clearing the stop to the thread's start, so that a thread ending meanwhile
    // cannot set the stop again after its running flag was seen still set.
    auto lock = Lock();
    m_bStopSilenceDown = false;
    if (!IsStep(DownLoadStep::DLS_Silence)) return;
    if (auto& begin = Info(DownLoadStep::DLS_Silence).funcBeginFinished) begin();
}

void DownLoadManager::OnFinishedDownLoad() {
    int32_t stamp = HasNeedDownLoadFile(DownLoadStep::DLS_Silence, -1) ? GetClientVersion(DownLoadStep::DLS_EnterDown)
                                                                      : GetServerVersion(DownLoadStep::DLS_EnterDown);
    AppGame::CLIENTRESTYPE downType = AppGame::CLIENTRESTYPE::NONE;
    if (AppGame* app = AppGame::Instance()) {
        app->m_ClientResType = app->m_DownType;
        downType = app->m_DownType;
    }
    RawFileFlag::WriteCurrent(stamp, static_cast<int32_t>(downType), WorldDbVersion());
}

void DownLoadManager::OnFrame() {
    m_bNetWifi = AppGame::NetWorkWifi;
    mAppAlive = AppGame::Instance() != nullptr;
    if (IsStep(DownLoadStep::DLS_Silence) && IsState(DownLoadState::DLS_S_Finished)) {
        OnFinishedDownLoad();
        SetStepAndState(DownLoadStep::DLS_Finished, DownLoadState::DLS_S_Finished);
        return;
    }
    if (!IsStep(DownLoadStep::DLS_Silence) || m_bForceDownLoad.load() || popForceDown) return;
    float now = dlsupport::Now();
    if (!m_bStopSilenceDown.load()) {
        m_fLastSilenceDownTime = now;
        return;
    }
    if ((m_bNetWifi.load() || m_bChoiceNetSilence.load()) && now - m_fLastSilenceDownTime > kResumeDelay)
        ResumeSilenceDown();
}
