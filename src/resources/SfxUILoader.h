// A UI effect loader: shows the named effect ("SFX/<name>") under its own object. Enabling
// the object again reloads the effect, disabling it releases the effect. When a load ends
// (also for a missing effect) the one-shot `_callBack` runs and is cleared; a load that ends
// after the loader was disabled or asked for another effect is dropped without callback.
// Its render layer orders it against the other effects: RefreshRenderQueue gives every
// renderer below it that sorting order. Clipping comes with the effects.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class LoadFinishedProcessor;
struct LoadedObject;

class SfxUILoader : public plaf::Component {
public:
    std::function<void()> _callBack;
    std::string m_sfx_name;
    plaf::Vector3 m_scale{320, 320, 320};
    std::string m_LoadingName;
    bool m_isStart = false;
    int32_t m_layerNum = 0;

    // Registers the component class for window templates (field "m_sfx_name").
    static void RegisterClass();

    void SetSfxName(const std::string& name) { LoadSfx(name); }
    void LoadSfx(const std::string& sfxName);
    void UnloadSFX();
    void RefreshRenderQueue();

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void LoadFinished(const LoadedObject& obj, const LoadFinishedProcessor& processor);
    void RunCallBack();
};
