// Raised inside the reader for well-formed XML that is not a sound drawing. It never leaves it.
#pragma once

#include <stdexcept>

namespace svg {

struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace svg
