/*
 * Forwards text ids and formats to DataManager and StringBuilderManager; the path helper does its
 * own string work.
 */
#include "data/LookupText.h"

#include "data/DataManager.h"
#include "data/TextKey.h"

namespace lookuptext {

std::string Base(uint32_t id) { return DataManager::GetTextById(textkey::Make(STRING_TEXT_TYPE::BASE_TEXT, id)); }

std::string Client(uint32_t id) { return DataManager::GetText4UI(id); }

std::string Fill(const std::string& format, const std::vector<FormatArg>& args) {
    return StringBuilderManager::FormatArgsOrKeep(format, args, "text is not a valid format");
}

std::string FileStem(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The dot is searched after the directory is cut, so "a.b/c.tar.gz" gives "c.tar" and ".cfg"
    // gives an empty string.
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace lookuptext
