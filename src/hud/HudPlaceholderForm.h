// The in-world windows whose own code is not written yet ("MainWindow", "BattleTipForm",
// "ReliveCDView", ...): a built-in template of the window's name with this class, so the
// scene set-up pushes real windows in their real order. Each window's code replaces its
// template and this class. It shows nothing.
#pragma once

#include "ui/Form.h"

class HudPlaceholderForm : public CodeShare::Form {};
