/*
 * Fills a table with one draw distance per layer and hands it to the camera on the first frame.
 * The table is kept, so that the cutscene setting can reuse the grouped layers' values; a distance
 * of 0 stands for the far clip plane.
 */
#include "scene/camera/CameraCullDistance.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"

void CameraCullDistance::OnFirstFrame() {
    m_Camera = GetGameObject()->GetComponent<plaf::Camera>();
    SetCullDistance(true, 1);
}

void CameraCullDistance::SetCullDistance(bool set, float percent) {
    if (!m_Camera) return;
    for (int i = 0; i < 32; ++i) {
        const int32_t bit = static_cast<int32_t>(1u << i);
        float d = 0;
        if (!set || (m_NeverCullLayer & bit)) d = 0;
        else if (m_FarLayer & bit) d = m_FarLayerCullDist * percent;
        else if (m_MiddleLayer & bit) d = m_MiddleLayerCullDist * percent;
        else d = m_DefaultLayerCullDist * percent;
        distances[i] = d;
    }
    m_Camera->layerCullDistances = distances;
}

void CameraCullDistance::SetCullDistanceDirectly(const std::vector<float>* dists) {
    if (!dists || dists->size() != 32 || !m_Camera) return;
    // Goes to the camera alone: `distances` is not updated, so a later SetToCutSceneDistance still
    // starts from the last computed table.
    std::copy(dists->begin(), dists->end(), m_Camera->layerCullDistances.begin());
}

void CameraCullDistance::SetToCutSceneDistance() {
    if (!m_Camera) return;
    Distances cut{};
    for (int i = 0; i < 32; ++i) cut[i] = Grouped(static_cast<int32_t>(1u << i)) ? distances[i] : 80;
    m_Camera->layerCullDistances = cut;
}
