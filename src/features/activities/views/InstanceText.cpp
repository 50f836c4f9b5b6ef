#include "features/activities/views/InstanceText.h"

#include "data/DataManager.h"
#include "platform/ui/Widget.h"

namespace InstanceText {

std::string Text(uint64_t id, const std::vector<FormatArg>& args) {
    return StringBuilderManager::FormatArgsOrKeep(DataManager::GetTextById(id), args, "instance text");
}

void SetText(const plaf::Ref<plaf::Label>& label, std::string text) {
    if (plaf::Label* l = label.Get()) l->SetText(std::move(text));
}

} // namespace InstanceText
