// Reading the window dump the way the road's checks do: a UI script run on the stepped clock
// gives its "dump" lines, and the pieces of a dump are found by name: a window's entry (its
// "#<position> <name> kind=..." line and the lines under it), an object's subtree, a label's
// text, whether an object is listed (shown) at all.
#pragma once

#include <string>
#include <vector>

namespace dumpreader {

// Runs the script's lines on the stepped clock (30 frames a second) and returns what its
// "dump" lines wrote; a failing line fails the test with its cause.
std::string RunScript(const std::string& script);
// Runs "dump" alone: the windows as they are now.
std::string DumpNow();

// The entry of the open window `name` in the dump: its own line and the lines under it, up
// to the next entry or section; "" when no open, hidden or closing entry has that name.
std::string Window(const std::string& dump, const std::string& name);
// The lines of the first object named `name` (its own line first) and of the objects below
// it, up to the next line that is not indented further; "" when none is listed.
std::string Block(const std::string& text, const std::string& name);
// The object is listed: it is active, with a widget of its own or listed below it.
bool Listed(const std::string& text, const std::string& name);
// The text of the first label named `name`; "<none>" when no such label is listed.
std::string LabelText(const std::string& text, const std::string& name);
// The texts of every label named `name`, in the dump's order (a text of several lines reads
// as ""; look for it in the dump itself).
std::vector<std::string> LabelTexts(const std::string& text, const std::string& name);
// The first widget tag of the object `name` (as "[Sprite x a=1 fill=0.25]"); "" when none.
std::string Tag(const std::string& text, const std::string& name);

} // namespace dumpreader
