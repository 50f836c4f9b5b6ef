// The in-world main screen as the mount messages reach it: the ride button's state, recorded.
// The main screen's issue replaces this stand-in with the window itself. Main thread only.
#pragma once

#include <vector>

class MainView {
public:
    // The newest one is the instance while it lives.
    MainView();
    ~MainView();
    MainView(const MainView&) = delete;
    MainView& operator=(const MainView&) = delete;

    // The main screen, or null while it does not exist.
    static MainView* Instance();

    void ChangeRideBtnState(bool isRide) { rideBtnStates.push_back(isRide); }

    // Every state the ride button was set to, in order.
    std::vector<bool> rideBtnStates;
};
