// The five name pools of the random name table ("auto_randomname", by its kind INT1): male
// first and second names, female first and second names, and symbols; and the draw the
// character create window makes from one pool.
#pragma once

#include <array>
#include <string>
#include <vector>

struct RandomNamePools {
    enum Kind { MaleFirst = 0, MaleSecond = 1, FemaleFirst = 2, FemaleSecond = 3, Symbols = 4, Count = 5 };
    std::array<std::vector<std::string>, Count> pools;

    const std::vector<std::string>& operator[](Kind kind) const { return pools[kind]; }

    // Every row of the table whose kind is 1 to 5, in the table's order, into pool kind - 1.
    static RandomNamePools FromTable();
    // A name at an index drawn from 0 to the pool's count minus 2 by the platform's shared
    // generator, so the last name of a pool of two or more is never drawn; a pool of one
    // gives its name and an empty pool "".
    static std::string Draw(const std::vector<std::string>& pool);
};
