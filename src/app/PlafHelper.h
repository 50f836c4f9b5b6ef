// Scene look-up and local date helpers over the platform.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/DateTime.h"

namespace plaf {
class Button;
class GameObject;
}

class PlafHelper {
public:
    // Shows and enables the button with its collider, or greys it out and disables them. A
    // background sprite the button's atlas holds replaces its sprite, else "buton_nomal" or
    // "buton_nomal_hui" when the atlas holds it, else white or grey tints it; the caption label
    // turns white or grey, takes a caption that is not empty and the font size. No button: nothing.
    static void ShowOrHideBtn(plaf::Button* button, bool show, const std::string& caption, const std::string& bgSprite,
                              int fontSize);

    // Depth-first search of root's descendants by name, in child order; null when root is null or
    // nothing matches. With isContainNotActive false an inactive match yields null.
    static plaf::GameObject* Find(plaf::GameObject* root, std::string_view name, bool isContainNotActive = true);

    // Local time of Unix seconds: the local epoch (1970-01-01 00:00 UTC at the device's offset in
    // force on that date) plus `utc` seconds.
    static DateTime ConvertIntDatetime(int64_t utc);
    // The inverse of ConvertIntDatetime.
    static int64_t ConvertDateTimeInt(const DateTime& local);

    // Whether both Unix times fall on the same local date (year, month and day).
    static bool IsSameDay(int64_t timeA, int64_t timeB);
    static bool CheckTimeIsSameDay(int64_t timeA, int64_t timeB);
    // The same local week, weeks starting on Monday.
    static bool CheckTimeIsSameWeek(int64_t timeA, int64_t timeB);
    static bool CheckTimeIsSameMonth(int64_t timeA, int64_t timeB);

    // Whole days from the local midnight that starts t's date to now (the server clock), plus 1:
    // t's own date is day 1.
    static int32_t CheckSpendDays(int64_t t);
    // Unix seconds of the local midnight that starts the next day, the first Monday after t's
    // date (a Sunday gives the next day), and the first day of the next month.
    static int64_t GetDayEndTimes(int64_t t);
    static int64_t GetWeekEndTimes(int64_t t);
    static int64_t GetMonthEndTimes(int64_t t);

    // `s` split at every ",", empty fields kept.
    static std::vector<std::string> ParseParams(std::string_view s);
    // The index of the highest set bit of a positive value (0 for 0 and negatives).
    static int32_t EnumFlagToIndex(int32_t value);

    // The charge message: a two-button box with text 40000075 whose OK opens the pay shop.
    static void ShowChargeMsg();
    // Opens "PayShopView" on the main window stack.
    static void ShowPayForm();
};
