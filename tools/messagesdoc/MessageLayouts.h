// The message layouts of docs/messages.md: every message of every message type list of src/,
// with its opcode, its direction and its fields in wire order (name and wire word), and the
// records those fields hold. The fields come from the declarations (NetMessage.h's
// VisitLayout); the files named beside them come from a scan of the sources.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace messagelayouts {

struct Field {
    std::string name;
    std::string word;  // the wire word as the declaration writes it: "u32", "list<Entry, u8>"
};

// A message, with its fields.
struct Entry {
    std::string name;
    int opcode = 0;
    std::vector<Field> fields;
    bool readByHand = false;
};

// A record that a field holds: a declared record, or a table row class (row true, no fields:
// it keeps the row codec of its table).
struct Record {
    std::string name;
    bool row = false;
    std::vector<Field> fields;
    bool readByHand = false;
    std::vector<std::string> users;  // the messages and records whose fields hold it
    bool listed = false;             // the list names it itself
};

// One message type list: its messages in list order; the records it names and those their
// fields hold, in first use.
struct Family {
    std::string list;
    std::string header;  // where the list is declared, when not in src/ (the scan finds those)
    std::vector<Entry> entries;
    std::vector<Record> records;
};

// Every list the tool reads (a new list is added in ListedFamilies.cpp).
std::vector<Family> DeclaredFamilies();

// What the sources say about the declarations, file paths relative to the source folder.
struct SourceIndex {
    std::map<std::string, std::vector<std::string>> lists;     // message type list -> headers
    std::map<std::string, std::vector<std::string>> messages;  // NET_MESSAGE*, or NET_RECORD* with a kOpcode
    std::map<std::string, std::vector<std::string>> records;   // the other NET_RECORD* names -> headers
    std::map<std::string, std::vector<std::string>> rows;      // ROW_RECORD / ROW_DERIVED_RECORD name -> headers
    std::map<std::string, std::vector<std::string>> reads;     // "Name::Read(NetBuffer" -> sources
};

// The declarations of a source text, outside its comments (file names the text's own file).
void ScanText(const std::string& text, const std::string& file, SourceIndex& index);
// Every .h and .cpp below <sourceDir>/src.
SourceIndex ScanSources(const std::string& sourceDir);

// The generated part of docs/messages.md: one section per list, ordered by the list's header.
std::string LayoutsMarkdown(const std::vector<Family>& families, const SourceIndex& index);

// The marker lines around the generated part, and the part between them of a document.
extern const std::string kBegin;
extern const std::string kEnd;
std::optional<std::string> GeneratedPart(const std::string& doc);

} // namespace messagelayouts
