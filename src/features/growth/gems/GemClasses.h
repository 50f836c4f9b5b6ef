// The template classes of the gem windows: the inlay and removal windows, the hole cell and
// the hole marker cell, with their template fields.
#pragma once

namespace GemClasses {
void Register();
}
