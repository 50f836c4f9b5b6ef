// The speech bubbles over units. Until the NPC dialogs land the manager only notes each
// bubble it is asked to show (newest last); nothing is drawn.
#pragma once

#include <string>
#include <vector>

#include "app/ObjGUID.h"

namespace plaf {
class GameObject;
}

class NpcBubblingManager {
public:
    struct Bubble {
        ObjGUID owner;
        std::string text;
        plaf::GameObject* go = nullptr;
        float seconds = 0;
        float height = 0;
        float offsetY = 0;
    };

    static NpcBubblingManager& Instance();

    // Seconds a player's chat bubble stays.
    static constexpr float mPlayerPopChatRemainTime = 5.0f;

    // `text` in a bubble over `go` for `seconds`, at `height` raised by `offsetY`, reusing the
    // owner's bubble; no close callback.
    void PopMsgBox(ObjGUID owner, const std::string& text, plaf::GameObject& go, float seconds, float height,
                   float offsetY);
    void Clear() { m_bubbles.clear(); }

    std::vector<Bubble> m_bubbles;
};
