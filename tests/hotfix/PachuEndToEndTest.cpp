// A window whose code lives only in a patch, end to end: the registry test patch, signed
// at test time and served by the update-site peer, is fetched, verified and loaded by the
// hot-fix step; a template carrying the window forwarder and the template binder then
// opens on the main stack as the patch's window. With a tampered patch nothing loads and
// the same template opens as a plain window.
#include <nlohmann/json.hpp>

#include "hotfix/CanAddPachuManager.h"
#include "hotfix/HotFixFlowSupport.h"
#include "platform/BundleAssets.h"
#include "platform/BundleTree.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "ui/FormManager.h"
#include "ui/UIMainLayer.h"
#include "ui/UiRootSetUp.h"
#include "ui/WindowDump.h"

using namespace hftest;

namespace {

const char* const kTemplate = R"({
  "name": "PatchedWindow", "layer": 8,
  "components": [
    {"class": "Panel"},
    {"class": "CanAddPachu_Form"},
    {"class": "AddAsPachuNewScript", "fields": {
      "m_baseParent": {"ref": ""},
      "m_tgtName": "PatchWindow",
      "m_pachuAddCmp": {"ref": "", "component": "CanAddPachu_Form"},
      "m_args": [
        {"m_name": "title", "m_arg": "Greetings", "m_argType": 11},
        {"m_name": "count", "m_arg": "5", "m_argType": 4}
      ]
    }}
  ]
})";

class PachuEndToEndTest : public HotFixFlowTest {
protected:
    PachuEndToEndTest() {
        Pachu::Extender::CanAddPachuManager::ResetForTests();
        CodeShare::FormManager::SetTemplateSource([](const std::string& name) -> CodeShare::FormTemplate {
            if (name != "PatchedWindow") return {};
            return CodeShare::FormTemplate{
                std::make_shared<plaf::Prefab>(name, plaf::ParseTemplateTree(nlohmann::json::parse(kTemplate), name)),
                nullptr};
        });
        uitest::MakeUiRoot();
    }
    ~PachuEndToEndTest() override {
        CodeShare::FormManager::SetTemplateSource(nullptr);
        driver.reset();  // the windows go before the registry their forwarders point into
        Pachu::Extender::CanAddPachuManager::ResetForTests();
    }

    // The hot-fix step with the download question answered.
    void RunHotFixStep() {
        StartSite();
        RunStartUp();
        ASSERT_TRUE(StepUntil([&] { return HintShown(); }));
        ClickOk();
        ASSERT_TRUE(StepUntil([&] { return Finished(); }));
    }
    // Position of the first log line containing `part` (npos when there is none).
    size_t LineOf(const std::string& part) const {
        auto entries = log.Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].text.find(part) != std::string::npos) return i;
        return std::string::npos;
    }
    std::string WindowLine() const {
        std::string dump = CodeShare::WindowDump::Dump();
        size_t at = dump.find("PatchedWindow kind=");
        return at == std::string::npos ? "" : dump.substr(at, dump.find('\n', at) - at);
    }
};

} // namespace

TEST_F(PachuEndToEndTest, TheSignedPatchsWindowOpensFromItsTemplate) {
    Publish(RegistryPatch());
    RunHotFixStep();
    EXPECT_TRUE(log.Contains("registry patch: loaded; it adds PatchWindow, PatchCell and PatchComponent"));
    EXPECT_TRUE(log.Contains("registry patch: registered class PatchWindow"));

    CodeShare::Form* form = CodeShare::UIMainLayer::Instance()->PushForm("PatchedWindow", nullptr);
    ASSERT_NE(form, nullptr);
    driver->Step(1.0 / 30);
    size_t init = LineOf("registry patch: PatchWindow Init key 0");
    size_t open = LineOf("registry patch: PatchWindow Open title=Greetings count=5");
    size_t onOpen = LineOf("registry patch: PatchWindow OnOpen key 0");
    ASSERT_NE(init, std::string::npos);
    ASSERT_NE(open, std::string::npos);
    ASSERT_NE(onOpen, std::string::npos);
    EXPECT_LT(init, open);    // the saved fields were set after Init
    EXPECT_LT(open, onOpen);  // the patch's Open, then the base Open (which runs OnOpen)
    EXPECT_FALSE(form->IsClosed());
    EXPECT_EQ(WindowLine().rfind("PatchedWindow kind=40 ", 0), 0u) << WindowLine();
    EXPECT_NE(WindowLine().find(" open"), std::string::npos) << WindowLine();

    CodeShare::UIMainLayer::Instance()->ClearForms();
    driver->Step(1.0 / 30);
}

TEST_F(PachuEndToEndTest, ATamperedPatchLoadsNothingAndTheWindowOpensAsAPlainForm) {
    Bytes patch = RegistryPatch();
    Bytes other = PatchA();
    Publish(patch, {}, key.Sign(other));
    RunHotFixStep();
    EXPECT_FALSE(log.Contains("registry patch: loaded"));
    EXPECT_FALSE(std::filesystem::exists(StoredPath()));

    CodeShare::Form* form = CodeShare::UIMainLayer::Instance()->PushForm("PatchedWindow", nullptr);
    ASSERT_NE(form, nullptr);
    driver->Step(1.0 / 30);
    EXPECT_TRUE(log.Contains("added pachu newClass is null : PatchWindow"));
    EXPECT_FALSE(log.Contains("registry patch:"));
    EXPECT_FALSE(form->IsClosed());
    EXPECT_EQ(WindowLine().rfind("PatchedWindow kind=0 ", 0), 0u) << WindowLine();
    EXPECT_NE(WindowLine().find(" open"), std::string::npos) << WindowLine();
}
