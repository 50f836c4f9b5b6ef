/*
 * EnableRain sets a target emission rate and a fade speed, and OnFrame moves the current rate
 * toward that target in real time. The effect's load reports back through LoadComplete, which
 * supplies the particle system; until then the rain object follows the camera but nothing fades.
 * Objects are held through references that are checked at each use, since either side may be
 * destroyed first.
 */
#include "scene/streaming/CameraWeather.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "resources/ResourceManager.h"
#include "scene/posteffect/RealFrameDelta.h"
#include "scene/streaming/SceneStreamingHooks.h"

void CameraWeather::LoadRainFinishedProcessor::OnLoadAssetFailed() {
    if (CameraWeather* owner = weather.Get()) owner->DestroyWeatherParticleObj();
}

// The speed is the full rate divided by the time: 30 particles over 2 s gives 15 per second. A
// repeated call with the same state returns early and leaves a running fade as it is.
void CameraWeather::EnableRain(bool enable, float time) {
    if (enable == m_bRainEnabled) return;
    m_bRainEnabled = enable;
    RunHook(SceneStreamingHooks::Get().SetEffectsRainy, enable);
    if (enable) {
        InitRainEffect();
        m_DestParticalNum = m_OriginalParticalNum;
        if (plaf::GameObject* rain = m_WeatherParticle.Get()) rain->SetActive(true);
    } else {
        m_DestParticalNum = 0;
    }
    // A zero fade time changes at once.
    m_ParticalNumChangeSpeed = time > 0 ? m_OriginalParticalNum / time : m_OriginalParticalNum * 1e6f;
}

void CameraWeather::InitRainEffect() {
    // The rain object exists from the moment the load is requested, so a second rain during the
    // load does not request it again.
    if (m_WeatherParticle) return;
    plaf::GameObject* rain = plaf::GameObject::Create(kRainObjectName);
    m_WeatherParticle = rain;
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) {
        plaf::Log::Warning("CameraWeather: no resource manager, the rain effect is not loaded");
        DestroyWeatherParticleObj();
        return;
    }
    auto processor = std::make_shared<LoadRainFinishedProcessor>();
    processor->_holder = rain;
    processor->m_EffectLayer = false;
    processor->weather = this;
    // The callback holds a reference instead of a bare pointer because this component may be
    // destroyed before the load ends.
    processor->_callBack = [weather = plaf::Ref<CameraWeather>(this)](const LoadedObject&, LoadFinishedProcessor&) {
        if (CameraWeather* owner = weather.Get()) owner->LoadComplete();
    };
    resources->LoadObjectBundle(kRainBundle, processor);
}

void CameraWeather::LoadComplete() {
    plaf::GameObject* rain = m_WeatherParticle.Get();
    plaf::ParticleSystem* ps = rain ? rain->GetComponentInChildren<plaf::ParticleSystem>(true) : nullptr;
    // Without a particle system m_rainPs stays empty, and OnFrame then skips the fade.
    if (!ps) return;
    m_OriginalParticalNum = ps->emissionRate;
    m_rainPs = ps;
}

void CameraWeather::DestroyWeatherParticleObj() {
    plaf::GameObject* rain = m_WeatherParticle.Get();
    if (!rain) return;
    m_rainPs = nullptr;
    m_WeatherParticle = nullptr;
    plaf::GameObject::DestroyImmediate(rain);
}

void CameraWeather::RefreshPos() { m_Camera = GetGameObject()->GetComponent<plaf::Camera>(); }

void CameraWeather::OnFirstFrame() { RefreshPos(); }

void CameraWeather::OnFrame() {
    plaf::Camera* camera = m_Camera.Get();
    plaf::GameObject* rain = m_WeatherParticle.Get();
    if (!camera || !rain) return;
    const plaf::Transform& eye = camera->GetGameObject()->GetTransform();
    rain->GetTransform().SetPosition(eye.Position() + eye.Forward() * m_distance);
    // FadeEmission uses both the rain object and its particle system unchecked, so this test must
    // come before it.
    if (rain->ActiveSelf() && m_rainPs) FadeEmission(RealFrameDelta());
}

void CameraWeather::FadeEmission(float dt) {
    plaf::ParticleSystem* ps = m_rainPs.Get();
    plaf::GameObject* rain = m_WeatherParticle.Get();
    if (m_DestParticalNum != 0) {
        if (m_CurParticalNum == m_DestParticalNum) return;
        // The rise starts from the current rate, so rain turned on again during a fade-out
        // continues from there. At 15 per second a 0.1 s frame adds 1.5, and the minimum stops it
        // exactly at the target, which the equality test above relies on.
        m_CurParticalNum = std::min(m_CurParticalNum + m_ParticalNumChangeSpeed * dt, m_DestParticalNum);
        ps->emissionRate = m_CurParticalNum;
        return;
    }
    if (m_CurParticalNum == 0) {
        rain->SetActive(false);
        return;
    }
    m_CurParticalNum -= m_ParticalNumChangeSpeed * dt;
    // The last step is cut off at 0, so the rate never goes negative and the next rain rises from
    // 0.
    if (m_CurParticalNum <= 0) {
        m_CurParticalNum = 0;
        rain->SetActive(false);
    }
    ps->emissionRate = m_CurParticalNum;
}

void CameraWeather::OnDestroyed() { DestroyWeatherParticleObj(); }
