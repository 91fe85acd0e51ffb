// Reports of programming errors. They go to the standard error stream and never stop the program.
#pragma once

#include "tavrin/platform/types.h"
#include "utility/source_location.h"

namespace ZIRod500 {

// Whether the environment variable TAVRIN_ASSERTIONS is set, to anything but "" or "0".
bool ShouldAssert() noexcept;
void SAssert(const char* file, int line, const char* expression) noexcept;

}  // namespace ZIRod500

namespace tavrin {

// Reports that an expression does not hold, if assertions are on. The caller goes on with its own failure path.
[[gnu::cold]] void RaiseAssertion(const char* expression, SourceLocation where = SourceLocation::Current()) noexcept;

// The same, where that path is to return a failure.
inline HRESULT FailAssertion(HRESULT failure, const char* expression,
                             SourceLocation where = SourceLocation::Current()) {
  RaiseAssertion(expression, where);
  return failure;
}

}  // namespace tavrin
