// Registers the front end's window and cell classes with the component factory; the front
// end's module calls it at start.
#pragma once

void RegisterFrontendUi();
