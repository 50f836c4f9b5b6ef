// What the loader and the tools need of any table cache, whatever its row class.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "data/DBTableIndex.h"
#include "data/TableDriverType.h"

class ITableCache {
public:
    virtual ~ITableCache() = default;
    virtual const char* TableName() const = 0;
    virtual TableDriverType DriverType() const = 0;
    // Fills the cache from its block (once, on a worker thread).
    virtual bool LoadData(const DBTableIndexMap& tblIdxs, std::span<const uint8_t> data, uint64_t offset) = 0;
    // Makes the rows visible to readers on any thread; until then every look-up gives none.
    virtual void Publish() = 0;
    virtual bool IsPublished() const = 0;
    virtual size_t RowCount() const = 0;
    // The canonical dump of every row (Hash and Sort in key order, Plain in file order),
    // each line prefixed with "[position].".
    virtual std::string DumpRows() const = 0;
};

// One table in the dump form of the tools: "table <name> driver=<D> rows=<n>", then its rows.
inline std::string DumpTableSection(const ITableCache& table) {
    return std::string("table ") + table.TableName() + " driver=" + TableDriverName(table.DriverType()) +
           " rows=" + std::to_string(table.RowCount()) + "\n" + table.DumpRows();
}
