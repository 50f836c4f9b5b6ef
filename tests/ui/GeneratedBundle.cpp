/*
 * Runs the fixture generator for a test, reads the bundle it wrote into memory and opens it from
 * there, so the tests need no bundle files of their own.
 */
#include "ui/GeneratedBundle.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fixtures/RunGenerator.h"
#include "platform/Bundle.h"
#include "platform/AtomicFile.h"

namespace uitest {

std::shared_ptr<plaf::AssetBundle> GeneratedBundle(const std::string& command, const std::string& name,
                                                   const nlohmann::json& spec) {
    const std::string out = fixturegen::UniqueTempPath(command, ".plaf3d");
    fixturegen::RunGenerator("gen_bundle.py", command, out, spec);
    // A fatal failure inside a helper ends only that helper, so it has to be asked for here before
    // the output is read.
    if (::testing::Test::HasFatalFailure()) return nullptr;
    std::string error;
    auto bytes = plaf::ReadWholeFile(out, error);
    std::filesystem::remove(out);
    if (!bytes) {
        // An ASSERT could not stand in a function that returns a value.
        ADD_FAILURE() << error;
        return nullptr;
    }
    return plaf::AssetBundle::OpenFromMemory(std::move(*bytes), name);
}

std::shared_ptr<plaf::AssetBundle> GuiBundle() { return GeneratedBundle("gui", "Gui/gui", nlohmann::json::object()); }

} // namespace uitest
