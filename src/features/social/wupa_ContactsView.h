// The recent-contacts view ("wupa_ContactsView"), a child view of the friends window: a tab
// with no content of its own (the contact cells are the friends-and-chat view's).
#pragma once

#include "ui/TableForm.h"

class wupa_ContactsView : public CodeShare::TableForm {};
