/*
 * Keeps the opening's arguments and writes them to the optional label, which null arguments leave
 * blank.
 */
#include "ui/PlaceholderForm.h"

#include "platform/ui/Widget.h"
#include "ui/FormArgText.h"

namespace CodeShare {

void PlaceholderForm::SetupArg(const FormParamterPtr& p) {
    lastArg = p;
    if (plaf::Label* label = argsLabel.Get()) label->SetText(p ? FormArgsText(*p) : std::string());
}

} // namespace CodeShare
