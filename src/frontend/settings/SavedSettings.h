// A declared table of saved settings: each entry names a property and points at its storage,
// whose type is one of the savable types, or at a text property's getter and setter (a value
// packed into a text). The one table of a settings class serves its file form (an object with
// one member per entry, in table order), its reading back and the reading and change of a
// property by name.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "frontend/settings/SettingText.h"
#include "frontend/settings/SettingsTree.h"

// The value types a saved setting may have, in this order.
enum class SaveAbleType { Text, Boolean, Int32, UInt32, Float, Double };

// A text property computed from other fields: its getter packs them, its setter reads them back.
template <class Owner> struct TextProperty {
    std::string (*get)(const Owner&);
    void (*set)(Owner&, const std::string&);
};

template <class Owner>
using SavedMember = std::variant<std::optional<std::string> Owner::*, bool Owner::*, int32_t Owner::*,
                                 uint32_t Owner::*, float Owner::*, double Owner::*, TextProperty<Owner>>;

template <class Owner> struct SavedSetting {
    std::string_view name;
    SavedMember<Owner> member;

    SaveAbleType Type() const {
        return std::holds_alternative<TextProperty<Owner>>(member) ? SaveAbleType::Text
                                                                   : static_cast<SaveAbleType>(member.index());
    }
};

namespace saved_settings {

// A value as text: a missing text is "", an unsigned value prints as the signed integer with
// the same 32 bits, a float with at most 7 and a double with at most 15 significant digits.
inline std::string ToText(const std::optional<std::string>& v) { return v.value_or(std::string()); }
inline std::string ToText(bool v) { return SettingText::OfBool(v); }
inline std::string ToText(int32_t v) { return SettingText::OfInt32(v); }
inline std::string ToText(uint32_t v) { return SettingText::OfInt32(static_cast<int32_t>(v)); }
inline std::string ToText(float v) { return SettingText::OfFloat(v); }
inline std::string ToText(double v) { return SettingText::OfDouble(v); }

// A text read back by the type's rules; what does not parse gives 0.
template <class V> V FromText(std::string_view text) {
    if constexpr (std::is_same_v<V, std::optional<std::string>>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<V, bool>) {
        return SettingText::ParseBool(text);
    } else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, uint32_t>) {
        return static_cast<V>(SettingText::ParseInt32(text).value_or(0));
    } else if constexpr (std::is_same_v<V, float>) {
        return SettingText::ParseFloat(text).value_or(0.0f);
    } else {
        return SettingText::ParseDouble(text).value_or(0.0);
    }
}

// A setting's value and its assignment, the same for stored fields and text properties (whose
// value is never missing).
template <class Owner, class V> const V& Current(const Owner& owner, V Owner::*field) { return owner.*field; }
template <class Owner> std::optional<std::string> Current(const Owner& owner, TextProperty<Owner> property) {
    return property.get(owner);
}
template <class Owner, class V> void Assign(Owner& owner, V Owner::*field, V value) { owner.*field = std::move(value); }
template <class Owner> void Assign(Owner& owner, TextProperty<Owner> property, std::optional<std::string> value) {
    property.set(owner, value.value_or(std::string()));
}

template <class Field> struct FieldValue;
template <class Owner, class V> struct FieldValue<V Owner::*> {
    using type = V;
};
template <class Owner> struct FieldValue<TextProperty<Owner>> {
    using type = std::optional<std::string>;
};
template <class Field> using FieldValueOf = typename FieldValue<Field>::type;

template <class T> inline constexpr bool kIsSaveAble =
    std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
    std::is_same_v<T, uint32_t> || std::is_same_v<T, float> || std::is_same_v<T, double>;

} // namespace saved_settings

template <class Owner> const SavedSetting<Owner>* FindSavedSetting(std::span<const SavedSetting<Owner>> table,
                                                                    std::string_view name) {
    auto it = std::find_if(table.begin(), table.end(), [&](const SavedSetting<Owner>& s) { return s.name == name; });
    return it == table.end() ? nullptr : &*it;
}

// The object of every setting of the table, in table order.
template <class Owner>
SettingsNode WriteSavedSettings(const Owner& owner, std::span<const SavedSetting<Owner>> table) {
    SettingsNode object = SettingsNode::Object();
    for (const SavedSetting<Owner>& setting : table)
        std::visit(
            [&](auto field) {
                object.Add(std::string(setting.name),
                           SettingsNode::Text(saved_settings::ToText(saved_settings::Current(owner, field))));
            },
            setting.member);
    return object;
}

// Assigns every setting of the table from the object's member of its name; a missing member
// gives "", 0 or false.
template <class Owner> void ReadSavedSettings(Owner& owner, std::span<const SavedSetting<Owner>> table,
                                              const SettingsNode& object) {
    for (const SavedSetting<Owner>& setting : table) {
        const SettingsNode* member = object.Find(setting.name);
        const std::string_view text = member ? std::string_view(member->Value()) : std::string_view();
        std::visit(
            [&](auto field) {
                using V = saved_settings::FieldValueOf<decltype(field)>;
                saved_settings::Assign(owner, field, saved_settings::FromText<V>(text));
            },
            setting.member);
    }
}

// Sets the property `name` to `value`: false when T is not a savable type, no setting has that
// name or that type, or its current value is missing or already `value`.
template <class Owner, class T> bool ChangeSavedValue(Owner& owner, std::span<const SavedSetting<Owner>> table,
                                                      std::string_view name, const T& value) {
    if constexpr (!saved_settings::kIsSaveAble<T>) {
        return false;
    } else {
        const SavedSetting<Owner>* setting = FindSavedSetting(table, name);
        if (!setting) return false;
        return std::visit(
            [&](auto field) {
                using V = saved_settings::FieldValueOf<decltype(field)>;
                if constexpr (std::is_same_v<V, std::optional<std::string>> && std::is_same_v<T, std::string>) {
                    const std::optional<std::string> current = saved_settings::Current(owner, field);
                    if (!current || *current == value) return false;
                    saved_settings::Assign(owner, field, V(value));
                    return true;
                } else if constexpr (std::is_same_v<V, T>) {
                    if (saved_settings::Current(owner, field) == value) return false;
                    saved_settings::Assign(owner, field, value);
                    return true;
                } else {
                    return false;
                }
            },
            setting->member);
    }
}

// The value of the property `name` into `value`; the type's zero when T is not a savable
// type, no setting has that name or that type (a missing text gives "").
template <class Owner, class T> void GetSavedValue(const Owner& owner, std::span<const SavedSetting<Owner>> table,
                                                   std::string_view name, T& value) {
    value = T{};
    if constexpr (saved_settings::kIsSaveAble<T>) {
        const SavedSetting<Owner>* setting = FindSavedSetting(table, name);
        if (!setting) return;
        std::visit(
            [&](auto field) {
                using V = saved_settings::FieldValueOf<decltype(field)>;
                if constexpr (std::is_same_v<V, std::optional<std::string>> && std::is_same_v<T, std::string>)
                    value = saved_settings::Current(owner, field).value_or(std::string());
                else if constexpr (std::is_same_v<V, T>)
                    value = saved_settings::Current(owner, field);
            },
            setting->member);
    }
}
