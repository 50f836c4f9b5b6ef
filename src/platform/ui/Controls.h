// Value controls: toggles, input fields, progress bars and sliders. Each reports every
// change of its value through `onChange`, whether the change came from input or code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/Widget.h"

namespace plaf {

class Toggle : public Component, public UiDumpable {
public:
    // Toggles of one group (non-zero) among the children of one parent act as radio buttons.
    int group = 0;
    std::vector<std::function<void(bool)>> onChange;

    bool Value() const { return mValue; }
    void SetValue(bool value);
    // A click: flips the value; a ticked toggle of a group stays ticked.
    void Click();
    std::string DumpTag() const override { return mValue ? "[Toggle on]" : "[Toggle off]"; }

private:
    bool mValue = false;
};

class InputField : public Component, public UiDumpable {
public:
    bool isPassword = false;
    int characterLimit = 0;  // 0: no limit
    std::vector<std::function<void(const std::string&)>> onChange;
    std::vector<std::function<void(const std::string&)>> onSubmit;

    const std::string& Value() const { return mValue; }
    void SetValue(std::string value);
    // What the dump and the logs may show: "***" for a password input.
    std::string ShownValue() const { return isPassword ? "***" : mValue; }
    std::string DumpTag() const override { return "[Input \"" + ShownValue() + "\"]"; }

private:
    std::string mValue;
};

class ProgressBar : public Component {
public:
    int numberOfSteps = 0;  // 0 or 1: continuous
    std::vector<std::function<void(float)>> onChange;

    float Value() const { return mValue; }
    // Clamped to 0..1 and snapped to the steps.
    void SetValue(float value);

private:
    float mValue = 0;
};

class Slider : public ProgressBar, public UiDumpable {
public:
    // The drag distance that moves the value from 0 to 1.
    float dragLength = 100;
    std::string DumpTag() const override;
};

} // namespace plaf
