// Small shared tools: content digests and widget redraw requests.
#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string>

namespace plaf {
class GameObject;
}

class CommonTools {
public:
    // The MD5 of the bytes as 32 lower-case hexadecimal digits, in byte order.
    static std::string GetMD5Code(std::span<const uint8_t> data);
    // The same over a stream read to its end. A read error gives "" (and is logged).
    static std::string GetMD5Code(std::istream& stream);
    // Marks every UI widget at and below the object (inactive ones too) as changed, so that
    // the toolkit redraws it; nothing for null.
    static void MarkObjAsChanged(plaf::GameObject* object);
};
