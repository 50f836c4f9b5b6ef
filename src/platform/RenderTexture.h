// A texture that cameras render into. The headless engine draws nothing: a render only
// records which camera rendered into it.
#pragma once

#include <memory>
#include <string>

namespace plaf {

class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits) : width(width), height(height), depth(depthBits) {}

    int width;
    int height;
    int depth;  // bits of the depth buffer

    // Renders so far and the name of the camera that made the last one.
    int Renders() const { return mRenders; }
    const std::string& LastCamera() const { return mLastCamera; }
    void RecordRender(const std::string& cameraName) {
        ++mRenders;
        mLastCamera = cameraName;
    }

    // The render target that reads (Texture2D::ReadPixels) copy from; null for the screen.
    static const std::shared_ptr<RenderTexture>& Active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

private:
    int mRenders = 0;
    std::string mLastCamera;
};

} // namespace plaf
