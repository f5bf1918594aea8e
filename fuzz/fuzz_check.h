// What every fuzz target shares: the input as bytes, and a check that stops the
// run where a reader broke its promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace fuzz {

inline void Check(bool condition) {
    if (!condition) std::abort();
}

inline std::string BytesOf(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
