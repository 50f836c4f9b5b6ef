/*
 * Carries one ratio and one switch between the current character's record and a slider, label and
 * toggle. Init stores the two property names, and ShowValue and Save look the values up by them,
 * so it has to run first. ShowValue fills the controls; moving the slider rewrites only the label,
 * and the record stays unchanged until Save. A control that is absent is skipped.
 */
#include "frontend/settings/GameSettingWithSliderAndToggle.h"

#include <cmath>

#include "frontend/settings/PlayerSetting.h"

void GameSettingWithSliderAndToggle::Init(const std::string& saveToSlider, const std::string& saveToToggle) {
    m_saveToSlider = saveToSlider;
    m_saveToToggle = saveToToggle;
    if (plaf::Slider* slider = m_sdrSetting.Get()) {
        slider->numberOfSteps = m_sliderStep;
        slider->onChange.push_back([this](float) { OnSliderValueChanged(); });
    }
}

void GameSettingWithSliderAndToggle::Clear() {
    if (plaf::Slider* slider = m_sdrSetting.Get()) slider->onChange.clear();
}

void GameSettingWithSliderAndToggle::ShowValue() {
    std::shared_ptr<PlayerSetting> record = PlayerSetting::mInstance();
    if (!record) return;
    float ratio = 0;
    bool on = false;
    record->GetValue(m_saveToSlider, ratio);
    record->GetValue(m_saveToToggle, on);
    if (plaf::Slider* slider = m_sdrSetting.Get()) slider->SetValue(ratio);
    if (plaf::Label* label = m_lblSetting.Get()) label->SetText(PercentText(ratio));
    if (plaf::Toggle* toggle = m_Toggle.Get()) toggle->SetValue(on);
}

void GameSettingWithSliderAndToggle::OnSliderValueChanged() {
    plaf::Slider* slider = m_sdrSetting.Get();
    plaf::Label* label = m_lblSetting.Get();
    if (slider && label) label->SetText(PercentText(slider->Value()));
}

bool GameSettingWithSliderAndToggle::Save() {
    std::shared_ptr<PlayerSetting> record = PlayerSetting::mInstance();
    if (!record) return false;
    bool changed = false;
    if (plaf::Slider* slider = m_sdrSetting.Get()) changed = record->ChangeValue(m_saveToSlider, slider->Value());
    // ChangeValue stands left of the || so that the toggle is stored even when the slider has
    // already changed.
    if (plaf::Toggle* toggle = m_Toggle.Get()) changed = record->ChangeValue(m_saveToToggle, toggle->Value()) || changed;
    return changed;
}

std::string GameSettingWithSliderAndToggle::PercentText(float ratio) {
    // A ratio of 0.125 gives 12.5 and "12%", while 0.375 gives 37.5 and "38%". A ratio that is not
    // finite shows "0%".
    const double percent = static_cast<double>(ratio * 100.0f);
    // nearbyint rounds in the default mode: to nearest, halves to even.
    return std::to_string(std::isfinite(percent) ? static_cast<int64_t>(std::nearbyint(percent)) : 0) + "%";
}
