// Stand-in for the team window until it is built: the one call the join flow makes of it,
// its red dot refresh, counted. The window object is made, hidden, on first use.
#pragma once

class TeamWindow {
public:
    // The window, made when it does not exist yet.
    static TeamWindow& Instance();
    // Drops the window (module uninstall and tests).
    static void Drop();

    // Redraws the window's join-request red dots.
    void InitRedDot() { ++redDotRefreshes; }
    int redDotRefreshes = 0;
};
