// The number texts that windows show beside formatted texts, from the shared formatter
// (StringBuilderManager::FormatValue): "F2" (two decimals) and the general form (the
// shortest text of up to 15 significant digits that reads back as the value).
#pragma once

#include <string>

struct NumberText {
    static std::string F2(double value);
    static std::string General(double value);
};
