/*
 * Runs text scripts that operate the UI through simulated input. Run loads a file, RunText passes
 * it on line by line, and RunLine splits a line into words, logs it and carries out its command;
 * the first exception ends the run and becomes the error text with its line number. Built-in
 * commands let time pass through Frame, which looks for a stop request and then advances the
 * Clock, so one script can run in fixed steps or at real speed. Objects are named by paths that
 * start at an open window or a root object, and further commands come from a registry shared by
 * all UiScript objects.
 */
#include "ui/UiScript.h"

#include <algorithm>
#include <any>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Widget.h"
#include "ui/DecimalParse.h"
#include "ui/Form.h"
#include "ui/FormManager.h"
#include "ui/FormParamter.h"
#include "ui/UILayerStack.h"
#include "ui/UIMainLayer.h"
#include "ui/WindowDump.h"

namespace CodeShare {

namespace {
// Seconds per frame of the stepped clock, so 30 frames make one second of script time.
constexpr double kFrame = 1.0 / 30;

// A failure whose text is meant for the script's writer; RunText puts the line number in front of
// it.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by the frame step once a stop is asked for: the run ends at the line in progress.
class ScriptStopped : public std::runtime_error {
public:
    // RunText does not report this text: it recognises a stop by mStopped and writes its own
    // message.
    ScriptStopped() : std::runtime_error("stopped") {}
};

// The map is built on the first call, so a command may be registered from another source's static
// initialiser whatever the initialisation order.
std::map<std::string, UiScript::Command>& Commands() {
    static std::map<std::string, UiScript::Command> commands;
    return commands;
}

// Splits a line into words; "..." is one word (with \" and \\ escapes); "#" outside
// quotes starts a comment.
std::vector<std::string> Tokenize(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // A carriage return counts as a blank because Run reads files in binary mode, where lines
        // ending in CR LF keep the CR.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string word;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                // A backslash makes the next character literal, whatever it is: \" gives a quote,
                // and \n gives the letter n, not a line break.
                if (d == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    word += d;
                }
            }
            if (!closed) throw ScriptError("unterminated text");
            words.push_back(word);
        } else {
            // Outside quotes a word ends only at a blank, so quotes and "#" inside it are ordinary
            // characters: a#b is one word. To give a window argument with a space, quote the whole
            // word, as in "str:a b"; str:"a b" would split into two words.
            size_t end = line.find_first_of(" \t\r", i);
            if (end == std::string::npos) end = line.size();
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

double ParseNumber(const std::string& word) {
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stod accepts a number followed by other characters, so the count it used is compared with
    // the word's length: for "1.5s" it uses 3 of 4 characters and the word is refused.
    if (used != word.size()) throw ScriptError("not a number: " + word);
    return v;
}

// A window argument of "open": "u32:N", "i32:N", "bool:true" or "bool:false", "u32s:A,B,..."
// (a list of u32) or "str:TEXT".
std::any WindowArgument(const std::string& word) {
    // The split is at the first colon, so "str:a:b" carries the text "a:b". A word without a colon
    // gets an empty type, matches no kind below and is refused at the end.
    const size_t colon = word.find(':');
    const std::string type = word.substr(0, colon == std::string::npos ? 0 : colon);
    const std::string value = colon == std::string::npos ? std::string() : word.substr(colon + 1);
    // Unwraps a parsed value or throws with the whole word. What it returns fixes the type held in
    // the std::any, and any_cast needs that exact type, so "u32:5" and "i32:5" are not
    // interchangeable for the window that reads them.
    auto number = [&word](const auto parsed) {
        if (!parsed) throw ScriptError("not a window argument: " + word);
        return *parsed;
    };
    if (type == "u32") return number(ParseDecimal<uint32_t>(value));
    if (type == "i32") return number(ParseDecimal<int32_t>(value));
    if (type == "bool" && (value == "true" || value == "false")) return value == "true";
    if (type == "str") return value;
    if (type == "u32s") {
        std::vector<uint32_t> list;
        // For "1,2" the pieces start at 0 and 2; at then becomes 4, past the size of 3, and the
        // loop ends. The test is <= so that the empty piece after a trailing comma is parsed too
        // instead of being dropped silently.
        for (size_t at = 0; at <= value.size();) {
            const size_t comma = std::min(value.find(',', at), value.size());
            list.push_back(number(ParseDecimal<uint32_t>(std::string_view(value).substr(at, comma - at))));
            at = comma + 1;
        }
        return list;
    }
    throw ScriptError("not a window argument: " + word);
}

// The counts include the command word itself: "press PATH SECONDS" is 3.
void NeedArgs(const std::vector<std::string>& w, size_t min, size_t max, const char* usage) {
    if (w.size() < min || w.size() > max) throw ScriptError(std::string("usage: ") + usage);
}

// Resolve for commands that cannot go on without the object; the result is never null.
plaf::GameObject* Need(const std::string& path) {
    plaf::GameObject* o = UiScript::Resolve(path);
    if (!o) throw ScriptError("no such object: " + path);
    return o;
}

// The open window of that name: the main stack first, then the hint and the waiting
// stack, each searched from the top, then the windows no stack holds; null when none is open.
Form* FindOpenWindow(const std::string& name) {
    FormManager* m = FormManager::Instance();
    if (!m) return nullptr;
    for (int layer : {0, 1, 2}) {
        UILayerStack* stack = m->LayerStack(layer);
        if (!stack) continue;
        auto entries = stack->Entries();
        // A window already marked closed may still be in its stack; it is passed over, so an open
        // one of the same name further down can be found.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (*it && (*it)->GetGameObject()->Name() == name && !(*it)->IsClosed()) return *it;
    }
    for (Form* f : m->UnstackedForms())
        if (f->GetGameObject()->Name() == name) return f;
    return nullptr;
}

bool IsWindowOpen(const std::string& name) { return FindOpenWindow(name) != nullptr; }

// The text a label or an input field of `o` holds (`secret` set for a password input);
// throws when it has neither.
std::string ShownText(plaf::GameObject* o, const std::string& path, bool* secret) {
    *secret = false;
    // A label wins over an input field when the object has both.
    if (auto* label = o->GetComponent<plaf::Label>()) return label->Text();
    if (auto* input = o->GetComponent<plaf::InputField>()) {
        *secret = input->isPassword;
        // The value is returned unmasked even for a password; callers have to check the flag
        // before putting it in a message.
        return input->Value();
    }
    throw ScriptError("no label or input: " + path);
}

// Accepts null, so the result of Resolve can be passed straight in.
bool IsPasswordInput(plaf::GameObject* o) {
    auto* input = o ? o->GetComponent<plaf::InputField>() : nullptr;
    return input && input->isPassword;
}
} // namespace

// Each frame advances by the same amount without sleeping, so the run goes as fast as the frames
// can be computed. The frame driver has to exist before either function of the clock is called.
UiScript::Clock UiScript::SteppedClock() {
    return Clock{[] { plaf::FrameDriver::Instance()->Step(kFrame); },
                 [] { return plaf::FrameDriver::Instance()->UnscaledTime(); }};
}

UiScript::Clock UiScript::RealClock() {
    // Paced at the driver's target frame rate, as the host's own loop is.
    return Clock{[] {
                     plaf::FrameDriver* driver = plaf::FrameDriver::Instance();
                     // At a target rate of 60 this sleeps for at least 16.7 ms; the frame's own
                     // work comes on top of that.
                     std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / driver->TargetFrameRate()));
                     driver->RunFrame();
                 },
                 [] { return plaf::FrameDriver::Instance()->UnscaledTime(); }};
}

UiScript::UiScript(Clock clock) : output([](const std::string& s) { std::cout << s << std::flush; }), mClock(std::move(clock)) {}

// Registering a name again replaces the earlier command. RunLine compares the built-in names
// first, so a command registered as "click", for example, is never reached.
void UiScript::RegisterCommand(const std::string& name, Command command) { Commands()[name] = std::move(command); }

void UiScript::UnregisterCommand(const std::string& name) { Commands().erase(name); }

// Lets registered commands read numbers by the same rule as the built-in ones. The exception's
// class is local to this source, so callers can catch it as std::runtime_error.
double UiScript::Number(const std::string& word) { return ParseNumber(word); }

namespace {
// The open window or root object named by the first part of a path; null when none.
plaf::GameObject* PathRoot(const std::string& head) {
    // An open window is preferred to a root object of the same name; the roots are searched only
    // when no window matches.
    Form* window = FindOpenWindow(head);
    plaf::GameObject* root = window ? window->GetGameObject() : nullptr;
    if (!root)
        if (plaf::FrameDriver* driver = plaf::FrameDriver::Instance())
            for (size_t i = 0; i < driver->RootCount() && !root; ++i)
                if (driver->Root(i)->Name() == head) root = driver->Root(i);
    return root;
}

// Whether an active object at `rest` below `o` (any of same-named children at each level)
// holds `text` in its label or input; `secret` set when one of them is a password input.
bool ShowsText(plaf::GameObject* o, std::string_view rest, const std::string& path, const std::string& text,
               bool* secret) {
    // The path is used up one level per call; an empty rest means that o is the object meant.
    if (rest.empty()) {
        // Hidden copies do not count. An active object with neither label nor input makes
        // ShownText throw, which ends the wait at once instead of trying again.
        if (!o->ActiveInHierarchy()) return false;
        bool isSecret = false;
        // Part of the text is enough here, whereas "expect" compares the whole.
        const bool found = ShownText(o, path, &isSecret).find(text) != std::string::npos;
        *secret = *secret || isSecret;
        return found;
    }
    const size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    const std::string_view next = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    // Children of the same name are tried in turn, so a branch that leads nowhere does not end the
    // search. For "List/Label" with two children called List, the second is searched when the
    // first has no matching Label.
    for (size_t i = 0; i < o->ChildCount(); ++i)
        if (plaf::GameObject* child = o->Child(i); child->Name() == name && ShowsText(child, next, path, text, secret))
            return true;
    return false;
}
} // namespace

// Only the first part goes through the window and root search; the rest is looked up below that
// object. "Shop/Buy" looks for Buy under Shop, and "Shop" alone gives the root itself. Whether the
// object is active is not checked, which is why "wait-shown" tests that separately.
plaf::GameObject* UiScript::Resolve(const std::string& path) {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    plaf::GameObject* root = PathRoot(head);
    if (!root) return nullptr;
    return rest.empty() ? root : root->FindByPath(rest);
}

// The stop request is looked at before the frame runs, so no further frame starts once it is set.
// The flag has to be set before the throw, because a registered command may catch the exception
// and throw another in its place.
void UiScript::Frame() {
    if (stopRequested && stopRequested()) {
        mStopped = true;
        throw ScriptStopped();
    }
    mClock.advanceFrame();
}

// Runs at least one frame, even for 0 seconds. The small allowance keeps rounding from costing an
// extra frame: at 1/30 s a frame, 0.1 s should end after 3 frames although the summed time may
// fall just short of 0.1.
void UiScript::Wait(double seconds) {
    double end = mClock.now() + seconds - 1e-9;
    do {
        Frame();
    } while (mClock.now() < end);
}

// The condition is tested before any frame, so a wait that is already met costs no time, and again
// after the last frame, before the deadline is compared. The failure text is built only on a
// timeout and therefore reflects the final state.
void UiScript::WaitUntil(double seconds, const std::function<bool()>& done, const std::function<std::string()>& failure) {
    const double end = mClock.now() + seconds;
    while (!done()) {
        if (mClock.now() >= end) throw ScriptError(failure());
        Frame();
    }
}

// Each inner list is the full set of fingers for one frame. The closing empty set runs no frame of
// its own; the next command's frame is the first without touches.
void UiScript::Touches(const std::vector<std::vector<plaf::Input::Touch>>& frames) {
    for (const auto& touches : frames) {
        plaf::Input::SetTouches(touches);
        Frame();
    }
    plaf::Input::SetTouches({});
}

// Blank and comment-only lines yield no words and do nothing. Failures leave as exceptions;
// RunText adds the line number.
void UiScript::RunLine(const std::string& line) {
    std::vector<std::string> w = Tokenize(line);
    if (w.empty()) return;
    const std::string& cmd = w[0];
    std::string shown = cmd;
    for (size_t i = 1; i < w.size(); ++i) shown += " " + w[i];
    try {
        // The log line is written before the command runs, so the replacement of a password
        // field's text has to be settled here. Resolve may give null, which counts as no password
        // input.
        if (cmd == "type" && w.size() == 3 && IsPasswordInput(Resolve(w[1]))) shown = "type " + w[1] + " \"***\"";
        if (cmd == "expect" && w.size() == 3 && IsPasswordInput(Resolve(w[1]))) shown = "expect " + w[1] + " \"***\"";
        if (cmd == "wait-text" && w.size() >= 3 && IsPasswordInput(Resolve(w[1]))) shown = "wait-text " + w[1] + " \"***\"";
        if (cmd == "step") {
            if (w.size() != 2 || w[1].empty()) throw ScriptError("usage: step NAME");
            // The previous step's result is logged before the new step's line, which is why "step"
            // is handled ahead of the general log call below.
            EndStep(true);
            plaf::Log::Info("ui script: " + shown);
            mInStep = true;
            mStep = w[1];
            mStepStart = mClock.now();
            // Hands over the windows as they stand when the step begins, before any of its
            // commands has run.
            if (stepStartOutput) stepStartOutput(WindowDump::Dump());
            return;
        }
        plaf::Log::Info("ui script: " + shown);
        if (cmd == "click") {
            // Two or four words are valid but three are not, which the range check of NeedArgs
            // cannot express.
            if (w.size() != 2 && w.size() != 4) throw ScriptError("usage: click PATH [X Y]");
            plaf::GameObject* o = Need(w[1]);
            if (w.size() == 2) {
                plaf::UiInput::Click(o);
            } else {
                const plaf::Transform& t = o->GetTransform();
                plaf::Vector3 at = t.Position(), scale = t.LossyScale();
                // X and Y are offsets from the object's position in its own units, scaled to world
                // units: X = 10 under a scale of 0.5 moves the point by 5. The object's rotation
                // is not applied.
                at.x += static_cast<float>(ParseNumber(w[2])) * scale.x;
                at.y += static_cast<float>(ParseNumber(w[3])) * scale.y;
                plaf::UiInput::ClickAt(o, at);
            }
            Frame();
        } else if (cmd == "press") {
            NeedArgs(w, 3, 3, "press PATH SECONDS");
            // Read before the press begins, so a malformed number does not leave the object held
            // down.
            double seconds = ParseNumber(w[2]);
            plaf::GameObject* o = Need(w[1]);
            // The frames of the wait may destroy the object, so it is held through a Ref and
            // tested again before the release.
            plaf::Ref<plaf::GameObject> ref(o);
            plaf::UiInput::BeginPress(o);
            if (seconds > 0) Wait(seconds);
            if (ref) plaf::UiInput::EndPress(ref.Get(), static_cast<float>(seconds));
            Frame();
        } else if (cmd == "drag") {
            NeedArgs(w, 4, 5, "drag PATH DX DY [OVER]");
            plaf::GameObject* o = Need(w[1]);
            const float dx = static_cast<float>(ParseNumber(w[2])), dy = static_cast<float>(ParseNumber(w[3]));
            // A drag-and-drop item may be released over another object (OVER).
            if (w.size() == 5) plaf::UiInput::DragDrop(o, dx, dy, Need(w[4]));
            else plaf::UiInput::Drag(o, dx, dy);
            Frame();
        } else if (cmd == "tap") {
            NeedArgs(w, 3, 3, "tap X Y");
            const plaf::Vector3 at{static_cast<float>(ParseNumber(w[1])), static_cast<float>(ParseNumber(w[2])), 0};
            // The finger goes down in one frame and up in the next, both at the same point.
            Touches({{{0, at, plaf::Input::TouchPhase::Began}}, {{0, at, plaf::Input::TouchPhase::Ended}}});
        } else if (cmd == "pinch") {
            NeedArgs(w, 2, 2, "pinch DX");
            // DX is the total change in distance, shared between the fingers. With DX = 100 each
            // moves 50: from 1400 and 1600 to 1350 and 1650, so the gap grows from 200 to 300. A
            // negative DX brings them together.
            const float half = static_cast<float>(ParseNumber(w[1])) * 0.5f;
            // Two fingers on the right half of the screen's middle line, 200 pixels apart.
            const plaf::Vector3 a{1400, 540, 0}, b{1600, 540, 0};
            const plaf::Vector3 a2{a.x - half, a.y, 0}, b2{b.x + half, b.y, 0};
            using P = plaf::Input::TouchPhase;
            Touches({{{0, a, P::Began}, {1, b, P::Began}},
                     {{0, a2, P::Moved}, {1, b2, P::Moved}},
                     {{0, a2, P::Ended}, {1, b2, P::Ended}}});
        } else if (cmd == "type") {
            NeedArgs(w, 3, 3, "type PATH \"TEXT\"");
            plaf::UiInput::Type(Need(w[1]), w[2]);
            Frame();
        } else if (cmd == "wait") {
            NeedArgs(w, 2, 2, "wait SECONDS");
            Wait(ParseNumber(w[1]));
        } else if (cmd == "wait-window") {
            NeedArgs(w, 2, 3, "wait-window NAME [SECONDS]");
            // Every "wait-" command gives up after 10 seconds unless the line names its own limit.
            WaitUntil(w.size() == 3 ? ParseNumber(w[2]) : 10.0, [&] { return IsWindowOpen(w[1]); },
                      [&] { return "window " + w[1] + " is not open"; });
        } else if (cmd == "wait-closed") {
            NeedArgs(w, 2, 3, "wait-closed NAME [SECONDS]");
            WaitUntil(w.size() == 3 ? ParseNumber(w[2]) : 10.0, [&] { return !IsWindowOpen(w[1]); },
                      [&] { return "window " + w[1] + " is still open"; });
        } else if (cmd == "wait-shown") {
            NeedArgs(w, 2, 3, "wait-shown PATH [SECONDS]");
            WaitUntil(w.size() == 3 ? ParseNumber(w[2]) : 10.0,
                      [&] {
                          // Looked up afresh on every check, because the object may not exist yet
                          // or may be replaced during the wait; null just means not shown yet.
                          plaf::GameObject* o = Resolve(w[1]);
                          return o && o->ActiveInHierarchy();
                      },
                      [&] { return w[1] + " is not shown"; });
        } else if (cmd == "wait-text") {
            NeedArgs(w, 3, 4, "wait-text PATH \"TEXT\" [SECONDS]");
            // A window may keep hidden copies of a label beside the shown one: any shown
            // object at the path counts.
            const size_t slash = w[1].find('/');
            const std::string rest = slash == std::string::npos ? std::string() : w[1].substr(slash + 1);
            // Set by any check that meets a password input, and read only if the wait times out,
            // to keep the text out of the message.
            bool secret = false;
            auto shows = [&] {
                plaf::GameObject* root = PathRoot(w[1].substr(0, slash));
                return root && ShowsText(root, rest, w[1], w[2], &secret);
            };
            WaitUntil(w.size() == 4 ? ParseNumber(w[3]) : 10.0, shows, [&] {
                return secret ? "unexpected text in " + w[1] : "\"" + w[2] + "\" is not shown in " + w[1];
            });
        } else if (cmd == "expect") {
            NeedArgs(w, 3, 3, "expect PATH \"TEXT\"");
            bool secret = false;
            // Compares once, without waiting; use "wait-text" first for text that takes some
            // frames to appear.
            const std::string found = ShownText(Need(w[1]), w[1], &secret);
            if (found != w[2])
                throw ScriptError(secret ? "unexpected text in " + w[1]
                                         : "expected \"" + w[2] + "\" but found \"" + found + "\" in " + w[1]);
        } else if (cmd == "open") {
            NeedArgs(w, 2, 8, "open NAME [ARG...]");
            // Stays null when the line has no arguments, so the window can tell "none" from a set
            // of empty ones.
            FormParamterPtr args;
            if (w.size() > 2) {
                args = std::make_shared<FormParamter>();
                // Words 2 to 7 fill mArg0 to mArg5 in order. The limit of 8 words above matches
                // these six slots; raising one without the other would write past the array.
                std::any* slots[] = {&args->mArg0, &args->mArg1, &args->mArg2, &args->mArg3, &args->mArg4, &args->mArg5};
                for (size_t i = 2; i < w.size(); ++i) *slots[i - 2] = WindowArgument(w[i]);
            }
            UIMainLayer* main = UIMainLayer::Instance();
            if (!main || !main->PushForm(w[1], args)) throw ScriptError("window " + w[1] + " cannot be opened");
            Frame();
        } else if (cmd == "close") {
            NeedArgs(w, 2, 2, "close NAME");
            UIMainLayer* main = UIMainLayer::Instance();
            Form* top = main ? main->TopForm() : nullptr;
            // Only the top window of the main stack can be closed this way, and the name has to
            // match it, so a script that has lost its place fails here instead of closing another
            // window.
            if (!top || !main->IsTopmostFormByName(w[1])) throw ScriptError("window " + w[1] + " is not the top window");
            top->CloseSelf(true);
            Frame();
        } else if (cmd == "dump") {
            NeedArgs(w, 1, 1, "dump");
            // Goes to the output callback, not the log, and runs no frame.
            output(WindowDump::Dump());
        } else if (auto it = Commands().find(cmd); it != Commands().end()) {
            const std::vector<std::string> args(w.begin() + 1, w.end());
            // Commands receive waiting and frame stepping as callbacks, so their frames honour a
            // stop request too. The callbacks hold this object's address and must not be kept
            // beyond its life.
            it->second(CommandCall{args, [this](double seconds) { Wait(seconds); }, [this] { Frame(); }, mClock.now});
        } else {
            throw ScriptError("unknown command: " + cmd);
        }
    } catch (const plaf::UiInputError& e) {
        // Input errors do not carry the script's path, so it is added here, or the command's name
        // when the line has no other word. Other exceptions pass through unchanged.
        throw ScriptError(std::string(e.what()) + " (" + (w.size() > 1 ? w[1] : cmd) + ")");
    }
}

// Does nothing outside a step, so RunText can call it at every end and "step" can call it for the
// first step.
void UiScript::EndStep(bool passed) {
    if (!mInStep) return;
    mInStep = false;
    const double now = mClock.now();
    char times[64];
    // For a step begun at 2.0 s and ended at 3.5 s this gives " 1.5 s (at 3.5 s)". The second
    // figure is the clock's own time, not time since the script began.
    std::snprintf(times, sizeof times, " %.1f s (at %.1f s)", now - mStepStart, now);
    plaf::Log::Info("ui script: step \"" + mStep + "\" " + (passed ? "passed in" : "failed after") + times);
}

bool UiScript::RunText(const std::string& text) {
    // Clears what an earlier run left behind, so one object can run several scripts in turn.
    mError.clear();
    mInStep = false;
    mStopped = false;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        try {
            RunLine(line);
        } catch (const std::exception& e) {
            // A command may wrap what its frames threw: the stop is known by its flag.
            if (mStopped) {
                mError = "line " + std::to_string(number) + ": stopped before its end";
                plaf::Log::Info("ui script: " + mError);
            } else {
                mError = "line " + std::to_string(number) + ": " + e.what();
                plaf::Log::Error("ui script: " + mError);
            }
            // Logged after the error, so the step's closing line follows its cause. A stopped run
            // also ends its open step as failed.
            EndStep(false);
            return false;
        }
    }
    // The last step has no following "step" line to close it, so reaching the end of the text
    // does.
    EndStep(true);
    return true;
}

bool UiScript::Run(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        mError = "line 0: cannot read " + file;
        plaf::Log::Error("ui script: " + mError);
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return RunText(buffer.str());
}

} // namespace CodeShare
