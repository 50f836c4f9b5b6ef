// The target head frame of the main screen, as the player control drives it: it shows the
// object that the local player selected. The main-screen code replaces this stand-in; until
// then a test opens it (Open), and it keeps what it was told to show. Main thread only.
#pragma once

class LocatableController;

class SecondHeadForm {
public:
    // The open frame, or null while none is open.
    static SecondHeadForm* Instance();
    // Makes the frame (tests) and drops it.
    static SecondHeadForm& Open();
    static void Close();

    // Shows `target` (null empties the frame).
    void SetInteractiveGO(LocatableController* target, bool force);
    LocatableController* InteractiveGO() const { return mTarget; }

    int setCalls = 0;

    // Fades (fade) or switches the frame's panel in or out; the stand-in keeps the last call.
    void ShowPanel(bool show, bool fade) {
        panelShown = show;
        panelFaded = fade;
        ++showPanelCalls;
    }
    bool panelShown = true;
    bool panelFaded = false;
    int showPanelCalls = 0;

private:
    LocatableController* mTarget = nullptr;
};
