/*
 * Maps each CommonColorType to a hexadecimal text and hands it out in three forms: the text
 * itself, a UiColor for widgets, and a colour tag round a string. ColorText is the single source,
 * so a changed entry there alters labels, tagged strings, buttons and the monster colour alike.
 * The green-or-red and white-or-red helpers just choose a type and pass it on.
 */
#include "ui/text/ColorTools.h"

#include <algorithm>

#include "app/TextFields.h"
#include "platform/ui/Widget.h"

namespace {

// Each entry needs at least six digits, as Channel reads three pairs without a length check. The
// eighth-digit form carries alpha, which reaches the tags but not the UiColor.
const char* ColorText(CommonColorType type) {
    switch (type) {
    case CommonColorType::Quality_White: return "dfdfdfff";
    case CommonColorType::Quality_Blue: return "4ba2fbff";
    case CommonColorType::Quality_Purple: return "ad63f7ff";
    case CommonColorType::Quality_Orange: return "d06d03ff";
    case CommonColorType::Quality_Red: return "ed1616ff";
    case CommonColorType::Quality_Green: return "40c475ff";
    case CommonColorType::Quality_BrightGreen: return "00c64fff";
    case CommonColorType::Quality_Gloden: return "ffd700ff";
    case CommonColorType::Quality_Carmine: return "e22fe2ff";
    case CommonColorType::Quality_Grey: return "a9a9a9ff";
    case CommonColorType::Quality_OrdinaryBlue: return "0194c9ff";
    case CommonColorType::Text_White: return "dfdfdfff";
    case CommonColorType::Text_Grey: return "5B5A59FF";
    case CommonColorType::Text_Green: return "00C64FFF";
    case CommonColorType::Text_Blue: return "78A9F1FF";
    case CommonColorType::Text_Orange: return "ffba00ff";
    case CommonColorType::Text_Red: return "C61E00FF";
    case CommonColorType::Text_Carmine: return "e22fe2ff";
    case CommonColorType::Special_Wing_Color: return "C91610";
    }
    // Reached by a number cast to the enum that matches no case; it falls back to the white text.
    return "dfdfdfff";
}

// A hexadecimal digit's value, 0 for any other character.
int HexDigit(char c) { return std::max(HexDigitValue(c), 0); }

// Pair 0 of "4ba2fbff" is "4b": 4 x 16 + 11 = 75, and 75 / 255 is about 0.29.
float Channel(const char* text, int pair) { return (HexDigit(text[pair * 2]) * 16 + HexDigit(text[pair * 2 + 1])) / 255.0f; }

void SetLabelColor(plaf::Label* label, CommonColorType type) {
    // A null label is skipped, so the public label setters can be called for a widget that is
    // absent.
    if (!label) return;
    label->color = ColorTools::GetColorByColorType(type);
    // Comes after the colour is stored, so that the label is marked with its new value in place.
    label->MarkAsChanged();
}

} // namespace

std::string ColorTools::GetColorStrByColorType(CommonColorType type) { return ColorText(type); }

// Alpha is fixed at 1, so the six-digit wing colour converts like the eight-digit entries.
plaf::UiColor ColorTools::GetColorByColorType(CommonColorType type) {
    const char* text = ColorText(type);
    return plaf::UiColor{Channel(text, 0), Channel(text, 1), Channel(text, 2), 1.0f};
}

void ColorTools::SetLabelColorByColorType(plaf::Label* label, CommonColorType type) { SetLabelColor(label, type); }

// Calling this twice on one string nests the tags, since the old pair is kept inside the new one.
void ColorTools::SetStringColorByColorType(std::string& str, CommonColorType type) {
    str = GetStringWithColorByColorType(str, type);
}

// "Sword" in Text_White becomes "[dfdfdfff]Sword[-]". An empty string still yields the two tags,
// so test for emptiness before colouring.
std::string ColorTools::GetStringWithColorByColorType(const std::string& str, CommonColorType type) {
    return "[" + GetColorStrByColorType(type) + "]" + str + "[-]";
}

void ColorTools::SetLabelColorGreenOrRed(plaf::Label* label, bool isGreen) {
    SetLabelColor(label, isGreen ? CommonColorType::Text_Green : CommonColorType::Text_Red);
}

void ColorTools::SetLabelColorWhiteOrRed(plaf::Label* label, bool isWhite) {
    SetLabelColor(label, isWhite ? CommonColorType::Text_White : CommonColorType::Text_Red);
}

void ColorTools::SetStringColorGreenOrRed(std::string& str, bool isGreen) { str = GetStringColorGreenOrRed(str, isGreen); }

void ColorTools::SetStringGreenOrRedColor(std::string& str, bool isGreen) { SetStringColorGreenOrRed(str, isGreen); }

std::string ColorTools::GetStringColorGreenOrRed(const std::string& str, bool isGreen) {
    return GetStringWithColorByColorType(str, isGreen ? CommonColorType::Text_Green : CommonColorType::Text_Red);
}

std::string ColorTools::GetStringColorWhiteOrRed(const std::string& str, bool isWhite) {
    return GetStringWithColorByColorType(str, isWhite ? CommonColorType::Text_White : CommonColorType::Text_Red);
}

plaf::UiColor ColorTools::GetButonColor(bool click) {
    return GetColorByColorType(click ? CommonColorType::Text_Orange : CommonColorType::Text_White);
}

// Shares the Text_Red entry with the red labels, so the two cannot be tuned apart without a colour
// type of its own.
plaf::UiColor32 ColorTools::GetMonsterColor() { return plaf::UiColor32::From(GetColorByColorType(CommonColorType::Text_Red)); }
