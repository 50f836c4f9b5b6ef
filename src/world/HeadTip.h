// A floating sign over a unit's head, drawn with flat meshes in the scene: an optional type
// image ("cs", "bcs" or "dodge") and a row of characters (digits, plus and minus) cut from
// one texture atlas. Begin grows it and shrinks it back, then drifts it to a target point
// while it fades; it faces along the main camera and closes itself once faded. Nothing in
// the client shows one yet; the combat numbers are the battle tips. Main thread only.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "ui/Form.h"
#include "ui/UIItemData.h"
#include "ui/text/LabelCells.h"

class HeadTipTable;
namespace plaf {
class MeshRenderer;
class UIAtlasData;
} // namespace plaf

class HeadTip : public CodeShare::Form {
public:
    using HeadTipType = CodeShare::HeadTipType;

    plaf::Ref<plaf::MeshRenderer> MeshType;  // the type image
    plaf::Ref<plaf::UIAtlasData> _atlas;
    double _lastTime = 0;  // real seconds when Begin ran
    plaf::Ref<HeadTipTable> GridNum;  // the characters
    HeadTipType mType = HeadTipType::CriticalStrike;
    std::string mDes;
    CodeShare::UIItemDataList mData;
    float _scale = 0;
    float _scaleTime = 0;
    float _posTime = 0;
    plaf::Vector3 _toPostion{};

    HeadTipType Type() const { return mType; }
    // Keeps the type and shows its image ("cs", "bcs", "dodge"); any other type, or an image
    // missing from the atlas, switches the type mesh off.
    void Type(HeadTipType value);
    const std::string& Description() const { return mDes; }
    // Keeps the text and binds one character record per UTF-16 unit of it to the row.
    void Description(const std::string& value);
    // Applies the kept type and text again.
    void Excute();
    // Grows from `scale` to `tweenScale` and back over 0.4 x scaleTime seconds each, then
    // drifts to `to` over posTime seconds; `from` is not used.
    void Begin(const plaf::Vector3& from, const plaf::Vector3& to, float scale, float tweenScale, float scaleTime,
               float posTime);
    void BeginScaleBack();
    void BeginPosTween();

protected:
    // The creation step: the type mesh takes the atlas texture (the window base's is not run).
    void Awake() override;
    void OnFirstFrame() override {}
    // The redraw, then the fade and self-close after the scale time, then the turn along the
    // main camera's forward direction.
    void OnFrame() override;

private:
    void SetAlpha(float alpha);
};

// Turns its object to face away from the main camera every frame (it looks at the camera,
// then turns half round about its up axis).
class HeadTipLookAtCamera : public plaf::Component {
protected:
    void OnFrame() override;
};
