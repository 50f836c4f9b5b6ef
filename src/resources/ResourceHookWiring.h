// Fills the hook slots through which the application core (start-up) and the table
// database reach the resources: the persistent root, the package file list, the loader,
// the data file locations and the loader's idle state. The host calls it once at start.
#pragma once

void InstallResourceHooks();
