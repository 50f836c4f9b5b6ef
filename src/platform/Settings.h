// Start-up settings: values the host takes from its options ("--set KEY=VALUE") before the
// client starts, such as the update site, the hot-fix patch name and key and the CA file
// of the web requests. Tests set them directly. Thread-safe.
#pragma once

#include <string>

namespace plaf {

class Settings {
public:
    // The value of `key`, or `defaultValue` when it was never set.
    static std::string Get(const std::string& key, const std::string& defaultValue = "");
    static bool Has(const std::string& key);
    static void Set(const std::string& key, const std::string& value);
    // Forgets every value (tests).
    static void Clear();
};

} // namespace plaf
