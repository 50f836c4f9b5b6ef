// Server text templates filled from a packet: every typed placeholder "{index(type)}" (or the
// older "{index:type}") takes a value read from the packet's unread bytes, in index order. Types: u8, s8, u16, s16, u32,
// s32, u64, s64, f32, f64, pos_f (an f32 shown ten times over), s (a string), ns (u32 text
// id), ns64 (u64 text id), ls (i32 text type + u32 id); the text types show the looked-up
// text ("" when absent). A brace "{digits(" that does not close a typed placeholder is a
// format error; other placeholders ("{0}", "{0:D2}") stay as written for the composite
// formatter.
// String values lose their bracketed mark-up, so that only the server's template carries
// colour and link tags (a player's name cannot turn into a link).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "buffer/NetBuffer.h"
#include "platform/HookSlot.h"

// The texts the ids stand for; filled by the table database (an empty slot gives "").
struct FormatArgsHooks : plaf::HookGroupOf<FormatArgsHooks> {
    FormatArgsHooks() : HookGroupOf("FormatArgsHooks") {}

    HOOK_SLOT(Text, std::string(uint64_t textId));                   // DBMgr::GetText(id)
    HOOK_SLOT(TypedText, std::string(int32_t textType, uint32_t id));  // DBMgr::GetText(id, type)
};
HOOK_GROUP_EXTERN(FormatArgsHooks);

// A malformed template or a value missing from the packet.
class NetFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FormatArgs {
public:
    // Where a template's values come from, one read per typed placeholder (widths in bytes);
    // a reader throws NetFormatError for a value it does not hold.
    class ValueSource {
    public:
        virtual ~ValueSource() = default;
        virtual uint64_t Unsigned(int width) = 0;
        virtual int64_t Signed(int width) = 0;
        virtual double Real(int width) = 0;
        virtual std::string Text() = 0;
    };

    // The base text (text type 0) of a text id.
    static std::string I18N_StrID(uint32_t textId);
    static std::string Format(std::string_view format, ValueSource& values);
    static std::string NetPacket_Format(std::string_view format, NetBuffer& args);
    // The same over the values of a packed text: `unpacker` is a TextUnpacker (data/), read
    // value by value; a value it lacks is 0 or "" (the unpacker never fails).
    template <class Unpacker> static std::string TextUnpacker_Format(std::string_view format, Unpacker& unpacker) {
        struct Source : ValueSource {
            explicit Source(Unpacker& u) : values(u) {}
            uint64_t Unsigned(int width) override { return width == 8 ? values.UnpackUInt64() : values.UnpackUInt32(); }
            int64_t Signed(int width) override { return width == 8 ? values.UnpackInt64() : values.UnpackInt32(); }
            double Real(int width) override { return width == 8 ? values.UnpackDouble() : values.UnpackFloat(); }
            std::string Text() override { return values.UnpackString(); }
            Unpacker& values;
        } source(unpacker);
        return Format(format, source);
    }
    // One pass over the unread bytes: false when none remain or the template does not fill
    // (then `text` stays as it was and an error naming `what` is logged).
    static bool FormatOrKeep(std::string& text, NetBuffer& args, std::string_view what);
    // `text` without any "[...]" tag.
    static std::string StripMarkup(std::string_view text);
};
