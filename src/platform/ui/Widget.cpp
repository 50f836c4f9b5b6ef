#include "platform/ui/Widget.h"

#include <algorithm>
#include <cctype>

#include "platform/GameObject.h"

namespace plaf {

namespace {
// Decodes UTF-8; a broken byte counts as one character.
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + len > s.size()) len = 1;
        char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

bool IsHex(char32_t c) { return c < 128 && std::isxdigit(static_cast<int>(c)); }

// Length of the mark-up tag starting at `i`, or 0 when none starts there.
size_t MarkupLength(const std::u32string& t, size_t i) {
    if (t[i] != U'[') return 0;
    size_t close = t.find(U']', i);
    if (close == std::u32string::npos) return 0;
    std::u32string body = t.substr(i + 1, close - i - 1);
    bool hex = (body.size() == 6 || body.size() == 8) && std::all_of(body.begin(), body.end(), IsHex);
    if (hex || body == U"-" || body == U"/url" || body.rfind(U"url=", 0) == 0 || body.rfind(U"es:", 0) == 0)
        return close - i + 1;
    return 0;
}
} // namespace

UiBounds Widget::LocalBounds() const {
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
    while (o && o != relativeTo) {
        const Transform& t = o->GetTransform();
        for (auto& c : corners) {
            Vector3 s = t.LocalScale();
            Vector3 p = t.LocalPosition();
            c = {c.x * s.x + p.x, c.y * s.y + p.y, c.z * s.z + p.z};
        }
        o = o->Parent();
    }
    UiBounds b;
    b.Encapsulate(corners[0]);
    b.Encapsulate(corners[1]);
    return b;
}

void Sprite::SetFillAmount(float amount) {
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
    mText = std::move(text);
    if (overflow == Overflow::ResizeHeight || overflow == Overflow::ResizeFreely) {
        Vector2 size = PrintedSize();
        if (overflow == Overflow::ResizeFreely) width = static_cast<int>(size.x);
        height = std::max(static_cast<int>(size.y), fontSize);
    }
    MarkAsChanged();
}

std::u32string Label::StripMarkup(const std::string& text) {
    std::u32string t = DecodeUtf8(text);
    std::u32string out;
    for (size_t i = 0; i < t.size();) {
        if (size_t len = MarkupLength(t, i)) {
            i += len;
            continue;
        }
        out.push_back(t[i++]);
    }
    return out;
}

Vector2 Label::PrintedSize() const {
    std::u32string plain = StripMarkup(mText);
    float charWidth = fontSize / 2.0f;
    bool wrap = overflow == Overflow::ResizeHeight || overflow == Overflow::ClampContent;
    float widest = 0;
    int lines = 0;
    auto lineWidth = [&](size_t n) { return n == 0 ? 0.0f : n * charWidth + (n - 1) * spacingX; };
    size_t start = 0;
    while (true) {
        size_t nl = plain.find(U'\n', start);
        size_t n = (nl == std::u32string::npos ? plain.size() : nl) - start;
        size_t perLine = n;
        if (wrap && width > 0) {
            perLine = static_cast<size_t>(std::max(1.0f, (width + spacingX) / (charWidth + spacingX)));
        }
        if (n == 0) {
            ++lines;
        } else {
            while (n > 0) {
                size_t take = std::min(n, perLine);
                widest = std::max(widest, lineWidth(take));
                n -= take;
                ++lines;
            }
        }
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    return {widest, static_cast<float>(lines * fontSize)};
}

std::string Label::DumpTag() const { return "[Label \"" + mText + "\"]"; }

} // namespace plaf
