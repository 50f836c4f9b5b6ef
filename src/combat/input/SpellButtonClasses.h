// The combat button panel's classes in the component factory, and the binding of the main
// cells to the hero's spell slots.
#pragma once

class SpellForm;

namespace SpellButtonClasses {

void Register();

// Gives every bound main cell of `form` the spell of the hero's slot its slot id names, and
// that spell's icon.
void BindMainCells(SpellForm& form);
// The same for both panels that exist.
void BindAllPanels();

} // namespace SpellButtonClasses
