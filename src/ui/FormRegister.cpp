/*
 * Keeps one shared map, built empty on the first call.
 */
#include "ui/FormRegister.h"

namespace CodeShare {

std::unordered_map<std::string, FormType>& FormRegister::mapFormNameStr() {
    static std::unordered_map<std::string, FormType> map;
    return map;
}

} // namespace CodeShare
