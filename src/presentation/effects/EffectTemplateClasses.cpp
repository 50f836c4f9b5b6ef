#include "presentation/effects/EffectTemplateClasses.h"

#include "platform/ComponentFactory.h"
#include "presentation/effects/CameraViewCheck.h"
#include "presentation/effects/ChainParticle.h"
#include "presentation/effects/DelayActivate.h"
#include "presentation/effects/GlowBlink.h"
#include "presentation/effects/IconBillboard.h"
#include "presentation/effects/RandomRota.h"
#include "presentation/effects/ReSetQueue.h"
#include "presentation/effects/TransformClone.h"
#include "presentation/sound/AudioSourceComponent.h"
#include "world/EffectInstance.h"

namespace EffectTemplateClasses {

void Register() {
    auto& f = plaf::ComponentFactory::Instance();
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
    f.Register<DelayActive>("DelayActive").Field("AffectSelf", &DelayActive::AffectSelf).Field("Delay", &DelayActive::Delay);
    f.Register<DelayDeActive>("DelayDeActive")
        .Field("AffectSelf", &DelayDeActive::AffectSelf)
        .Field("Delay", &DelayDeActive::Delay);
    f.Register<RandomRota>("RandomRota")
        .Field("mTrans", &RandomRota::mTrans)
        .Field("mMinRote", &RandomRota::mMinRote)
        .Field("mMaxRote", &RandomRota::mMaxRote);
    f.Register<IconBillboard>("IconBillboard").Field("m_TargetTrans", &IconBillboard::m_TargetTrans);
    f.Register<TransformClone>("TransformClone")
        .Field("m_TargetTransform", &TransformClone::m_TargetTransform)
        .Field("m_CloneRot", &TransformClone::m_CloneRot);
    f.Register<GlowBlink>("GlowBlink").Field("m_breathScale", &GlowBlink::m_breathScale);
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
    f.Register<AudioSourceComponent>("AudioSourceComponent");
}

} // namespace EffectTemplateClasses
