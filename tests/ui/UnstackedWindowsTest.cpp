// Windows that their managers place under the window root outside the stacks: the dump lists
// the open ones in their own section after the stacks, and a UI script waits for them by name.
#include <gtest/gtest.h>

#include "ui/UiScript.h"
#include "ui/UiTestSupport.h"
#include "ui/WindowDump.h"

namespace uitest {
namespace {

class UnstackedWindowsTest : public UiTest {};

TEST_F(UnstackedWindowsTest, TheDumpListsTheOpenOnesAfterTheStacksAndAScriptWaitsForThem) {
    AddTestTemplate("Banner", 601);
    AddTestTemplate("Stacked", 7);
    Push("Stacked");
    EXPECT_EQ(CodeShare::WindowDump::Dump().find("== unstacked =="), std::string::npos) << "none: no section";

    CodeShare::Form* banner = Manager().GetFreeInCache("Banner");
    ASSERT_NE(banner, nullptr);
    banner->Open();
    Step();
    const std::string dump = CodeShare::WindowDump::Dump();
    const size_t section = dump.find("== unstacked ==\n#1 Banner kind=601 depth=");
    ASSERT_NE(section, std::string::npos) << dump;
    EXPECT_LT(dump.find("== waiting =="), section) << "after the stacks";
    EXPECT_EQ(dump.find("Stacked", section), std::string::npos) << "a stacked window is not listed again";
    EXPECT_NE(dump.find("title [Label", section), std::string::npos) << "with its widgets";
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    EXPECT_TRUE(script.RunText("wait-window Banner 1\n")) << script.Error();

    banner->Close();
    Step();
    EXPECT_EQ(CodeShare::WindowDump::Dump().find("== unstacked =="), std::string::npos) << "a closed one goes";
}

} // namespace
} // namespace uitest
