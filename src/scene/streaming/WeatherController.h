// The weather of a scene, on the object of its camera: sunny and rainy in turn on fixed
// timers (90 s of sun, 30 s of rain), each change blending the main light, the sky colour and
// the fog from what is shown to the new weather's values, with the camera's rain faded in or
// out and the global "_GloblaWeatherIntensity" telling the materials how wet the world is.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Light.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {
class Material;
}
class CameraWeather;

class WeatherController : public plaf::Component {
public:
    enum class WeatherType : int32_t { DaySunny = 0, DayRainy = 1, Count = 2 };

    static constexpr float m_WeatherChangeSunnyFrequency = 90;
    static constexpr float m_WeatherChangeRainyFrequency = 30;
    static constexpr const char* kIntensityName = "_GloblaWeatherIntensity";

    // Settable per object.
    plaf::Ref<plaf::Light> m_MainLight;
    plaf::Ref<plaf::GameObject> m_SkyBox;
    WeatherType m_WeatherType = WeatherType::DaySunny;
    // One entry per weather, indexed by WeatherType.
    std::vector<plaf::Vector4> m_LightColors = std::vector<plaf::Vector4>(kWeathers);
    std::vector<float> m_LightIntensities = std::vector<float>(kWeathers);
    std::vector<plaf::Vector4> m_SkyBoxColors = std::vector<plaf::Vector4>(kWeathers);
    std::vector<plaf::Vector4> m_FogColors = std::vector<plaf::Vector4>(kWeathers);
    std::vector<float> m_FogNears = std::vector<float>(kWeathers);
    std::vector<float> m_FogFars = std::vector<float>(kWeathers);
    // Set by code: a sky material whose "_Tint" follows the weather when there is no sky object.
    std::shared_ptr<plaf::Material> m_SkyMat;

    // Begins a blend to `type`; nothing when it is the current weather and `force` is false.
    void ChangeWeather(WeatherType type, bool force);
    // Jumps to the end of the current blend.
    void ChangeDirectly();
    // Applies the blend at the current position.
    void OnParamsChanged();
    // Sunny or rainy with equal chance.
    WeatherType DecideWeather();
    // Stores what is shown now as the current weather's values.
    void SaveLightParams();
    void ChangeToWeatherPublic();
    void ChangeToWeatherGradually();

    float TweenSpeed() const { return m_TweenSpeed; }
    float TweenPosition() const { return m_CurTweenPos; }
    float TimeToChange() const { return m_WeatherChangeRandomTime; }
    CameraWeather* Rain() const { return m_CameraWeather.Get(); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static constexpr size_t kWeathers = static_cast<size_t>(WeatherType::Count);

    // The sky object's material with "_Color", or null.
    plaf::Material* SkyObjectMaterial() const;
    // m_SkyMat when it has "_Tint", or null.
    plaf::Material* SkyTintMaterial() const;

    plaf::Ref<CameraWeather> m_CameraWeather;
    plaf::Vector4 m_StartLightColor{}, m_DestLightColor{};
    plaf::Vector4 m_StartSkyBoxColor{}, m_DestSkyBoxColor{};
    float m_StartLightIntensity = 0, m_DestLightIntensity = 0;
    float m_FogNearStart = 0, m_FogNearDest = 0;
    float m_FogFarStart = 0, m_FogFarDest = 0;
    plaf::Vector4 m_FogColorStart{}, m_FogColorDest{};
    float m_TweenSpeed = 0.01f;
    float m_CurTweenPos = 1;
    float m_WeatherChangeRandomTime = 5;
};
