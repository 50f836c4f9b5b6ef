// One typed input box of the registration window: its widget, whether it must be filled,
// its type (which sets the widget's filter or placeholder) and the values parsed from it;
// a record set in the window's template.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "data/Text4UI.h"
#include "platform/ComponentFactory.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Controls.h"

class SignInInput {
public:
    enum class InputType { Number = 0, Password = 1, Name = 2, Date = 3, Email = 4 };
    // A day parsed from a date box.
    struct Date {
        int year = 0, month = 0, day = 0;
        bool operator==(const Date&) const = default;
    };
    using Params = std::vector<std::any>;

    static constexpr const char* kDatePlaceholder = "DD/MM/YYYY";
    static constexpr const char* kEmailPlaceholder = "name@example.com";

    plaf::Ref<plaf::InputField> m_input;
    bool m_isNecessary = false;
    InputType m_inputType = InputType::Number;
    Params m_params;

    // The widget's filter, masking or placeholder by the box's type.
    void Init();
    // Empties the box's text.
    void Reset();
    // The box's type check: Common_Success, or the text id of what is wrong.
    Text4UI CheckInputError();
    // The type check, then the necessary box's emptiness check.
    Text4UI CheckCanPass();
    std::string Text() const;

    // A day of the Gregorian calendar from year, month and day texts of digits; nothing
    // when they name no real day.
    static bool ParseDate(const std::string& year, const std::string& month, const std::string& day, Date& out);
};

namespace plaf::fieldcodec {
template <> struct Codec<SignInInput> {
    static SignInInput Read(const nlohmann::json& j, const TreeRefs& r);
    static void Write(const SignInInput& v, TreeRefs& r, nlohmann::json& out);
};
} // namespace plaf::fieldcodec
