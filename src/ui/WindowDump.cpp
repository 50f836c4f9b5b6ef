/*
 * Builds one text out of the window stacks, the unstacked windows, the other scene roots and the
 * sections added by name. Dump walks these sources in that fixed order and works without a
 * FormManager or a FrameDriver, leaving out what they would supply. The section list is the state
 * shared between SetSection and Dump.
 */
#include "ui/WindowDump.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/ui/UiDump.h"
#include "ui/AnimationForm.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/UILayerStack.h"

namespace CodeShare {

namespace {
// The root object above `object`.
const plaf::GameObject* RootOf(const plaf::GameObject* object) {
    while (object && object->Parent()) object = object->Parent();
    return object;
}

// Closing is tested first, so an AnimationForm on its way out reads "closing" whatever IsClosed
// and IsFormShow answer.
const char* StateOf(Form& f) {
    if (auto* a = dynamic_cast<AnimationForm*>(&f); a && a->IsClosing()) return "closing";
    if (!f.IsClosed()) return f.IsFormShow() ? "open" : "hidden";
    return "closed";
}

// "#<position> <name> kind=<kind> depth=<depth> <state>", then the widgets unless closed.
std::string Entry(int position, Form& f) {
    const char* state = StateOf(f);
    std::string out = "#" + std::to_string(position) + " " + f.GetGameObject()->Name() +
                      " kind=" + std::to_string(static_cast<int32_t>(f.GetFormType())) + " depth=" + std::to_string(f.Depth()) +
                      " " + state + "\n";
    // The conversion to std::string makes this compare the text; two char pointers would be
    // compared by address.
    if (std::string(state) != "closed") out += plaf::UiDump::Children(*f.GetGameObject(), 2);
    return out;
}

// A local static is built on first use, so SetSection also works when called during another file's
// static initialization.
std::vector<std::pair<std::string, WindowDump::Section>>& Sections() {
    static std::vector<std::pair<std::string, WindowDump::Section>> sections;
    return sections;
}
} // namespace

// Replacing keeps the section's place, while removing and adding again moves it to the end: with A
// and B, replacing A gives A, B, but removing and re-adding it gives B, A.
void WindowDump::SetSection(const std::string& name, Section section) {
    auto& sections = Sections();
    auto it = std::find_if(sections.begin(), sections.end(), [&](const auto& s) { return s.first == name; });
    if (!section) {
        if (it != sections.end()) sections.erase(it);
    } else if (it != sections.end()) {
        it->second = std::move(section);
    } else {
        sections.emplace_back(name, std::move(section));
    }
}

std::string WindowDump::Dump() {
    std::string out;
    FormManager* m = FormManager::Instance();
    const std::pair<int, const char*> stacks[] = {{0, "main"}, {1, "hint"}, {2, "waiting"}};
    for (auto [layer, title] : stacks) {
        out += std::string("== ") + title + " ==\n";
        UILayerStack* stack = m ? m->LayerStack(layer) : nullptr;
        if (!stack) continue;
        int position = 0;
        for (Form* f : stack->Entries()) {
            // Null entries are counted though not printed, so a stack of window, null, window
            // shows #1 and #3.
            ++position;
            if (f) out += Entry(position, *f);
        }
    }
    if (std::vector<Form*> unstacked = m ? m->UnstackedForms() : std::vector<Form*>(); !unstacked.empty()) {
        out += "== unstacked ==\n";
        int position = 0;
        for (Form* f : unstacked) out += Entry(++position, *f);
    }
    // The widgets outside the window manager's root.
    plaf::FrameDriver* driver = plaf::FrameDriver::Instance();
    const plaf::GameObject* windowsRoot = m ? RootOf(m->GetGameObject()) : nullptr;
    for (size_t i = 0; driver && i < driver->RootCount(); ++i) {
        const plaf::GameObject* root = driver->Root(i);
        // The window root is skipped because its forms are covered by the stacks and the unstacked
        // list; without a manager windowsRoot is null and excludes no root.
        if (!root || root == windowsRoot || root->IsBeingDestroyed() || !root->ActiveSelf()) continue;
        std::string widgets = plaf::UiDump::Children(*root, 2);
        if (!widgets.empty()) out += "== " + root->Name() + " ==\n" + widgets;
    }
    // Sections run inside this loop, so a section must not call SetSection: changing the vector
    // could invalidate the iteration.
    for (const auto& [name, section] : Sections())
        if (std::string lines = section(); !lines.empty()) out += "== " + name + " ==\n" + lines;
    return out;
}

} // namespace CodeShare
