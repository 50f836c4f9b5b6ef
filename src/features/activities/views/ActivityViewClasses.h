// The activity windows' and cells' template classes, registered once by name.
#pragma once

namespace ActivityViewClasses {
void Register();
}
