/*
 * Gives each thread its own slot for a frame pointer, null at first, by an address that callers
 * can write through.
 */
#include "tavrin/platform/nesting.h"

const tavrin::NestingFrame** InnermostNestingFrame() {
  thread_local const tavrin::NestingFrame* innermost = nullptr;
  return &innermost;
}
