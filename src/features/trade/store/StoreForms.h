// The store's windows and cells, registered with the component factory (the templates name
// them).
#pragma once

namespace StoreForms {
void Register();
} // namespace StoreForms
