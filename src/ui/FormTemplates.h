// Where window templates come from by default: the resource manager's window templates.
#pragma once

#include <string>

#include "ui/FormPool.h"

namespace CodeShare {

// The template of that name; empty when there is no resource manager or no such template.
FormTemplate DefaultTemplate(const std::string& name);

} // namespace CodeShare
