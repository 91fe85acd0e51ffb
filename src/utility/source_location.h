#pragma once

namespace tavrin {

// A place in the source. As a default argument, Current() gives the caller's.
struct SourceLocation {
  const char* file;
  int line;

  static constexpr SourceLocation Current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return {file, line};
  }
};

}  // namespace tavrin
