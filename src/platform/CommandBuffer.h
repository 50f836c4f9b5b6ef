// A camera's command list: steps the camera runs at a fixed point of its render. The
// headless engine knows one step, setting a global shader texture.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace plaf {

class RenderTexture;

enum class CameraEvent { BeforeForwardOpaque, BeforeForwardAlpha, AfterEverything };

class CommandBuffer {
public:
    std::string name;

    void SetGlobalTexture(const std::string& property, std::shared_ptr<RenderTexture> texture) {
        mSteps.push_back({property, std::move(texture)});
    }
    void Clear() { mSteps.clear(); }
    size_t StepCount() const { return mSteps.size(); }
    // Runs the steps now.
    void Execute() const;

private:
    struct Step {
        std::string property;
        std::weak_ptr<RenderTexture> texture;
    };
    std::vector<Step> mSteps;
};

} // namespace plaf
