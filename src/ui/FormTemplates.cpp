/*
 * Looks a window template up by name through the resource manager, leaving the second FormTemplate
 * field null.
 */
#include "ui/FormTemplates.h"

#include "resources/ResourceManager.h"

namespace CodeShare {

FormTemplate DefaultTemplate(const std::string& name) {
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return {};
    return FormTemplate{resources->GetGui(name), nullptr};
}

} // namespace CodeShare
