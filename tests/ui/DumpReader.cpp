/*
 * Runs UI scripts, collects the text their dump lines write, and cuts pieces out of that text by
 * object name. RunScript produces the dump, Window narrows it to one window's entry, and Block,
 * Tag and the label functions search whatever text they are given, so a test can pass the whole
 * dump or a piece of it. The search relies on the dump's layout: entries start with #, sections
 * with ==, and indentation shows which object lies below which.
 */
#include "ui/DumpReader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "ui/UiScript.h"

namespace dumpreader {

namespace {

// The object's name on a dump line: the first word after the indent ("" for an entry or a
// section line).
bool Names(const std::string& line, size_t indent, const std::string& name) {
    // The name must be followed by a space or the end of the line, so "cell" does not match
    // "cells". The indent must not exceed the line's length, or compare throws.
    return line.compare(indent, name.size(), name) == 0 &&
           (line.size() == indent + name.size() || line[indent + name.size()] == ' ');
}

} // namespace

std::string RunScript(const std::string& script) {
    CodeShare::UiScript run(CodeShare::UiScript::SteppedClock());
    std::string dumped;
    run.output = [&](const std::string& dump) { dumped += dump; };
    // This failure is not fatal, so the text dumped before the failing line is still returned.
    if (!run.RunText(script)) ADD_FAILURE() << run.Error() << "\n" << dumped;
    return dumped;
}

std::string DumpNow() { return RunScript("dump\n"); }

std::string Window(const std::string& dump, const std::string& name) {
    std::istringstream in(dump);
    std::string line, out;
    bool inside = false;
    while (std::getline(in, line)) {
        const bool entry = line.rfind("#", 0) == 0, section = line.rfind("==", 0) == 0;
        if (inside) {
            if (entry || section) break;
            out += line + "\n";
            continue;
        }
        if (!entry) continue;
        const size_t space = line.find(' ');
        if (space == std::string::npos || !Names(line, space + 1, name)) continue;
        // The search goes on after a closed entry, so a later open window of the same name is
        // still found. The length check keeps the subtraction from wrapping on short lines.
        if (line.size() >= 7 && line.compare(line.size() - 7, 7, " closed") == 0) continue;  // the state ends the line
        inside = true;
        out += line + "\n";
    }
    return out;
}

std::string Block(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    std::string line, out;
    size_t depth = std::string::npos;
    while (std::getline(in, line)) {
        const size_t indent = line.find_first_not_of(' ');
        if (depth == std::string::npos) {
            if (indent != std::string::npos && Names(line, indent, name)) {
                depth = indent;
                out += line + "\n";
            }
            continue;
        }
        // A line at the same indent is a sibling: for an object at indent 2, lines at 4 or more
        // belong to it and the next line at 2 ends the block. A blank line ends it too.
        if (indent == std::string::npos || indent <= depth) break;
        out += line + "\n";
    }
    return out;
}

bool Listed(const std::string& text, const std::string& name) { return !Block(text, name).empty(); }

std::string Tag(const std::string& text, const std::string& name) {
    const std::string block = Block(text, name);
    const size_t open = block.find('['), end = block.find('\n');
    // Looks at the object's own line only: a bracket after the first line break belongs to a
    // child.
    if (open == std::string::npos || open > end) return "";
    // Cuts at the line's last bracket, so a ] inside a label's text does not end the tag early.
    return block.substr(open, block.rfind(']', end) - open + 1);
}

std::vector<std::string> LabelTexts(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> texts;
    const std::string tag = "[Label \"";
    while (std::getline(in, line)) {
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || !Names(line, indent, name)) continue;
        const size_t start = line.find(tag, indent + name.size());
        if (start == std::string::npos) continue;
        const size_t from = start + tag.size();
        // The tag ends at the last quote of its line (a text may hold quotes of its own).
        const size_t close = line.rfind('"');
        // For an empty text the closing quote is at from, and for a text that continues on the
        // next line the last quote may be the opening one; both give "" and no negative length.
        texts.push_back(close > from ? line.substr(from, close - from) : std::string());
    }
    return texts;
}

std::string LabelText(const std::string& text, const std::string& name) {
    const std::vector<std::string> texts = LabelTexts(text, name);
    return texts.empty() ? "<none>" : texts.front();
}

} // namespace dumpreader
