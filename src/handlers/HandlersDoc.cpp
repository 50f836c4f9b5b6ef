/*
 * Builds the Markdown table row by row from HandlerRecords(), keeping the order of the records;
 * the file column comes from the family, so the records hold no path.
 */
#include <string>

#include "handlers/HandlerRecord.h"

namespace {
const char* KindText(HandlerKind kind) { return kind == HandlerKind::Request ? "server request" : "message"; }

const char* StateText(HandlerState state) {
    switch (state) {
    case HandlerState::Built: return "built";
    case HandlerState::Empty: return "empty";
    case HandlerState::Pending: return "pending";
    }
    // A value that is no enumerator leaves its cell blank.
    return "";
}
} // namespace

std::string HandlersTableMarkdown() {
    std::string out = "| Opcode | `GAME_OPCODE` name | Handler | Kind | State | Folder and file |\n"
                      "|---:|---|---|---|---|---|\n";
    // Names are written unescaped, so a "|" in one would split its row.
    for (const HandlerRecord& r : HandlerRecords()) {
        out += "| " + std::to_string(r.opcode) + " | `" + r.opcodeName + "` | `" + r.handlerName + "` | " +
               KindText(r.kind) + " | " + StateText(r.state) + " | src/handlers/" + HandlerFamilyFile(r.family) +
               " |\n";
    }
    return out;
}
