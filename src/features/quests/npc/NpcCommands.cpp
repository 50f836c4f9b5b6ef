/*
 * Splits the command strings of the NPC buttons and opens the windows they lead to through the
 * main UI layer.
 */
#include "features/quests/npc/NpcCommands.h"

#include <memory>

#include "features/items/windows/FixItemView.h"
#include "ui/UIMainLayer.h"

namespace NpcCommands {

// Empty fields are kept: "A||5" gives "A", "" and "5". An empty command still gives one empty
// field, so Word can call front() without a check.
std::vector<std::string> Split(const std::string& command) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t bar = command.find('|', start);
        fields.push_back(command.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return fields;
        start = bar + 1;
    }
}

std::string Word(const std::string& command) { return Split(command).front(); }

void FixSingleItem(ObjGUID npc) { OpenWindow("RoleBagForm", std::make_shared<CodeShare::FormParamter>(std::any(npc))); }

void FixAllItem(ObjGUID npc) { FixItemView::ShowFixItemView(nullptr, npc); }

// Without a main layer the request is dropped silently.
void OpenWindow(const std::string& name, CodeShare::FormParamterPtr params) {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm(name, std::move(params));
}

} // namespace NpcCommands
