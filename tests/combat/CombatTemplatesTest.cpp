// The gui bundle's cast bar windows and experience screen (tests/fixtures/gen_bundle.py), read
// through the classes the modules register.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/CombatModule.h"
#include "combat/model/Castbar.h"
#include "hud/HudModule.h"
#include "hud/prompts/ExpPromptMgr.h"
#include "platform/Bundle.h"
#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "ui/GeneratedBundle.h"
#include "ui/UiTestSupport.h"

namespace {

// The modules are installed before a test loads the bundle, because GetComponent can find Castbar
// and ExpPromptMgr on an instantiated prefab only once their classes are registered.
class CombatTemplatesTest : public uitest::UiTest {
protected:
    CombatTemplatesTest() {
        HudModule::Install();
        CombatModule::Install();
    }
    // The bundle is dropped by hand first. Left to the member's own destruction it would outlive
    // this body, and so the modules' registrations, and the uninstalls run in the reverse order of
    // the installs.
    ~CombatTemplatesTest() override {
        bundle.reset();
        CombatModule::Uninstall();
        HudModule::Uninstall();
    }
    // ASSERT_NE leaves only this function, not the test that calls it, so the caller has to wrap
    // the call in ASSERT_NO_FATAL_FAILURE or it would go on with a null bundle.
    void LoadBundle() {
        bundle = uitest::GuiBundle();
        ASSERT_NE(bundle, nullptr);
    }
    // Returns null both for a name the bundle lacks and for an asset that is no prefab, since the
    // cast of either gives null. LoadBundle has to come first.
    plaf::GameObject* Make(const std::string& name) {
        auto prefab = std::dynamic_pointer_cast<plaf::Prefab>(bundle->LoadAsset(name));
        return prefab ? prefab->Instantiate() : nullptr;
    }

    std::shared_ptr<plaf::AssetBundle> bundle;
};

TEST_F(CombatTemplatesTest, BothCastBarsCarryEveryPartAndTheExperienceScreenItsLine) {
    ASSERT_NO_FATAL_FAILURE(LoadBundle());
    for (const char* name : {"Castbar", "CastBar"}) {
        plaf::GameObject* root = Make(name);
        ASSERT_NE(root, nullptr) << name;
        auto* bar = root->GetComponent<Castbar>();
        ASSERT_NE(bar, nullptr) << name;
        EXPECT_TRUE(bar->_ProgressBar && bar->_Icon && bar->_QuestSpell && bar->_InvertSpell && bar->_InvertSlider &&
                    bar->lblState && bar->_CircleProgressBar && bar->_CircleIcon && bar->Immovable)
            << name;
        // Both bars' sliders sit below their objects, where the style switch finds them.
        bar->SwitchSpr(false, 0);
        EXPECT_NE(bar->CurrentSlider(), nullptr) << name;
        bar->SwitchSpr(true, 0);
        EXPECT_NE(bar->CurrentSlider(), nullptr) << name;
        EXPECT_TRUE(bar->IsNeedSetLayer()) << name;
    }
    plaf::GameObject* screen = Make("ExpPromptView");
    ASSERT_NE(screen, nullptr);
    auto* mgr = screen->GetComponent<ExpPromptMgr>();
    ASSERT_NE(mgr, nullptr);
    // Fatal, because the next line reads through mBoxTemplate.
    ASSERT_TRUE(mgr->mBoxTemplate && mgr->lblSpeed);
    EXPECT_TRUE(mgr->mBoxTemplate->lblText);
}

} // namespace
