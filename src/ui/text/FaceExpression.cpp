/*
 * Turns emoticon marks in label text into sprites of an atlas. RefreshSymbols builds the symbol
 * list from the atlas, MatchSymbol answers which symbol stands at a text position, and OnFill
 * makes a quad from each laid-out glyph that carries a symbol. The label's mFaceExpression links
 * the two classes: material() fills it through Fetch when it is empty.
 */
#include "ui/text/FaceExpression.h"

#include "resources/ResourceManager.h"

namespace CodeShare {

std::optional<std::string> UIFaceExpression::material() const {
    if (const plaf::UIAtlasData* a = mAtlas.Get()) return a->materialName;
    return std::nullopt;
}

// MatchSymbol returns pointers into mSymbols, so a refresh leaves earlier results dangling.
// Without an atlas the list ends up empty.
void UIFaceExpression::RefreshSymbols() {
    mSymbols.clear();
    const plaf::UIAtlasData* a = mAtlas.Get();
    if (!a) return;
    for (const std::string& sprite : a->spriteNames)
        if (a->HasSprite(sprite)) mSymbols.push_back(plaf::UiSymbol{"[es:" + sprite + "]", sprite});
}

const plaf::UiSymbol* UIFaceExpression::MatchSymbol(const std::u32string& text, int offset, int textLength) {
    const plaf::UIAtlasData* a = mAtlas.Get();
    if (offset < 0) return nullptr;
    for (const plaf::UiSymbol& symbol : mSymbols) {
        std::u32string sequence = plaf::DecodeUiText(symbol.sequence);
        // Lengths count decoded characters: "[es:a1]" has 7, so at offset 3 it needs a textLength
        // of at least 10. textLength must not exceed the text's size, since compare throws when
        // its start lies past the end.
        if (sequence.empty() || offset + static_cast<int>(sequence.size()) > textLength) continue;
        if (text.compare(static_cast<size_t>(offset), sequence.size(), sequence) != 0) continue;
        if (a && a->HasSprite(symbol.spriteName)) return &symbol;
    }
    return nullptr;
}

std::optional<std::string> UIFaceExpression::GetFaceExpressionSymbolStringFromSpriteName(const std::string& spriteName) const {
    for (const plaf::UiSymbol& symbol : mSymbols)
        if (symbol.spriteName == spriteName) return symbol.sequence;
    return std::nullopt;
}

UIFaceExpression* UIFaceExpression::Fetch() {
    ResourceManager* resources = ResourceManager::Instance();
    auto* face = resources ? dynamic_cast<UIFaceExpression*>(resources->SetFaceExpression()) : nullptr;
    // mFetched limits this fill to the first fetch; a list that is already filled is kept.
    if (face && !face->mFetched) {
        face->mFetched = true;
        if (face->mSymbols.empty()) face->RefreshSymbols();
    }
    return face;
}

std::optional<std::string> UILabelExpression::material() {
    plaf::Label* parent = mLabelParent.Get();
    if (!parent) return std::nullopt;
    if (!parent->mFaceExpression) parent->mFaceExpression = plaf::Ref<plaf::Component>(UIFaceExpression::Fetch());
    auto* face = dynamic_cast<UIFaceExpression*>(parent->mFaceExpression.Get());
    return face ? face->material() : std::nullopt;
}

std::vector<EmoticonQuad> UILabelExpression::OnFill() {
    std::vector<EmoticonQuad> quads;
    const plaf::Label* parent = mLabelParent.Get();
    if (!parent) return quads;
    plaf::UiColor tint{color.r, color.g, color.b, Alpha()};
    plaf::UiBounds rect = parent->LocalBounds();
    float w = parent->fontSize / 2.0f, h = static_cast<float>(parent->fontSize);
    for (const plaf::Label::Glyph& g : parent->Layout()) {
        if (!g.symbol) continue;
        EmoticonQuad quad{g.symbol->spriteName, {}, tint};
        float left = rect.min.x + g.x, top = rect.max.y - g.line * h;
        quad.rect.Encapsulate(plaf::Vector3{left, top - h, 0});
        quad.rect.Encapsulate(plaf::Vector3{left + w, top, 0});
        quads.push_back(quad);
    }
    return quads;
}

} // namespace CodeShare
