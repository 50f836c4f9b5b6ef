// Window name -> window kind. Nothing in the framework fills it; whoever looks kinds up
// by window name fills it or gets FORM_TYPE_NONE.
#pragma once

#include <string>
#include <unordered_map>

#include "ui/FormType.h"

namespace CodeShare {

class FormRegister {
public:
    static std::unordered_map<std::string, FormType>& mapFormNameStr();
};

} // namespace CodeShare
