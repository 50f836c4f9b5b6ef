#include "ui/PlaceholderForm.h"

#include "platform/ui/Widget.h"
#include "ui/FormArgText.h"

namespace CodeShare {

namespace {
void ShowArgs(const plaf::Ref<plaf::Label>& argsLabel, const FormParamterPtr& p) {
    if (plaf::Label* label = argsLabel.Get()) label->SetText(p ? FormArgsText(*p) : std::string());
}
} // namespace

void PlaceholderForm::SetupArg(const FormParamterPtr& p) {
    lastArg = p;
    ShowArgs(argsLabel, p);
}

void PlaceholderView::SetupArg(const FormParamterPtr& p) {
    TableForm::SetupArg(p);
    lastArg = p;
    ShowArgs(argsLabel, p);
}

} // namespace CodeShare
