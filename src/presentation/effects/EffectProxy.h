// The holder of one pooled effect: a component on its own scene object (named after the
// effect) that keeps the bundle reference and the template instance below it, restarts the
// instance when it arrives, ends a non-looping effect after its template's duration (the
// timed call "StopPlayer"), tints it, and gives the instance back to its bundle's pool when
// the effect is removed or the holder is destroyed. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "resources/AssetBundleRefHolder.h"
#include "ui/ports/PresentationPort.h"

class EffectInstance;

class EffectProxy : public AssetBundleRefHolder, public UiEffectProxy {
public:
    int64_t sfxId = -1;  // the effect's id while live, else -1
    std::string fileName;     // "SFX/" + effectName
    std::string effectName;
    bool m_RemoveByDurationTime = true;
    plaf::Vector4 m_color{1, 1, 1, 1};
    bool m_bSetColor = false;
    bool m_bLoadFinish = false;
    float m_Scale = 1;      // the scale last handed to SetScale
    float m_WaitScale = 1;  // a window model's scale asked for before the instance arrived
    plaf::Ref<EffectInstance> effectInstance;

    // Parks the instance (parts cleared, scripts stopped, far away on "UnActiveGUILayer") in
    // its bundle's pool and releases the bundle; a live id leaves the pool's map first.
    void UnLoadAssetBundle() override;
    // Restarts the instance's parts and, for a template that does not loop, schedules
    // "StopPlayer" after its duration.
    void Play();
    // The template's stop callback, then the effect's removal.
    void StopPlayer();
    // Removes the effect from the pool.
    void DestroySelf() override;
    // The effect then lives until it is removed.
    void NotRemoveByDurationTime();
    // Tints the instance's own materials ("_TintColor") when the colour changes.
    void SetColor(const plaf::Vector4& color);
    void RefreshColor();
    // The instance's uniform local scale, now and when it arrives.
    void SetScale(float scale) override;
    void ResetScale();
    void SetOffsetY(float y);
    void Reset();
    // Stops the scripted parts of the instance.
    void StopBundleScript();

    // --- UiEffectProxy ---
    bool IsLoadFinish() const override { return m_bLoadFinish; }
    void SetWaitScale(float scale) override { m_WaitScale = scale; }

protected:
    // The tint once more before the holder's first frame.
    void OnFirstFrame() override { RefreshColor(); }
};
