/*
 * Sets up, checks and reads one typed input box. Init shapes the widget by the box's type, and
 * CheckCanPass runs the type check of CheckInputError before the emptiness check. A Date box is
 * the one type whose check also keeps a value: the parsed day goes into m_params for later
 * readers. The codec at the end loads and stores the box's settings as a JSON record, without the
 * parsed values.
 */
#include "frontend/SignInInput.h"

#include <nlohmann/json.hpp>

#include "app/TextFields.h"

namespace {

// A whole number of 1 to `maxDigits` decimal digits.
bool SignInInputReadNumber(std::string_view text, size_t maxDigits, int& out) {
    // Trimming comes before the length check, so " 07 " counts as two digits.
    text = TrimText(text);
    if (text.empty() || text.size() > maxDigits) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // The callers allow at most four digits, so the value stays at 9999 or below and cannot
        // overflow.
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

} // namespace

void SignInInput::Init() {
    plaf::InputField* input = m_input.Get();
    if (!input) return;
    switch (m_inputType) {
    case InputType::Number: input->validation = plaf::InputField::Validation::UnsignedInteger; break;
    case InputType::Password:
        input->isPassword = true;
        input->validation = plaf::InputField::Validation::Alphanumeric;
        break;
    case InputType::Name: input->validation = plaf::InputField::Validation::Alphanumeric; break;
    case InputType::Date: input->placeholder = kDatePlaceholder; break;
    case InputType::Email: input->placeholder = kEmailPlaceholder; break;
    }
}

void SignInInput::Reset() {
    if (plaf::InputField* input = m_input.Get()) input->SetValue("");
}

std::string SignInInput::Text() const { return m_input.Get() ? m_input.Get()->Value() : std::string(); }

bool SignInInput::ParseDate(const std::string& year, const std::string& month, const std::string& day, Date& out) {
    // Parsed into a local first, so out keeps its old value when a check fails.
    Date d;
    if (!SignInInputReadNumber(year, 4, d.year) || !SignInInputReadNumber(month, 2, d.month) || !SignInInputReadNumber(day, 2, d.day)) return false;
    // The year needs four written digits: "0024" passes as year 24, while "24" and "0000" are
    // refused.
    if (TrimText(year).size() != 4 || d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    // 2000 is divisible by 400 and gets 29 days in February; 1900 is divisible by 100 but not by
    // 400, so 29/02/1900 is refused.
    const int days = d.month == 2 && leap ? 29 : kDays[d.month - 1];
    if (d.day > days) return false;
    out = d;
    return true;
}

Text4UI SignInInput::CheckInputError() {
    const std::string text = Text();
    switch (m_inputType) {
    case InputType::Email:
        if (text.find('@') == std::string::npos || text.find(".com") == std::string::npos)
            return Text4UI::LoginForm_EmailFormatNotCorrect;
        return Text4UI::Common_Success;
    case InputType::Date: {
        // Cleared before parsing, so a failed check leaves no day from an earlier one.
        m_params.clear();
        const std::vector<std::string_view> pieces = SplitText(text, '/');
        Date date;
        // The box is written day first and ParseDate takes the year first: "05/03/2001" is passed
        // as "2001", "03", "05".
        if (pieces.size() != 3 ||
            !ParseDate(std::string(pieces[2]), std::string(pieces[1]), std::string(pieces[0]), date))
            return Text4UI::LoginForm_DateFormatNotCorrect;
        m_params.emplace_back(date);
        return Text4UI::Common_Success;
    }
    default: return Text4UI::Common_Success;
    }
}

Text4UI SignInInput::CheckCanPass() {
    // The type's own error wins: an empty necessary Date box reports the date format, not the
    // missing input.
    const Text4UI error = CheckInputError();
    if (error != Text4UI::Common_Success) return error;
    if (m_isNecessary && Text().empty()) return Text4UI::LoginForm_MustInputNecessary;
    return Text4UI::Common_Success;
}

namespace plaf::fieldcodec {

SignInInput Codec<SignInInput>::Read(const nlohmann::json& j, const TreeRefs& r) {
    if (!j.is_object()) TypeError("an input box record");
    SignInInput box;
    // A key missing from the record keeps the member's default: no widget, not necessary, type
    // Number.
    if (j.contains("m_input")) box.m_input = Codec<Ref<InputField>>::Read(j["m_input"], r);
    if (j.contains("m_isNecessary")) box.m_isNecessary = Codec<bool>::Read(j["m_isNecessary"], r);
    if (j.contains("m_inputType")) box.m_inputType = Codec<SignInInput::InputType>::Read(j["m_inputType"], r);
    return box;
}

void Codec<SignInInput>::Write(const SignInInput& v, TreeRefs& r, nlohmann::json& out) {
    out = {{"m_input", nullptr}, {"m_isNecessary", v.m_isNecessary}, {"m_inputType", static_cast<int>(v.m_inputType)}};
    Codec<Ref<InputField>>::Write(v.m_input, r, out["m_input"]);
}

} // namespace plaf::fieldcodec
