// The activity hall's and the activity map's window and cell classes, by their template names.
#pragma once

namespace ActivityHallClasses {
void Register();
}
