// Bundles written by the fixture generator tests/fixtures/gen_bundle.py, opened for a test.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace plaf {
class AssetBundle;
}

namespace uitest {

// Writes the bundle of gen_bundle.py's `command` (described by `spec`) into the test process's
// temporary folder and opens it as `name`; the file goes once it is read. Null, with a test
// failure, when the generator fails or the bundle cannot be read.
std::shared_ptr<plaf::AssetBundle> GeneratedBundle(const std::string& command, const std::string& name,
                                                   const nlohmann::json& spec);
// The gui bundle ("Gui/gui"): the window and cell templates of the window tests.
std::shared_ptr<plaf::AssetBundle> GuiBundle();

} // namespace uitest
