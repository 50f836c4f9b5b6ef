// The welfare window, hall, wheel and gift-code classes, registered with the component factory.
#pragma once

namespace WelfareClasses {
void Register();
}
