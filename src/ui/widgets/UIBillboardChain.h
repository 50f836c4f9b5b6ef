// The trail of the pointer while its first button is held: a strip of quads through the
// recorded points that fades out behind the pointer, optionally smoothed by a Catmull-Rom
// spline. Points live m_disappearTime seconds; a press clears the old trail.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CRSpline.h"
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Mesh.h"
#include "platform/ObjectRef.h"

namespace CodeShare {

class UIBillboardChain : public plaf::Component {
public:
    struct _stPoint {
        plaf::Vector3 point;  // in the chain's local space
        float time = 0;       // real time of the last visit
    };

    float m_disappearTime = 2;
    float m_BillboardWidth = 1;
    plaf::Ref<plaf::MeshFilter> m_BillboardMesh;
    plaf::Ref<plaf::MeshRenderer> m_BillboardRenderer;
    std::string m_mat;  // the strip's material
    int m_interpolateCount = 60;
    float m_interpolateDist = 3;
    float m_minPointDistance = 1;
    bool m_bUseSpline = false;
    std::vector<_stPoint> m_Points;
    std::vector<plaf::Vector3> m_CalcPoints;
    plaf::Ref<plaf::Camera> m_UICamera;
    bool m_bMouseDownNoGUI = false;
    std::optional<CRSpline> m_spline;

    // A world position: appended, or the last point's time refreshed when it is that point.
    void AddPoint(const plaf::Vector3& point);
    void ClearPoints() { m_Points.clear(); }
    void UpdateBillBoard();
    void UpdatePoints();
    void UpdateInterpolatePoints();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void BuildStrip(plaf::Mesh& mesh) const;
};

} // namespace CodeShare
