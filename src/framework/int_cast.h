// The checked narrowing of a size to a count that crosses an interface.
#pragma once

#include <cstddef>
#include <limits>
#include <stdexcept>

#include "tavrin/platform/types.h"

namespace tavrin {

class IntCastException : public std::runtime_error {
 public:
  explicit IntCastException(const char* message = "int cast error") : std::runtime_error(message) {}
};

class PositiveOverflowException : public IntCastException {
 public:
  PositiveOverflowException() : IntCastException("int_cast error: positive overflow") {}
};

inline LONG int_cast(std::size_t size) {
  if (size > std::size_t{std::numeric_limits<LONG>::max()}) throw PositiveOverflowException();
  return static_cast<LONG>(size);
}

}  // namespace tavrin
