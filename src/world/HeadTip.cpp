/*
 * Shows a sign made of a type image and a character row, animates it and closes it. Begin starts a
 * chain of tweens in which each finished callback starts the next: grow, shrink, drift. The fade
 * does not depend on that chain; OnFrame derives it from the real time since Begin, so Begin has
 * to run first to set the times it uses.
 */
#include "world/HeadTip.h"

#include <memory>

#include "data/Utf16.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/TextureData.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiTools.h"
#include "world/HeadTipAtlas.h"
#include "world/HeadTipTable.h"

namespace {

constexpr float kAlphaClose = 0.01f;
// With a scale time of 1 and a position time of 2, growing ends at 0.4 s and shrinking at 0.8 s.
// The drift then runs until 2.8 s, while the fade runs from 1 s to 3 s, so the drift is over
// before the sign closes.
constexpr float kScalePart = 0.4f;  // each half of the grow-and-shrink, of the scale time

} // namespace

void HeadTip::Awake() { HeadTipAtlas::UseAtlasTexture(_atlas.Get(), MeshType.Get()); }

void HeadTip::Type(HeadTipType value) {
    mType = value;
    plaf::MeshRenderer* mesh = MeshType.Get();
    if (!mesh) return;
    // An earlier type without an image may have switched the mesh off, so it is switched on before
    // the new image is tried.
    mesh->SetEnabled(true);
    const char* image = value == HeadTipType::CriticalStrike     ? "cs"
                        : value == HeadTipType::BeCriticalStrike ? "bcs"
                        : value == HeadTipType::Dodge            ? "dodge"
                                                                 : nullptr;
    const plaf::UIAtlasData* atlas = _atlas.Get();
    if (!image || !atlas || !HeadTipAtlas::ApplySprite(*atlas, image, *mesh)) mesh->SetEnabled(false);
}

void HeadTip::Description(const std::string& value) {
    mDes = value;
    mData.clear();
    for (char16_t unit : utf16::FromUtf8(value)) {
        auto data = std::make_shared<CodeShare::NumData>();
        // Each record copies the type as it is now, so the type must be set before the text, as
        // Excute does. Changing the type alone leaves the row as it was.
        data->type = mType;
        data->data = unit;
        mData.push_back(std::move(data));
    }
    if (HeadTipTable* grid = GridNum.Get()) grid->DataProvider(mData);
}

void HeadTip::Excute() {
    Type(mType);
    Description(mDes);
}

void HeadTip::Begin(const plaf::Vector3& from, const plaf::Vector3& to, float scale, float tweenScale, float scaleTime,
                    float posTime) {
    (void)from;
    _lastTime = plaf::Time::RealtimeSinceStartup();
    _scale = scale;
    _scaleTime = scaleTime;
    _posTime = posTime;
    _toPostion = to;
    GetTransform().SetLocalScale({scale, scale, scale});
    plaf::TweenScale* grow = plaf::TweenScale::Begin(GetGameObject(), scaleTime * kScalePart, {tweenScale, tweenScale, tweenScale});
    if (grow) {
        grow->onFinished.clear();
        // The tween may outlive the sign, so the callback holds a reference that it checks instead
        // of a bare pointer.
        grow->onFinished.push_back([self = plaf::Ref<HeadTip>(this)] {
            if (HeadTip* tip = self.Get()) tip->BeginScaleBack();
        });
    }
    SetAlpha(1);
}

void HeadTip::BeginScaleBack() {
    // Shrinking returns to the scale kept by Begin, not to the current one.
    plaf::TweenScale* shrink = plaf::TweenScale::Begin(GetGameObject(), _scaleTime * kScalePart, {_scale, _scale, _scale});
    if (!shrink) return;
    shrink->onFinished.clear();
    shrink->onFinished.push_back([self = plaf::Ref<HeadTip>(this)] {
        if (HeadTip* tip = self.Get()) tip->BeginPosTween();
    });
}

void HeadTip::BeginPosTween() {
    // The scale tween's callbacks end here: the next Begin re-arms them.
    if (auto* scaleTween = GetGameObject()->GetComponent<plaf::TweenScale>()) scaleTween->onFinished.clear();
    plaf::TweenPosition* drift = plaf::TweenPosition::Begin(GetGameObject(), _posTime, _toPostion);
    if (drift) drift->method = plaf::Tweener::Method::EaseOut;
}

void HeadTip::SetAlpha(float alpha) {
    // Inactive children are included, so a part shown later already has the right alpha.
    for (plaf::MeshRenderer* renderer : plaf::UiTools::ComponentsInChildren<plaf::MeshRenderer>(*GetGameObject(), true))
        for (const auto& material : renderer->Materials()) material->SetFloat("_Alpha", alpha);
}

void HeadTip::OnFrame() {
    Form::OnFrame();
    const double now = plaf::Time::RealtimeSinceStartup();
    if (now - _lastTime > _scaleTime) {
        // Real time is used, so a changed game speed does not alter the fade. With times 1 and 2,
        // alpha is 0.5 at 2 s and falls below 0.01 shortly before 3 s, which closes the sign.
        const auto alpha = static_cast<float>(1 - (now - _lastTime - _scaleTime) / _posTime);
        SetAlpha(alpha);
        if (alpha < kAlphaClose) Close();
    }
    // Only the camera's direction counts, not its position, so all signs stay parallel to each
    // other.
    if (plaf::Camera* camera = plaf::Camera::Main()) GetTransform().SetRotation(plaf::LookRotation(camera->GetTransform().Forward()));
}

void HeadTipLookAtCamera::OnFrame() {
    plaf::Camera* camera = plaf::Camera::Main();
    if (!camera) return;
    plaf::Transform& t = GetTransform();
    const plaf::Quaternion look = plaf::LookRotation(camera->GetTransform().Position() - t.Position());
    // Looking at the camera points the forward axis at it; the half turn points that axis away,
    // the same way round as HeadTip faces.
    t.SetRotation(plaf::Multiply(look, plaf::Euler(0, 180, 0)));
}
