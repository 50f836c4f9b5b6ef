// A texture that cameras render into. The headless engine draws nothing: a render only
// records which camera rendered into it. Every texture made is counted, and the temporary
// targets of the image passes are taken and released through the render recorder.
#pragma once

#include <memory>
#include <string>

namespace plaf {

enum class RenderTextureFormat { Default, ARGB32, ARGBHalf, Depth };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits, RenderTextureFormat format = RenderTextureFormat::Default);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width;
    int height;
    int depth;  // bits of the depth buffer
    RenderTextureFormat format;
    int anisoLevel = 1;
    bool isPowerOfTwo = false;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    std::string name;
    bool dontSave = false;  // not saved with the scene

    // Frees the texture's buffers; a render or a camera that still holds it makes them again
    // (headless: the texture counts as created once more). Released textures are not live.
    void Release();
    void Create();
    bool IsCreated() const { return mCreated; }
    // Times Release freed the buffers.
    int Releases() const { return mReleases; }

    // Renders so far and the name of the camera that made the last one.
    int Renders() const { return mRenders; }
    const std::string& LastCamera() const { return mLastCamera; }
    void RecordRender(const std::string& cameraName) {
        Create();
        ++mRenders;
        mLastCamera = cameraName;
    }
    // Times a pass said it expects the contents to be restored before drawing onto it.
    int RestoresExpected() const { return mRestoresExpected; }
    void MarkRestoreExpected() { ++mRestoresExpected; }
    bool IsTemporary() const { return mTemporary; }

    // The render target that reads (Texture2D::ReadPixels) copy from; null for the screen.
    static const std::shared_ptr<RenderTexture>& Active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

    // Textures alive now (made and not released), and made so far (temporary ones included).
    static int LiveCount();
    static int MadeCount();

    // A temporary target for one image step (named "temp <w>x<h>"); give it back with
    // ReleaseTemporary in the same frame. Both are recorded.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::Default);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporary targets taken and not released yet.
    static int TemporariesTaken();

private:
    int mRenders = 0;
    int mRestoresExpected = 0;
    bool mTemporary = false;
    bool mCreated = true;
    int mReleases = 0;
    std::string mLastCamera;
};

} // namespace plaf
