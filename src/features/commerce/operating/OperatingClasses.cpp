#include "features/commerce/operating/OperatingClasses.h"

namespace OperatingClasses {

void Register() {}

} // namespace OperatingClasses
