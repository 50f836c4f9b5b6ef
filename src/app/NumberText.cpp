/*
 * Both functions wrap the double in a FormatArg and differ only in the format string they pass.
 */
#include "app/NumberText.h"

#include "app/StringBuilderManager.h"

std::string NumberText::F2(double value) { return StringBuilderManager::FormatValue(FormatArg(value), "F2"); }

std::string NumberText::General(double value) { return StringBuilderManager::FormatValue(FormatArg(value), ""); }
