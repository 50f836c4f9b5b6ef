// The combat model's format errors: a server record that names something that cannot be.
#pragma once

#include <stdexcept>

class CoolDownTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
