// The little that reading and writing numbers and dates needs of a text.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "tavrin/platform/types.h"

namespace tavrin {

// Room for the text of any number or date. A function that writes one gives a view of the part that it used.
using TextBuffer = std::array<char, 64>;

// Takes a text apart from the front.
class Scanner {
 public:
  explicit Scanner(std::u16string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }
  bool AtDigit() const { return !AtEnd() && rest_.front() >= u'0' && rest_.front() <= u'9'; }

  bool Take(OLECHAR c) {
    if (!rest_.starts_with(c)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Only where AtDigit().
  unsigned TakeDigit() { return TakeFront(1).front() - u'0'; }

  // A run of digits. A value that no exponent or calendar field can have is capped.
  unsigned TakeNumber() {
    unsigned value = 0;
    while (AtDigit()) value = std::min(value * 10 + TakeDigit(), 100'000'000U);
    return value;
  }

  // A run of ASCII letters.
  std::u16string_view TakeWord() {
    return TakeWhile([](OLECHAR c) { return (c | 0x20) >= u'a' && (c | 0x20) <= u'z'; });
  }

  void SkipBlanks() {
    TakeWhile([](OLECHAR c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); });
  }

 private:
  std::u16string_view TakeFront(std::size_t count) {
    const std::u16string_view front(rest_.data(), count);
    rest_.remove_prefix(count);
    return front;
  }

  template <class Predicate>
  std::u16string_view TakeWhile(Predicate wanted) {
    std::size_t count = 0;
    while (count < rest_.size() && wanted(rest_[count])) ++count;
    return TakeFront(count);
  }

  std::u16string_view rest_;
};

}  // namespace tavrin
