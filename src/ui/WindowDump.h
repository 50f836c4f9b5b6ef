// Text dump of the open windows: per stack ("== main ==", "== hint ==", "== waiting ==")
// each entry bottom to top as "#<position> <name> kind=<kind> depth=<depth> <state>", with
// the state open, hidden, closing or closed; open, hidden and closing entries are followed
// by their active objects and widgets (see plaf::UiDump). Then every other active root object
// of the scene that shows widgets (the hot-fix object with its question and status while the
// start-up waits on them) as "== <name> ==" followed by its widgets the same way.
#pragma once

#include <string>

namespace CodeShare {

class WindowDump {
public:
    static std::string Dump();
};

} // namespace CodeShare
