// The skill-unlock popups' spell preview: a private scene ("schoolSkill scene": a camera, a
// light, a background, the hero's model and a target point) rendered into a render texture
// that the texture widget on the same object shows. A redraw builds the scene when needed and
// loads the model through the model assembly's loading hooks; PlaySpellAnim plays one spell's
// cast clip, its cast and timed effects, its missiles and its placed effects, each effect of
// a spell that another preview replaced being dropped when its delay ends. Close tears the
// scene down and releases the texture; the next redraw builds both again. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/DirtyNode.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"

class FashionComponet;
class LoadFinishedProcessor;
class SpellEffectComponent;
struct LoadedObject;
namespace plaf {
class Animation;
class GameObject;
class RenderTexture;
class UITextureData;
}

namespace CodeShare {

class yurk_DrawPlayerRT : public DirtyNode {
public:
    enum class ShowBulletEffectType : int32_t {
        None = 0,         // straight along the effect's own forward axis
        FllowTarget = 1,  // aimed at the target
        Round = 2,        // out and back
    };

    // One moving missile.
    struct BulletEffectInfo {
        BulletEffectInfo(plaf::GameObject* obj, float speed, float duration, const plaf::Vector3& dir,
                         ShowBulletEffectType effType);
        plaf::Ref<plaf::GameObject> obj;
        float m_speed;     // units per second
        float m_duration;  // seconds
        plaf::Vector3 m_dir;
        ShowBulletEffectType m_effType;
    };
    using BulletEffectPtr = std::shared_ptr<BulletEffectInfo>;

    // The placements of the private scene, local to its root.
    static constexpr plaf::Vector3 kCameraPosition{0.7f, 4, 0};
    static constexpr plaf::Vector3 kPlayerPosition{-0.5f, 0, 1};
    static constexpr float kPlayerScale = 0.6f;
    static constexpr plaf::Vector3 kTargetPosition{2.1f, 1.8f, -0.5f};
    static constexpr float kCameraSize = 4;
    static constexpr int kCameraLayer = 14;
    static constexpr const char* kBackground = "uitexture/menpaibeijing";

    yurk_DrawPlayerRT();
    ~yurk_DrawPlayerRT() override;

    std::shared_ptr<plaf::RenderTexture> m_rt;
    plaf::Ref<plaf::GameObject> m_player;
    std::unique_ptr<SpellEffectComponent> m_playerSpellComponent;
    plaf::Ref<plaf::GameObject> m_target;
    plaf::Ref<plaf::GameObject> m_camera;
    bool m_isHero = true;             // template field
    plaf::Vector3 m_camAngle{};       // template field
    plaf::Vector3 m_playerAngle{};    // template field
    plaf::Vector3 m_playerPos{};      // not read
    plaf::Ref<plaf::UITextureData> m_texture;
    plaf::Ref<FashionComponet> m_FashionComponent;
    plaf::Ref<plaf::Animation> m_animation;
    plaf::Ref<plaf::GameObject> m_scene;
    plaf::Ref<plaf::GameObject> m_light;
    plaf::Ref<plaf::GameObject> m_bgObj;
    std::vector<plaf::Ref<plaf::GameObject>> m_allEffect;
    std::vector<BulletEffectPtr> m_bulletEffect;
    uint32_t m_lastPlayedSpell = 0;
    uint32_t mBody = 0;
    uint32_t mWeapon = 0;
    bool bLoadComplete = false;

    // The parts shown when the view does not show the hero.
    void SetModelData(uint32_t body, uint32_t weapon);
    bool IsLoadComplete() const { return bLoadComplete; }
    // Plays one spell preview; nothing before the scene and the model's clip player are there.
    void PlaySpellAnim(uint32_t spellid);
    // OnClose, then the preview hero's spell effects are cleared.
    void Close();
    // Tears the scene down and releases the render texture.
    void OnClose();
    // The model assembly's word that every part has loaded.
    void LoadComplete();
    void LoadBgFinishedCallback(const LoadedObject& obj, LoadFinishedProcessor& params);
    // Stops the clip and destroys the preview's effects.
    void StopAllAni();

    // The preview's tasks (times in seconds).
    plaf::Task PlayEffect(uint32_t tragetSpellID, std::string effectName, plaf::Ref<plaf::GameObject> target,
                          bool follow, float delay, float duration, float xRotation, float yRotation,
                          plaf::Vector3 offset);
    plaf::Task PlayBulletEffect(uint32_t tragetSpellID, std::string effectName, bool isFromPlayer, float delay,
                                float duration, float rotation, plaf::Vector3 offset, float stratAniTime, float speed,
                                ShowBulletEffectType isFollowTarget);
    plaf::Task RotateAfterTime(plaf::Ref<plaf::GameObject> obj, plaf::Vector3 angle, float delay);
    plaf::Task DelayAddToBulletAni(float delay, BulletEffectPtr info);
    plaf::Task DestoryEffectObj(plaf::Ref<plaf::GameObject> go, float delay, BulletEffectPtr bulletInfo);

protected:
    void OnCreated() override;
    void OnReset() override;
    // The redraw, then the missiles' moves.
    void OnFrame() override;

private:
    void Initialize();
    void FindTexture();
    // The loaded effect of a PlayEffect / PlayBulletEffect task.
    void OnEffectLoaded(plaf::GameObject& effect, float duration, float xRotation, float yRotation,
                        const plaf::Vector3& offset);
    void OnBulletLoaded(plaf::GameObject& effect, float delay, float duration, float rotation,
                        const plaf::Vector3& offset, float stratAniTime, float speed, ShowBulletEffectType type);
};

} // namespace CodeShare
