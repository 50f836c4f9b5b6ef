// A UI effect loader: shows the named effect ("SFX/<name>") under its own object. Enabling
// the object again reloads the effect, disabling it releases the effect. When a load ends
// (also for a missing effect) the one-shot `_callBack` (the port's) runs and is cleared; a load that ends
// after the loader was disabled or asked for another effect is dropped without callback.
// Its render layer orders it against the other effects: RefreshRenderQueue gives every
// renderer below it that sorting order. The render-queue settings it takes from the table
// look-ups (followed widget, order, type, panel clip, scale mode) are kept for the effects'
// render queue, which comes with the effects; clipping comes with them too.
#pragma once

#include <functional>
#include <string>

#include "data/ports/SfxPort.h"
#include "platform/Component.h"

class LoadFinishedProcessor;
struct LoadedObject;

class SfxUILoader : public plaf::Component, public UiSfxLoader {
public:
    SfxUILoader() { m_scale = {320, 320, 320}; }

    std::string m_sfx_name;
    std::string m_LoadingName;
    bool m_isStart = false;

    // Registers the component class for window templates (field "m_sfx_name").
    static void RegisterClass();

    void SetSfxName(const std::string& name) override { LoadSfx(name); }
    void LoadSfx(const std::string& sfxName);
    void UnloadSFX() override;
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
