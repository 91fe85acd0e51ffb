/*
 * Writes failed assertions and trace notes to the standard error stream, each kind behind its own
 * environment variable.
 */
#include <cstdio>
#include <cstdlib>

#include "utility/assertions.h"
#include "utility/tracing.h"

namespace ZIRod500 {
namespace {

bool IsSwitchedOn(const char* variable) noexcept {
  const char* value = std::getenv(variable);
  // The null test comes first, since a string_view must not be made from a null pointer.
  return value && *value && std::string_view(value) != "0";
}

}  // namespace

bool ShouldAssert() noexcept { return IsSwitchedOn("TAVRIN_ASSERTIONS"); }

void SAssert(const char* file, int line, const char* expression) noexcept {
  std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, expression);
}

// Read once, while ShouldAssert asks the environment at each call.
bool g_traceIsOff = !IsSwitchedOn("TAVRIN_TRACE");

bool ShouldTrace_slowpath(int /*level*/, const char* /*file*/, int /*line*/) noexcept { return !g_traceIsOff; }

void STraceObj::operator()(std::string_view text) const noexcept {
  // The precision bounds the output, as a string_view need not end in a null character.
  std::fprintf(stderr, "%s:%d: %.*s", file, line, static_cast<int>(text.size()), text.data());
}

}  // namespace ZIRod500

void tavrin::RaiseAssertion(const char* expression, SourceLocation where) noexcept {
  if (ZIRod500::ShouldAssert()) ZIRod500::SAssert(where.file, where.line, expression);
}
