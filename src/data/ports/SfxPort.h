// What the look-ups and the game rules use of UI effects (SfxUILoader): the loader that
// shows an effect on a widget, and the holder of an NPC's quest mark.
#pragma once

#include <cstdint>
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
    virtual void FollowWidget(const Follow& follow) = 0;
    // The local scale the effect instance gets (m_scale).
    virtual void SetEffectScale(const plaf::Vector3& scale) = 0;
    // Loads and shows the named effect on the holder.
    virtual void SetSfxName(const std::string& name) = 0;
};

// The holder of a UI effect (SfxUILoader on its object), as the quest marks use it.
class RuleSfxHolder {
public:
    virtual ~RuleSfxHolder() = default;
    virtual void SetActive(bool active) = 0;
    virtual void SetSfxName(const std::string& name) = 0;
};
