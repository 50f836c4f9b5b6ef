// A dynamic font: characters are rendered into the font's texture when asked. Headless, the
// texture is only sized: a square from 256 pixels, doubled until every requested character
// (each character, size and style counting once) fits as one cell of the largest size asked
// for, cells in rows of side / size.
#pragma once

#include <set>
#include <string>
#include <tuple>

namespace plaf {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class DynamicFont {
public:
    static constexpr int kStartSize = 256;

    void RequestCharactersInTexture(const std::string& text, int size, FontStyle style = FontStyle::Normal);
    int TextureWidth() const { return mSide; }
    int TextureHeight() const { return mSide; }
    size_t CharacterCount() const { return mCells.size(); }

private:
    std::set<std::tuple<char32_t, int, FontStyle>> mCells;
    int mCellSize = 0;
    int mSide = kStartSize;
};

} // namespace plaf
