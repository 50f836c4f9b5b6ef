// The receiver of the clip events "PlayRunEffect" ("effect|node") and "StopRunEffect": one
// effect following a node of the model over part of a clip.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Messages.h"

class AnimFrameEvent : public plaf::Component, public plaf::MessageReceiver {
public:
    // Starts the effect on the first descendant named by the second field; nothing while one
    // runs, and none without a node.
    void PlayRunEffect(const std::string& str);
    void StopRunEffect();
    void OnMessage(std::string_view name, const std::any& argument) override;

    int64_t mSfxHandle = -1;
};
