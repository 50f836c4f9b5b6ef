// Text dump of the open windows: per stack ("== main ==", "== hint ==", "== waiting ==")
// each entry bottom to top as "#<position> <name> kind=<kind> depth=<depth> <state>", with
// the state open, hidden, closing or closed; open, hidden and closing entries are followed
// by their active objects and widgets (see plaf::UiDump). Then, when there are any, the open
// windows under the window root that no stack holds ("== unstacked ==": the prompt boxes,
// the quest banner, the joystick), entered the same way. Then every other active root object
// of the scene that shows widgets (the hot-fix object with its question and status while the
// start-up waits on them) as "== <name> ==" followed by its widgets the same way. Last, the
// sections other subsystems added, in the order they were added, each as "== <name> =="
// followed by its lines while it gives any.
#pragma once

#include <functional>
#include <string>

namespace CodeShare {

class WindowDump {
public:
    static std::string Dump();

    // The section's lines (each ending in a newline), or "" to leave it out of the dump.
    using Section = std::function<std::string()>;
    // Adds or replaces the section of that name; an empty section removes it.
    static void SetSection(const std::string& name, Section section);
};

} // namespace CodeShare
