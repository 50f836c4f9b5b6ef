// One saved value of a template binder (AddAsPachuNewScript): its argument name, its value
// as text and the kind of value. Stored with the template as
//   {"m_name": "count", "m_arg": "7", "m_argType": 4}
// A value field's name is the field's name; a reference's is "self" or "base", the field's
// name and the referenced type's name joined by "#", with the path of the referenced
// object below its root as a text (kind String).
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/ComponentFactory.h"

namespace Pachu::Extender {

class AddAsPachuScriptArgs {
public:
    enum class ArgType : int32_t {
        Int8 = 0,
        UInt8 = 1,
        Int16 = 2,
        UInt16 = 3,
        Int32 = 4,
        UInt32 = 5,
        Int64 = 6,
        UInt64 = 7,
        Float = 8,
        Double = 9,
        Boolean = 10,
        String = 11,
        Component = 12,
        GameObject = 13,
    };

    AddAsPachuScriptArgs() = default;
    // Stores the name and the value (see SetArg).
    AddAsPachuScriptArgs(std::string name, const std::any& arg);

    std::string m_name;
    std::string m_arg;
    ArgType m_argType = ArgType::Int8;

    // The value: kinds 0 to 10 parsed from the text (a text the kind's parser rejects
    // throws PachuError), kinds 11 to 13 the text itself; any other kind logs
    // "cant reach here" and gives the empty text.
    std::any GetArg() const;
    // Same name, kind and text.
    bool Equals(const AddAsPachuScriptArgs& other) const;

private:
    // A value of kinds 0 to 10 as its text form (which GetArg reads back), a text as it is;
    // null or anything else logs "cant reach here" and stores nothing.
    void SetArg(const std::any& arg);
};

} // namespace Pachu::Extender

// The saved values in a template.
template <> struct plaf::fieldcodec::Codec<Pachu::Extender::AddAsPachuScriptArgs> {
    static Pachu::Extender::AddAsPachuScriptArgs Read(const nlohmann::json& j, const TreeRefs& refs);
    static void Write(const Pachu::Extender::AddAsPachuScriptArgs& v, TreeRefs& refs, nlohmann::json& out);
};
