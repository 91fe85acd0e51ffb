// Texts in the user's language, and the filling in of their arguments.
#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tavrin/platform/types.h"

namespace ZIRod500 {

using SWCharString = std::u16string;
using SChar_t = char16_t;

template <class Object>
using CSmartRefCountPtr = std::shared_ptr<Object>;

// The texts of one UTF-8 file, with a line for each: the id, the primary language in hexadecimal, and the text. Other
// lines are skipped.
class SResCollection {
 public:
  explicit SResCollection(std::istream& file);

  // In the calling thread's language, or else in English. False when the id has neither.
  bool LoadString(DWORD id, SWCharString& text) const;

 private:
  std::map<std::pair<DWORD, WORD>, SWCharString> texts_;
};

class SResManager {
 public:
  // The manager shares nothing between its users, so there is nothing to set up or to take down.
  static bool Initialize() { return true; }
  static void Terminate() {}

  // Reads the file "<name>.strings" in a folder. Null when it cannot; never throws.
  static CSmartRefCountPtr<SResCollection> GetCollection(std::u16string_view name, std::u16string_view folder,
                                                         HMODULE module) noexcept;

  // Between these two the calling thread's language is the locale's, not the user's. The pairs may nest.
  using Cookie = LCID;
  static bool ThreadInitialize(LCID locale, Cookie& cookie) noexcept;
  static void ThreadUninitialize(Cookie cookie) noexcept;
};

// A format in which the marker and a digit stand for an argument: SResString(u"%1 - %2", u'%') << a << b.
class SResString {
 public:
  SResString(SWCharString format, SChar_t marker) : format_(std::move(format)), marker_(marker) {}

  SResString& operator<<(SWCharString argument) {
    arguments_.push_back(std::move(argument));
    return *this;
  }

  // A marker within an argument, and one without an argument, stays as it is.
  operator SWCharString() const;

 private:
  SWCharString format_;
  SChar_t marker_;
  std::vector<SWCharString> arguments_;
};

}  // namespace ZIRod500
