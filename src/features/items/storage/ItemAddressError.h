// A container address that names no cell: a kind without container, a slot outside its
// array, or an empty cell where an item is needed. The storage's message operations throw it
// before they change anything, so the message fails as a throwing handler does (logged, the
// drain goes on with the next frame); GetItem throws it for a caller's invalid address.
#pragma once

#include <stdexcept>

class ItemAddressError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
