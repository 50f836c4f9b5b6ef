// Registers the update windows' components with the component factory and their window
// kinds by name; the host calls it once at start, after the UI's own classes.
#pragma once

void RegisterUpdateUi();
