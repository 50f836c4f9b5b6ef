// A UI effect loader: shows the named effect ("SFX/<name>") under its own object, in step with
// the draw order of the widget it follows (its base SetRenderQueue). Enabling the object
// again reloads the effect, disabling it releases the effect. When a load ends (also for a
// missing effect) the one-shot `_callBack` (the port's) runs and is cleared; a load that ends after the
// loader was disabled is dropped with the callback, one that ends after another effect was
// asked for only takes the effect it brought away. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "data/ports/SfxPort.h"
#include "platform/Math.h"
#include "platform/ui/Widget.h"
#include "resources/SetRenderQueue.h"

class LoadFinishedProcessor;
struct LoadedObject;

class SfxUILoader : public SetRenderQueue, public UiSfxLoader, public plaf::UiDumpable {
public:
    SfxUILoader() { m_scale = {320, 320, 320}; }

    std::string m_sfx_name;
    std::string m_LoadingName;
    bool m_isStart = false;
    // Gives the effect's renderers the sorting order m_OrderInLayer.
    bool m_SetOrderInLayer = false;
    int32_t m_OrderInLayer = 0;

    // Registers the component class for window templates (its own fields and SetRenderQueue's).
    static void RegisterClass();

    // The loader of `gb` (added when it has none), following `target` (gb's own widget when
    // none) in that order and type, scaling its particle systems with the hierarchy, showing
    // `name`.
    static SfxUILoader* LoadSfx(plaf::GameObject& gb, const std::string& name, plaf::Widget* target,
                                SetRenderQueue::RenderOrder order, SetRenderQueue::RenderType type);

    void SetSfxName(const std::string& name) override { LoadSfx(name); }
    // Nothing when that name is shown or loading already.
    void LoadSfx(const std::string& sfxName);
    void UnloadSFX() override;

    // --- UiSfxLoader ---
    void FollowWidget(const Follow& follow) override;
    void FollowTarget(plaf::Widget* target) override { Target(target); }

    // "[Sfx <name>]" while an effect is shown or loading, nothing otherwise.
    std::string DumpTag() const override { return m_LoadingName.empty() ? "" : "[Sfx " + m_LoadingName + "]"; }

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void LoadFinished(const LoadedObject& obj, const LoadFinishedProcessor& processor);
    // Scale, layer, sorting order, clip and animation of a new instance, then the queue.
    void SetUpInstance(plaf::GameObject& instance);
    void RunCallBack();
};
