// Text dump of a widget tree: the active objects depth first (an object at scale zero on an
// axis is left out with its subtree, as it draws nothing, unless a widget on it reports that
// state in its tag), indented two spaces a level,
// each name followed by the tags of its widgets ([Label "text"], [Button on], ...). An
// object without widgets appears only when an object below it is listed.
#pragma once

#include <string>

namespace plaf {

class GameObject;

class UiDump {
public:
    // The lines of `root`'s children (and below), the first level at `indent` spaces.
    static std::string Children(const GameObject& root, int indent);
};

} // namespace plaf
