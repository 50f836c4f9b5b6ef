/*
 * Each value owns its JSON on the heap, so a copy allocates a new one, while a move only hands
 * over the pointer and leaves the source null.
 */
#include "platform/JsonValue.h"

#include <nlohmann/json.hpp>

namespace plaf {

JsonValue::JsonValue() : mValue(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
JsonValue::JsonValue(const nlohmann::json& value) : mValue(std::make_unique<nlohmann::json>(value)) {}
JsonValue::JsonValue(const JsonValue& other) : mValue(std::make_unique<nlohmann::json>(*other.mValue)) {}
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) mValue = std::make_unique<nlohmann::json>(*other.mValue);
    return *this;
}
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
// Defaulted here, where the JSON type is complete, as deleting it requires.
JsonValue::~JsonValue() = default;

} // namespace plaf
