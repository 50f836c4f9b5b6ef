/*
 * Builds a private preview scene, loads a model into it and plays timed spell effects that a
 * camera renders into the widget's texture. OnReset creates the scene if there is none and queues
 * the model parts; LoadComplete then finds the clip player that PlaySpellAnim needs. PlaySpellAnim
 * starts one task per effect or missile, and each task checks m_lastPlayedSpell after its delay,
 * so effects of a replaced spell never start. Loaded effects are listed in m_allEffect for
 * clean-up, and missiles join m_bulletEffect once they may move, which OnFrame reads. OnClose
 * empties m_scene, which is what makes the next OnReset build everything again.
 */
#include "presentation/window_models/yurk_DrawPlayerRT.h"

#include <algorithm>
#include <utility>

#include "app/AppGame.h"
#include "combat/records/SpellPrototypeView.h"
#include "data/ObjectProperties.h"
#include "data/rows/SpellRows.h"
#include "platform/Camera.h"
#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/Light.h"
#include "platform/Log.h"
#include "platform/RenderTexture.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextureData.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/appearance/FashionComponet.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/window_models/PreviewCamera.h"
#include "presentation/window_models/SpellPreviewText.h"
#include "resources/LoadFinishedProcessor.h"
#include "resources/ResourceManager.h"
#include "resources/SceneWalk.h"
#include "ui/widgets/ModelViewSupport.h"
#include "world/Hero.h"
#include "world/SpellEffectComponent.h"
#include "world/UnitControllerHooks.h"

namespace CodeShare {

namespace {

// Besides being a clip name, this is how LoadComplete recognises the model's own clip player among
// its children.
constexpr const char* kIdleClip = "idle_1000";
// Bodies used when the hero's fashion cell is 0, chosen by gender in OnReset.
constexpr uint32_t kMaleBody = 1000;
constexpr uint32_t kFemaleBody = 1001;
// Doubles as a marker: a missile whose direction equals this value moves along its own forward
// axis, see OnFrame.
constexpr plaf::Vector3 kForward{0, 0, 1};

int ModelLayer() { return plaf::LayerMask::NameToLayer("ModelLayer"); }

plaf::GameObject* MakeChild(const char* name, plaf::GameObject* parent, const plaf::Vector3& position,
                            const plaf::Quaternion& rotation, float scale) {
    plaf::GameObject* child = plaf::GameObject::Create(name, parent);
    plaf::Transform& t = child->GetTransform();
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
    t.SetLocalScale(plaf::Vector3{1, 1, 1} * scale);
    return child;
}

// The hook may be unset or may return nothing; in both cases a plain component is made, so the
// result is never null.
std::unique_ptr<SpellEffectComponent> MakeSpellEffectComponent() {
    const auto& make = UnitControllerHooks::Get().MakeSpellEffectComponent;
    std::unique_ptr<SpellEffectComponent> component = make ? make() : nullptr;
    return component ? std::move(component) : std::make_unique<SpellEffectComponent>();
}

uint32_t HeroCell(ObjectDef::PLAYER_PROPERTIES cell) {
    return static_cast<uint32_t>(Hero::Instance().GetS32Value(static_cast<uint32_t>(cell)));
}

// Drops `object` (and any effect already gone) from the list.
void EraseEffect(std::vector<plaf::Ref<plaf::GameObject>>& list, const plaf::GameObject* object) {
    // An entry whose object is already destroyed tests false and goes too, so the list does not
    // collect dead references.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [object](const plaf::Ref<plaf::GameObject>& e) { return !e || e.Get() == object; }),
               list.end());
}

} // namespace

yurk_DrawPlayerRT::BulletEffectInfo::BulletEffectInfo(plaf::GameObject* obj, float speed, float duration,
                                                      const plaf::Vector3& dir, ShowBulletEffectType effType)
    : obj(obj), m_speed(speed), m_duration(duration), m_dir(dir), m_effType(effType) {}

// Defined here and not in the header, because the unique_ptr member needs the complete
// SpellEffectComponent type, which the header only declares.
yurk_DrawPlayerRT::yurk_DrawPlayerRT() = default;
yurk_DrawPlayerRT::~yurk_DrawPlayerRT() = default;

void yurk_DrawPlayerRT::OnCreated() { FindTexture(); }

void yurk_DrawPlayerRT::FindTexture() {
    if (!m_texture) m_texture = GetGameObject()->GetComponent<plaf::UITextureData>();
}

// Only stores the ids. They are read in OnReset when m_isHero is false, so they must be set before
// the redraw that should show them.
void yurk_DrawPlayerRT::SetModelData(uint32_t body, uint32_t weapon) {
    mBody = body;
    mWeapon = weapon;
}

void yurk_DrawPlayerRT::Initialize() {
    FindTexture();
    const int height = AppGame::GetAdaptationHeight();
    const plaf::DeviceInfo& screen = plaf::DeviceInfo::Current();
    // The texture keeps the screen's shape at the adaptation height: a 1920 x 1080 screen with a
    // height of 720 gives 1920 * 720 / 1080 = 1280. Multiplying first avoids losing the ratio to
    // integer division. A screen height of 0 gives a square texture.
    const int width = screen.screenHeight > 0 ? screen.screenWidth * height / screen.screenHeight : height;
    m_rt = std::make_shared<plaf::RenderTexture>(width, height, 16, plaf::RenderTextureFormat::ARGB32);
    m_rt->name = "schoolSkill scene";
    if (plaf::UITextureData* texture = m_texture.Get()) {
        texture->height = height;
        texture->width = width;
        texture->renderTexture = m_rt;
    }

    plaf::GameObject* scene = plaf::GameObject::Create("schoolSkill scene");
    // With the root at the origin and unscaled, the background's world position below and the
    // local positions of the other children use the same coordinates.
    scene->GetTransform().SetPosition({0, 0, 0});
    scene->GetTransform().SetRotation({});
    scene->GetTransform().SetLocalScale({1, 1, 1});
    m_scene = scene;
    plaf::GameObject* cam = MakeChild("cam", scene, kCameraPosition, plaf::Euler(m_camAngle), 1);
    m_camera = cam;
    m_player = MakeChild("player", scene, kPlayerPosition, plaf::Euler(m_playerAngle), kPlayerScale);
    m_playerSpellComponent = MakeSpellEffectComponent();
    m_target = MakeChild("target", scene, kTargetPosition, plaf::Euler(m_playerAngle), 1);

    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
    auto* camera = PreviewCamera::Add(*cam, m_rt, aspect, kCameraSize, kCameraLayer);
    // A negative near plane lets the camera draw things up to 10 units behind its own position.
    camera->nearClipPlane = -10;

    plaf::GameObject* light = MakeChild("CareerSelect Scene Light", scene, {0, 3, 0}, plaf::Euler(90, 0, 0), 1);
    m_light = light;
    auto* lamp = light->AddComponent<plaf::Light>();
    lamp->type = plaf::LightType::Directional;
    lamp->color = {1, 1, 1, 1};
    lamp->intensity = 0.3f;
    lamp->shadows = plaf::LightShadows::Soft;

    plaf::GameObject* bg = plaf::GameObject::Create("bg", scene);
    scenewalk::SetLayerRecursively(*bg, ModelLayer());
    bg->GetTransform().SetPosition({0.7f, -10, 0});
    bg->GetTransform().SetRotation(plaf::Euler(90, 0, 0));
    bg->GetTransform().SetLocalScale(plaf::Vector3{1, 1, 1} * 1.75f);
    m_bgObj = bg;
    if (ResourceManager* resources = ResourceManager::Instance()) {
        // The sprite may arrive after the view is gone, so the callback goes through a checked
        // reference.
        plaf::Ref<yurk_DrawPlayerRT> self(this);
        resources->Load2DSprite(bg, kBackground, [self](const LoadedObject& obj, LoadFinishedProcessor& params) {
            if (yurk_DrawPlayerRT* view = self.Get()) view->LoadBgFinishedCallback(obj, params);
        });
    }
}

void yurk_DrawPlayerRT::LoadBgFinishedCallback(const LoadedObject& obj, LoadFinishedProcessor&) {
    plaf::GameObject* bg = m_bgObj.Get();
    std::shared_ptr<plaf::Texture2D> texture = obj.As<plaf::Texture2D>();
    // The scene may have been closed while the background loaded; that is no error, so it ends
    // without a warning. A resource of the wrong type is logged, and the preview goes on without a
    // background.
    if (!bg) return;
    if (!texture) {
        plaf::Log::Warning(std::string("yurk_DrawPlayerRT: the background ") + kBackground + " is not a texture");
        return;
    }
    auto* renderer = bg->AddComponent<plaf::SpriteRenderer>();
    // The pivot of 0.5, 0.5 centres the picture on the object's position.
    renderer->sprite = std::make_shared<plaf::SceneSprite>(plaf::SceneSprite::Whole(texture, {0.5f, 0.5f}));
}

void yurk_DrawPlayerRT::OnReset() {
    DirtyNode::OnReset();
    if (!m_scene) Initialize();
    plaf::GameObject* player = m_player.Get();
    if (!player) return;
    FashionComponet* fashion = player->GetComponent<FashionComponet>();
    if (!fashion) fashion = player->AddComponent<FashionComponet>();
    m_FashionComponent = fashion;
    // Cleared before the load starts, so that the check at the end can tell whether the callback
    // has already run during StartAllLoad.
    bLoadComplete = false;
    plaf::Ref<yurk_DrawPlayerRT> self(this);
    // Set before StartAllLoad, since the load may report completion from inside that call.
    fashion->m_CallbackAll = [self] {
        if (yurk_DrawPlayerRT* view = self.Get()) view->LoadComplete();
    };
    using Part = FashionComponet::FashionPart;
    using PP = ObjectDef::PLAYER_PROPERTIES;
    if (m_isHero) {
        Hero& hero = Hero::Instance();
        fashion->SetPlayerController(hero.controller());
        fashion->SetFashionCls(static_cast<uint32_t>(hero.Career()));
        uint32_t body = HeroCell(PP::PLAYER_FIELD_DISP_FASHION_ID);
        // A hero without a fashion body has 0 in the cell and would show no body, so the gender's
        // default is loaded: 1000 for male, 1001 for the rest.
        if (body == 0) body = hero.GetGender() == PlayerGender::Male ? kMaleBody : kFemaleBody;
        fashion->SetWaitLoadPart(Part::E_FP_Body, body, 0, nullptr);
        fashion->SetWaitLoadPart(Part::E_FP_BodyColor, HeroCell(PP::PLAYER_FIELD_DISP_FASHION_COLOR), 0, nullptr);
        fashion->SetWaitLoadPart(Part::E_FP_Weapon, HeroCell(PP::PLAYER_FIELD_DISP_WEAPON), 0, nullptr);
        fashion->SetWaitLoadPart(Part::E_FP_WeaponEffect, HeroCell(PP::PLAYER_FIELD_DISP_WEAPON_EFFECT_ITEM), 0,
                                 nullptr);
    } else {
        fashion->SetWaitLoadPart(Part::E_FP_Body, mBody, 0, nullptr);
        fashion->SetWaitLoadPart(Part::E_FP_Weapon, mWeapon, 0, nullptr);
    }
    fashion->StartAllLoad();
    // Parts that are already there load nothing and report nothing: the model is complete.
    if (!bLoadComplete && !fashion->IsLoading()) LoadComplete();
}

void yurk_DrawPlayerRT::LoadComplete() {
    plaf::GameObject* player = m_player.Get();
    if (!player) return;
    // Comes first because m_animation still points at the clip player of the previous load; its
    // clip and effects end before a new one is looked up.
    StopAllAni();
    scenewalk::SetLayerRecursively(*player, ModelLayer());
    // The first child is the loaded model's root; clearing its own rotation leaves the facing to
    // the player node, which carries m_playerAngle.
    if (player->ChildCount() > 0) player->Child(0)->GetTransform().SetLocalRotation({});
    // Takes the first clip player, inactive ones included, that has the idle clip. The clip is not
    // started here; only PlaySpellAnim plays one.
    for (plaf::Animation* clips : player->GetComponentsInChildren<plaf::Animation>(true)) {
        if (!clips->HasClip(kIdleClip)) continue;
        m_animation = clips;
        // Keeps the clip advancing even while the model's renderers count as not visible.
        clips->animateWhenNotVisible = true;
        break;
    }
    bLoadComplete = true;
    ModelViews::SetPicMode(*player, true);
}

void yurk_DrawPlayerRT::StopAllAni() {
    plaf::Animation* clips = m_animation.Get();
    if (!clips) return;
    clips->Stop();
    // The list is moved out before anything is destroyed, so the loop never walks a list that the
    // destruction could change. Missile records are dropped too, which stops OnFrame from moving
    // them.
    std::vector<plaf::Ref<plaf::GameObject>> effects = std::move(m_allEffect);
    m_allEffect.clear();
    m_bulletEffect.clear();
    for (const auto& effect : effects)
        if (plaf::GameObject* object = effect.Get()) plaf::GameObject::DestroyImmediate(object);
}

void yurk_DrawPlayerRT::PlaySpellAnim(uint32_t spellid) {
    plaf::Animation* clips = m_animation.Get();
    if (!m_scene || !clips) return;
    // The earlier preview ends first, even if the new spell turns out to have no record or no
    // cast.
    StopAllAni();
    const SpellPrototypeView* proto = SpellPrototypeLookup::Find(spellid);
    if (!proto) return;
    const Spell_Cast* cast = proto->FirstLevelCast();
    if (!cast) return;
    const std::string clip = SpellPreviewText::CastClipName(cast->animIdGo, false);
    // Must be set before the tasks start: each compares its own spell id with this one after its
    // delay and gives up when they differ.
    m_lastPlayedSpell = spellid;
    // A model without the clip keeps still, but the effects below play all the same.
    if (clips->HasClip(clip)) clips->Play(clip);

    // Each entry becomes a task of its own, so delays run side by side and not one after another.
    // An effect hangs on the player or on the target point, as its entry says.
    for (const auto& e : SpellPreviewText::ReadSfxGo(cast->sfxGo))
        StartTask(PlayEffect(spellid, e.name, e.onPlayer ? m_player : m_target, e.follow, e.delay, e.duration,
                             e.xRotation, e.yRotation, e.offset));
    for (const auto& e : SpellPreviewText::ReadUiSfxAction(cast->UiSfxAction))
        StartTask(PlayEffect(spellid, e.name, e.onPlayer ? m_player : m_target, e.follow, e.delay, e.duration,
                             e.xRotation, e.yRotation, e.offset));
    // A type other than 1 or 2 matches no branch in OnBulletLoaded and flies straight ahead, like
    // None.
    for (const auto& b : SpellPreviewText::ReadUiSfxMisse(cast->UiSfxMisse))
        StartTask(PlayBulletEffect(spellid, b.name, b.fromPlayer, b.delay, b.duration, b.rotation, b.offset,
                                   b.startTime, b.speed, static_cast<ShowBulletEffectType>(b.type)));
    // These entries have no choice of place; they are all put on the player.
    for (const auto& e : SpellPreviewText::ReadUiXianJin(cast->UiXianJin))
        StartTask(PlayEffect(spellid, e.name, m_player, e.follow, e.delay, e.duration, e.xRotation, e.yRotation,
                             e.offset));
}

// The name, target and offset are taken by value because the task outlives the caller's loop: a
// reference into the parsed entries would dangle after the first wait.
plaf::Task yurk_DrawPlayerRT::PlayEffect(uint32_t tragetSpellID, std::string effectName,
                                         plaf::Ref<plaf::GameObject> target, bool follow, float delay, float duration,
                                         float xRotation, float yRotation, plaf::Vector3 offset) {
    if (delay > 0) co_await plaf::WaitSeconds(delay);
    // Another spell may have been started during the wait; its preview must not show this effect.
    if (m_lastPlayedSpell != tragetSpellID) co_return;
    EffectManager* pool = EffectManager::Instance();
    if (!pool) co_return;
    plaf::Ref<yurk_DrawPlayerRT> self(this);
    pool->PlayEffect(effectName, target.Get(), follow, false,
                     [self, duration, xRotation, yRotation, offset](plaf::GameObject& effect) {
                         // Loading may end after the view is gone. Nobody would then list or time
                         // the effect, so it is destroyed on the spot.
                         if (yurk_DrawPlayerRT* view = self.Get())
                             view->OnEffectLoaded(effect, duration, xRotation, yRotation, offset);
                         else
                             plaf::GameObject::DestroyImmediate(&effect);
                     });
}

void yurk_DrawPlayerRT::OnEffectLoaded(plaf::GameObject& effect, float duration, float xRotation, float yRotation,
                                       const plaf::Vector3& offset) {
    // The scene was closed while the effect loaded, so there is nothing left to show it in.
    if (!m_scene) {
        plaf::GameObject::DestroyImmediate(&effect);
        return;
    }
    plaf::Transform& t = effect.GetTransform();
    // The offset is added to the position the effect came with, along its parent's axes, while the
    // rotation below replaces the one it had.
    t.SetLocalPosition(t.LocalPosition() + offset);
    t.SetLocalRotation(plaf::Euler(xRotation, yRotation, 0));
    scenewalk::SetLayerRecursively(effect, ModelLayer());
    // Listed so that StopAllAni can end it early. With a duration of 0 or less no timer is
    // started, and the effect stays until such a clean-up.
    m_allEffect.emplace_back(&effect);
    if (duration > 0) StartTask(DestoryEffectObj(plaf::Ref<plaf::GameObject>(&effect), duration, nullptr));
}

// Waits and checks like PlayEffect, but loads the effect without following its start object and
// also logs a failed load. The delay is passed on because the start time is counted from the same
// moment as the delay.
plaf::Task yurk_DrawPlayerRT::PlayBulletEffect(uint32_t tragetSpellID, std::string effectName, bool isFromPlayer,
                                               float delay, float duration, float rotation, plaf::Vector3 offset,
                                               float stratAniTime, float speed, ShowBulletEffectType isFollowTarget) {
    if (delay > 0) co_await plaf::WaitSeconds(delay);
    if (m_lastPlayedSpell != tragetSpellID) co_return;
    EffectManager* pool = EffectManager::Instance();
    if (!pool) co_return;
    plaf::Ref<yurk_DrawPlayerRT> self(this);
    pool->PlayEffect(
        effectName, isFromPlayer ? m_player.Get() : m_target.Get(), false, false,
        [self, delay, duration, rotation, offset, stratAniTime, speed, isFollowTarget](plaf::GameObject& effect) {
            if (yurk_DrawPlayerRT* view = self.Get())
                view->OnBulletLoaded(effect, delay, duration, rotation, offset, stratAniTime, speed, isFollowTarget);
            else
                plaf::GameObject::DestroyImmediate(&effect);
        },
        [](LoadFinishedProcessor& params) { plaf::Log::Error("Error load Sfx Failed " + params.assetBundleName); });
}

void yurk_DrawPlayerRT::OnBulletLoaded(plaf::GameObject& effect, float delay, float duration, float rotation,
                                       const plaf::Vector3& offset, float stratAniTime, float speed,
                                       ShowBulletEffectType type) {
    plaf::GameObject* scene = m_scene.Get();
    if (!scene) {
        plaf::GameObject::DestroyImmediate(&effect);
        return;
    }
    // Moved under the scene root with its world placement kept, so the missile starts at the
    // thrower but no longer moves or turns with it.
    effect.SetParent(scene, true);
    plaf::Transform& t = effect.GetTransform();
    // The offset is turned by the effect's rotation, so it counts along the effect's own axes: on
    // an effect turned a quarter about Y, a forward offset goes sideways. It uses the rotation
    // from before the next line's extra turn.
    t.SetLocalPosition(t.LocalPosition() + plaf::Rotate(t.LocalRotation(), offset));
    t.SetLocalRotation(plaf::Multiply(t.LocalRotation(), plaf::Euler(0, rotation, 0)));
    plaf::Vector3 dir = kForward;
    if (type == ShowBulletEffectType::Round) {
        // Out and back takes twice the time. With a duration of 2 and a start time equal to the
        // delay, the missile turns round after (4 - 0) * 0.5 = 2 seconds and is destroyed after 4.
        duration *= 2;
        StartTask(RotateAfterTime(plaf::Ref<plaf::GameObject>(&effect), {0, 180, 0},
                                  (duration - (stratAniTime - delay)) * 0.5f));
    } else if (type == ShowBulletEffectType::FllowTarget) {
        if (plaf::GameObject* target = m_target.Get()) {
            // The aim is taken once, at load time; the missile does not steer afterwards. A
            // distance of 0 has no direction, so the division is skipped and dir stays forward.
            const plaf::Vector3 to = target->GetTransform().Position() - t.Position();
            const float distance = to.Magnitude();
            if (distance > 0) {
                t.SetRotation(plaf::LookRotation(to, t.Up()));
                dir = to * (1 / distance);
            }
            // A speed of 0 or less never arrives: the missile keeps its own duration.
            if (speed > 0) duration = distance / speed;
        }
    }
    // The record is shared between the task that lets the missile move and the one that ends it,
    // which finds it again by this pointer.
    auto info = std::make_shared<BulletEffectInfo>(&effect, speed, duration, dir, type);
    scenewalk::SetLayerRecursively(effect, ModelLayer());
    // The delay has already passed, so only the rest is waited: a start time of 0.8 with a delay
    // of 0.3 holds the missile still for 0.5 seconds. A result of 0 or less lets it move at once.
    StartTask(DelayAddToBulletAni(stratAniTime - delay, info));
    m_allEffect.emplace_back(&effect);
    if (duration > 0) StartTask(DestoryEffectObj(plaf::Ref<plaf::GameObject>(&effect), duration, info));
}

// The turn is applied on the right of the local rotation, so it is about the object's own axes.
// For a missile flying along its forward axis this also reverses its path, since OnFrame derives
// the move from the rotation. If the object is gone by then, nothing happens.
plaf::Task yurk_DrawPlayerRT::RotateAfterTime(plaf::Ref<plaf::GameObject> obj, plaf::Vector3 angle, float delay) {
    if (delay > 0) co_await plaf::WaitSeconds(delay);
    if (plaf::GameObject* object = obj.Get()) {
        plaf::Transform& t = object->GetTransform();
        t.SetLocalRotation(plaf::Multiply(t.LocalRotation(), plaf::Euler(angle)));
    }
}

// Until this adds the record, OnFrame does not know the missile, so it is visible but stands
// still.
plaf::Task yurk_DrawPlayerRT::DelayAddToBulletAni(float delay, BulletEffectPtr info) {
    if (delay > 0) co_await plaf::WaitSeconds(delay);
    m_bulletEffect.push_back(std::move(info));
}

// Ends one effect when its time is up. StopAllAni may have destroyed it during the wait; the
// reference is then empty and only leftover list entries are removed. Plain effects pass no
// record, missiles pass theirs so that OnFrame stops moving them.
plaf::Task yurk_DrawPlayerRT::DestoryEffectObj(plaf::Ref<plaf::GameObject> go, float delay, BulletEffectPtr bulletInfo) {
    if (delay > 0) co_await plaf::WaitSeconds(delay);
    EraseEffect(m_allEffect, go.Get());
    if (bulletInfo)
        m_bulletEffect.erase(std::remove(m_bulletEffect.begin(), m_bulletEffect.end(), bulletInfo), m_bulletEffect.end());
    if (plaf::GameObject* object = go.Get()) plaf::GameObject::DestroyImmediate(object);
}

void yurk_DrawPlayerRT::OnFrame() {
    DirtyNode::OnFrame();
    const float step = plaf::Time::DeltaTime();
    // Records whose object is gone are skipped, not erased, so the list does not change while it
    // is walked.
    for (const BulletEffectPtr& info : m_bulletEffect) {
        plaf::GameObject* object = info->obj.Get();
        if (!object) continue;
        plaf::Transform& t = object->GetTransform();
        // Scaled by the frame time, so the pace does not depend on the frame rate: a speed of 6
        // and a frame of 0.02 seconds move 0.12 units.
        const plaf::Vector3 move = info->m_dir * (info->m_speed * step);
        // A forward direction is local and is turned by the current rotation; an aimed one is
        // already a world direction and is used as it is. A target lying exactly along world
        // forward gives the same path either way, because the missile was turned to face it.
        if (info->m_dir == kForward) t.SetPosition(t.Position() + plaf::Rotate(t.Rotation(), move));
        else t.SetPosition(t.Position() + move);
    }
}

// The spell component is owned by the view and not by the scene, so it is still there after
// OnClose. It is null if the scene was never built.
void yurk_DrawPlayerRT::Close() {
    OnClose();
    if (m_playerSpellComponent) m_playerSpellComponent->ClearSpellEffect();
}

void yurk_DrawPlayerRT::OnClose() {
    // Has to come before the scene is destroyed: the component sits on the player node and would
    // be gone with it, leaving its parts without this clean-up.
    if (FashionComponet* fashion = m_FashionComponent.Get()) fashion->DestoryAll();
    if (plaf::GameObject* scene = m_scene.Get()) plaf::GameObject::DestroyImmediate(scene);
    m_player = nullptr;
    m_target = nullptr;
    // OnReset tests this field to decide whether to build the scene, and effects that finish
    // loading later test it to destroy themselves.
    m_scene = nullptr;
    m_light = nullptr;
    // The model is gone with the scene, and the texture goes too: the next redraw makes both.
    bLoadComplete = false;
    // The widget lets go of the texture before it is released, so it is not left showing a
    // released one.
    if (plaf::UITextureData* texture = m_texture.Get()) texture->renderTexture.reset();
    if (m_rt) m_rt->Release();
    m_rt.reset();
}

} // namespace CodeShare
