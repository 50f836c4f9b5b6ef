// The template classes of the gem enhancement and the two fluorspar synthesis windows, and
// the gem cell, with their template fields.
#pragma once

namespace GemMakingClasses {
void Register();
}
