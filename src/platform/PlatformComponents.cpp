// The platform's own component classes and their template fields.
#include "platform/ComponentFactory.h"

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/CharacterController.h"
#include "platform/Colliders.h"
#include "platform/LegacyAnimation.h"
#include "platform/Light.h"
#include "platform/LineRenderer.h"
#include "platform/Mesh.h"
#include "platform/NavAgent.h"
#include "platform/NavMesh.h"
#include "platform/ObjectAudioSource.h"
#include "platform/Renderer.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextureData.h"
#include "platform/Timeline.h"
#include "platform/TriggerVolume.h"
#include "platform/VideoPlayer.h"

namespace plaf {

void RegisterPlatformComponents(ComponentFactory& f) {
    f.Register<Animation>("Animation")
        .Field("clips", &Animation::clips)
        .Field("defaultClip", &Animation::defaultClip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("animateWhenNotVisible", &Animation::animateWhenNotVisible)
        .Field("wrapMode", &Animation::wrapMode);
    f.Register<Renderer>("Renderer")
        .Field("materials", &Renderer::materialNames)
        .Field("shaders", &Renderer::shaderNames)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("renderQueue", &Renderer::renderQueue);
    f.Register<ParticleSystem>("ParticleSystem")
        .Field("materials", &ParticleSystem::materialNames)
        .Field("shaders", &ParticleSystem::shaderNames)
        .Field("sortingOrder", &ParticleSystem::sortingOrder)
        .Field("renderQueue", &ParticleSystem::renderQueue)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("lengthScale", &ParticleSystem::lengthScale)
        .Field("scalingMode", &ParticleSystem::scalingMode);
    f.Register<SpriteRenderer>("SpriteRenderer")
        .Field("materials", &SpriteRenderer::materialNames)
        .Field("shaders", &SpriteRenderer::shaderNames);
    f.Register<TrailRenderer>("TrailRenderer")
        .Field("materials", &TrailRenderer::materialNames)
        .Field("shaders", &TrailRenderer::shaderNames);
    f.Register<LineRenderer>("LineRenderer")
        .Field("materials", &LineRenderer::materialNames)
        .Field("shaders", &LineRenderer::shaderNames)
        .Property<int>("positionCount", [](const LineRenderer& l) { return l.PositionCount(); },
                       [](LineRenderer& l, int count) { l.SetPositionCount(count); })
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
    f.Register<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("shadows", &Light::shadows);
    f.Register<ObjectAudioSource>("AudioSource")
        .Field("playOnAwake", &ObjectAudioSource::playOnAwake)
        .Field("volume", &ObjectAudioSource::volume);
    f.Register<Animator>("Animator").Field("states", &Animator::states).Field("defaultState", &Animator::defaultState);
    f.Register<MeshFilter>("MeshFilter");
    f.Register<PlayableDirector>("PlayableDirector")
        .Field("duration", &PlayableDirector::duration)
        .Field("playOnAwake", &PlayableDirector::playOnAwake);
    f.Register<MeshRenderer>("MeshRenderer")
        .Field("materials", &MeshRenderer::materialNames)
        .Field("shaders", &MeshRenderer::shaderNames)
        .Field("sortingOrder", &MeshRenderer::sortingOrder)
        .Field("renderQueue", &MeshRenderer::renderQueue);
    f.Register<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("useOcclusionCulling", &Camera::useOcclusionCulling)
        .Field("mainCamera", &Camera::isMainCamera);
    f.Register<CapsuleCollider>("CapsuleCollider")
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("isTrigger", &CapsuleCollider::isTrigger);
    f.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Field("materials", &SkinnedMeshRenderer::materialNames)
        .Field("shaders", &SkinnedMeshRenderer::shaderNames)
        .Field("mainTextures", &SkinnedMeshRenderer::mainTextures)
        .Field("mesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen)
        .Field("receiveShadows", &SkinnedMeshRenderer::receiveShadows);
    f.Register<TriggerVolume>("TriggerVolume").Field("center", &TriggerVolume::center).Field("size", &TriggerVolume::size);
    f.Register<BoxCollider>("BoxCollider").Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
    f.Register<GroundPlaneCollider>("GroundPlaneCollider").Field("center", &GroundPlaneCollider::center);
    f.Register<NavMeshAgent>("NavMeshAgent").Field("speed", &NavMeshAgent::speed).Field("radius", &NavMeshAgent::radius);
    // The scene's navigation mesh and the character probe.
    f.Register<NavMeshSurface>("NavMeshSurface")
        .Field("vertices", &NavMeshSurface::vertices)
        .Field("polygons", &NavMeshSurface::polygons)
        .Field("areas", &NavMeshSurface::areas);
    f.Register<CharacterController>("CharacterController")
        .Field("center", &CharacterController::center)
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height);
    f.Register<UITextureData>("UITexture")
        .Field("width", &UITextureData::width)
        .Field("height", &UITextureData::height)
        .Field("depth", &UITextureData::depth)
        .Field("flip", &UITextureData::flip)
        .Field("type", &UITextureData::type);
    f.Register<VideoPlayer>("VideoPlayer").Field("renderMode", &VideoPlayer::renderMode);
    f.Register<UIAtlasData>("UIAtlas")
        .Field("sprites", &UIAtlasData::spriteNames)
        .Field("material", &UIAtlasData::materialName)
        .Field("texture", &UIAtlasData::textureName)
        .Field("width", &UIAtlasData::textureWidth)
        .Field("height", &UIAtlasData::textureHeight)
        .Field("rects", &UIAtlasData::spriteRects);
}

} // namespace plaf
