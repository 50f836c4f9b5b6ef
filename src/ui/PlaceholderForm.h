// A window whose real class has not been written yet: the built-in templates of the HUD's
// windows ("MainWindow", "MiniMapForm", ...) and of the activities' settlement windows
// carry it with the form type of the real window, so the windows open, stack and dump under
// their names. A template with an arguments label shows there the arguments of the last
// opening (FormArgText.h), so the dump shows them too. The window's own issue replaces its
// template.
#pragma once

#include <cstdint>

#include "platform/ObjectRef.h"
#include "ui/Form.h"
#include "ui/TableForm.h"

namespace plaf {
class Label;
}

namespace CodeShare {

class PlaceholderForm : public Form {
public:
    FormType GetFormType() const override { return static_cast<FormType>(formType); }
    void SetupArg(const FormParamterPtr& p) override;

    int32_t formType = 0;
    plaf::Ref<plaf::Label> argsLabel;  // optional
    FormParamterPtr lastArg;           // the arguments of the last opening that had some
};

// The same for a child view of a tabbed window (a TableForm), whose real class is still to
// come: the tabbed window adds it by name and switches to it with its arguments.
class PlaceholderView : public TableForm {
public:
    FormType GetFormType() const override { return static_cast<FormType>(formType); }
    void SetupArg(const FormParamterPtr& p) override;

    int32_t formType = 0;
    plaf::Ref<plaf::Label> argsLabel;  // optional
    FormParamterPtr lastArg;
};

} // namespace CodeShare
