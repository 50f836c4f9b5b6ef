// A window whose real class has not been written yet: the built-in templates of the HUD's
// windows ("MainWindow", "MiniMapForm", ...) carry it with the form type of the real window,
// so the windows open, stack and dump under their names. The window's own issue replaces
// its template.
#pragma once

#include <cstdint>

#include "ui/Form.h"

namespace CodeShare {

class PlaceholderForm : public Form {
public:
    FormType GetFormType() const override { return static_cast<FormType>(formType); }
    // Kept for the real window's issue and for tests: what the opener handed over.
    void SetupArg(const FormParamterPtr& p) override { lastArg = p; }

    int32_t formType = 0;
    FormParamterPtr lastArg;
};

} // namespace CodeShare
