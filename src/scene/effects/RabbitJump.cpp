/*
 * A small state machine keyed by the clip name in m_CurAnimation, with m_bIsRunning choosing which
 * of the two frame updates does work. While idle, a think timer runs down and Decide picks between
 * idling and running; during a run, the end of one clip starts the next stage. OnFirstFrame sets
 * the centre point and the wrap modes these steps rely on.
 */
#include "scene/effects/RabbitJump.h"

#include "platform/GameObject.h"
#include "platform/LegacyAnimation.h"
#include "platform/Mathf.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "scene/posteffect/RealFrameDelta.h"

namespace {
float Uniform01() { return plaf::Random::Range(0.0f, 1.0f); }
} // namespace

void RabbitJump::OnFirstFrame() {
    m_Animation = GetGameObject()->GetComponent<plaf::Animation>();
    m_Center = GetTransform().Position();
    if (plaf::Animation* anim = m_Animation.Get()) {
        anim->SetClipWrapMode("idle", plaf::WrapMode::Loop);
        // UpdateRun waits for IsPlaying to turn false, and a looping run clip would never let it
        // go on.
        for (const char* once : {"runbegin", "run", "runend"}) anim->SetClipWrapMode(once, plaf::WrapMode::Once);
    }
    EnterIdle();
}

void RabbitJump::PlayAnim(const std::string& clipName, float blendTime) {
    m_CurAnimation = clipName;
    if (plaf::Animation* anim = m_Animation.Get()) anim->CrossFade(clipName, blendTime);
}

void RabbitJump::EnterIdle() {
    if (IsCurAnim("idle")) return;
    m_bIsRunning = false;
    m_RunVec = {};
    PlayAnim("idle", 0.2f);
}

void RabbitJump::Run() {
    if (IsRunning()) return;
    m_bIsRunning = true;
    plaf::Transform& t = GetTransform();
    plaf::Vector3 dir = t.Forward();
    if (Uniform01() < m_ChangeDirProbability) dir = plaf::Random::InsideUnitSphere();
    plaf::Vector3 off = t.Position() - m_Center;
    off.y = 0;
    // Out of range, the run heads back: with m_RunRange 5, an offset of (4, 0, 4) has the square
    // 32 > 25, and dir becomes (-4, 0, -4) before it is normalized.
    if (off.SqrMagnitude() > m_RunRange * m_RunRange)
        dir = off * -1;
    else
        dir.y = 0;
    dir = plaf::Mathf::Normalized(dir);
    if (dir.SqrMagnitude() > 0) t.SetRotation(plaf::LookRotation(dir));
    m_RunDir = dir;
    m_RunVec = {};
    PlayAnim("runbegin", 0.2f);
}

void RabbitJump::Decide() {
    if (Uniform01() < m_IdleProbability)
        EnterIdle();
    else
        Run();
}

void RabbitJump::UpdateIdle() {
    if (m_bIsRunning) return;
    if (m_CurThinkTime > 0) m_CurThinkTime -= RealFrameDelta();
    if (m_CurThinkTime <= 0) {
        // With the default values the next decision comes after 1 to 3 seconds.
        m_CurThinkTime = m_ThinkTime + plaf::Random::Range(0.0f, m_ThinkTimeRound);
        Decide();
    }
}

void RabbitJump::UpdateRun() {
    if (!m_bIsRunning) return;
    plaf::Transform& t = GetTransform();
    // m_RunVec is zero during "runbegin" and "runend", so the animal changes place only during
    // "run".
    t.SetPosition(t.Position() + m_RunVec * RealFrameDelta());
    plaf::Animation* anim = m_Animation.Get();
    // Without an animation component the stages still advance, one per frame.
    if (anim && anim->IsPlaying()) return;
    if (IsCurAnim("runbegin")) {
        PlayAnim("run", 0.2f);
        m_RunVec = m_RunDir * m_RunSpeed;
    } else if (IsCurAnim("run")) {
        PlayAnim("runend", 0.2f);
        m_RunVec = {};
    } else if (IsCurAnim("runend")) {
        Decide();
    }
}
