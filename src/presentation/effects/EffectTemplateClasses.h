// The component classes of effect templates, with their template fields, for the bundles.
#pragma once

namespace EffectTemplateClasses {

void Register();

} // namespace EffectTemplateClasses
