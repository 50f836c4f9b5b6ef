/*
 * Joins parameter values into one text and splits such a text again; values are not escaped, so
 * one that contains the separator comes back as several pieces.
 */
#include "frontend/PlafPluginHelper.h"

#include <exception>

#include "platform/Log.h"

PlafPluginHelper& PlafPluginHelper::Instance() {
    static PlafPluginHelper instance;
    return instance;
}

std::string PlafPluginHelper::FormatParams(const std::map<std::string, std::string>& paramDic,
                                           const std::vector<std::string>& paramKeys) const {
    try {
        std::string out;
        for (size_t i = 0; i < paramKeys.size(); ++i) {
            auto it = paramDic.find(paramKeys[i]);
            if (it == paramDic.end()) {
                plaf::Log::Error("PlafPlugin format params key not found : " + paramKeys[i]);
                return "";
            }
            // The separator goes before each value except the first: "a" and "b" give "a&_&b", and
            // no keys give "" without an error line.
            if (i) out += PARAM_SEPARATOR;
            out += it->second;
        }
        return out;
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("PlafPlugin format params failed! ") + e.what());
        return "";
    }
}

std::vector<std::string> PlafPluginHelper::ParseParams(const std::string& paramStr) const {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at; (at = paramStr.find(PARAM_SEPARATOR, start)) != std::string::npos;
         start = at + PARAM_SEPARATOR.size())
        out.push_back(paramStr.substr(start, at - start));
    // Adds what follows the last separator, so the result has at least one piece: "a&_&" gives "a"
    // and "".
    out.push_back(paramStr.substr(start));
    return out;
}
