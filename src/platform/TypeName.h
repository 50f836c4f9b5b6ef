// A readable name of a type for log lines and error texts ("NetBufferOutOfRange", not its
// mangled form).
#pragma once

#include <string>
#include <typeinfo>

namespace plaf {

std::string TypeName(const std::type_info& type);

} // namespace plaf
