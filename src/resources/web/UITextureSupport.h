// What the two texture components share: their widget, its release, and the size rule
// they apply to it after each load.
#pragma once

#include "platform/ObjectRef.h"

namespace plaf {
class Component;
class UITextureData;
}

// The texture widget on `owner`'s object (kept in `cached`); added when missing and `add` is set.
plaf::UITextureData* TextureWidgetOf(plaf::Component& owner, plaf::Ref<plaf::UITextureData>& cached, bool add);
// Drops the shown picture: destroys the bundle-reference holder on the widget's object
// (which releases the picture's bundle) and clears the widget's texture.
void UnloadTextureWidget(plaf::UITextureData& widget);

struct UITextureSize {
    int width = 0;   // below 1 (either side): the texture's own pixel size
    int height = 0;
    int depth = 0;
    bool pixelPerfect = false;  // the texture's own pixel size whatever the sizes say
};

// Sizes the widget (the scene object's scale stays as it was) and gives it its depth.
void SizeTextureWidget(plaf::UITextureData& widget, const UITextureSize& size);
// Fits the picture to the screen: one narrower than the screen keeps its ratio driven by
// its width, which becomes the screen's width in UI units (1920 instead past 9600);
// otherwise by its height, which becomes the adaptation height (1080 instead past 5400).
void FitTextureWidgetToScreen(plaf::UITextureData& widget);
