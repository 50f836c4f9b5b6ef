// Writes the message layouts of docs/messages.md from the message declarations.
//   messagesdoc FILE   replaces the layouts between the two marker lines of FILE
//   messagesdoc        prints the layouts
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "MessageLayouts.h"

int main(int argc, char** argv) {
    using namespace messagelayouts;
    const std::string layouts = LayoutsMarkdown(DeclaredFamilies(), ScanSources(CLIENT_SOURCE_DIR));
    if (argc < 2) {
        std::cout << layouts;
        return 0;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string doc = text.str();
    if (!in || !GeneratedPart(doc)) {
        std::cerr << "messagesdoc: " << argv[1] << " lacks the layouts' marker lines\n";
        return 1;
    }
    const size_t begin = doc.find(kBegin) + kBegin.size();
    doc.replace(begin, doc.find(kEnd) - begin, layouts);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << doc;
    return out ? 0 : 1;
}
