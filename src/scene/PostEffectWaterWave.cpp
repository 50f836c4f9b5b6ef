/*
 * Init arms the countdown and switches the component on; OnFrame spends it and switches it off.
 */
#include "scene/PostEffectWaterWave.h"

#include "platform/FrameDriver.h"
#include "ui/FormManager.h"

void PostEffectWaterWave::Init(float time) {
    mRemaining = time;
    ++mInits;
    SetEnabled(true);
}

void PostEffectWaterWave::OnFrame() {
    plaf::FrameDriver* driver = plaf::FrameDriver::Instance();
    // Without a frame driver the whole remainder is subtracted, so the ripple ends on this frame.
    mRemaining -= driver ? driver->UnscaledDeltaTime() : mRemaining;
    if (mRemaining > 0) return;
    mRemaining = 0;
    SetEnabled(false);
    if (CodeShare::FormManager* forms = CodeShare::FormManager::Instance()) forms->HideLoadingForm();
}
