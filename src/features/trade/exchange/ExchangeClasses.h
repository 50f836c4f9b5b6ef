// The face-to-face trade and duel stake windows and the duel field's score panel, registered with the component factory under
// their template names.
#pragma once

namespace ExchangeClasses {
void Register();
} // namespace ExchangeClasses
