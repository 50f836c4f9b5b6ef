// The names of DBMgr's table fields, in declaration (and load) order, for tools and tests
// that check or list them: the i-th entry names the cache at DBMgr::Tables()[i].
#pragma once

#include <span>

struct DBTableFieldName {
    const char* field;     // "tbl" followed by the suffix, e.g. "tblItemDecompose"
    const char* rowClass;  // e.g. "item_Decompose"
};

std::span<const DBTableFieldName> DBTableFieldNames();
