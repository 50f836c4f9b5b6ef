/*
 * Hands the text to the library's parser with exceptions switched off.
 */
#include "platform/JsonParse.h"

#include <nlohmann/json.hpp>

namespace plaf {

nlohmann::json ParseJson(std::string_view text) { return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false); }

} // namespace plaf
