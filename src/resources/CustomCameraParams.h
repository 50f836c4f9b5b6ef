// Camera parameters for a model rendered into a window texture. A new record carries the
// defaults of a preview record; a preview drawn without one uses NoRecord().
#pragma once

#include <cstdint>

#include "platform/Camera.h"
#include "platform/Math.h"

struct CustomCameraParams {
    int layer = 14;
    bool isOrtho = true;
    float orthoSize = 0.5f;
    int32_t cullingMask = 0x4000;
    float fov = 11;
    float depth = 3;
    plaf::CameraClearFlags clearFlags = plaf::CameraClearFlags::SolidColor;
    float nearClip = 0.1f;
    float farClip = 200;
    plaf::Vector4 backgroundColor{0, 0, 0, 0};
    float aspect = 0;
    float orthoSizeOverride = 0;
    plaf::Vector2 OffsetPercent{0.4f, 0};

    CustomCameraParams() = default;
    CustomCameraParams(const CustomCameraParams& other) = default;
    CustomCameraParams& operator=(const CustomCameraParams& other) = default;

    // The settings of a preview drawn without a record (perspective, field of view 25).
    static CustomCameraParams NoRecord() {
        CustomCameraParams p;
        p.isOrtho = false;
        p.orthoSize = 0.9f;
        p.fov = 25;
        p.aspect = 1;
        p.OffsetPercent = {};
        return p;
    }
};
