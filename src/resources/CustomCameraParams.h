// Camera parameters for a model rendered into a window texture.
#pragma once

#include <cstdint>

#include "platform/Camera.h"
#include "platform/Math.h"

struct CustomCameraParams {
    int layer = 14;
    bool isOrtho = false;
    float orthoSize = 0.9f;
    int32_t cullingMask = 0x4000;
    float fov = 25;
    float depth = 3;
    plaf::CameraClearFlags clearFlags = plaf::CameraClearFlags::SolidColor;
    float nearClip = 0.1f;
    float farClip = 200;
    plaf::Vector4 backgroundColor{0, 0, 0, 0};
    float aspect = 1;
    float orthoSizeOverride = 0;
    plaf::Vector2 OffsetPercent{};
};
