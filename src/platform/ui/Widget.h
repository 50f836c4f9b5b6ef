// The drawable widgets of the headless UI toolkit: the widget base, sprites, labels and
// texture widgets. They hold state only; nothing is drawn.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/ui/UiTypes.h"

namespace plaf {

class GameObject;

// Something that shows in the window dump as a "[Kind ...]" tag after its object's name.
class UiDumpable {
public:
    virtual ~UiDumpable() = default;
    virtual std::string DumpTag() const = 0;
};

class Widget : public Component {
public:
    int width = 100;
    int height = 100;
    int depth = 0;
    UiColor color{};
    UiPivot pivot = UiPivot::Center;
    // The part of the widget drawn: left, bottom, right, top as fractions of its rectangle.
    Vector4 drawRegion{0, 0, 1, 1};

    float Alpha() const { return color.a; }
    void SetAlpha(float a) {
        color.a = a;
        MarkAsChanged();
    }
    // The rectangle in the widget's own space, placed by its pivot.
    UiBounds LocalBounds() const;
    // The rectangle in the space of `relativeTo` (an ancestor, or the world when null).
    UiBounds BoundsIn(const GameObject* relativeTo) const;

    // Redraw requests, counted for tests.
    void MarkAsChanged() { ++mChangeCount; }
    int ChangeCount() const { return mChangeCount; }

private:
    int mChangeCount = 0;
};

class Sprite : public Widget, public UiDumpable {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillDirection { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    std::string spriteName;
    std::string atlasName;
    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Radial360;
    bool invert = false;

    float FillAmount() const { return mFillAmount; }
    // Clamped to 0..1 (a filled sprite shows that part of itself).
    void SetFillAmount(float amount);
    std::string DumpTag() const override;
    // Sizes the widget to its sprite's pixel size. The headless atlases list sprite names
    // only, so the size stays; the request is counted for tests.
    void MakePixelPerfect() {
        ++mPixelPerfectCount;
        MarkAsChanged();
    }
    int PixelPerfectCount() const { return mPixelPerfectCount; }

private:
    float mFillAmount = 1;
    int mPixelPerfectCount = 0;
};

// A widget that shows a texture by name (the texture data belongs to the resource side).
class TextureWidget : public Widget {
public:
    std::string textureName;
};

class Label : public Widget, public UiDumpable {
public:
    enum class Overflow { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };
    enum class Alignment { Automatic = 0, Left = 1, Center = 2, Right = 3 };

    int fontSize = 20;
    int spacingX = 0;  // letter spacing
    Overflow overflow = Overflow::ShrinkContent;
    Alignment alignment = Alignment::Automatic;

    const std::string& Text() const { return mText; }
    void SetText(std::string text);
    // Width and height of the text as laid out: a character is fontSize / 2 wide plus the
    // letter spacing between characters, a line is fontSize high; mark-up takes no room.
    // With ResizeHeight or ClampContent lines wrap at the widget's width.
    Vector2 PrintedSize() const;
    std::string DumpTag() const override;

    // The text without colour, link and emoticon mark-up.
    static std::u32string StripMarkup(const std::string& text);

private:
    std::string mText;
};

} // namespace plaf
