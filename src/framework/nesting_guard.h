#pragma once

#include "framework/errors.h"
#include "tavrin/platform/nesting.h"

namespace tavrin {

// Stands for one object in a load, a save, a copy or a comparison, and ends the walk where it nests without end.
class NestingGuard {
 public:
  // `loading` is the object if this step loads it. An object counts once when its loader has already announced it.
  explicit NestingGuard(const void* loading = nullptr)
      : innermost_(*InnermostNestingFrame()), frame_{innermost_, loading, 1} {
    if (frame_.outer) frame_.depth = frame_.outer->depth + (loading && frame_.outer->object == loading ? 0 : 1);
    if (frame_.depth > maxNestingDepth) ThrowModuleError(E_FAIL, u"The objects nest too deeply, or hold each other.");
    innermost_ = &frame_;
  }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  ~NestingGuard() { innermost_ = frame_.outer; }

  static bool IsBeingLoaded(const void* object) {
    const NestingFrame* frame = *InnermostNestingFrame();
    while (frame && frame->object != object) frame = frame->outer;
    return frame != nullptr;
  }

 private:
  const NestingFrame*& innermost_;
  NestingFrame frame_;
};

}  // namespace tavrin
