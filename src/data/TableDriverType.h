// How a table's rows are held by its cache.
#pragma once

#include <cstdint>

enum class TableDriverType : int32_t { Hash = 0, Sort = 1, Plain = 2 };

inline const char* TableDriverName(TableDriverType type) {
    switch (type) {
    case TableDriverType::Hash: return "Hash";
    case TableDriverType::Sort: return "Sort";
    case TableDriverType::Plain: return "Plain";
    }
    return "?";
}
