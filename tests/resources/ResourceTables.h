// The tables the resource paths and window pictures read, loaded straight from a generated
// worlddb.bin image into a DBMgr of the test's own (which is then DBMgr::Instance()).
#pragma once

#include <vector>

#include "data/DBMgr.h"
#include "data/DBTableIndexReader.h"

class ResourceTables {
public:
    DBMgr db;

    // Fills the caches from `worlddb` (the tables it lacks stay empty) and publishes them.
    void LoadFrom(const std::vector<uint8_t>& worlddb) {
        DBTableIndexReader reader(worlddb);
        DBTableIndexMap index = reader.ReadAllDBTableIndex();
        for (ITableCache* table : {&db.tblBundleDir.Base(), &db.tblResourceModel.Base(), &db.tblUiitemtexturesetting.Base()}) {
            table->LoadData(index, worlddb, reader.Position());
            table->Publish();
        }
    }
};
