// Plays a set of following effects while a renderer of its object is seen: they start when
// it becomes visible and go once it has been invisible for more than a second.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/Renderer.h"

class CameraViewCheck : public plaf::Component, public plaf::VisibilityListener {
public:
    // Invisible this long before the effects go (seconds).
    static constexpr float kGrace = 1;

    std::vector<std::string> mSfxNames;
    std::vector<plaf::Ref<plaf::GameObject>> mSfxParents;  // one per name
    std::vector<int64_t> mSfxIds;
    bool mVisible = true;
    float time = 0;

    // The effects start, each following its parent; a set still held goes first.
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

protected:
    void OnFrame() override;

private:
    void RemoveEffects();
};
