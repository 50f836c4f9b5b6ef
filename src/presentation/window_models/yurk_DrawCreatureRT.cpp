/*
 * Shows a creature in a window by drawing a private scene into a texture. OnCreated makes the
 * texture, Initialize the scene and camera, and LoadResource requests the model; LoadComplete then
 * puts it on the drawn layer, frames it and starts its idle clip. PlayerSpellAnim needs the clips
 * found there and does nothing before that. Texture, scene, creature, camera and prototype are
 * static, so all views share one scene and the creature last loaded.
 */
#include "presentation/window_models/yurk_DrawCreatureRT.h"

#include <string>

#include "app/PlafHelper.h"
#include "combat/records/SpellPrototypeView.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/ResourceRows.h"
#include "data/rows/SpellRows.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/Log.h"
#include "platform/RenderTexture.h"
#include "platform/TextureData.h"
#include "platform/Transform.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/window_models/PreviewCamera.h"
#include "presentation/window_models/SpellPreviewText.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceLookups.h"
#include "resources/ResourceManager.h"
#include "resources/SceneWalk.h"

std::shared_ptr<plaf::RenderTexture> yurk_DrawCreatureRT::m_rt;
plaf::Ref<plaf::GameObject> yurk_DrawCreatureRT::m_scene;
plaf::Ref<plaf::GameObject> yurk_DrawCreatureRT::m_creature;
plaf::Ref<plaf::Camera> yurk_DrawCreatureRT::m_cam;
const CharPrototype* yurk_DrawCreatureRT::m_prototype = nullptr;

namespace {

constexpr const char* kIdle = "idle";

void OnCameraLayer(plaf::GameObject& effect) { scenewalk::SetLayerRecursively(effect, yurk_DrawCreatureRT::kCameraLayer); }

} // namespace

void yurk_DrawCreatureRT::OnCreated() {
    if (!m_rt) {
        m_rt = std::make_shared<plaf::RenderTexture>(kTextureSize, kTextureSize, 16, plaf::RenderTextureFormat::ARGB32);
        m_rt->name = "boss_treasure_scene";
    }
    FindTexture();
}

// Called again from Initialize, so a texture component that was absent at creation is still found
// and given the shared texture.
void yurk_DrawCreatureRT::FindTexture() {
    if (!m_texture) m_texture = GetGameObject()->GetComponent<plaf::UITextureData>();
    if (plaf::UITextureData* texture = m_texture.Get()) texture->renderTexture = m_rt;
}

// Falls back to 1 without a texture component or with height 0, which avoids a division by zero; a
// 300 by 200 widget gives 1.5.
float yurk_DrawCreatureRT::WidgetAspect() const {
    const plaf::UITextureData* texture = m_texture.Get();
    return texture && texture->height > 0 ? static_cast<float>(texture->width) / static_cast<float>(texture->height) : 1;
}

void yurk_DrawCreatureRT::Initialize() {
    FindTexture();
    // A living scene is reused, but its camera may have been set up for another view's widget, so
    // the aspect is renewed. If either the scene or the camera is gone, both are made again.
    if (m_scene && m_cam) {
        m_cam->aspect = WidgetAspect();
        return;
    }
    if (plaf::GameObject* old = m_scene.Get()) plaf::GameObject::DestroyImmediate(old);
    plaf::GameObject* scene = plaf::GameObject::Create("boss_treasure_scene");
    scene->GetTransform().SetPosition({0, 0, 0});
    scene->GetTransform().SetRotation({});
    scene->GetTransform().SetLocalScale({1, 1, 1});
    m_scene = scene;
    plaf::GameObject* cam = plaf::GameObject::Create("cam", scene);
    cam->GetTransform().SetLocalPosition(m_originPos);
    cam->GetTransform().SetLocalScale({1, 1, 1});
    // Needs the position set above, since the direction to the origin is computed from it.
    cam->GetTransform().SetRotation(plaf::LookRotation(plaf::Vector3{0, 0, 0} - cam->GetTransform().Position()));
    auto* camera = PreviewCamera::Add(*cam, m_rt, WidgetAspect(), kCameraSize, kCameraLayer);
    m_cam = camera;
}

// A null prototype only makes the scene visible again and leaves the current creature in place.
void yurk_DrawCreatureRT::LoadResource(const CharPrototype* proto) {
    Initialize();
    plaf::GameObject* scene = m_scene.Get();
    scene->SetActive(true);
    // The creature is tested as well as the prototype because it hangs below the scene and goes
    // with it; after a rebuild of the scene the same prototype has to load again.
    if (!proto || (proto == m_prototype && m_creature)) return;
    m_prototype = proto;
    if (plaf::GameObject* old = m_creature.Get()) plaf::GameObject::DestroyImmediate(old);
    plaf::GameObject* holder = plaf::GameObject::Create("creature", scene);
    holder->GetTransform().SetLocalPosition({0, 0, 0});
    holder->GetTransform().SetLocalRotation(plaf::Euler(0, 180, 0));
    holder->GetTransform().SetLocalScale({1, 1, 1});
    m_creature = holder;

    ResourceManager* resources = ResourceManager::Instance();
    const std::string path = resources ? resources->GetBundlePath(proto->modelId) : std::string();
    if (path.empty()) {
        plaf::Log::Error(DataManager::GetText4UI(kNoModelText) + std::to_string(proto->modelId));
        return;
    }
    auto request = std::make_shared<LoadFinishedGameObject>();
    request->_holder = holder;
    request->assetBundleName = path;
    request->assetName = ResourceLookups::FileNameWithoutExtension(path);
    // The load may finish after this view has gone, so the callback holds a Ref and checks it
    // instead of keeping `this`.
    plaf::Ref<yurk_DrawCreatureRT> self(this);
    request->_callBack = [self](const LoadedObject& obj, LoadFinishedProcessor& params) {
        if (yurk_DrawCreatureRT* view = self.Get()) view->LoadComplete(obj, params);
    };
    resources->LoadObjectBundle(path, request->assetName, request);
}

void yurk_DrawCreatureRT::LoadComplete(const LoadedObject& obj, LoadFinishedProcessor&) {
    plaf::GameObject* holder = m_creature.Get();
    if (!holder) return;
    // The camera draws only this layer, and the loaded objects below the holder need it too, hence
    // the recursive call.
    scenewalk::SetLayerRecursively(*holder, plaf::LayerMask::NameToLayer("ModelLayer"));
    SetCam();
    if (obj.gameObject) obj.gameObject->GetTransform().SetLocalScale({1, 1, 1});
    // The first player that has the idle clip becomes the one that PlayerSpellAnim uses later; the
    // others are left alone.
    for (plaf::Animation* clips : holder->GetComponentsInChildren<plaf::Animation>(true)) {
        if (!clips->HasClip(kIdle)) continue;
        clips->Play(kIdle);
        m_animation = clips;
        clips->animateWhenNotVisible = true;
        break;
    }
    const ResourceModel* row = m_prototype ? DBMgr::Instance().tblResourceModel->GetEntry(m_prototype->modelId) : nullptr;
    EffectManager* pool = EffectManager::Instance();
    if (row && pool) pool->AddDefaultSfx(row->defaultSfx, obj.gameObject);
}

// Frames the creature by the height h of its "Top" node; without that node the camera keeps its
// earlier setting.
void yurk_DrawCreatureRT::SetCam() {
    plaf::GameObject* top = PlafHelper::Find(m_creature.Get(), "Top");
    plaf::Camera* camera = m_cam.Get();
    if (!top || !camera) return;
    const float h = top->GetTransform().LocalPosition().y;
    plaf::Transform& t = camera->GetTransform();
    // Here m_originPos.y acts as a factor of the height, not as a distance. For h = 2 the camera
    // stands at twice that value, looks at (0, 1, 0) and gets an orthographic size of 2 *
    // m_camSize.
    t.SetLocalPosition({m_originPos.x, h * m_originPos.y, m_originPos.z});
    t.SetRotation(plaf::LookRotation(plaf::Vector3{0, h * 0.5f, 0} - t.Position()));
    camera->orthographicSize = h * m_camSize;
}

void yurk_DrawCreatureRT::PlayerSpellAnim(uint32_t spellid) {
    plaf::Animation* clips = m_animation.Get();
    if (!m_scene || !clips) return;
    const SpellPrototypeView* proto = SpellPrototypeLookup::Find(spellid);
    const Spell_Cast* cast = SpellPreviewText::PlayCastClip(*clips, proto, kIdle);
    if (!cast) return;
    EffectManager* pool = EffectManager::Instance();
    plaf::GameObject* holder = m_creature.Get();
    if (!pool || !holder) return;
    if (const auto effect = SpellPreviewText::ReadCastEffect(cast->sfxGo)) {
        // A node name that the creature does not have falls back to its holder, so the effect
        // still plays.
        plaf::GameObject* node = PlafHelper::Find(holder, effect->node);
        pool->PlayEffect(effect->name, node ? node : holder, true, false, OnCameraLayer);
    }
    // `proto` can be used without a test because a cast was found, which requires a prototype.
    if (SpellPreviewText::PlaysMissileEffect(*cast, proto->SpellCastTypeBits()))
        pool->PlayEffect(cast->sfxMissile, holder->GetTransform().LocalPosition(), plaf::Quaternion{}, {1, 1, 1},
                         OnCameraLayer);
}

// Only hides the scene. Creature and camera stay, so LoadResource with the same prototype shows
// them again without loading.
void yurk_DrawCreatureRT::OnClose() {
    if (plaf::GameObject* scene = m_scene.Get()) scene->SetActive(false);
}
