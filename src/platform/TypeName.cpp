/*
 * Demangles through the C++ ABI, copies the malloc'ed result before freeing it, and falls back to
 * the mangled name on failure.
 */
#include "platform/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace plaf {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : type.name();
    std::free(name);
    return text;
}

} // namespace plaf
