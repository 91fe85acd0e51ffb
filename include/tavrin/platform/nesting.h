// The calling thread's chain of nested walks over an object graph. The runtime holds it because one walk passes
// through several servers.
#pragma once

#include "tavrin/platform/types.h"

namespace tavrin {

// How deep objects may nest in a load, a save, a copy or a comparison.
inline constexpr unsigned maxNestingDepth = 200;

struct NestingFrame {
  const NestingFrame* outer;
  const void* object;
  unsigned depth;
};

}  // namespace tavrin

// Where the calling thread keeps its innermost frame, which is null outside any walk.
TAVRIN_API const tavrin::NestingFrame** InnermostNestingFrame();
