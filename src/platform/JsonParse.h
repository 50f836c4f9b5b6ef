// Reading a JSON text without exceptions: the JSON library's parser is compiled here once,
// not in every file that reads a reply or a file.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace plaf {

// The value of `text`; a discarded value (is_discarded()) when it is not valid JSON.
nlohmann::json ParseJson(std::string_view text);

} // namespace plaf
