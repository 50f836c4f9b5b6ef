// The rain in front of a camera: the rain effect "SFX/sfx_camera_rain", loaded once into the
// object "__Rain__" on the first rain and kept a few units ahead of the camera, whose particle
// emission fades up when the rain starts and down (then the object hides) when it stops.
// Turning the rain on or off also sets the effects' rainy flag. Main thread only.
#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "resources/LoadFinishedGameObject.h"

namespace plaf {
class Camera;
class ParticleSystem;
}

class CameraWeather : public plaf::Component {
public:
    static constexpr const char* kRainObjectName = "__Rain__";
    static constexpr const char* kRainBundle = "SFX/sfx_camera_rain";

    // The rain effect's load: the instance goes under the rain object; a failure destroys the
    // rain object so that the next rain loads again.
    class LoadRainFinishedProcessor : public LoadFinishedGameObject {
    public:
        plaf::Ref<CameraWeather> weather;
        void OnLoadAssetFailed() override;
    };

    // Settable per object.
    float m_distance = 10;
    float m_ParticalNumChangeSpeed = 1;

    // Turns the rain on or off, fading over `time` seconds; nothing when it already is so.
    void EnableRain(bool enable, float time);
    void InitRainEffect();
    // The effect has loaded under the rain object: its first particle system's rate becomes
    // the full rate.
    void LoadComplete();
    void DestroyWeatherParticleObj();
    // Takes the camera of the own object again.
    void RefreshPos();

    bool IsRaining() const { return m_bRainEnabled; }
    plaf::GameObject* WeatherParticle() const { return m_WeatherParticle.Get(); }
    plaf::ParticleSystem* RainParticles() const { return m_rainPs.Get(); }
    float OriginalParticalNum() const { return m_OriginalParticalNum; }
    float CurParticalNum() const { return m_CurParticalNum; }
    float DestParticalNum() const { return m_DestParticalNum; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void FadeEmission(float dt);

    plaf::Ref<plaf::GameObject> m_WeatherParticle;
    plaf::Ref<plaf::Camera> m_Camera;
    bool m_bRainEnabled = false;
    plaf::Ref<plaf::ParticleSystem> m_rainPs;
    float m_OriginalParticalNum = 30;
    float m_CurParticalNum = 0;
    float m_DestParticalNum = 0;
};
