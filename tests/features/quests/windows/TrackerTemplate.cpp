/*
 * Reads the main window's template from the source tree, trims it to the one branch that holds the
 * tracker, and instantiates the result. The trimming works on JSON copies from the inside out,
 * because `ChildNamed` returns values and a change to a copy does not reach the parent.
 */
#include "features/quests/windows/TrackerTemplate.h"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/BundleAssets.h"
#include "platform/BundleTree.h"
#include "platform/GameObject.h"

namespace questwindowtest {

namespace {

// The child of `node` named `name` (an empty object when none).
nlohmann::json ChildNamed(const nlohmann::json& node, const std::string& name) {
    // The first child with the name wins.
    for (const auto& c : node["children"])
        if (c["name"] == name) return c;
    return nlohmann::json::object();
}

} // namespace

plaf::GameObject* InstantiateTracker(plaf::GameObject* parent) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/src/ui/builtin/Game/MainWindow.json");
    const nlohmann::json root = nlohmann::json::parse(in);
    nlohmann::json side = ChildNamed(root, "side");
    nlohmann::json small = ChildNamed(side, "smallTable");
    // `small` has to lose its other children before it is copied into `side` on the next line; a
    // later change would not show there.
    small["children"] = nlohmann::json::array({ChildNamed(small, "taskWindow")});
    side["children"] = nlohmann::json::array({small});
    side.erase("components");
    // The root is written anew with a single Panel, so the main window's own components and other
    // children stay out of the tree.
    const nlohmann::json branch = {{"name", "MainWindow"},
                                   {"layer", 8},
                                   {"components", nlohmann::json::array({{{"class", "Panel"}}})},
                                   {"children", nlohmann::json::array({side})}};
    plaf::Prefab tracker("MainWindow", plaf::ParseTemplateTree(branch, "MainWindow.json"));
    return tracker.Instantiate({}, {}, parent);
}

} // namespace questwindowtest
