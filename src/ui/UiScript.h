// Replays a UI script against the open windows, one command a line ("#" starts a comment):
//   click PATH [X Y] | press PATH SECONDS | drag PATH DX DY | type PATH "TEXT" | wait SECONDS
//   wait-window NAME [SECONDS] | wait-closed NAME [SECONDS] | wait-shown PATH [SECONDS]
//   wait-text PATH "TEXT" [SECONDS]
//   expect PATH "TEXT" | open NAME [ARG...] | close NAME | dump | tap X Y | pinch DX | step NAME
// and the named commands later folders add at start-up (RegisterCommand), such as
//   joystick DX DZ SECONDS | wait-state in-world [SECONDS] | tap-creature GUID [SECONDS]
// "tap X Y" is a device touch at screen pixel X, Y, down one frame and up the next; "pinch DX"
// spreads two fingers (DX pixels in all; negative closes them) on the right of the screen.
// "click PATH X Y" touches the point X, Y (in the object's own units) from its position;
// "open" pushes the window of that template onto the main stack, its arguments (up to six)
// in order as the window's arguments 0, 1, ...: "u32:N", "i32:N", "bool:true", "u32s:A,B"
// (a list) or "str:TEXT"; "close" pops the main stack's top window when it has that name (for
// windows with no close control of their own).
// The waits run frames until
// their condition holds, at most SECONDS (10 by default), and fail after that: "wait-window"
// until the window is open, "wait-closed" until no window of that name is, "wait-shown" until
// the object at PATH is there and active, "wait-text" until
// the label or input at PATH holds TEXT (a part of its text). "step NAME" starts a step:
// the lines up to the next step line or the end. When `stepStartOutput` is set, the step line
// writes there a dump of the windows as the step finds them, before any of its lines runs. Its
// end is logged with its time, as
// "ui script: step \"NAME\" passed in 2.5 s (at 10.1 s)", or "failed after" when one of its
// lines fails.
// A PATH is "<window or root object>/<child>/..."; windows are searched on the main, hint
// and waiting stacks from the top. A failing line stops the run with "line N: <cause>".
// Once `stopRequested` answers true, the next frame step ends the run: it fails with
// "line N: stopped before its end" and Stopped() is true.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Input.h"

namespace plaf {
class GameObject;
}

namespace CodeShare {

class UiScript {
public:
    struct Clock {
        std::function<void()> advanceFrame;  // runs one frame
        std::function<double()> now;         // seconds
    };

    // Tests: steps the fake clock at 30 frames a second.
    static Clock SteppedClock();
    // The host: waits for real frames paced at 30 a second.
    static Clock RealClock();

    explicit UiScript(Clock clock);
    UiScript(const UiScript&) = delete;
    UiScript& operator=(const UiScript&) = delete;

    // What a named command gets: the words after its name, and the script's own frame
    // stepping. A command fails by throwing std::runtime_error with its cause.
    struct CommandCall {
        const std::vector<std::string>& args;
        std::function<void(double)> wait;  // runs frames for that many seconds
        std::function<void()> frame;       // runs one frame
        std::function<double()> now;       // seconds
    };
    using Command = std::function<void(const CommandCall&)>;
    // Adds (or replaces) the command `name`; a built-in command of that name wins.
    static void RegisterCommand(const std::string& name, Command command);
    static void UnregisterCommand(const std::string& name);
    // A command word as a number; throws std::runtime_error("not a number: WORD") otherwise.
    static double Number(const std::string& word);

    // Where "dump" writes (default: standard output).
    std::function<void(const std::string&)> output;
    // Where a step line writes the dump of the windows at the step's start (none: no dump).
    std::function<void(const std::string&)> stepStartOutput;
    // Asked before every frame the script runs (null: never stop); the host's quit signal.
    std::function<bool()> stopRequested;

    // True when every line passed; otherwise Error() holds "line N: <cause>".
    bool Run(const std::string& file);
    bool RunText(const std::string& text);
    const std::string& Error() const { return mError; }
    // Whether the last run ended because a stop was asked for.
    bool Stopped() const { return mStopped; }

    // The object a script path names; null when there is none.
    static plaf::GameObject* Resolve(const std::string& path);

private:
    void RunLine(const std::string& line);
    // Logs the end of the step in progress, if any.
    void EndStep(bool passed);
    // One frame of the clock; throws once a stop is asked for.
    void Frame();
    void Wait(double seconds);
    // Runs frames until `done` answers true; fails with `failure()` once `seconds` have passed.
    void WaitUntil(double seconds, const std::function<bool()>& done, const std::function<std::string()>& failure);
    // Each entry is one frame's device touches; none are left afterwards.
    void Touches(const std::vector<std::vector<plaf::Input::Touch>>& frames);
    Clock mClock;
    std::string mError;
    bool mInStep = false;
    bool mStopped = false;
    std::string mStep;
    double mStepStart = 0;
};

} // namespace CodeShare
