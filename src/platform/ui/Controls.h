// Value controls: toggles, input fields, progress bars and sliders. Each reports every
// change of its value through `onChange`, whether the change came from input or code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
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
    // What typed text may hold: anything, decimal digits only, or ASCII letters and digits.
    enum class Validation { None = 0, UnsignedInteger = 1, Alphanumeric = 2 };

    bool isPassword = false;
    Validation validation = Validation::None;
    int characterLimit = 0;  // 0: no limit
    // The most UTF-8 bytes the text may hold (0: no limit); a longer value, typed or set by
    // code, is cut after the last whole character that fits.
    int byteLimit = 0;
    // Shown (and dumped) while the text is empty.
    std::string placeholder;
    std::vector<std::function<void(const std::string&)>> onChange;
    std::vector<std::function<void(const std::string&)>> onSubmit;

    const std::string& Value() const { return mValue; }
    // Sets the text (code may set any text); a change raises onChange.
    void SetValue(std::string value);
    // Typed text with the characters the validation refuses dropped.
    std::string Validate(const std::string& typed) const;
    // What the dump and the logs may show: "***" for a password input.
    std::string ShownValue() const { return isPassword ? "***" : mValue; }
    std::string DumpTag() const override;

private:
    std::string mValue;
};

// A bar whose foreground widget shows the value: a filled sprite by its fill amount, any
// other widget by its draw region.
class ProgressBar : public Component {
public:
    enum class FillDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    int numberOfSteps = 0;  // 0 or 1: continuous
    Ref<Widget> foregroundWidget;
    FillDirection fillDirection = FillDirection::LeftToRight;
    std::vector<std::function<void(float)>> onChange;

    float Value() const { return mValue; }
    // Clamped to 0..1 and snapped to the steps; a change runs ForceUpdate, then onChange.
    void SetValue(float value);
    bool IsHorizontal() const { return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft; }
    bool IsInverted() const { return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom; }
    // Shows the value on the foreground widget.
    virtual void ForceUpdate();
    // Shows the value on one widget: a filled sprite (horizontal or vertical fill turned to
    // the bar's axis and sense) by its fill amount; any other widget by its draw region,
    // enabled only while the value is above 0.001.
    void ShowValueOn(Widget& widget) const;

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
