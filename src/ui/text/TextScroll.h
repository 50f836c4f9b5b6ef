// A strip in which pushed texts travel one after another, right to left (horizontal) or
// bottom to top (vertical), each hidden at the end of its run. Elements are clones of the
// label template, reused in list order. The strip is idle (disabled) while nothing shows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/DirtyNode.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {
class Label;
}

namespace CodeShare {

class TextScroll : public DirtyNode {
public:
    enum class ShowType { Horizontal = 0, Vertical = 1 };

    std::function<void()> Appear;     // a text is pushed while none is showing
    std::function<void()> Disappear;  // the last showing text has finished
    plaf::Ref<plaf::Label> LabelTemplate;
    float StartPointX = 100;  // horizontal: lowest start of a text's left end
    float EndPointX = -100;   // horizontal: a text's right end stops here
    float SliderSpeed = 10;   // units per second
    float Spacing = 40;       // gap between consecutive texts
    ShowType m_ShowType = ShowType::Horizontal;
    std::vector<plaf::Ref<plaf::Label>> mLabels;
    float StartPointY = -10;  // vertical: highest start of a text's top
    float EndPointY = 50;     // vertical: a text's bottom stops here
    plaf::Vector3 m_LablePos{};

    void PushString(const std::string& str);
    bool IsExistActiveText() const;
    // Where the next text starts: behind every showing text, with the spacing.
    float QueryBackPointX() const;
    float QueryBackPointY() const;
    void GenerateElementHere(const std::string& str);
    // The printed width of a text with the template's text settings.
    float GetLocalW(const std::string& str) const;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    plaf::Label* TakeElement();
    bool mAwake = false;
    bool mLoggedNoTemplate = false;
};

} // namespace CodeShare
