/*
 * Looks the text up by id on each call and hands it with the arguments to the shared formatter.
 */
#include "features/activities/views/InstanceText.h"

#include "data/DataManager.h"
#include "platform/ui/Widget.h"

namespace InstanceText {

std::string Text(uint64_t id, const std::vector<FormatArg>& args) {
    return StringBuilderManager::FormatArgsOrKeep(DataManager::GetTextById(id), args, "instance text");
}

} // namespace InstanceText
