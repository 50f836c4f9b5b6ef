// Abbreviated numbers, attribute values, cost labels, Roman levels, art-font digits and the
// server's JSON text templates.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "app/DateTime.h"
#include "data/DataManager.h"
#include "data/LookupText.h"
#include "data/ports/ItemPort.h"
#include "platform/GameObject.h"
#include "platform/JsonParse.h"
#include "platform/ui/Widget.h"

using lookuptext::Base;
using lookuptext::Client;

namespace {

constexpr uint32_t kMaxDecimals = 9;  // 10^9 and an integer part still fit in 64 bits

// A double truncated toward zero into int64, saturating (NaN gives 0).
int64_t TruncateToInt64(double v) {
    if (std::isnan(v)) return 0;
    // The limit lies a little below 2^63, about 9.22e18, so the cast at the end stays in range;
    // casting a double that does not fit is undefined.
    if (v >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (v <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

using json = nlohmann::json;

// A null result means "no such parameter", and the readers below turn it into 0 or an empty
// string. The pointer refers into `params`, which must outlive it.
const json* Param(const json& params, size_t k) {
    return params.is_array() && k < params.size() ? &params[k] : nullptr;
}

// A numeric parameter as an integer; missing or not a number gives 0.
int64_t IntParam(const json* p) {
    if (!p) return 0;
    // is_number_integer is also true for unsigned values, so this test has to come first to be
    // reached.
    if (p->is_number_unsigned()) return static_cast<int64_t>(p->get<uint64_t>());
    if (p->is_number_integer()) return p->get<int64_t>();
    if (p->is_number_float()) return TruncateToInt64(p->get<double>());
    return 0;
}

double FloatParam(const json* p) { return p && p->is_number() ? p->get<double>() : 0.0; }

std::string StringParam(const json* p) {
    if (!p || p->is_null()) return "";
    // Other JSON values appear as their JSON text, for example 5 as "5" and true as "true".
    return p->is_string() ? p->get<std::string>() : p->dump();
}

} // namespace

std::string DataNumbers::FormatNum2Str(double num, uint32_t afterPointNum) {
    // The unit is chosen from the size before rounding, so 99999999 with 2 decimals becomes 10000
    // followed by text 803 and does not move up to text 804.
    double a = std::fabs(num);
    std::string text;
    if (a >= 100000000) text = FormatNum2Str(a, 100000000, 804, afterPointNum);
    else if (a >= 10000) text = FormatNum2Str(a, 10000, 803, afterPointNum);
    else text = FormatNum2Str(a, 1, 0, afterPointNum);
    // The sign is put back here because the helper turns negative values into 0. For example,
    // -12345 with 1 decimal gives "-1.2" followed by text 803.
    return num < 0 ? "-" + text : text;
}

std::string DataNumbers::FormatNum2Str(double num, uint32_t maxLimit, uint32_t text4ui, uint32_t afterPointNum) {
    uint32_t n = std::min(afterPointNum, kMaxDecimals);
    uint64_t scale = 1;
    for (uint32_t i = 0; i < n; ++i) scale *= 10;
    double q = maxLimit == 0 ? 0 : num / maxLimit;
    // Halves go to the even neighbour (the default rounding mode).
    double r = std::nearbyint(q * static_cast<double>(scale));
    uint64_t integer = 0, fraction = 0;
    // The bounds keep the cast within 64 bits, as 1.8e19 is just under 2^64. Negative values and
    // NaN fail both tests and leave 0.
    if (r > 0 && r < 1.8e19) {
        auto scaled = static_cast<uint64_t>(r);
        integer = scaled / scale;
        fraction = scaled % scale;
    } else if (r >= 1.8e19) {
        integer = std::numeric_limits<uint32_t>::max();
    }
    integer = std::min<uint64_t>(integer, std::numeric_limits<uint32_t>::max());
    uint32_t digits = n;
    // Trailing zeros are dropped: 1.25 with 4 decimals has fraction 2500, which becomes 25 with 2
    // digits. A fraction of 0 uses up the digits and the point is left out.
    while (digits > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    std::string out = std::to_string(integer);
    if (digits > 0) {
        std::string f = std::to_string(fraction);
        // Restores leading zeros lost in the integer: 1.05 has fraction 5 with 2 digits and gives
        // ".05". The fraction stays below 10^digits, so the padding length cannot go negative.
        out += "." + std::string(digits - f.size(), '0') + f;
    }
    if (text4ui != 0) out += Client(text4ui);
    return out;
}

std::string DataNumbers::GetRewardNum(uint64_t num) {
    if (num < 10000) return std::to_string(num);
    // Integer division drops the remainder, so 19999 is shown with 1, whereas FormatNum2Str
    // rounds.
    return lookuptext::Fill(Client(5402), {num / 10000});
}

std::string DataNumbers::GetAttrValueStr(uint32_t type, double value) {
    const auto& percent = ItemPort::Get().IsEquipAttrInPrecent;
    // Percent attributes are stored as fractions, so 0.25 is formatted from 25. A value of 0 takes
    // the plain branch and shows "0" without a percent sign.
    if (value != 0 && percent && percent(type)) return StringBuilderManager::FormatValue(value * 100, "F1") + "%";
    return std::to_string(static_cast<uint32_t>(TruncateToInt64(value)));
}

void DataNumbers::SetCostItemNum(plaf::Label* lbl, uint32_t needCount, uint32_t itemID) {
    if (!lbl) return;
    const auto& amount = ItemPort::Get().GetItemAmount;
    uint32_t have = amount ? amount(itemID, 0, -1) : 0;
    // The colour depends on whether at least one is held and not on needCount: 3 held of 5 needed
    // still takes the first colour.
    std::string held = have != 0 ? "[59e159]" + std::to_string(have) + "[-]" : "[ad4c4c]0[-]";
    lbl->SetText(held + "/" + std::to_string(needCount));
}

std::string DataNumbers::GetLevelString(uint32_t level) {
    static constexpr const char* kRoman[] = {"\u2160", "\u2161", "\u2162", "\u2163", "\u2164"};
    return level >= 1 && level <= 5 ? kRoman[level - 1] : "";
}

void DataNumbers::SetArtFontByNum(uint32_t num, plaf::Sprite* spriteLeft, plaf::Sprite* spriteRight) {
    if (num >= 10) {
        if (spriteLeft) spriteLeft->spriteName = std::to_string(num / 10);
        if (spriteRight) {
            spriteRight->spriteName = std::to_string(num % 10);
            // An earlier one-digit call may have hidden this sprite, so it has to be shown again.
            spriteRight->GetGameObject()->SetActive(true);
        }
    } else {
        // A single digit uses the left sprite and hides the right one; 42 would put "4" left and
        // "2" right.
        if (spriteLeft) spriteLeft->spriteName = std::to_string(num);
        if (spriteRight) spriteRight->GetGameObject()->SetActive(false);
    }
}

std::string DataNumbers::BuildStringFromJson(const std::string& jsonStr) {
    // Text that is not a JSON object comes back unchanged, here and after a failed parse, so
    // callers can pass plain text too.
    if (jsonStr.empty() || jsonStr[0] != '{') return jsonStr;
    json doc = plaf::ParseJson(jsonStr);
    if (doc.is_discarded() || !doc.is_object()) return jsonStr;
    auto idIt = doc.find("stringId");
    int64_t id = idIt == doc.end() ? 0 : IntParam(&*idIt);
    auto paramsIt = doc.find("params");
    const json params = paramsIt == doc.end() ? json::array() : *paramsIt;

    std::string text = DataManager::GetTextById(static_cast<uint32_t>(id));
    std::string out;
    size_t k = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '%' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        char code = text[i + 1];
        // `k` moves on at the end of the loop body, so "%%" and unknown codes, which continue
        // early, use up no parameter. "%s has %d%%" with ["A", 5] gives "A has 5%".
        const json* p = Param(params, k);
        switch (code) {
        case 'f': out += StringBuilderManager::FormatArgs("{0}", {FormatArg(static_cast<float>(FloatParam(p)))}); break;
        case 'd': out += std::to_string(IntParam(p)); break;
        case 's': out += StringParam(p); break;
        case 'i': out += Base(static_cast<uint32_t>(IntParam(p))); break;
        case 'T': out += DateTimeToString(UnixTimeToDateTime(IntParam(p))); break;
        // Writes nothing but still uses up its parameter, which keeps the later codes matched to
        // theirs.
        case 't': break;
        case '%': out += '%'; ++i; continue;
        default: out += '%'; continue;  // the code character is ordinary text
        }
        ++k;
        ++i;
    }
    return out;
}

std::string DataNumbers::GetSpokesmanHexColorByVipLevel(int32_t viplevel) {
    return viplevel < 1 ? "" : "[es:vip_icon_" + std::to_string(viplevel) + "]";
}
