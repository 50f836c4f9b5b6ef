/*
 * Keeps string settings in one process-wide map. Each accessor holds the store's mutex for its
 * whole body, and Get returns a copy, so no reference into the map outlives the lock.
 */
#include "platform/Settings.h"

#include <mutex>
#include <unordered_map>

namespace plaf {

namespace {

struct Store {
    std::mutex mutex;
    std::unordered_map<std::string, std::string> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

} // namespace

std::string Settings::Get(const std::string& key, const std::string& defaultValue) {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    return it == s.values.end() ? defaultValue : it->second;
}

bool Settings::Has(const std::string& key) {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.values.count(key) != 0;
}

void Settings::Set(const std::string& key, const std::string& value) {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    // Overwrites an earlier value. An empty string still counts as set: Has is then true and Get
    // ignores its default.
    s.values[key] = value;
}

void Settings::Clear() {
    auto& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.values.clear();
}

} // namespace plaf
