// Registers the update windows' components with the component factory and their window
// kinds by name; the update's module calls it at start, after the UI's own classes.
#pragma once

void RegisterUpdateUi();
// Takes the update windows' kinds out of the window register again; the component classes
// stay registered (registering them again replaces them).
void UnregisterUpdateUi();
