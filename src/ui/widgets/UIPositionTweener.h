// Slides a button and a set of panels between two stored poses (position, rotation,
// scale) and tells a target object by named messages when a move starts and ends; the end
// message follows the first panel's position tween. A call during a move reverses it from
// wherever the objects are.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Tween.h"

namespace CodeShare {

class UIPositionTweener : public plaf::Component {
public:
    struct TransStruct {
        plaf::Vector3 pos{};
        plaf::Vector3 rotation{};  // local Euler angles, degrees
        plaf::Vector3 scale{};
    };

    plaf::Ref<plaf::GameObject> m_Button;
    std::vector<plaf::Ref<plaf::GameObject>> m_Forms;
    TransStruct m_BtnStartTrans;
    TransStruct m_BtnEndTrans;
    std::vector<TransStruct> m_FormsStartTrans;
    std::vector<TransStruct> m_FormsEndTrans;
    float duration = 0.2f;
    bool isActive = true;  // at, or moving towards, the start poses
    plaf::Ref<plaf::GameObject> m_Target;
    std::string m_ToEndBeginFunction;
    std::string m_ToEndFunction;
    std::string m_toStartBeginFunction;
    std::string m_ToStartFunction;
    std::string curTweenFunction;

    void OnClickChange() { BeginTween(""); }
    void ItemOpenView() { BeginTween("ShowChatPanelByItem"); }
    void BeginTween(const std::string& fun);
    void BeginTween(plaf::GameObject* object, const TransStruct& dest);
    void RefreshStartCoord();
    void RefreshEndCoord();
    void SetStartPos();
    void SetEndPos();
    static void SetTrans(plaf::Transform& transform, const TransStruct& trans);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // Moves the button and the panels to (tween) or puts them at (apply) one set of poses;
    // panels past the end of the pose array are skipped with one log line.
    void ForEachPose(const TransStruct& button, const std::vector<TransStruct>& forms,
                     const std::function<void(plaf::GameObject*, const TransStruct&)>& fn);
    static TransStruct Capture(const plaf::Transform& t);
    void Send(const std::string& message);

    plaf::Ref<plaf::Tweener> mFirstPanelTween;
};

} // namespace CodeShare
