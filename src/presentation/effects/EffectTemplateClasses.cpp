/*
 * Tells the component factory which classes effect templates may carry and which of their members
 * are template data. Register handles the general classes and then calls RegisterSkillScripts for
 * those of spell casts, both filling the same factory. Each class is entered under a string key,
 * and each Field call ties a further key to a member of that class. The compiler checks the member
 * pointers but not the strings, so a mistyped key still builds; a member can be renamed in C++
 * while its key stays as it is.
 */
#include "presentation/effects/EffectTemplateClasses.h"

#include "platform/AnimationCurveCodec.h"
#include "platform/ComponentFactory.h"
#include "presentation/effects/ArcLineEffect.h"
#include "presentation/effects/BloodSuckingEffect.h"
#include "presentation/effects/CameraViewCheck.h"
#include "presentation/effects/ChainParticle.h"
#include "presentation/effects/DelayActivate.h"
#include "presentation/effects/FireChainEffect.h"
#include "presentation/effects/GhostEffect.h"
#include "presentation/effects/GhostMoveEffect.h"
#include "presentation/effects/GlowBlink.h"
#include "presentation/effects/IconBillboard.h"
#include "presentation/effects/MoveByStepEffect.h"
#include "presentation/effects/MoveStepInfoCodec.h"
#include "presentation/effects/RandomRota.h"
#include "presentation/effects/ReSetQueue.h"
#include "presentation/effects/TransformClone.h"
#include "presentation/sound/AudioSourceComponent.h"
#include "world/EffectInstance.h"

namespace EffectTemplateClasses {

namespace {

// The scripts of spell casts (afterimages, ghosts, fire chains, arc lines, stepped moves, drains).
void RegisterSkillScripts(plaf::ComponentFactory& f) {
    // The Field calls continue the chain begun by Register, so they belong to the class named at
    // its head. A new template field needs its own link here; a member without one gets no key.
    f.Register<GhostEffect>("GhostEffect")
        .Field("mDelayTime", &GhostEffect::mDelayTime)
        .Field("mShowTime", &GhostEffect::mShowTime)
        .Field("m_maxSaveStatusCount", &GhostEffect::m_maxSaveStatusCount)
        .Field("m_saveStatusPreSeconds", &GhostEffect::m_saveStatusPreSeconds);
    // Here m_startTime is template data, unlike m_startPlayTime of FireChainEffect, which Play
    // sets at run time and which is therefore not registered.
    f.Register<GhostMoveEffect>("GhostMoveEffect")
        .Field("m_addMoveSpeed", &GhostMoveEffect::m_addMoveSpeed)
        .Field("m_addRotateSpeed", &GhostMoveEffect::m_addRotateSpeed)
        .Field("m_forceRandom", &GhostMoveEffect::m_forceRandom)
        .Field("m_forceDecay", &GhostMoveEffect::m_forceDecay)
        .Field("m_startOffset", &GhostMoveEffect::m_startOffset)
        .Field("m_targetOffset", &GhostMoveEffect::m_targetOffset)
        .Field("m_lifeTime", &GhostMoveEffect::m_lifeTime)
        .Field("m_startTime", &GhostMoveEffect::m_startTime);
    // The two durations add up to the length of a run: 0.5 for moving and 1.5 for rotating give 2
    // seconds, the first 0.5 spent closing in on the target. The offset, rotation and speed pairs
    // are the limits of random draws. The target and the start time are set by Play and have no
    // key.
    f.Register<FireChainEffect>("FireChainEffect")
        .Field("m_moveDuration", &FireChainEffect::m_moveDuration)
        .Field("m_minPosOffset", &FireChainEffect::m_minPosOffset)
        .Field("m_maxPosOffset", &FireChainEffect::m_maxPosOffset)
        .Field("m_minRotation", &FireChainEffect::m_minRotation)
        .Field("m_maxRotation", &FireChainEffect::m_maxRotation)
        .Field("m_rotateDuration", &FireChainEffect::m_rotateDuration)
        .Field("m_minRotateMoveSpd", &FireChainEffect::m_minRotateMoveSpd)
        .Field("m_maxRotateMoveSpd", &FireChainEffect::m_maxRotateMoveSpd);
    // The key m_offestCurve is spelled like its member. Correcting the string alone would change
    // the key that templates are matched by, so leave it unless the template data changes with it.
    f.Register<ArcLineEffect>("ArcLineEffect")
        .Field("m_step", &ArcLineEffect::m_step)
        .Field("m_lineOffset", &ArcLineEffect::m_lineOffset)
        .Field("m_startPosOffset", &ArcLineEffect::m_startPosOffset)
        .Field("m_endPosOffset", &ArcLineEffect::m_endPosOffset)
        .Field("m_offestCurve", &ArcLineEffect::m_offestCurve)
        .Field("m_sleepTime", &ArcLineEffect::m_sleepTime)
        .Field("m_lineType", &ArcLineEffect::m_lineType)
        .Field("m_lightningMin", &ArcLineEffect::m_lightningMin)
        .Field("m_lightningMax", &ArcLineEffect::m_lightningMax)
        .Field("m_startAttach", &ArcLineEffect::m_startAttach)
        .Field("m_endAttach", &ArcLineEffect::m_endAttach);
    // The steps travel as one field holding the whole list, not as a key for each step.
    f.Register<MoveByStepEffect>("MoveByStepEffect").Field("m_stepList", &MoveByStepEffect::m_stepList);
    // The direction limits are listed Max first and the speed limits Min first. Each key still
    // goes with the member of the same name, so check both halves of a pair when editing.
    f.Register<BloodSuckingEffect>("BloodSuckingEffect")
        .Field("m_playCount", &BloodSuckingEffect::m_playCount)
        .Field("m_effectName", &BloodSuckingEffect::m_effectName)
        .Field("m_lifeTime", &BloodSuckingEffect::m_lifeTime)
        .Field("m_startDirMax", &BloodSuckingEffect::m_startDirMax)
        .Field("m_startDirMin", &BloodSuckingEffect::m_startDirMin)
        .Field("m_endOffset", &BloodSuckingEffect::m_endOffset)
        .Field("m_startSpeedMin", &BloodSuckingEffect::m_startSpeedMin)
        .Field("m_startSpeedMax", &BloodSuckingEffect::m_startSpeedMax)
        .Field("m_startDuration", &BloodSuckingEffect::m_startDuration)
        .Field("m_toTargetStartTime", &BloodSuckingEffect::m_toTargetStartTime)
        .Field("m_toTargetSpeed", &BloodSuckingEffect::m_toTargetSpeed)
        .Field("m_toTargetBestDuration", &BloodSuckingEffect::m_toTargetBestDuration);
}

} // namespace

// Belongs before the first effect template is built, so that the factory can find the classes by
// their keys.
void Register() {
    // Taken by reference, so that the entries go into the shared factory and not into a copy.
    auto& f = plaf::ComponentFactory::Instance();
    // EffectProxy::Play reads m_bLoop and m_fDuration: without looping, a duration of 3 schedules
    // the stop 3 seconds after the start, while a looping template gets no timed stop. The lists
    // of particles, animations, animators and trails that it restarts have no key here.
    f.Register<EffectInstance>("EffectInstance")
        .Field("m_bSetLayerDefault", &EffectInstance::m_bSetLayerDefault)
        .Field("m_fDuration", &EffectInstance::m_fDuration)
        .Field("m_bLoop", &EffectInstance::m_bLoop)
        .Field("m_sfxName", &EffectInstance::m_sfxName)
        .Field("mSpeed", &EffectInstance::mSpeed)
        .Field("mMinDistance", &EffectInstance::mMinDistance)
        .Field("mOffset", &EffectInstance::mOffset);
    f.Register<ReSetQueue>("ReSetQueue").Field("mQueue", &ReSetQueue::mQueue);
    f.Register<DelayActivate>("DelayActivate")
        .Field("mType", &DelayActivate::mType)
        .Field("mTarget", &DelayActivate::mTarget)
        .Field("mIsRandam", &DelayActivate::mIsRandam)
        .Field("mDelayTime", &DelayActivate::mDelayTime)
        .Field("mDelayMaxTime", &DelayActivate::mDelayMaxTime);
    // DelayActivate, DelayActive and DelayDeActive are three separate classes with nearly the same
    // name. The last two share the keys AffectSelf and Delay, while the first uses keys of its
    // own, such as mDelayTime.
    f.Register<DelayActive>("DelayActive").Field("AffectSelf", &DelayActive::AffectSelf).Field("Delay", &DelayActive::Delay);
    f.Register<DelayDeActive>("DelayDeActive")
        .Field("AffectSelf", &DelayDeActive::AffectSelf)
        .Field("Delay", &DelayDeActive::Delay);
    // The class key ends in Rota and the limit keys in Rote; both spellings count as they stand.
    f.Register<RandomRota>("RandomRota")
        .Field("mTrans", &RandomRota::mTrans)
        .Field("mMinRote", &RandomRota::mMinRote)
        .Field("mMaxRote", &RandomRota::mMaxRote);
    f.Register<IconBillboard>("IconBillboard").Field("m_TargetTrans", &IconBillboard::m_TargetTrans);
    f.Register<TransformClone>("TransformClone")
        .Field("m_TargetTransform", &TransformClone::m_TargetTransform)
        .Field("m_CloneRot", &TransformClone::m_CloneRot);
    f.Register<GlowBlink>("GlowBlink").Field("m_breathScale", &GlowBlink::m_breathScale);
    // The keys mix several naming styles, and str_hand and hand_Offset lack the prefix of the
    // others. Copy them exactly.
    f.Register<ChainParticle>("ChainParticle")
        .Field("mScaleFactor", &ChainParticle::mScaleFactor)
        .Field("mNeedScale_X", &ChainParticle::mNeedScale_X)
        .Field("mNeedScale_Y", &ChainParticle::mNeedScale_Y)
        .Field("mNeedScale_Z", &ChainParticle::mNeedScale_Z)
        .Field("mSfx", &ChainParticle::mSfx)
        .Field("mScale", &ChainParticle::mScale)
        .Field("str_hand", &ChainParticle::str_hand)
        .Field("hand_Offset", &ChainParticle::hand_Offset);
    f.Register<CameraViewCheck>("CameraViewCheck")
        .Field("mSfxNames", &CameraViewCheck::mSfxNames)
        .Field("mSfxParents", &CameraViewCheck::mSfxParents);
    // Entered without fields: the class can be created by its key, but no template value is bound
    // to it here.
    f.Register<AudioSourceComponent>("AudioSourceComponent");
    // Without this call the six spell classes would stay unknown to the factory, as the helper is
    // local to this source and is called nowhere else.
    RegisterSkillScripts(f);
}

} // namespace EffectTemplateClasses
