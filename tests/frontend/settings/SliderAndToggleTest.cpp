// The slider, label and toggle bound to the HP potion pair of the current record.
#include "PlayerSettingTestSupport.h"
#include "frontend/settings/GameSettingWithSliderAndToggle.h"
#include "platform/GameObject.h"

using namespace settingstest;

namespace {

// Binds a real slider, label and toggle to two settings of the current character's record and
// checks both directions. ShowValue carries the record to the widgets, Save carries the widgets to
// the record and answers whether anything changed, and slider movements reach the label until
// Clear is called. The widgets have to be assigned before Init, which ties the binding to its
// settings by name.
class GameSettingWithSliderAndToggleTest : public PlayerSettingTest {
protected:
    GameSettingWithSliderAndToggleTest() {
        plaf::GameObject* panel = plaf::GameObject::Create("HpPotion");
        slider = panel->AddComponent<plaf::Slider>();
        label = plaf::GameObject::Create("Percent", panel)->AddComponent<plaf::Label>();
        toggle = plaf::GameObject::Create("On", panel)->AddComponent<plaf::Toggle>();
        binding.m_sdrSetting = slider;
        binding.m_lblSetting = label;
        binding.m_Toggle = toggle;
        binding.Init("m_AutoTakeHpMedicine_save", "m_NeedAutoTakeHpMedicine_save");
    }

    plaf::Slider* slider = nullptr;
    plaf::Label* label = nullptr;
    plaf::Toggle* toggle = nullptr;
    GameSettingWithSliderAndToggle binding;
};

} // namespace

TEST_F(GameSettingWithSliderAndToggleTest, ShowValueShowsTheStoredRatioAndSwitch) {
    // Eleven stops from 0 to 1 leave ten intervals of 0.1.
    EXPECT_EQ(slider->numberOfSteps, 11);
    // 0.35 lies between two stops, which separates the slider's snapped value from the label's
    // stored one.
    Record().m_AutoTakeHpMedicine_save = 0.35f;
    Record().m_NeedAutoTakeHpMedicine_save = true;
    binding.ShowValue();
    EXPECT_FLOAT_EQ(slider->Value(), 0.4f) << "the slider moves in steps of 0.1";
    EXPECT_EQ(label->Text(), "35%") << "the label shows the stored ratio";
    EXPECT_TRUE(toggle->Value());

    slider->SetValue(0.7f);
    EXPECT_EQ(label->Text(), "70%") << "the label follows the slider";
    binding.Clear();
    slider->SetValue(0.2f);
    EXPECT_EQ(label->Text(), "70%") << "no longer after Clear";
}

// Halves go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38. Rounding halves up would
// give 13% for 0.125.
TEST_F(GameSettingWithSliderAndToggleTest, PercentRoundsHalvesToEven) {
    const std::vector<std::pair<float, std::string>> cases = {
        {0.35f, "35%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0.625f, "62%"}, {0.005f, "0%"}, {0.0f, "0%"}, {1.0f, "100%"}, {0.5f, "50%"},
    };
    for (const auto& [ratio, text] : cases) EXPECT_EQ(GameSettingWithSliderAndToggle::PercentText(ratio), text) << ratio;
    Record().m_AutoTakeHpMedicine_save = 0.125f;
    binding.ShowValue();
    EXPECT_EQ(label->Text(), "12%");
}

TEST_F(GameSettingWithSliderAndToggleTest, SaveAnswersWhetherEitherValueChanged) {
    // Filling the widgets from the record first makes the following Save a comparison of equal
    // values.
    binding.ShowValue();  // 0.5 and on, the first-use values
    EXPECT_FALSE(binding.Save());
    slider->SetValue(0.3f);
    EXPECT_TRUE(binding.Save());
    EXPECT_FLOAT_EQ(Record().m_AutoTakeHpMedicine_save, 0.3f);
    EXPECT_FALSE(binding.Save());
    toggle->SetValue(false);
    EXPECT_TRUE(binding.Save());
    EXPECT_FALSE(Record().m_NeedAutoTakeHpMedicine_save);
    // Both widgets change before one Save, so a save that stopped after the first difference would
    // lose the toggle.
    slider->SetValue(0.9f);
    toggle->SetValue(true);
    EXPECT_TRUE(binding.Save());
    EXPECT_FLOAT_EQ(Record().m_AutoTakeHpMedicine_save, 0.9f);
    EXPECT_TRUE(Record().m_NeedAutoTakeHpMedicine_save) << "both are stored";

    // Without a hero there is no current record: Save has nothing to write to, and ShowValue
    // leaves the slider where it was.
    UseHero(ObjGUID::ObjGUID_NULL);
    slider->SetValue(0.1f);
    EXPECT_FALSE(binding.Save()) << "no record";
    binding.ShowValue();
    EXPECT_FLOAT_EQ(slider->Value(), 0.1f) << "nothing to show";
}
