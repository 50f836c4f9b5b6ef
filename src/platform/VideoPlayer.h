// The engine's video player: plays a video clip onto a camera's plane or a texture. The
// headless engine shows nothing: a clip plays from Play() on the frame clock (real time)
// and, once the clock has passed its length, the player stops and tells its end-of-clip
// listeners once. It advances only while enabled on an active object.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/BundleAssets.h"
#include "platform/ComponentFactory.h"

namespace plaf {

class Camera;

enum class VideoRenderMode { CameraFarPlane = 0, CameraNearPlane = 1, RenderTexture = 2, MaterialOverride = 3, APIOnly = 4 };

class VideoPlayer : public Component {
public:
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    Ref<Camera> targetCamera;
    std::shared_ptr<VideoClip> clip;
    double time = 0;  // the play position, seconds

    // Plays from `time`; nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const { return mPlaying; }

    // The end-of-clip notification (loopPointReached); the id removes the listener again.
    int AddLoopPointReached(std::function<void(VideoPlayer&)> listener);
    void RemoveLoopPointReached(int id);

protected:
    void OnFrame() override;

private:
    bool mPlaying = false;
    double mStartedAt = 0;  // the frame clock when `time` was 0
    int mNextListener = 1;
    std::map<int, std::function<void(VideoPlayer&)>> mLoopPointReached;
};

} // namespace plaf
