// The frame's real time step as the game reads it (AppGame::RealDeltaTime(false)); the
// frame driver's unscaled step without an application root.
#pragma once

#include "app/AppGame.h"
#include "platform/FrameDriver.h"

inline float RealFrameDelta() {
    if (const AppGame* game = AppGame::Instance()) return game->RealDeltaTime(false);
    const plaf::FrameDriver* driver = plaf::FrameDriver::Instance();
    return driver ? driver->UnscaledDeltaTime() : 0;
}
