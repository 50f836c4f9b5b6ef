// The timed-instance side panels' and result windows' template classes, registered once by name.
#pragma once

namespace InstanceViewClasses {
void Register();
}
