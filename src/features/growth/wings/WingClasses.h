// The wing forge hub's and the wing views' classes, with their template fields.
#pragma once

namespace WingClasses {
void Register();
}
