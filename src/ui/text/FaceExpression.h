// Emoticons in labels: "[es:" + a sprite name + "]" drawn as that sprite of the emoticon
// atlas. UIFaceExpression sits on the emoticon atlas template and answers the labels'
// layout; UILabelExpression is the widget that draws a label's emoticon sprites over it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/TextureData.h"
#include "platform/ui/Widget.h"

namespace CodeShare {

class UIFaceExpression : public plaf::Component, public plaf::UiSymbolSource {
public:
    plaf::Ref<plaf::UIAtlasData> mAtlas;
    std::vector<plaf::UiSymbol> mSymbols;

    const plaf::UIAtlasData* atlas() const { return mAtlas.Get(); }
    // The atlas's sprite material; none without an atlas.
    std::optional<std::string> material() const;

    // One symbol per sprite of the atlas, in its order: "[es:" + name + "]".
    void RefreshSymbols();
    // The first symbol whose whole sequence stands at `offset` before `textLength` and
    // whose sprite is in the atlas; null otherwise.
    const plaf::UiSymbol* MatchSymbol(const std::u32string& text, int offset, int textLength) override;
    std::optional<std::string> GetFaceExpressionSymbolStringFromSpriteName(const std::string& spriteName) const;

    // The emoticon component of the resources (ResourceManager::SetFaceExpression); its
    // symbols are built from its atlas the first time it is fetched without any.
    static UIFaceExpression* Fetch();

private:
    bool mFetched = false;
};

// One emoticon sprite drawn by UILabelExpression, in the parent label's space.
struct EmoticonQuad {
    std::string spriteName;
    plaf::UiBounds rect;
    plaf::UiColor color;
};

class UILabelExpression : public plaf::Widget {
public:
    plaf::Ref<plaf::Label> mLabelParent;

    // The emoticon atlas's material; none without a parent label or an emoticon component
    // (fetched for the parent when it has none).
    std::optional<std::string> material();
    // The geometry: the parent's text laid out again with its settings, one quad per
    // emoticon, tinted with this widget's colour; nothing without a parent.
    std::vector<EmoticonQuad> OnFill();
};

} // namespace CodeShare
