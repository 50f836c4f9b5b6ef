// What the icon and model look-ups use of the resource subsystem: resource directories and
// the effect loader of UI effects.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Math.h"

namespace plaf { class GameObject; class Widget; }

// SfxUILoader with the render-queue settings of its base SetRenderQueue.
class UiSfxLoader {
public:
    enum class RenderOrder : int32_t { FRONT = 0, BACK = 1 };
    enum class RenderType : int32_t { MESHES_AND_PARTICLES = 3 };

    virtual ~UiSfxLoader() = default;
    plaf::Widget* m_target = nullptr;
    RenderOrder m_order = RenderOrder::FRONT;
    RenderType m_type = RenderType::MESHES_AND_PARTICLES;
    int32_t m_layerNum = 0;
    bool m_bPanelClip = false;
    bool m_bResetScaleMode = false;
    plaf::Vector3 m_scale{1, 1, 1};
    // Loads and shows the named effect on the holder.
    virtual void SetSfxName(const std::string& name) = 0;
};

struct ResourcePort {
    // ResourcePath::PlayerDir.
    std::function<std::string()> PlayerDir;
    // ResourcePath::GetResourceSubDir and GetBundleDirById.
    std::function<std::string(uint32_t resourceId)> GetResourceSubDir;
    std::function<std::string(uint32_t resourceId)> GetBundleDirById;
    // The SfxUILoader of a holder object, added when it has none; null when no loader can be made.
    std::function<UiSfxLoader*(plaf::GameObject& holder)> GetOrAddSfxLoader;

    static ResourcePort& Get();
    static void Reset();
};
