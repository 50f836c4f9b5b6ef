// The face-to-face trade and duel stake windows, registered with the component factory under
// their template names.
#pragma once

namespace ExchangeClasses {
void Register();
} // namespace ExchangeClasses
