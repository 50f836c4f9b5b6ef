/*
 * Runs UI scripts and reduces windows to short strings that tests can compare. RunScript collects
 * the dump text, BoxButton and GridButtons scan such text line by line and rely on its indentation
 * for the nesting, while LabelText and ShownNames read live objects instead.
 */
#include "features/items/TipsTestText.h"

#include <sstream>

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/UiScript.h"

namespace tipstest {

std::string RunScript(const std::string& text) {
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    std::string dumped;
    script.output = [&](const std::string& s) { dumped += s; };
    EXPECT_TRUE(script.RunText(text)) << script.Error();
    return dumped;
}

std::string BoxButton(const std::string& dump, const std::string& caption) {
    std::istringstream in(dump);
    std::string line, button;
    while (std::getline(in, line)) {
        // The latest button is remembered because its caption comes on a later line; "    btn_ok
        // [x]" leaves btn_ok, and a name with nothing behind it runs to the line's end.
        if (line.rfind("    btn_", 0) == 0) button = line.substr(4, line.find(' ', 4) - 4);
        if (!button.empty() && line.find("[Label \"" + caption + "\"]") != std::string::npos)
            return "MessageBox/ButtonPanel/" + button;
    }
    return "";
}

std::string GridButtons(const std::string& dump) {
    std::istringstream in(dump);
    std::string line, names;
    bool inGrid = false;
    while (std::getline(in, line)) {
        if (line.rfind("  buttons", 0) == 0) {
            inGrid = true;
            continue;
        }
        if (!inGrid) continue;
        // Fewer than four leading spaces mean that the grid's children are over.
        if (line.rfind("    ", 0) != 0) break;
        if (line.rfind("     ", 0) == 0) continue;  // a button's own children
        names += (names.empty() ? "" : " ") + line.substr(4, line.find(' ', 4) - 4);
    }
    return names;
}

std::string LabelText(const plaf::Ref<plaf::Label>& label) { return label.Get() ? label.Get()->Text() : "<none>"; }

std::string ShownNames(const std::vector<std::pair<const char*, const plaf::Ref<plaf::GameObject>*>>& buttons) {
    std::string names;
    for (const auto& [name, ref] : buttons)
        if (ref->Get() && ref->Get()->ActiveSelf()) names += (names.empty() ? "" : " ") + std::string(name);
    return names;
}

} // namespace tipstest
