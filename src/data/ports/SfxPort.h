// What the look-ups and the game rules use of UI effects (SfxUILoader): the loader that
// shows an effect on a widget, and the holder of an NPC's quest mark.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Math.h"

namespace plaf { class Widget; }

// SfxUILoader, with the render-queue settings of its base SetRenderQueue.
class UiSfxLoader {
public:
    enum class RenderOrder : int32_t { FRONT = 0, BACK = 1 };
    enum class RenderType : int32_t { MESHES_AND_PARTICLES = 3 };

    // How the effect follows a widget's draw order (SetRenderQueue's m_target, m_order,
    // m_type, m_layerNum, m_bPanelClip, m_bResetScaleMode).
    struct Follow {
        plaf::Widget* target = nullptr;
        RenderOrder order = RenderOrder::FRONT;
        RenderType type = RenderType::MESHES_AND_PARTICLES;
        int32_t layerNum = 0;
        bool panelClip = false;
        bool resetScaleMode = false;
    };

    virtual ~UiSfxLoader() = default;
    // The effect follows that widget in that order and type (its draw-call queue), or only
    // another widget with the rest as it stands.
    virtual void FollowWidget(const Follow& follow) = 0;
    virtual void FollowTarget(plaf::Widget* target) = 0;
    // The local scale the effect instance gets.
    plaf::Vector3 m_scale{1, 1, 1};
    // Run once after the next successful load, then cleared.
    std::function<void()> _callBack;
    // Loads and shows the named effect on the holder.
    virtual void SetSfxName(const std::string& name) = 0;
    // Removes the effect shown.
    virtual void UnloadSFX() = 0;
};

// The holder of a UI effect (SfxUILoader on its object), as the quest marks use it.
class RuleSfxHolder {
public:
    virtual ~RuleSfxHolder() = default;
    virtual void SetActive(bool active) = 0;
    virtual void SetSfxName(const std::string& name) = 0;
};
