/*
 * Gathers XML in a fixed buffer, which goes to the sink when the next piece does not fit and at
 * the final Flush. StartElement leaves its tag open for attributes; the next text, number or child
 * closes it, and EndElement shortens it to an empty-element tag if none of these came. Attributes
 * must therefore directly follow StartElement. Characters copies runs of plain ASCII and leaves
 * the rest to SpecialCharacter.
 */
#include "host/text/xml_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "host/failure.h"
#include "tavrin/platform/text.h"

namespace tavrin {
namespace {

// The ASCII characters that stand for themselves anywhere.
constexpr auto isPlain = [] {
  std::array<bool, 0x80> table{};
  // False only sends a character the slower way through SpecialCharacter, which may still write it
  // unchanged, as it does a quote in text.
  for (char c = ' '; c < 0x7F; ++c) table[c] = c != '<' && c != '>' && c != '&' && c != '"';
  return table;
}();

// A reader would turn CR into LF, and within a tag TAB and LF into blanks.
std::string_view Escape(OLECHAR c, bool inTag) {
  switch (c) {
    case u'<': return "&lt;";
    case u'>': return "&gt;";
    case u'&': return "&amp;";
    case u'\r': return "&#13;";
    case u'"': return inTag ? "&quot;" : "\"";
    case u'\n': return inTag ? "&#10;" : "\n";
    case u'\t': return inTag ? "&#9;" : "\t";
    default: return {};
  }
}

}  // namespace

// Only makes room: the caller advances used_ by what it has written. No more than the whole buffer
// can be asked for, and the pointer is good until the next flush.
inline char* XmlWriter::Room(std::size_t bytes) {
  if (buffer_.size() - used_ < bytes) Flush();
  return buffer_.data() + used_;
}

inline void XmlWriter::Markup(std::string_view markup) {
  std::copy(markup.begin(), markup.end(), Room(markup.size()));
  used_ += markup.size();
}

inline void XmlWriter::CloseStartTag() {
  if (std::exchange(inStartTag_, false)) Markup(">");
}

void XmlWriter::Declaration() { Markup("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"); }

void XmlWriter::StartElement(std::u16string_view name) {
  CloseStartTag();
  element_ = name;
  Markup("<");
  Characters(name, Place::tag);
  inStartTag_ = true;
}

void XmlWriter::Attribute(std::u16string_view name, std::u16string_view value) {
  Markup(" ");
  Characters(name, Place::tag);
  Markup("=\"");
  Characters(value, Place::tag);
  Markup("\"");
}

void XmlWriter::Attribute(std::u16string_view name, LONG value) {
  Markup(" ");
  Characters(name, Place::tag);
  Markup("=\"");
  Digits(value);
  Markup("\"");
}

void XmlWriter::Text(std::u16string_view text) {
  // Empty text must leave the start tag open, or the element could no longer end as an
  // empty-element tag.
  if (text.empty()) return;
  CloseStartTag();
  Characters(text, Place::text);
}

void XmlWriter::Number(LONGLONG value) {
  CloseStartTag();
  Digits(value);
}

void XmlWriter::EndElement(std::u16string_view name) {
  if (std::exchange(inStartTag_, false)) return Markup("/>");
  Markup("</");
  Characters(name, Place::tag);
  Markup(">");
}

void XmlWriter::Flush() {
  Check(sink_(state_, buffer_.data(), used_));
  used_ = 0;
}

void XmlWriter::Digits(LONGLONG value) {
  // The least LONGLONG takes a sign and 19 digits, so the conversion cannot run out of room.
  constexpr std::size_t longest = 20;
  char* start = Room(longest);
  used_ += std::to_chars(start, start + longest, value).ptr - start;
}

void XmlWriter::Characters(std::u16string_view text, Place place) {
  while (!text.empty()) {
    // No step asks Room for more than a buffer holds: 20,000 plain characters go as 16,384 and
    // then 3,616.
    const std::size_t count = std::min(text.size(), buffer_.size());
    char* out = Room(count);
    std::size_t plain = 0;
    for (; plain < count && text[plain] < isPlain.size() && isPlain[text[plain]]; ++plain) {
      out[plain] = static_cast<char>(text[plain]);
    }
    used_ += plain;
    text.remove_prefix(plain);
    if (plain < count) text.remove_prefix(SpecialCharacter(text, place));
  }
}

// Writes the first character, and gives the number of units that it takes up.
std::size_t XmlWriter::SpecialCharacter(std::u16string_view text, Place place) {
  const OLECHAR c = text.front();
  if (const std::string_view escape = Escape(c, place == Place::tag); !escape.empty()) {
    Markup(escape);
    return 1;
  }
  constexpr INT longest = 4;
  // A surrogate pair is converted as one: U+1F600 is the units D83D and DE00, and takes four
  // bytes. A high surrogate at the very end goes alone, and its conversion fails.
  const INT units = IsHighSurrogate(c) && text.size() > 1 ? 2 : 1;
  const INT bytes =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), units, Room(longest), longest, nullptr, nullptr);
  // TAB, LF and CR have returned above, so the controls that get here are ones XML 1.0 forbids,
  // like U+FFFE and U+FFFF. Zero bytes mean a surrogate without its partner. As used_ has not
  // moved yet, a refused character leaves nothing in the output.
  if (c < u' ' || c >= 0xFFFE || bytes == 0) {
    std::array<char, 48> description{};
    std::snprintf(description.data(), description.size(), "XML cannot carry the character U+%04X.", unsigned{c});
    throw WithPlace(DescribedError(E_INVALIDARG, description.data()), "element " + Quoted(element_));
  }
  used_ += bytes;
  return units;
}

}  // namespace tavrin
