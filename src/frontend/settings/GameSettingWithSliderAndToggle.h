// Binds two saved values of the current character's record to a slider with its label and
// a toggle: a ratio of 0 to 1 (shown as a percentage) and a switch, named by their
// properties. The slider, label and toggle come from the window template that holds it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ObjectRef.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"

class GameSettingWithSliderAndToggle {
public:
    int32_t m_sliderStep = 11;  // 0, 0.1, ... 1
    plaf::Ref<plaf::Toggle> m_Toggle;
    plaf::Ref<plaf::Label> m_lblSetting;
    plaf::Ref<plaf::Slider> m_sdrSetting;
    std::string m_saveToSlider;  // a float property of PlayerSetting
    std::string m_saveToToggle;  // a boolean property of PlayerSetting

    GameSettingWithSliderAndToggle() = default;
    // The slider's handlers point at the binding: they go with it.
    ~GameSettingWithSliderAndToggle() { Clear(); }
    GameSettingWithSliderAndToggle(const GameSettingWithSliderAndToggle&) = delete;
    GameSettingWithSliderAndToggle& operator=(const GameSettingWithSliderAndToggle&) = delete;

    // Keeps the property names, gives the slider its steps and follows its changes.
    void Init(const std::string& saveToSlider, const std::string& saveToToggle);
    // Drops every change handler of the slider.
    void Clear();
    // The record's values on the slider, the label and the toggle (nothing without a record).
    void ShowValue();
    void OnSliderValueChanged();
    // Stores the slider's and the toggle's values: whether either changed (false without a
    // record).
    bool Save();

    // The ratio times 100, rounded to the nearest integer (halves to the even one), and "%".
    static std::string PercentText(float ratio);
};
