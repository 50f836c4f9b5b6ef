// A JSON value held behind a pointer, for a type whose header should need only the JSON
// library's declarations (<nlohmann/json_fwd.hpp>). A default-made value is an empty object;
// copies copy the value. A moved-from value may only be assigned to or destroyed.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace plaf {

class JsonValue {
public:
    JsonValue();
    JsonValue(const nlohmann::json& value);  // NOLINT: converts implicitly, as the value itself would
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    const nlohmann::json& operator*() const { return *mValue; }
    nlohmann::json& operator*() { return *mValue; }
    const nlohmann::json* operator->() const { return mValue.get(); }
    nlohmann::json* operator->() { return mValue.get(); }
    operator const nlohmann::json&() const { return *mValue; }  // NOLINT

private:
    std::unique_ptr<nlohmann::json> mValue;
};

} // namespace plaf
