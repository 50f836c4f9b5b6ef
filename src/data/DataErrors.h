// Error types of the table database. A read past the data is NetBufferOutOfRange.
#pragma once

#include <stdexcept>
#include <string>

// A codec slot that was never filled (an element type outside the registry, or a read
// before GenericBinaryHelper::DoInit). Carries no message.
class NotImplementedError : public std::runtime_error {
public:
    NotImplementedError() : std::runtime_error("") {}
};

// A table block that is not valid raw DEFLATE data, ends early or inflates too large.
class InflateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A damaged table: a repeated key, a block outside the file, a damaged index.
class TableDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
