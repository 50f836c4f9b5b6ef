// The record of resource versions that the update site announces in "resversion.html".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/UIItemData.h"

struct GlobalRes : public CodeShare::UIItemData {
    uint32_t _id = 0;
    std::string _resName;
    std::string _Identifer;
    int32_t _ClientVersion = 0;
    int32_t _resVersion = -1;  // -1 until known
    std::string _resUrl;
    int32_t _dllVersion = 0;
    std::string _dllName;
    int32_t _dllSize = 0;
    int32_t _appVersion = -1;  // lowest package version code that may proceed; -1 until known
    std::string _appName;
    int32_t _appSize = 0;
    std::string _loadingTexUrl;
    int32_t _worldDbVersion = 0;
    std::string _worldDbMd5;
    int32_t _worldDbSize = 0;
    std::string _customVersionStr;  // as written; "none" means no custom version name

    // One diagnostic line: id, name, resource version, URL, module version, name and size,
    // application version, name and size, separated by single blanks.
    std::string LogLine() const;
    void Log() const;

    // Whether field 6 says "none" (line-end characters around it do not count).
    bool IsCustomVersionNone() const;

    // Fills the six fields of "resversion.html" (MD5, size, table database version, resource
    // version, lowest package version, version name) from `text`. With fewer than six fields
    // or a number that is not a signed 32-bit decimal the record is left unchanged, `error`
    // says why and the result is false.
    bool ParseResVersion(std::string_view text, std::string& error);
};
