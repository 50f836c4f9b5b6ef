#include "platform/RenderTexture.h"

namespace plaf {

namespace {
std::shared_ptr<RenderTexture>& ActiveTarget() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}
} // namespace

const std::shared_ptr<RenderTexture>& RenderTexture::Active() { return ActiveTarget(); }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) { ActiveTarget() = std::move(texture); }

} // namespace plaf
