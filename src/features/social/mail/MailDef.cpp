#include "features/social/mail/MailDef.h"

#include <stdexcept>

#include "data/DataManager.h"
#include "data/TextUnpacker.h"
#include "net/FormatArgs.h"
#include "platform/Log.h"

namespace MailDef {

namespace {

// One value of a typed placeholder, read from the packed text.
std::string Unpack(TextUnpacker& values, const std::string& type) {
    if (type == "s") return FormatArgs::StripMarkup(values.UnpackString());
    if (type == "ns") return FormatArgs::I18N_StrID(values.UnpackUInt32());
    if (type == "f32" || type == "f64") return std::to_string(values.UnpackDouble());
    if (type == "pos_f") return std::to_string(values.UnpackFloat() * 10.0f);
    if (type == "u64" || type == "ns64") {
        const uint64_t v = values.UnpackUInt64();
        return type == "ns64" ? DataManager::GetTextById(v) : std::to_string(v);
    }
    if (type == "s8" || type == "s16" || type == "s32" || type == "s64") return std::to_string(values.UnpackInt64());
    if (type == "u8" || type == "u16" || type == "u32") return std::to_string(values.UnpackUInt32());
    throw std::runtime_error("unknown placeholder type " + type);
}

// The template with each "{index(type)}" or "{index:type}" replaced by the next packed value.
std::string Fill(const std::string& format, TextUnpacker& values) {
    std::string out;
    size_t from = 0;
    while (true) {
        const size_t open = format.find('{', from);
        if (open == std::string::npos) break;
        size_t pos = open + 1;
        while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') ++pos;
        const bool typed = pos > open + 1 && pos < format.size() && (format[pos] == '(' || format[pos] == ':');
        const size_t end = typed ? format.find(format[pos] == '(' ? ")}" : "}", pos) : std::string::npos;
        if (!typed || end == std::string::npos) {
            out.append(format, from, open + 1 - from);
            from = open + 1;
            continue;
        }
        out.append(format, from, open - from);
        out += Unpack(values, format.substr(pos + 1, end - pos - 1));
        from = end + (format[pos] == '(' ? 2 : 1);
    }
    out.append(format, from, std::string::npos);
    return out;
}

} // namespace

std::string FormatFlagArgs(const std::string& text) {
    TextUnpacker values(text);
    std::string format;
    try {
        format = FormatArgs::I18N_StrID(values.UnpackUInt32());
        if (values.IsEmpty()) return format;
        return Fill(format, values);
    } catch (const std::exception& e) {
        plaf::Log::Warning(std::string("mail: the packed text does not fill its template: ") + e.what());
        return format.empty() ? text : format;
    }
}

std::string MailListInfo::MailSubject() const {
    return (mailProp.mailFlags & 1u) ? FormatFlagArgs(mailProp.mailSubject) : mailProp.mailSubject;
}

std::string MailListInfo::MailBody() const {
    return (mailProp.mailFlags & 2u) ? FormatFlagArgs(mailProp.mailBody) : mailProp.mailBody;
}

std::string MailListInfo::SenderName() const {
    if (!senderName) return "null";
    return senderName->size() < 2 ? std::string() : senderName->substr(2);
}

} // namespace MailDef
