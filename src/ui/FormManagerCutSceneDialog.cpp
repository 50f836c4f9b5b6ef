// The cutscene dialog calls as the cutscene scenes make them. The dialog window itself is
// not built yet: each call is recorded.
#include <cstdio>

#include "ui/FormManager.h"

namespace CodeShare {

namespace {
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
} // namespace

std::vector<std::string>& FormManager::CutSceneDialogCalls() {
    static std::vector<std::string> calls;
    return calls;
}

void FormManager::PushCutSceneDialog(const std::string& content, float time) {
    CutSceneDialogCalls().push_back("push " + content + " " + Number(time));
}

void FormManager::SetCutSceneImage(uint32_t num, float duration, float value) {
    CutSceneDialogCalls().push_back("image " + std::to_string(num) + " " + Number(duration) + " " + Number(value));
}

void FormManager::PopCutSceneDialog() { CutSceneDialogCalls().push_back("pop"); }

} // namespace CodeShare
