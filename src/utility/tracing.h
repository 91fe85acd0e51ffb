// Notes for a developer, written to the standard error stream.
#pragma once

#include <string_view>

#include "utility/source_location.h"

namespace ZIRod500 {

// Clear when the environment variable TAVRIN_TRACE was set, to anything but "" or "0", as the module was loaded.
extern bool g_traceIsOff;

// Asked only while that flag is clear. Every level is traced, from every place.
bool ShouldTrace_slowpath(int level, const char* file, int line) noexcept;

struct STraceObj {
  const char* file;
  int line;

  // The text brings its own line feed.
  void operator()(std::string_view text) const noexcept;
};

}  // namespace ZIRod500

namespace tavrin {

inline void Trace(std::string_view text, SourceLocation where = SourceLocation::Current()) noexcept {
  if (ZIRod500::g_traceIsOff || !ZIRod500::ShouldTrace_slowpath(0, where.file, where.line)) return;
  ZIRod500::STraceObj{where.file, where.line}(text);
}

}  // namespace tavrin
