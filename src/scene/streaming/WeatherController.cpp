/*
 * Drives weather changes as a blend from recorded start values to table values. ChangeWeather
 * records both ends, picks the speed and restarts the timer; OnFrame moves the position from 0 to
 * 1, and OnParamsChanged writes the mix to the light, sky, fog and wetness global. ChangeWeather
 * must therefore come before any step of the blend, since OnParamsChanged just mixes what was
 * recorded. When the timer runs out, OnFrame itself calls ChangeWeather with the other weather.
 */
#include "scene/streaming/WeatherController.h"

#include <algorithm>

#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/RenderSettings.h"
#include "platform/Renderer.h"
#include "platform/Shader.h"
#include "scene/posteffect/RealFrameDelta.h"
#include "scene/streaming/CameraWeather.h"

namespace {

constexpr const char* kSkyColor = "_Color";
constexpr const char* kSkyTint = "_Tint";
// Speeds are blend positions per second: 1 takes one second to turn rainy, 0.3 about 3.3 seconds
// to turn sunny.
constexpr float kRainyTweenSpeed = 1;
constexpr float kSunnyTweenSpeed = 0.3f;

// A table entry; a table the scene gave too short reads as zero there.
template <class T> T At(const std::vector<T>& table, size_t index) {
    return index < table.size() ? table[index] : T{};
}

template <class T> void Store(std::vector<T>& table, size_t index, const T& value) {
    // Grows a short table just far enough: storing at index 1 in an empty table also creates a
    // zero entry 0.
    if (table.size() <= index) table.resize(index + 1);
    table[index] = value;
}

float Blend(float a, float b, float t) { return a + (b - a) * t; }

plaf::Vector4 Blend(const plaf::Vector4& a, const plaf::Vector4& b, float t) {
    return {Blend(a.x, b.x, t), Blend(a.y, b.y, t), Blend(a.z, b.z, t), Blend(a.w, b.w, t)};
}

} // namespace

void WeatherController::OnCreated() {
    // Reuses a rain component already on this object, so a second one is not added.
    CameraWeather* rain = GetGameObject()->GetComponent<CameraWeather>();
    if (!rain) rain = GetGameObject()->AddComponent<CameraWeather>();
    m_CameraWeather = rain;
    plaf::Shader::SetGlobalFloat(kIntensityName, 0);
}

void WeatherController::OnFirstFrame() {
    // Forced because the weather is DaySunny by default and an unforced call would then return at
    // once, leaving the destinations and timer unset. A weather set on the object beforehand is
    // replaced by sun here.
    ChangeWeather(WeatherType::DaySunny, true);
    ChangeDirectly();
}

void WeatherController::OnFrame() {
    const float dt = RealFrameDelta();
    // The timer runs from the start of a change, so the 30 seconds of rain include the one-second
    // blend. ChangeWeather restarts it, and (type + 1) % 2 turns 0 into 1 and 1 into 0.
    if (m_WeatherChangeRandomTime >= 0) {
        m_WeatherChangeRandomTime -= dt;
        if (m_WeatherChangeRandomTime <= 0)
            ChangeWeather(static_cast<WeatherType>((static_cast<int32_t>(m_WeatherType) + 1) % 2), false);
    }
    if (m_CurTweenPos < 1) {
        // Capped at 1 so that the last step lands on the destination instead of overshooting.
        // After that nothing is written until the next change, so values set elsewhere on the
        // light or fog stay.
        m_CurTweenPos = std::min(1.0f, m_CurTweenPos + m_TweenSpeed * dt);
        OnParamsChanged();
    }
}

// A shader global is not tied to this component, so the wetness is cleared by hand.
void WeatherController::OnDestroyed() { plaf::Shader::SetGlobalFloat(kIntensityName, 0); }

plaf::Material* WeatherController::SkyObjectMaterial() const {
    plaf::GameObject* sky = m_SkyBox.Get();
    plaf::Renderer* renderer = sky ? sky->GetComponent<plaf::Renderer>() : nullptr;
    // Just the first material is considered; a sky object without a renderer or without "_Color"
    // yields null.
    if (!renderer || renderer->Materials().empty()) return nullptr;
    plaf::Material* material = renderer->Materials().front().get();
    return material->HasProperty(kSkyColor) ? material : nullptr;
}

plaf::Material* WeatherController::SkyTintMaterial() const {
    return m_SkyMat && m_SkyMat->HasProperty(kSkyTint) ? m_SkyMat.get() : nullptr;
}

void WeatherController::ChangeWeather(WeatherType type, bool force) {
    if (type == m_WeatherType && !force) return;
    m_CurTweenPos = 0;
    m_WeatherType = type;
    // Starting from the values shown now, rather than the old weather's table entry, lets a change
    // in the middle of a blend carry on without a jump in light or fog.
    if (const plaf::Light* light = m_MainLight.Get()) {
        m_StartLightColor = light->color;
        m_StartLightIntensity = light->intensity;
    }
    if (const plaf::Material* sky = SkyObjectMaterial()) m_StartSkyBoxColor = sky->GetVector(kSkyColor);
    if (const plaf::Material* tint = SkyTintMaterial()) m_StartSkyBoxColor = tint->GetVector(kSkyTint);
    const plaf::RenderSettings& render = plaf::RenderSettings::Current();
    m_FogNearStart = render.fogStartDistance;
    m_FogFarStart = render.fogEndDistance;
    m_FogColorStart = render.fogColor;

    const size_t i = static_cast<size_t>(type);
    m_DestLightColor = At(m_LightColors, i);
    m_DestLightIntensity = At(m_LightIntensities, i);
    m_DestSkyBoxColor = At(m_SkyBoxColors, i);
    m_FogColorDest = At(m_FogColors, i);
    m_FogNearDest = At(m_FogNears, i);
    m_FogFarDest = At(m_FogFars, i);

    CameraWeather* rain = m_CameraWeather.Get();
    if (type == WeatherType::DayRainy) {
        m_TweenSpeed = kRainyTweenSpeed;
        // 1 / speed is the length of the blend in seconds, so the rain gets the same duration: 1
        // second here, about 3.3 seconds when turning sunny.
        if (rain) rain->EnableRain(true, 1 / m_TweenSpeed);
        m_WeatherChangeRandomTime = m_WeatherChangeRainyFrequency;
    } else if (type == WeatherType::DaySunny) {
        m_TweenSpeed = kSunnyTweenSpeed;
        if (rain) rain->EnableRain(false, 1 / m_TweenSpeed);
        m_WeatherChangeRandomTime = m_WeatherChangeSunnyFrequency;
    }
}

void WeatherController::OnParamsChanged() {
    const float t = m_CurTweenPos;
    if (plaf::Light* light = m_MainLight.Get()) {
        light->color = Blend(m_StartLightColor, m_DestLightColor, t);
        light->intensity = Blend(m_StartLightIntensity, m_DestLightIntensity, t);
    }
    const plaf::Vector4 sky = Blend(m_StartSkyBoxColor, m_DestSkyBoxColor, t);
    // A set sky object takes precedence, even if it has no usable material; the tint material is
    // written only when there is no sky object.
    if (m_SkyBox) {
        if (plaf::Material* material = SkyObjectMaterial()) material->SetVector(kSkyColor, sky);
    } else if (plaf::Material* tint = SkyTintMaterial()) {
        tint->SetVector(kSkyTint, sky);
    }
    plaf::RenderSettings& render = plaf::RenderSettings::Current();
    render.fogColor = Blend(m_FogColorStart, m_FogColorDest, t);
    render.fogStartDistance = Blend(m_FogNearStart, m_FogNearDest, t);
    render.fogEndDistance = Blend(m_FogFarStart, m_FogFarDest, t);
    // Wetness rises with a rainy blend and falls with a sunny one: at position 0.25 it is 0.25
    // turning rainy and 0.75 turning sunny.
    plaf::Shader::SetGlobalFloat(kIntensityName, m_WeatherType == WeatherType::DayRainy ? t : 1 - t);
}

void WeatherController::ChangeDirectly() {
    // Position 1 also stops OnFrame from blending further. The rain's fade was started in
    // ChangeWeather and is not shortened here.
    m_CurTweenPos = 1;
    OnParamsChanged();
}

WeatherController::WeatherType WeatherController::DecideWeather() {
    // The integer range leaves out its upper bound, so the draw is 0 or 1.
    return plaf::Random::Range(0, 2) == 0 ? WeatherType::DaySunny : WeatherType::DayRainy;
}

void WeatherController::SaveLightParams() {
    // Values go into the entry of the current weather as they are at this moment, so a save during
    // a blend stores the mixed values.
    const size_t i = static_cast<size_t>(m_WeatherType);
    if (const plaf::Light* light = m_MainLight.Get()) {
        Store(m_LightColors, i, light->color);
        Store(m_LightIntensities, i, light->intensity);
    }
    if (const plaf::Material* sky = SkyObjectMaterial())
        Store(m_SkyBoxColors, i, sky->GetVector(kSkyColor));
    else if (const plaf::Material* tint = SkyTintMaterial())
        Store(m_SkyBoxColors, i, tint->GetVector(kSkyTint));
    const plaf::RenderSettings& render = plaf::RenderSettings::Current();
    Store(m_FogColors, i, render.fogColor);
    Store(m_FogNears, i, render.fogStartDistance);
    Store(m_FogFars, i, render.fogEndDistance);
}

void WeatherController::ChangeToWeatherPublic() {
    ChangeWeather(m_WeatherType, false);
    ChangeDirectly();
}

void WeatherController::ChangeToWeatherGradually() { ChangeWeather(m_WeatherType, false); }
