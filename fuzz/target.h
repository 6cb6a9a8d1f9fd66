// The frame of a fuzz target. Bad input may be refused with a runtime error; anything else that
// escapes, and whatever the sanitizers see, is a finding.
//
//   OSTREL_FUZZ(input) { Parse(input); }
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "engine/core/bytes.h"

#define OSTREL_FUZZ(input)                                                            \
  static void Fuzz(ostrel::ByteView input);                                           \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    ostrel::MayRefuse([&] { Fuzz({data, size}); });                                   \
    return 0;                                                                         \
  }                                                                                   \
  static void Fuzz(ostrel::ByteView input)

namespace ostrel {

template <class Read>
void MayRefuse(Read read) {
  try {
    read();
  } catch (const std::runtime_error&) {
  }
}

// For what must hold whatever the input.
inline void Insist(bool holds, const char* what) {
  if (!holds) throw std::logic_error(what);
}

}  // namespace ostrel
