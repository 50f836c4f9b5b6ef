/*
 * Tells the component factory which classes scene objects may carry and which of their members can
 * be set by name. Register fetches the factory once and passes it to three helpers, split by
 * subject: cutscenes, creatures and triggers. Each registration pairs a class name with its type,
 * then chains one call per settable member. No component is created here.
 */
#include "scene/SceneObjectClasses.h"

#include "platform/Camera.h"
#include "platform/ComponentFactory.h"
#include "scene/cutscene/CutScene.h"
#include "scene/cutscene/CutSceneActor.h"
#include "scene/cutscene/CutSceneButtons.h"
#include "scene/cutscene/CutSceneCamera.h"
#include "scene/cutscene/CutSceneLoaders.h"
#include "scene/effects/HideWall.h"
#include "scene/effects/LeaderTrigger.h"
#include "scene/effects/RabbitJump.h"
#include "scene/effects/SeagullCS.h"
#include "scene/effects/TrampSfxTrigger.h"
#include "scene/effects/TransparentControl.h"
#include "scene/effects/TransparentTrigger.h"
#include "scene/effects/WaterTrigger.h"

namespace SceneObjectClasses {

namespace {

// The strings are independent of the C++ names: renaming a member leaves its registered name as it
// is, and a misspelt string still compiles, because the compiler checks only the member pointer.
// Change a string only together with the data that uses it.
void RegisterCutSceneObjects(plaf::ComponentFactory& f) {
    f.Register<CutScene>("CutScene").Field("m_DescInfo", &CutScene::m_DescInfo).Field("m_bCanSkip", &CutScene::m_bCanSkip);
    f.Register<CutSceneActor>("CutSceneActor")
        .Field("m_Type", &CutSceneActor::m_Type)
        .Field("m_nTemplateId", &CutSceneActor::m_nTemplateId)
        .Field("m_sName", &CutSceneActor::m_sName);
    f.Register<CutSceneCamera>("CutSceneCamera").Field("fov", &CutSceneCamera::fov);
    f.Register<CutSceneController>("CutSceneController")
        .Field("m_PlayableDirector", &CutSceneController::m_PlayableDirector)
        .Field("m_UiCam", &CutSceneController::m_UiCam)
        .Field("m_InitPause", &CutSceneController::m_InitPause)
        .Field("m_EnableOnce", &CutSceneController::m_EnableOnce);
    f.Register<CutSceneSkip>("CutSceneSkip").Field("m_UiCam", &CutSceneSkip::m_UiCam);
    // This loader and the next register the same field name, but each binds it to its own class's
    // member, so the two paths are set separately.
    f.Register<CutSceneMeshLoader>("CutSceneMeshLoader").Field("m_RelativePath", &CutSceneMeshLoader::m_RelativePath);
    f.Register<CutSceneResourceLoader>("CutSceneResourceLoader")
        .Field("m_RelativePath", &CutSceneResourceLoader::m_RelativePath);
}

// A member left out of these chains cannot be set by name and keeps the value its class gives it,
// so a new tuning value needs a Field call here as well as its declaration.
void RegisterCreatures(plaf::ComponentFactory& f) {
    f.Register<SeagullCS>("SeagullCS")
        .Field("minSpeed", &SeagullCS::minSpeed)
        .Field("turnSpeed", &SeagullCS::turnSpeed)
        .Field("randomFreq", &SeagullCS::randomFreq)
        .Field("randomForce", &SeagullCS::randomForce)
        .Field("toOriginForce", &SeagullCS::toOriginForce)
        .Field("toOriginRange", &SeagullCS::toOriginRange)
        .Field("damping", &SeagullCS::damping)
        .Field("gravity", &SeagullCS::gravity)
        .Field("avoidanceRadius", &SeagullCS::avoidanceRadius)
        .Field("avoidanceForce", &SeagullCS::avoidanceForce)
        .Field("followVelocity", &SeagullCS::followVelocity)
        .Field("followRadius", &SeagullCS::followRadius)
        .Field("bankTurn", &SeagullCS::bankTurn)
        .Field("bounce", &SeagullCS::bounce)
        .Field("LowHeight", &SeagullCS::LowHeight);
    f.Register<RabbitJump>("RabbitJump")
        .Field("m_RunSpeed", &RabbitJump::m_RunSpeed)
        .Field("m_IdleProbability", &RabbitJump::m_IdleProbability)
        .Field("m_ChangeDirProbability", &RabbitJump::m_ChangeDirProbability)
        .Field("m_RunRange", &RabbitJump::m_RunRange)
        .Field("m_ThinkTime", &RabbitJump::m_ThinkTime)
        .Field("m_ThinkTimeRound", &RabbitJump::m_ThinkTimeRound);
}

void RegisterTriggers(plaf::ComponentFactory& f) {
    // Registered without fields; the settable fade values, Duration and MinAlpha, belong to
    // TransparentControl below.
    f.Register<TransparentTrigger>("TransparentTrigger");
    f.Register<TransparentControl>("TransparentControl")
        .Field("Duration", &TransparentControl::Duration)
        .Field("MinAlpha", &TransparentControl::MinAlpha);
    f.Register<HideWall>("HideWall").Field("m_WallsToHide", &HideWall::m_WallsToHide).Field("m_Speed", &HideWall::m_Speed);
    // Of the leader trigger pair only the receiver has a settable field, the objects it hides; the
    // sender is registered by name alone.
    f.Register<LeaderTriggerReceiver>("LeaderTriggerReceiver").Field("hideObjects", &LeaderTriggerReceiver::hideObjects);
    f.Register<LeaderTriggerSender>("LeaderTriggerSender");
    f.Register<WaterTrigger>("WaterTrigger");
    f.Register<TrampSfxTrigger>("TrampSfxTrigger")
        .Field("m_RelativePath", &TrampSfxTrigger::m_RelativePath)
        .Field("m_ParentObj", &TrampSfxTrigger::m_ParentObj);
}

} // namespace

// Classes registered here can be found by name only after this has run, so call it before loading
// scenes that use them.
void Register() {
    plaf::ComponentFactory& f = plaf::ComponentFactory::Instance();
    RegisterCutSceneObjects(f);
    RegisterCreatures(f);
    RegisterTriggers(f);
}

} // namespace SceneObjectClasses
