// Generated tables with chosen field values for the growth, activity hall and guild tests
// and the rule helpers: the generator writes worlddb.bin from the hand-written layouts and
// the loader fills a DBMgr's caches from it.
#pragma once

#include <string>
#include <vector>

class DBMgr;

namespace growthfixtures {

// One generated table, its rows in file order: each row a JSON object giving the values of
// some fields (the other fields keep the generator's values), e.g. R"({"Id": 9, "Type": 2})".
struct TableRows {
    std::string cls;
    std::vector<std::string> rows;
};

// The layouts of these tests and of the tables the rule helpers read.
const std::vector<std::string>& Layouts();

// Writes a worlddb.bin holding `tables` and loads it into `db` with the loader; fails the
// test when the load does not finish.
void LoadInto(DBMgr& db, const std::vector<TableRows>& tables);

} // namespace growthfixtures
