// Shaders by name, as the engine finds them. The headless engine knows a built-in list
// (the effect and model shaders, each with its clip-aware variant named "<name> UIClip");
// tests and tools register more, each with whether the device runs it, its pass count and
// the properties it declares. A name the registry lacks is not found.
//
// The global shader values (textures, matrices) and keywords that scene shaders read are
// kept here too; setting one is recorded by the render recorder. Main thread only.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Matrix4x4.h"

namespace plaf {

class RenderTexture;

class Shader {
public:
    // The engine's queues: opaque geometry 2000, transparent 3000.
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    explicit Shader(std::string name, bool supported = true, int passCount = 1, std::vector<std::string> properties = {},
                    int renderQueue = kGeometryQueue)
        : mName(std::move(name)), mSupported(supported), mPassCount(passCount),
          mProperties(properties.begin(), properties.end()), mRenderQueue(renderQueue) {}
    const std::string& Name() const { return mName; }
    // Whether the device can run it.
    bool IsSupported() const { return mSupported; }
    int PassCount() const { return mPassCount; }
    bool HasProperty(const std::string& property) const { return mProperties.count(property) != 0; }
    // The queue its materials draw in unless they set their own.
    int RenderQueue() const { return mRenderQueue; }

    // The shader of that name, or null.
    static const Shader* Find(std::string_view name);
    // Adds a shader, or replaces the one of that name.
    static void Register(const std::string& name, bool supported = true, int passCount = 1,
                         std::vector<std::string> properties = {}, int renderQueue = kGeometryQueue);
    // Takes a shader out of the registry (tests); one already handed out stays valid.
    static void Unregister(const std::string& name);

    // --- globals ---
    // A null texture stands for none.
    static void SetGlobalTexture(const std::string& name, std::shared_ptr<RenderTexture> texture);
    static std::shared_ptr<RenderTexture> GetGlobalTexture(const std::string& name);
    static void SetGlobalMatrix(const std::string& name, const Matrix4x4& value);
    static Matrix4x4 GetGlobalMatrix(const std::string& name);
    // A vector never set reads as (0, 0, 0, 0).
    static void SetGlobalVector(const std::string& name, const Vector4& value);
    static Vector4 GetGlobalVector(const std::string& name);
    // A float never set reads as 0.
    static void SetGlobalFloat(const std::string& name, float value);
    static float GetGlobalFloat(const std::string& name);
    // The highest shader level of detail the device may run; no limit until set.
    static constexpr int kNoMaximumLOD = -1;
    static void SetGlobalMaximumLOD(int lod);
    static int GlobalMaximumLOD();
    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);
    // Forgets every global value and keyword (tests).
    static void ResetGlobals();

private:
    std::string mName;
    bool mSupported;
    int mPassCount;
    std::set<std::string> mProperties;
    int mRenderQueue;
};

} // namespace plaf
