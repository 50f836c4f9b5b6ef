// The synthesis windows and their cells in the component factory.
#pragma once

namespace SynthesisClasses {
void Register();
} // namespace SynthesisClasses
