// The maze's, the refine tower's and the Wolf Spirit Fortress's window, panel and cell classes, registered once by name.
#pragma once

namespace TimedEventClasses {
void Register();
}
