// The drawable widgets of the headless UI toolkit: the widget base, sprites, labels and
// texture widgets. They hold state only; nothing is drawn.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/DynamicFont.h"
#include "platform/ui/UiTypes.h"

namespace plaf {

class GameObject;
class Panel;

// The batch a panel draws a widget in: the render queue it was given.
struct UiDrawCall {
    int renderQueue = 3000;
};

// Something that shows in the window dump as a "[Kind ...]" tag after its object's name (an
// empty tag shows nothing).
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
    // The batch the widget is drawn in once its panel has made one (none before).
    std::shared_ptr<UiDrawCall> drawCall;

    // The panel that draws it: the first on its object or above it; null without one.
    Panel* panel() const;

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
    // The sprite's own pixel size in its atlas (0 = unknown: the headless atlases list
    // sprite names only, so templates and tests give it).
    int naturalWidth = 0;
    int naturalHeight = 0;
    // Sizes the widget to its sprite's natural size when known; the request is counted.
    void MakePixelPerfect() {
        if (naturalWidth > 0 && naturalHeight > 0) {
            width = naturalWidth;
            height = naturalHeight;
        }
        ++mPixelPerfectCount;
        MarkAsChanged();
    }
    int PixelPerfectCount() const { return mPixelPerfectCount; }

private:
    float mFillAmount = 1;
    int mPixelPerfectCount = 0;
};

// A widget that shows a texture by name (the texture data belongs to the resource side).
// It can also load a picture by path: the resource side reads it and the load completes in
// a later frame; a missing picture keeps the one shown. The dump shows the path.
class TextureWidget : public Widget, public UiDumpable {
public:
    using LoadDone = std::function<void()>;
    // Reads the picture at `path` and reports, later, whether it was found.
    using Loader = std::function<void(const std::string& path, std::function<void(bool found)> done)>;

    std::string textureName;

    // Shows the picture at `path` once it has loaded, then calls `done` (also when it is
    // missing, after one warning). Nothing is called once the widget is destroyed.
    void LoadTexture(const std::string& path, LoadDone done);
    std::string DumpTag() const override { return "[Texture " + textureName + "]"; }

    // Installed by the resource side; without one every picture is missing.
    static void SetLoader(Loader loader);
};

// An emoticon of the label's text: a character sequence drawn as one sprite.
struct UiSymbol {
    std::string sequence;
    std::string spriteName;
};

// What a label asks, while it lays out its text, at each character position: the symbol
// whose sequence stands at `offset` (within the first `textLength` characters), or null.
class UiSymbolSource {
public:
    virtual ~UiSymbolSource() = default;
    virtual const UiSymbol* MatchSymbol(const std::u32string& text, int offset, int textLength) = 0;
};

class Label : public Widget, public UiDumpable {
public:
    // One printed character (or symbol) of the laid-out text.
    struct Glyph {
        size_t start = 0;       // its first character in the text (mark-up included)
        size_t length = 1;      // characters it stands for (a symbol's whole sequence)
        int line = 0;
        float x = 0;            // left edge within its line
        const UiSymbol* symbol = nullptr;
    };

    enum class Overflow { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };
    enum class Alignment { Automatic = 0, Left = 1, Center = 2, Right = 3 };
    enum class Effect { None = 0, Shadow = 1, Outline = 2 };

    int fontSize = 20;
    int spacingX = 0;  // letter spacing
    // The template's choice of a dynamic font (one whose texture fills on request).
    bool dynamicFont = false;
    Overflow overflow = Overflow::ShrinkContent;
    Alignment alignment = Alignment::Automatic;
    // A vertical gradient from the top colour to the bottom one, tinted by `color`.
    bool applyGradient = false;
    UiColor gradientTop{};
    UiColor gradientBottom{0.7f, 0.7f, 0.7f, 1};
    // A shadow or outline drawn around the characters in `effectColor`.
    Effect effectStyle = Effect::None;
    UiColor effectColor{0, 0, 0, 1};

    const std::string& Text() const { return mText; }
    void SetText(std::string text);
    // Width and height of the text as laid out: a character is fontSize / 2 wide plus the
    // letter spacing between characters, a line is fontSize high; mark-up takes no room.
    // With ResizeHeight or ClampContent lines wrap at the widget's width. With an emoticon
    // component, a matched symbol takes one character's room and an unmatched emoticon
    // sequence prints as text.
    Vector2 PrintedSize() const;
    std::string DumpTag() const override;

    // The text with its mark-up, as laid out (no line breaks are added).
    const std::string& ProcessedText() const { return mText; }
    // The printed characters, lines from the top, left aligned; `lineCount` gets the number
    // of lines (explicit breaks and wraps).
    std::vector<Glyph> Layout(int* lineCount = nullptr) const;
    // The character (index into the decoded text) printed at a world position; -1 for none.
    int GetCharacterIndexAtPosition(const Vector3& worldPos) const;
    // The target of the link "[url=target]...[/url]" that holds the character; none
    // outside links.
    std::optional<std::string> GetUrlAtCharacterIndex(int characterIndex) const;
    std::optional<std::string> GetUrlAtPosition(const Vector3& worldPos) const;
    // The name written between "【" and "】" before the link at a world position; none when
    // there is no such link or name.
    std::optional<std::string> GetNameBeforeUrlAtPosition(const Vector3& worldPos) const;

    // The emoticon component (a UiSymbolSource) and the widget that draws its sprites.
    Ref<Component> mFaceExpression;
    Ref<Widget> mFaceExpressionLabel;

    // The text without colour, link and emoticon mark-up.
    static std::u32string StripMarkup(const std::string& text);

    // The label's dynamic font; null when its font is not dynamic.
    DynamicFont* Font();

private:
    std::string mText;
    std::unique_ptr<DynamicFont> mFont;
};

} // namespace plaf
