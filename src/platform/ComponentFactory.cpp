#include "platform/ComponentFactory.h"

#include <nlohmann/json.hpp>

#include "platform/Animator.h"
#include "platform/CharacterController.h"
#include "platform/NavMesh.h"

#include "platform/Camera.h"
#include "platform/Mesh.h"
#include "platform/Colliders.h"
#include "platform/LegacyAnimation.h"
#include "platform/Light.h"
#include "platform/LineRenderer.h"
#include "platform/NavAgent.h"
#include "platform/ObjectAudioSource.h"
#include "platform/Renderer.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/TriggerVolume.h"
#include "platform/TextureData.h"
#include "platform/Timeline.h"
#include "platform/VideoPlayer.h"

namespace plaf {

namespace fieldcodec {

void TypeError(const char* expected) { throw BundleFormatError(std::string("wrong value type, expected ") + expected); }

bool IsNull(const nlohmann::json& j) { return j.is_null(); }

bool IsRef(const nlohmann::json& j) { return j.is_object() && (j.contains("ref") || j.contains("node") || j.contains("external")); }

uint64_t ReadIntegerBits(const nlohmann::json& j) {
    if (!j.is_number()) TypeError("a number");
    if (j.is_number_unsigned()) return j.get<uint64_t>();
    if (!j.is_number_integer()) TypeError("an integer");
    return static_cast<uint64_t>(j.get<int64_t>());
}

float ReadFloat(const nlohmann::json& j) {
    if (!j.is_number()) TypeError("a number");
    return j.get<float>();
}

double ReadDouble(const nlohmann::json& j) {
    if (!j.is_number()) TypeError("a number");
    return j.get<double>();
}

void WriteInteger(int64_t v, nlohmann::json& out) { out = v; }
void WriteUnsigned(uint64_t v, nlohmann::json& out) { out = v; }
void WriteDouble(double v, nlohmann::json& out) { out = v; }

size_t ArraySize(const nlohmann::json& j) {
    if (!j.is_array()) TypeError("an array");
    return j.size();
}

const nlohmann::json& ArrayElement(const nlohmann::json& j, size_t index) { return j.at(index); }

void MakeArray(nlohmann::json& out) { out = nlohmann::json::array(); }

nlohmann::json& AppendElement(nlohmann::json& out) {
    out.push_back(nullptr);
    return out.back();
}

void WriteRef(const Object* target, TreeRefs& r, nlohmann::json& out) { out = r.Encode(target); }

bool Codec<bool>::Read(const nlohmann::json& j, const TreeRefs&) {
    if (!j.is_boolean()) TypeError("a boolean");
    return j.get<bool>();
}
void Codec<bool>::Write(bool v, TreeRefs&, nlohmann::json& out) { out = v; }

std::string Codec<std::string>::Read(const nlohmann::json& j, const TreeRefs&) {
    if (!j.is_string()) TypeError("a string");
    return j.get<std::string>();
}
void Codec<std::string>::Write(const std::string& v, TreeRefs&, nlohmann::json& out) { out = v; }

std::vector<float> ReadFloats(const nlohmann::json& j, size_t count) {
    if (!j.is_array() || j.size() != count) TypeError(count == 2 ? "2 numbers" : count == 3 ? "3 numbers" : "4 numbers");
    std::vector<float> out;
    for (const auto& e : j) {
        if (!e.is_number()) TypeError("numbers");
        out.push_back(e.get<float>());
    }
    return out;
}

Vector2 Codec<Vector2>::Read(const nlohmann::json& j, const TreeRefs&) { auto f = ReadFloats(j, 2); return {f[0], f[1]}; }
void Codec<Vector2>::Write(const Vector2& v, TreeRefs&, nlohmann::json& out) { out = {v.x, v.y}; }
Vector3 Codec<Vector3>::Read(const nlohmann::json& j, const TreeRefs&) { auto f = ReadFloats(j, 3); return {f[0], f[1], f[2]}; }
void Codec<Vector3>::Write(const Vector3& v, TreeRefs&, nlohmann::json& out) { out = {v.x, v.y, v.z}; }
Vector4 Codec<Vector4>::Read(const nlohmann::json& j, const TreeRefs&) { auto f = ReadFloats(j, 4); return {f[0], f[1], f[2], f[3]}; }
void Codec<Vector4>::Write(const Vector4& v, TreeRefs&, nlohmann::json& out) { out = {v.x, v.y, v.z, v.w}; }
Quaternion Codec<Quaternion>::Read(const nlohmann::json& j, const TreeRefs&) {
    auto f = ReadFloats(j, 4);
    return {f[0], f[1], f[2], f[3]};
}
void Codec<Quaternion>::Write(const Quaternion& v, TreeRefs&, nlohmann::json& out) { out = {v.x, v.y, v.z, v.w}; }

} // namespace fieldcodec

nlohmann::json FieldEntry::get(const Component& component, TreeRefs& refs) const {
    nlohmann::json value;
    write(component, refs, value);
    return value;
}

ComponentFactory& ComponentFactory::Instance() {
    static ComponentFactory factory;
    return factory;
}

ComponentFactory::ComponentFactory() { RegisterPlatformComponents(*this); }

void ComponentFactory::Unregister(std::string_view name) {
    auto it = mClasses.find(name);
    if (it == mClasses.end()) return;
    std::erase_if(mByType, [&](const auto& entry) { return entry.second == name; });
    mClasses.erase(it);
}

const ComponentClass* ComponentFactory::Find(std::string_view name) const {
    auto it = mClasses.find(name);
    return it == mClasses.end() ? nullptr : &it->second;
}

const ComponentClass* ComponentFactory::ClassOf(const Component& component) const {
    auto it = mByType.find(std::type_index(typeid(component)));
    return it == mByType.end() ? nullptr : Find(it->second);
}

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
