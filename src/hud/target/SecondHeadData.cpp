/*
 * Writes a unit's values into the widgets of one head block. SetHP and SetMp share the same two
 * helpers, one for the bar's fill and one for the text, and pass over a widget that is not bound.
 * The block keeps no copy of the values, so the caller must pass both current and maximum each
 * time.
 */
#include "hud/target/SecondHeadData.h"

#include <string>

#include "data/DataIcons.h"

namespace {
constexpr plaf::UiColor kHpFillColour{1, 0, 0, 1};

// 250 of 1000 gives 0.25. The result is not clamped, so 1200 of 1000 gives 1.2.
float Fraction(int64_t cur, int64_t max) { return max == 0 ? 0.0f : static_cast<float>(cur) / static_cast<float>(max); }

std::string Numbers(int64_t cur, int64_t max) { return std::to_string(cur) + "/" + std::to_string(max); }
} // namespace

// The returned views point at string literals and so stay valid for the whole run.
std::string_view SecondHeadData::ElementSpriteName(int elementType) {
    switch (elementType) {
    case 1: return "windAttr";
    case 2: return "soilAttr";
    case 3: return "darkAttr";
    case 4: return "waterAttr";
    case 5: return "fireAttr";
    default: return "wuxing_wu";
    }
}

void SecondHeadData::SetInfo(int elementType, uint32_t iconId) {
    if (plaf::Sprite* head = HeadIcon.Get()) {
        // Cleared before the lookup, so the previous creature's sprite name does not linger.
        head->spriteName.clear();
        DataIcons::GetIconPath(iconId, head, true);
    }
    if (plaf::Sprite* element = ElementIcon.Get()) element->spriteName = std::string(ElementSpriteName(elementType));
}

void SecondHeadData::SetInfo(PlayerCareer career, uint32_t transferNum) {
    DataIcons::SetSectIconByCareer(HeadIcon.Get(), static_cast<uint32_t>(career), transferNum);
}

void SecondHeadData::SetHP(int64_t curHp, int64_t maxHp, bool /*initHp*/) {
    if (plaf::Sprite* fill = HpFg.Get()) {
        fill->color = kHpFillColour;
        fill->MarkAsChanged();
    }
    if (plaf::Slider* bar = Hp.Get()) bar->SetValue(Fraction(curHp, maxHp));
    if (plaf::Label* label = m_lblHp.Get()) label->SetText(Numbers(curHp, maxHp));
}

void SecondHeadData::SetMp(int64_t curMp, int64_t maxMp) {
    if (plaf::Slider* bar = Mp.Get()) bar->SetValue(Fraction(curMp, maxMp));
    if (plaf::Label* label = m_lblMp.Get()) label->SetText(Numbers(curMp, maxMp));
}
