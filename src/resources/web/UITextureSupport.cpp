/*
 * Finds, empties, sizes and fits the texture widget for the picture components. They unload before
 * a load and size after it, with the screen fit as an optional step on top of the size. No state
 * is kept here: the widget reference lives in the caller's cache.
 */
#include "resources/web/UITextureSupport.h"

#include "app/AppGame.h"
#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/TextureData.h"
#include "resources/AssetBundleRefHolder.h"

void FitTextureWidgetToScreen(plaf::UITextureData& widget) {
    using Source = plaf::UITextureData::AspectRatioSource;
    const auto& device = plaf::DeviceInfo::Current();
    // Without a known screen size the widget stays as it is, which also keeps the divisions below
    // from dividing by zero.
    if (device.screenWidth <= 0 || device.screenHeight <= 0) return;
    const float screenRatio = static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight);
    // A square picture (1.0) on a 1600x720 screen (2.22) goes by width: 1080 / 720 * 1600 = 2400
    // units, and its height follows to 2400, so the screen is covered.
    if (widget.AspectRatio() < screenRatio) {
        widget.SetKeepAspectRatio(Source::BasedOnWidth);
        const double width = static_cast<double>(AppGame::standard_height) / device.screenHeight * device.screenWidth;
        widget.SetWidth(static_cast<int>(width + 1e-9));  // toward zero, whatever the rounding of the division
        if (widget.width > AppGame::standard_width * 5) widget.SetWidth(AppGame::standard_width);
    } else {
        widget.SetKeepAspectRatio(Source::BasedOnHeight);
        widget.SetHeight(AppGame::GetAdaptationHeight());
        if (widget.height > AppGame::standard_height * 5) widget.SetHeight(AppGame::standard_height);
    }
}

plaf::UITextureData* TextureWidgetOf(plaf::Component& owner, plaf::Ref<plaf::UITextureData>& cached, bool add) {
    // A missing widget leaves the cache empty, so the next call searches the object again and
    // finds one added meanwhile.
    if (!cached) {
        plaf::GameObject* go = owner.GetGameObject();
        plaf::UITextureData* widget = go->GetComponent<plaf::UITextureData>();
        if (!widget && add) widget = go->AddComponent<plaf::UITextureData>();
        cached = widget;
    }
    return cached.Get();
}

void UnloadTextureWidget(plaf::UITextureData& widget) {
    if (auto* holder = widget.GetGameObject()->GetComponent<AssetBundleRefHolder>()) plaf::GameObject::Destroy(holder);
    widget.mainTexture.reset();
}

void SizeTextureWidget(plaf::UITextureData& widget, const UITextureSize& size) {
    // One side below 1 is enough: 200x0 takes the texture's own size, not a width of 200.
    if (size.height < 1 || size.width < 1 || size.pixelPerfect) {
        plaf::Transform& t = widget.GetGameObject()->GetTransform();
        // The scale is saved around MakePixelPerfect so that whatever that call does to it is
        // undone.
        const plaf::Vector3 scale = t.LocalScale();
        widget.MakePixelPerfect();
        t.SetLocalScale(scale);
    } else {
        widget.height = size.height;
        widget.width = size.width;
        widget.SetKeepAspectRatio(widget.KeepAspectRatio());  // a kept ratio follows the new size
    }
    widget.depth = size.depth;
}
