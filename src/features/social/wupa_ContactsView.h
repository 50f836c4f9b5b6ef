// The recent-contacts view ("wupa_ContactsView"), a child view of the friends window. Stand-in
// until the contact cells land: an empty view.
#pragma once

#include "ui/TableForm.h"

class wupa_ContactsView : public CodeShare::TableForm {};
