// What the tip windows' tests read of a window: a UI script's dump, a message box's button by
// its caption, the buttons of a tip's grid, a label's text and the names of the shown buttons.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ObjectRef.h"

namespace plaf {
class GameObject;
class Label;
}

namespace tipstest {

// Runs `text` as a UI script on the stepped clock (a failing line fails the test); its dump output.
std::string RunScript(const std::string& text);
// The message box button whose caption is `caption`, as a script path ("" when none shows).
std::string BoxButton(const std::string& dump, const std::string& caption);
// The names of the shown children of a tip's button grid ("buttons") in a dump, in order.
std::string GridButtons(const std::string& dump);
// The label's text, "<none>" without a label.
std::string LabelText(const plaf::Ref<plaf::Label>& label);
// The names of the buttons that are shown, in the given order, separated by spaces.
std::string ShownNames(const std::vector<std::pair<const char*, const plaf::Ref<plaf::GameObject>*>>& buttons);

} // namespace tipstest
