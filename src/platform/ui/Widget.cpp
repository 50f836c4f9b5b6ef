/*
 * Implements the widgets of the headless toolkit: their boxes, the text layout of labels, the
 * links in labels and the loading of pictures. Label text is decoded to code points first, and
 * Layout turns it into glyphs that keep their index in that decoded text, mark-up included.
 * Measuring and hit testing both build on Layout, so they agree on line breaks. The link lookups
 * take the index from the hit test and search the same decoded text around it.
 */
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Utf8Encode.h"
#include "platform/ui/Panel.h"

namespace plaf {

std::u32string DecodeUiText(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length. A byte that is no lead byte, or a sequence cut off by
        // the end of the text, is taken as a single character.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + len > s.size()) len = 1;
        // The mask drops the length bits of the lead byte, then six bits come from each following
        // byte: E3 80 90 gives 3, then C0, then 3010 in hex.
        char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string EncodeUiText(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) AppendUtf8(out, c);
    return out;
}

namespace {
bool IsHex(char32_t c) { return c < 128 && std::isxdigit(static_cast<int>(c)); }

// Length of the mark-up tag starting at `i`, or 0 when none starts there. Emoticon
// sequences count as mark-up only when `emoticonsAreMarkup`.
size_t MarkupLength(const std::u32string& t, size_t i, bool emoticonsAreMarkup = true) {
    if (t[i] != U'[') return 0;
    size_t close = t.find(U']', i);
    if (close == std::u32string::npos) return 0;
    std::u32string body = t.substr(i + 1, close - i - 1);
    bool hex = (body.size() == 6 || body.size() == 8) && std::all_of(body.begin(), body.end(), IsHex);
    if (hex || body == U"-" || body == U"/url" || body.rfind(U"url=", 0) == 0 ||
        (emoticonsAreMarkup && body.rfind(U"es:", 0) == 0))
        return close - i + 1;
    return 0;
}

// The link start that holds `index`: the index itself when "[url=" begins there, else the
// last "[url=" before it.
size_t LinkStartAt(const std::u32string& t, size_t index) {
    if (t.compare(index, 5, U"[url=") == 0) return index;
    return t.rfind(U"[url=", index);
}
} // namespace

// The nearest panel wins, starting with the widget's own object; null when no ancestor has one.
Panel* Widget::panel() const {
    for (GameObject* go = GetGameObject(); go; go = go->Parent())
        if (auto* found = go->GetComponent<Panel>()) return found;
    return nullptr;
}

UiBounds Widget::LocalBounds() const {
    // The pivot sits at the local origin. A 100 x 40 widget spans -50..50 by -20..20 with Center,
    // and 0..100 by -40..0 with TopLeft.
    Vector2 o = PivotOffset(pivot);
    UiBounds b;
    float x0 = -o.x * width, y0 = -o.y * height;
    b.Encapsulate(Vector3{x0, y0, 0});
    b.Encapsulate(Vector3{x0 + width, y0 + height, 0});
    return b;
}

UiBounds Widget::BoundsIn(const GameObject* relativeTo) const {
    UiBounds local = LocalBounds();
    // Walk up to `relativeTo`, applying scale and position (rotation is not used by UI).
    Vector3 corners[2] = {local.min, local.max};
    const GameObject* o = GetGameObject();
    // The transform of relativeTo itself is not applied. With null, or an object that is not an
    // ancestor, the walk ends at the root and the box is in world space.
    while (o && o != relativeTo) {
        const Transform& t = o->GetTransform();
        for (auto& c : corners) {
            Vector3 s = t.LocalScale();
            Vector3 p = t.LocalPosition();
            c = {c.x * s.x + p.x, c.y * s.y + p.y, c.z * s.z + p.z};
        }
        o = o->Parent();
    }
    // Building the box anew puts the corners back in order, since a negative scale swaps minimum
    // and maximum.
    UiBounds b;
    b.Encapsulate(corners[0]);
    b.Encapsulate(corners[1]);
    return b;
}

void Sprite::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so setting 1.5 on a full sprite counts as no change.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == mFillAmount) return;
    mFillAmount = amount;
    MarkAsChanged();
}

std::string Sprite::DumpTag() const {
    std::string fill = type == Type::Filled ? " fill=" + FormatUiNumber(mFillAmount) : "";
    return "[Sprite " + spriteName + " a=" + FormatUiNumber(Alpha()) + fill + "]";
}

void Label::SetText(std::string text) {
    if (text == mText) return;
    // The text is stored before measuring because PrintedSize lays out mText. ResizeHeight wraps
    // at the current width and changes only the height; ResizeFreely does not wrap and takes both
    // sizes from the text.
    mText = std::move(text);
    if (overflow == Overflow::ResizeHeight || overflow == Overflow::ResizeFreely) {
        Vector2 size = PrintedSize();
        if (overflow == Overflow::ResizeFreely) width = static_cast<int>(size.x);
        height = std::max(static_cast<int>(size.y), fontSize);
    }
    MarkAsChanged();
}

std::u32string Label::StripMarkup(const std::string& text) {
    std::u32string t = DecodeUiText(text);
    std::u32string out;
    for (size_t i = 0; i < t.size();) {
        // Emoticon sequences are removed too, as MarkupLength counts them as mark-up by default.
        if (size_t len = MarkupLength(t, i)) {
            i += len;
            continue;
        }
        out.push_back(t[i++]);
    }
    return out;
}

std::vector<Label::Glyph> Label::Layout(int* lineCount) const {
    std::u32string t = DecodeUiText(mText);
    // Null when no face expression is set or it is no symbol source. Emoticon sequences are then
    // skipped as mark-up; with a source they stay in the text so that MatchSymbol can see them.
    auto* symbols = dynamic_cast<UiSymbolSource*>(mFaceExpression.Get());
    const float advance = fontSize / 2.0f + spacingX;
    const bool wrap = overflow == Overflow::ResizeHeight || overflow == Overflow::ClampContent;
    size_t perLine = SIZE_MAX;
    if (wrap && width > 0)
        perLine = static_cast<size_t>(std::max(1.0f, (width + spacingX) / (fontSize / 2.0f + spacingX)));
    std::vector<Glyph> glyphs;
    int line = 0;
    size_t column = 0;
    const int length = static_cast<int>(t.size());
    for (size_t i = 0; i < t.size();) {
        if (t[i] == U'\n') {
            ++line;
            column = 0;
            ++i;
            continue;
        }
        if (size_t markup = MarkupLength(t, i, symbols == nullptr)) {
            i += markup;
            continue;
        }
        Glyph g;
        g.start = i;
        if (symbols) {
            g.symbol = symbols->MatchSymbol(t, static_cast<int>(i), length);
            // The length is at least 1, so an empty sequence cannot stall the loop. A symbol takes
            // one column however long its sequence is.
            if (g.symbol) g.length = std::max<size_t>(1, DecodeUiText(g.symbol->sequence).size());
        }
        // The break is made only when another glyph follows, so a line that is exactly full adds
        // no empty line after it.
        if (column == perLine) {
            ++line;
            column = 0;
        }
        g.line = line;
        g.x = column * advance;
        ++column;
        glyphs.push_back(g);
        i += g.length;
    }
    // Empty text counts as one line, and a newline at the end opens another.
    if (lineCount) *lineCount = line + 1;
    return glyphs;
}

Vector2 Label::PrintedSize() const {
    int lines = 0;
    std::vector<Glyph> glyphs = Layout(&lines);
    std::vector<size_t> perLine(static_cast<size_t>(lines), 0);
    for (const Glyph& g : glyphs) ++perLine[static_cast<size_t>(g.line)];
    float charWidth = fontSize / 2.0f;
    float widest = 0;
    // Spacing lies between glyphs only: five glyphs at font size 20 and spacing 2 are 5 x 10 + 4 x
    // 2 = 58 wide. Empty lines are skipped because n - 1 would wrap around for an unsigned 0.
    for (size_t n : perLine)
        if (n > 0) widest = std::max(widest, n * charWidth + (n - 1) * spacingX);
    return {widest, static_cast<float>(lines * fontSize)};
}

// Returns the glyph's index in the decoded text with mark-up counted, or -1 when the point hits no
// glyph.
int Label::GetCharacterIndexAtPosition(const Vector3& worldPos) const {
    // The label's origin and scale in the world, as BoundsIn places it.
    Vector3 origin{}, scale{1, 1, 1};
    for (const GameObject* o = GetGameObject(); o; o = o->Parent()) {
        const Transform& t = o->GetTransform();
        Vector3 s = t.LocalScale(), p = t.LocalPosition();
        origin = {origin.x * s.x + p.x, origin.y * s.y + p.y, origin.z * s.z + p.z};
        scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
    }
    // A zero scale cannot be inverted, and a label that flat has nothing to hit.
    if (scale.x == 0 || scale.y == 0) return -1;
    float lx = (worldPos.x - origin.x) / scale.x;
    float ly = (worldPos.y - origin.y) / scale.y;
    UiBounds rect = LocalBounds();
    float fromTop = rect.max.y - ly;
    if (fromTop < 0 || fontSize <= 0) return -1;
    int line = static_cast<int>(fromTop / fontSize);
    std::vector<Glyph> glyphs = Layout();
    std::vector<float> lineWidth;
    float charWidth = fontSize / 2.0f;
    for (const Glyph& g : glyphs) {
        if (static_cast<size_t>(g.line) >= lineWidth.size()) lineWidth.resize(static_cast<size_t>(g.line) + 1, 0);
        // Glyphs come in reading order, so the last one on a line leaves that line's right edge
        // here.
        lineWidth[static_cast<size_t>(g.line)] = g.x + charWidth;
    }
    for (const Glyph& g : glyphs) {
        if (g.line != line) continue;
        float rectWidth = rect.max.x - rect.min.x, used = lineWidth[static_cast<size_t>(line)];
        float offset = alignment == Alignment::Center ? (rectWidth - used) / 2
                       : alignment == Alignment::Right ? rectWidth - used
                                                       : 0.0f;
        float left = rect.min.x + offset + g.x;
        if (lx >= left && lx < left + charWidth + spacingX) return static_cast<int>(g.start);
    }
    return -1;
}

std::optional<std::string> Label::GetUrlAtCharacterIndex(int characterIndex) const {
    std::u32string t = DecodeUiText(mText);
    // The -1 of a missed hit test ends here, so callers can pass it on unchecked.
    if (characterIndex < 0 || static_cast<size_t>(characterIndex) >= t.size()) return std::nullopt;
    size_t index = static_cast<size_t>(characterIndex);
    size_t start = LinkStartAt(t, index);
    if (start == std::u32string::npos) return std::nullopt;
    size_t close = t.find(U']', start + 5);
    if (close == std::u32string::npos) return std::nullopt;
    size_t end = t.find(U"[/url]", close);
    // The link reaches through its "[/url]" tag, six characters, or to the end of the text when it
    // is not closed. In "a[url=x]b[/url]c", index 8 gives "x" and index 15 gives nothing.
    size_t linkEnd = end == std::u32string::npos ? t.size() : end + 6;
    if (index >= linkEnd) return std::nullopt;
    return EncodeUiText(t.substr(start + 5, close - start - 5));
}

std::optional<std::string> Label::GetUrlAtPosition(const Vector3& worldPos) const {
    return GetUrlAtCharacterIndex(GetCharacterIndexAtPosition(worldPos));
}

std::optional<std::string> Label::GetNameBeforeUrlAtPosition(const Vector3& worldPos) const {
    int at = GetCharacterIndexAtPosition(worldPos);
    std::u32string t = DecodeUiText(mText);
    // Indexes in the last six characters give nothing. A glyph inside a closed link still passes,
    // because the six characters of "[/url]" come after it.
    if (at < 0 || static_cast<size_t>(at) + 6 >= t.size()) return std::nullopt;
    size_t start = LinkStartAt(t, static_cast<size_t>(at));
    if (start == std::u32string::npos) return std::nullopt;
    // Takes the last opening bracket before the link and the text up to the next closing one.
    size_t open = t.rfind(U'\u3010', start);
    if (open == std::u32string::npos) return std::nullopt;
    size_t close = t.find(U'\u3011', open);
    if (close == std::u32string::npos) return std::nullopt;
    return EncodeUiText(t.substr(open + 1, close - open - 1));
}

DynamicFont* Label::Font() {
    if (!dynamicFont) return nullptr;
    // Created on first request and kept by the label, so later calls return the same font.
    if (!mFont) mFont = std::make_unique<DynamicFont>();
    return mFont.get();
}

namespace {
std::string ColorText(const UiColor& c) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f,%.2f,%.2f,%.2f", c.r, c.g, c.b, c.a);
    return text;
}
} // namespace

// The text, then the gradient and the outline only when they are on.
std::string Label::DumpTag() const {
    std::string tag = "[Label \"" + mText + "\"";
    if (applyGradient) tag += " gradient " + ColorText(gradientTop) + "/" + ColorText(gradientBottom);
    if (effectStyle == Effect::Outline) tag += " outline " + ColorText(effectColor);
    else if (effectStyle == Effect::Shadow) tag += " shadow " + ColorText(effectColor);
    return tag + "]";
}

namespace {
TextureWidget::Loader& TextureLoader() {
    // One loader shared by all texture widgets, built on first use and empty until SetLoader
    // stores one.
    static TextureWidget::Loader loader;
    return loader;
}
} // namespace

void TextureWidget::SetLoader(Loader loader) { TextureLoader() = std::move(loader); }

void TextureWidget::LoadTexture(const std::string& path, LoadDone done) {
    Ref<TextureWidget> self(this);
    // The callback holds a reference to the widget that it checks before use, as the loader may
    // answer after the widget is gone; done is then not called. Otherwise done runs after success
    // and failure alike, and a failure keeps the old texture name.
    auto finish = [self, path, done = std::move(done)](bool found) {
        TextureWidget* widget = self.Get();
        if (!widget) return;
        if (found) {
            widget->textureName = path;
            widget->MarkAsChanged();
        } else {
            Log::Warning("picture not found: " + path);
        }
        if (done) done();
    };
    if (TextureLoader()) TextureLoader()(path, std::move(finish));
    else finish(false);
}

} // namespace plaf
