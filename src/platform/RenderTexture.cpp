#include "platform/RenderTexture.h"

#include "platform/Log.h"
#include "platform/RenderRecorder.h"

namespace plaf {

namespace {

std::shared_ptr<RenderTexture>& ActiveTarget() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}

int gLive = 0;
int gMade = 0;
int gTaken = 0;

} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : width(width), height(height), depth(depthBits), format(format) {
    ++gLive;
    ++gMade;
}

RenderTexture::~RenderTexture() {
    if (mCreated) --gLive;
}

void RenderTexture::Release() {
    if (!mCreated) return;
    mCreated = false;
    ++mReleases;
    --gLive;
}

void RenderTexture::Create() {
    if (mCreated) return;
    mCreated = true;
    ++gLive;
}

const std::shared_ptr<RenderTexture>& RenderTexture::Active() { return ActiveTarget(); }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) { ActiveTarget() = std::move(texture); }

int RenderTexture::LiveCount() { return gLive; }

int RenderTexture::MadeCount() { return gMade; }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           RenderTextureFormat format) {
    auto texture = std::make_shared<RenderTexture>(width, height, depthBits, format);
    texture->mTemporary = true;
    texture->name = "temp " + std::to_string(width) + "x" + std::to_string(height);
    ++gTaken;
    RenderEvent event;
    event.kind = RenderEventKind::TakeTemporary;
    event.name = texture->name;
    event.width = width;
    event.height = height;
    RenderRecorder::Record(std::move(event));
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    if (!texture->mTemporary) {
        Log::Error("Render: released a target that is not temporary: " + texture->name);
        return;
    }
    texture->mTemporary = false;
    --gTaken;
    RenderEvent event;
    event.kind = RenderEventKind::ReleaseTemporary;
    event.name = texture->name;
    event.width = texture->width;
    event.height = texture->height;
    RenderRecorder::Record(std::move(event));
}

int RenderTexture::TemporariesTaken() { return gTaken; }

} // namespace plaf
