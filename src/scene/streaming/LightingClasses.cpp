/*
 * Ties the name of each component class, and of its settable fields, to the C++ type and members
 * through the component factory. The strings are separate from the identifiers: renaming a member
 * does not change its registered name, and data that uses a name depends on the string staying the
 * same.
 */
#include "scene/streaming/LightingClasses.h"

#include "platform/ComponentFactory.h"
#include "scene/streaming/CameraWeather.h"
#include "scene/streaming/QualityController.h"
#include "scene/streaming/SceneFogSetter.h"
#include "scene/streaming/SceneLightManager.h"
#include "scene/streaming/ScreenFX.h"
#include "scene/streaming/WeatherController.h"

namespace LightingClasses {

void Register() {
    auto& f = plaf::ComponentFactory::Instance();
    f.Register<SceneLightManager>("SceneLightManager")
        .Field("m_MainLight", &SceneLightManager::m_MainLight)
        .Field("m_SecondLight", &SceneLightManager::m_SecondLight);
    f.Register<SceneFogSetter>("SceneFogSetter").Field("NewY", &SceneFogSetter::NewY);
    // This class does not derive from SceneFogSetter, so it registers its own NewY.
    f.Register<SceneFogSetter2>("SceneFogSetter2")
        .Field("NewY", &SceneFogSetter2::NewY)
        .Field("SetWhenEnable", &SceneFogSetter2::SetWhenEnable);
    // The field is bound directly, so a value written through it does not pass through SetQuality.
    f.Register<QualityController>("QualityController").Field("qualityLevel", &QualityController::qualityLevel);
    f.Register<WeatherController>("WeatherController")
        .Field("m_MainLight", &WeatherController::m_MainLight)
        .Field("m_SkyBox", &WeatherController::m_SkyBox)
        .Field("m_WeatherType", &WeatherController::m_WeatherType)
        .Field("m_LightColors", &WeatherController::m_LightColors)
        .Field("m_LightIntensities", &WeatherController::m_LightIntensities)
        .Field("m_SkyBoxColors", &WeatherController::m_SkyBoxColors)
        .Field("m_FogColors", &WeatherController::m_FogColors)
        .Field("m_FogNears", &WeatherController::m_FogNears)
        .Field("m_FogFars", &WeatherController::m_FogFars);
    // The registered change speed is only a starting value, because EnableRain overwrites it
    // whenever the rain switches.
    f.Register<CameraWeather>("CameraWeather")
        .Field("m_distance", &CameraWeather::m_distance)
        .Field("m_ParticalNumChangeSpeed", &CameraWeather::m_ParticalNumChangeSpeed);
    f.Register<ScreenFX>("ScreenFX").Field("ScaleFactor", &ScreenFX::ScaleFactor);
}

} // namespace LightingClasses
