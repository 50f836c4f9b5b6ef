// The template fields of SetRenderQueue, for its own class and the classes derived from it.
#pragma once

#include <string>

#include "platform/ComponentFactory.h"
#include "resources/SetRenderQueue.h"

// Registers (or replaces) class T, a SetRenderQueue, with SetRenderQueue's fields; the
// builder takes T's own fields after them.
template <class T> plaf::ComponentFactory::Builder<T> RegisterWithRenderQueueFields(std::string name) {
    return plaf::ComponentFactory::Instance()
        .Register<T>(std::move(name))
        .Field("m_target", &SetRenderQueue::m_target)
        .Field("m_order", &SetRenderQueue::m_order)
        .Field("m_type", &SetRenderQueue::m_type)
        .Field("m_layerNum", &SetRenderQueue::m_layerNum)
        .Field("m_IsSharedMaterial", &SetRenderQueue::m_IsSharedMaterial)
        .Field("m_bResetScaleMode", &SetRenderQueue::m_bResetScaleMode)
        .Field("m_bPanelClip", &SetRenderQueue::m_bPanelClip);
}
