#pragma once

#include "tavrin/platform/types.h"

namespace tavrin {

// A flag whose get gives back exactly what was put: 2 for 2. Copy, comparison and XML see only its truth. Every other
// flag is a bool.
struct RawFlag {
  constexpr RawFlag(bool flag = false) : value(ToVariantBool(flag)) {}
  constexpr explicit operator bool() const { return value != VARIANT_FALSE; }

  VARIANT_BOOL value;
};

}  // namespace tavrin
