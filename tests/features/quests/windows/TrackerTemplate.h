// The quest tracker as MainWindow.json builds it: the template's `side/smallTable/taskWindow`
// branch alone under a root named "MainWindow", so that its paths stay as the main window's.
#pragma once

namespace plaf {
class GameObject;
}

namespace questwindowtest {

// Instantiates the branch under `parent` (a root of its own when null); returns its root.
plaf::GameObject* InstantiateTracker(plaf::GameObject* parent);

} // namespace questwindowtest
