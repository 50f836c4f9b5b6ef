// One speech bubble of NpcBubblingManager (kind 87): a text over a world object that counts
// its time down on the frame step, fades for half a second and closes. It follows its object
// by a weak reference and closes once that object is gone (a speaker removed from the world).
#pragma once

#include <string>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"
#include "ui/Form.h"

namespace plaf {
class Camera;
class GameObject;
class Label;
class Panel;
class Sprite;
}

class NPCBubblingBox : public CodeShare::Form {
public:
    static constexpr float kWrapWidth = 147;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kOffScreenZ = -2100;

    plaf::Ref<plaf::Label> tipsLabel;
    plaf::Ref<plaf::Sprite> tipsBG;
    plaf::Ref<plaf::GameObject> targetGB;
    bool m_hasTarget = false;  // filled over an object (targetGB then null only once it is gone)
    float m_height = 2.7f;
    float m_time = 5;
    plaf::Ref<plaf::Panel> m_panel;
    ObjGUID m_guid;
    float OffsetY = 0;

    void ShowBox(ObjGUID guid, const std::string& text, plaf::GameObject* target, float time, float height);
    void CloseBox();
    void CalcPos();
    plaf::Panel& BubblePanel();

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_NPCBUBBLINGBOX; }

protected:
    void OnFrame() override;
};
