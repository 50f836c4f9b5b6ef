// A window without a class of its own: the built-in template of a window that is opened by
// name only ("zov_ActivityEndTipsView") carries it with the window's form type, so the window
// opens, stacks and dumps under its name. A template with an arguments label shows there the
// arguments of the last opening (FormArgText.h), so the dump shows them too.
#pragma once

#include <cstdint>

#include "platform/ObjectRef.h"
#include "ui/Form.h"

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

} // namespace CodeShare
