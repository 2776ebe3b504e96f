#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

// Mutations that keep a document JSON, so that the fuzzer reaches past the parser: values replaced
// with edge values, names swapped for other names of the document (references that dangle, clash
// or point elsewhere), type names swapped or spoiled, entries dropped, doubled or nulled.

namespace Vantorel::Fuzzing {

/// Mutates the document in data[0, size) in place, within `capacity` bytes; gives the new size, or
/// 0 when the data is no JSON document (the caller then mutates bytes).
std::size_t MutateDocument(std::uint8_t* data, std::size_t size, std::size_t capacity, std::mt19937& random);

} // namespace Vantorel::Fuzzing
