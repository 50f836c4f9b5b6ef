/*
 * Derives a handler's name from its opcode name in one pass over the characters, and finds a
 * family's file name from the same list that makes the enumerators.
 */
#include <cctype>

#include "handlers/HandlerRecord.h"

std::string HandlerNameOf(std::string_view opcodeName) {
    for (std::string_view prefix : {std::string_view("SMSG_"), std::string_view("CMSG_")}) {
        if (opcodeName.substr(0, prefix.size()) == prefix) {
            opcodeName.remove_prefix(prefix.size());
            // One prefix at most comes off; a second one would stay in the name as ordinary words.
            break;
        }
    }
    std::string name = "Handle";
    bool upper = true;  // the next letter starts a word or follows a digit
    for (char c : opcodeName) {
        // isdigit, toupper and tolower are undefined for a negative char.
        auto uc = static_cast<unsigned char>(c);
        if (c == '_') {
            upper = true;
            continue;
        }
        if (std::isdigit(uc)) {
            name += c;
            upper = true;
            continue;
        }
        name += static_cast<char>(upper ? std::toupper(uc) : std::tolower(uc));
        upper = false;
    }
    return name;
}

const char* HandlerFamilyFile(HandlerFamily family) {
    switch (family) {
#define HANDLER_FAMILY_FILE_CASE_(name, file) \
    case HandlerFamily::name: return file;
        HANDLER_FAMILY_LIST(HANDLER_FAMILY_FILE_CASE_)
#undef HANDLER_FAMILY_FILE_CASE_
    }
    // Reached only by a value that is no enumerator.
    return "";
}
