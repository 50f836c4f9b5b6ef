// A list of text lines (a chat strip): lines are added at the end; the oldest go once
// there are more than `paragraphHistory`. It holds the lines only; nothing is drawn.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/Widget.h"

namespace plaf {

class TextList : public Component, public UiDumpable {
public:
    int paragraphHistory = 100;

    void Clear() { mLines.clear(); }
    void Add(const std::string& text) {
        mLines.push_back(text);
        if (paragraphHistory > 0 && mLines.size() > static_cast<size_t>(paragraphHistory)) mLines.erase(mLines.begin());
    }
    const std::vector<std::string>& Lines() const { return mLines; }
    // Replaces the line at `index` (an index past the end changes nothing).
    void SetLine(size_t index, const std::string& text) {
        if (index < mLines.size()) mLines[index] = text;
    }

    std::string DumpTag() const override {
        std::string tag = "[TextList";
        for (const std::string& line : mLines) tag += " \"" + line + "\"";
        return tag + "]";
    }

private:
    std::vector<std::string> mLines;
};

} // namespace plaf
