// The named display colours of the game (item qualities and text colours): their colour
// texts, colours and label colours, colour mark-up around a text ("[{0}]{1}[-]"), and the
// common two-way choices.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/UiTypes.h"

namespace plaf {
class Label;
}

enum class CommonColorType : int32_t {
    Quality_White = 0,
    Quality_Blue = 1,
    Quality_Purple = 2,
    Quality_Orange = 3,
    Quality_Red = 4,
    Quality_Green = 5,
    Quality_BrightGreen = 6,
    Quality_Gloden = 7,
    Quality_Carmine = 8,
    Quality_Grey = 9,
    Quality_OrdinaryBlue = 10,
    Text_White = 11,
    Text_Grey = 12,
    Text_Green = 13,
    Text_Blue = 14,
    Text_Orange = 15,
    Text_Red = 16,
    Text_Carmine = 17,
    Special_Wing_Color = 18,
};

class ColorTools {
public:
    // The colour text as stored (six or eight hexadecimal digits); "dfdfdfff" for a value
    // without one.
    static std::string GetColorStrByColorType(CommonColorType type);
    // The colour of the first six digits, alpha 1.
    static plaf::UiColor GetColorByColorType(CommonColorType type);
    static void SetLabelColorByColorType(plaf::Label* label, CommonColorType type);
    static void SetStringColorByColorType(std::string& str, CommonColorType type);
    static std::string GetStringWithColorByColorType(const std::string& str, CommonColorType type);

    static void SetLabelColorGreenOrRed(plaf::Label* label, bool isGreen);
    static void SetLabelColorWhiteOrRed(plaf::Label* label, bool isWhite);
    static void SetStringColorGreenOrRed(std::string& str, bool isGreen);
    static void SetStringGreenOrRedColor(std::string& str, bool isGreen);
    static std::string GetStringColorGreenOrRed(const std::string& str, bool isGreen);
    static std::string GetStringColorWhiteOrRed(const std::string& str, bool isWhite);
    static plaf::UiColor GetButonColor(bool click);
    // Text_Red in 8-bit channels, for every monster.
    static plaf::UiColor32 GetMonsterColor();
};
