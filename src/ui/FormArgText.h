// One line of text for a window argument, for the window dump of placeholder windows:
// "bool true", "u8 3", "u32 5", "u64 7", "i32 -1", "i64 -2", "f32 0.5", "string \"x\"",
// "u32[1, 2]", "args(...)" for a nested FormParamter; other types through the describer
// their owner registered, else "<unknown>". An empty argument is "none".
#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>

namespace CodeShare {

class FormParamter;

std::string FormArgText(const std::any& value);
// The non-empty arguments mArg0..mArg5, separated by ", ".
std::string FormArgsText(const FormParamter& args);

using FormArgDescriber = std::function<std::string(const std::any&)>;
// Adds or replaces the describer of one argument type (an empty one removes it).
void RegisterFormArgText(std::type_index type, FormArgDescriber describer);

} // namespace CodeShare
