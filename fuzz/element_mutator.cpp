// Changing bytes nearly always breaks the markup, and then only the parser is tried. So most changes are made to whole
// elements, attributes and values.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Provided by libFuzzer. It changes the bytes in place and returns their new size, so the buffer
// must have room for maxSize bytes.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Text = std::string_view;
using Random = std::minstd_rand;

// Pieces of one text.
struct Pieces {
  // These are views into the text that was split, not copies. That text must outlive them, and
  // Replaced finds a piece's place from its address.
  std::vector<Text> elements;
  std::vector<Text> objects;  // The elements that have a type.
  std::vector<Text> values;   // Of attributes, and of elements without children.
};

void AddAttributeValues(Text tag, std::vector<Text>& values) {
  // Takes what lies between pairs of double quotes, empty values included: x="1" y="" gives 1 and
  // an empty view. A quote that is never closed ends the search.
  for (std::size_t open = 0, close = 0; (open = tag.find('"', open)) != Text::npos; open = close + 1) {
    close = tag.find('"', open + 1);
    if (close == Text::npos) return;
    values.push_back(tag.substr(open + 1, close - open - 1));
  }
}

// Without a '>' the search gives npos, and adding 1 wraps it to 0, so the result is empty. Split
// stops on that.
Text StartTag(Text element) { return element.substr(0, element.find('>') + 1); }

// Takes any text, and finds what it can.
Pieces Split(Text text) {
  Pieces pieces;
  std::vector<std::size_t> open;
  for (std::size_t at = 0; (at = text.find('<', at)) != Text::npos; ++at) {
    const Text tag = StartTag(text.substr(at));
    if (tag.empty()) break;
    const bool isEndTag = tag.starts_with("</");
    if (!isEndTag) {
      open.push_back(at);
      AddAttributeValues(tag, pieces.values);
    }
    // An end tag or a self-closing tag completes the innermost open element; names are not
    // compared. In <a><b>1</b></a> the element <b>1</b> is recorded first and the whole text
    // second. An end tag with nothing open is skipped.
    if (open.empty() || !(isEndTag || tag.ends_with("/>"))) continue;
    const Text element = text.substr(open.back(), at + tag.size() - open.back());
    open.pop_back();
    pieces.elements.push_back(element);
    const Text start = StartTag(element);
    if (start.find("xsi:type") != Text::npos) pieces.objects.push_back(element);
    // True when the first '<' after the start tag is that of the end tag, so there are no
    // children. For <b>1</b> both sides are 4, and the value is 1. A self-closing element finds no
    // '<' and gives no value.
    if (element.find('<', start.size()) == element.size() - tag.size()) {
      pieces.values.push_back(element.substr(start.size(), element.size() - start.size() - tag.size()));
    }
  }
  return pieces;
}

template <class Range>
auto Pick(const Range& range, Random& random) {
  // The range must not be empty, or this divides by zero. Mutated checks that before it picks.
  return range[random() % std::size(range)];
}

std::string Replaced(Text text, Text piece, Text replacement) {
  // The piece must be a view into this very text, since its offset is the difference of two
  // pointers. An empty piece inserts the replacement at its position.
  return std::string(text).replace(piece.data() - text.data(), piece.size(), replacement);
}

Text NameOf(Text element) { return element.substr(1, element.find_first_of(" />") - 1); }

std::string Renamed(Text element, Text name) {
  std::string renamed = Replaced(element, NameOf(element), name);
  if (renamed.ends_with("/>")) return renamed;
  // The start tag already has the new name. The old end tag is cut off at the last '<' and written
  // anew: <b>1</b> renamed to c passes through <c>1</b> and becomes <c>1</c>.
  return renamed.substr(0, renamed.rfind('<')).append("</").append(name).append(">");
}

std::string WithMutatedBytes(Text text, std::size_t maxSize) {
  std::string bytes(text);
  // Makes room for growth before the call, which still gets the old length as the size of the
  // data. The text must not be longer than maxSize.
  bytes.resize(maxSize);
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), text.size(), maxSize));
  return bytes;
}

std::string WithAttribute(Text element, const Pieces& pieces, Random& random) {
  constexpr Text names[] = {"id", "content-id", "version", "xsi:nil", "xsi:type", "VariantType"};
  const Text name = NameOf(element);
  const std::string value = random() % 2 ? std::to_string(random() % 8) : std::string(Pick(pieces.values, random));
  // The empty view at the end of the name marks where to insert, so <b> can become <b id="3">.
  return Replaced(element, name.substr(name.size()), " " + std::string(Pick(names, random)) + "=\"" + value + '"');
}

// The text with one change, for which the donor may supply a piece.
std::string Mutated(Text text, Text donor, std::size_t maxSize, Random random) {
  constexpr Text edgeValues[] = {"",
                                 "0",
                                 "-1",
                                 "true",
                                 "32768",
                                 "2147483647",
                                 "-2147483648",
                                 "4294967295",
                                 "1e308",
                                 "1.79769313486231570e308",
                                 "5e-324",
                                 "79228162514264337593543950335",
                                 "&#13;",
                                 "9999-12-31T23:59:59",
                                 "0100-01-01T00:00:00",
                                 "Object",
                                 "Currency",
                                 "Decimal"};
  const Pieces own = Split(text);
  const Pieces given = Split(donor);
  // Ensures that the picks below have something to choose from. Elements need no test of their
  // own, since each object is also among them.
  if (own.objects.empty() || own.values.empty() || given.objects.empty() || given.values.empty()) {
    return WithMutatedBytes(text, maxSize);
  }
  const Text element = Pick(own.elements, random);
  const Text object = Pick(own.objects, random);
  const Text value = Pick(own.values, random);
  switch (random() % 12) {
    case 0: return std::string(object);
    case 1: return Replaced(text, element, "");
    case 2: return Replaced(text, element, std::string(element).append(element));
    case 3: return Replaced(text, element, std::string(element).append(Pick(given.elements, random)));
    // The donor's element takes the name of the one it replaces, so foreign content arrives under
    // a tag that belongs in that place.
    case 4: return Replaced(text, element, Renamed(Pick(given.elements, random), NameOf(element)));
    case 5: return Replaced(text, element, Renamed(Pick(given.objects, random), NameOf(element)));
    case 6: return Replaced(text, object, "<" + std::string(NameOf(object)) + "/>");
    case 7: return Replaced(text, element, WithAttribute(element, given, random));
    case 8: return Replaced(text, value, Pick(given.values, random));
    case 9: return Replaced(text, value, Pick(edgeValues, random));
    // The value can grow by at most 32 bytes.
    case 10: return Replaced(text, value, WithMutatedBytes(value, value.size() + 32));
    default: return WithMutatedBytes(text, maxSize);
  }
}

Text AsText(const std::uint8_t* data, std::size_t size) { return {reinterpret_cast<const char*>(data), size}; }

std::size_t Store(const std::string& text, std::uint8_t* out, std::size_t maxSize) {
  // Copies no more than maxSize bytes and returns how many. Changes such as doubling an element
  // can exceed that, and the rest is then cut off.
  return text.copy(reinterpret_cast<char*>(out), maxSize);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  // The text is its own donor. Mutated returns a separate string, so `data` can be overwritten
  // although the pieces were views into it.
  return Store(Mutated(AsText(data, size), AsText(data, size), maxSize, Random(seed)), data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* donor,
                                                 std::size_t donorSize, std::uint8_t* out, std::size_t maxSize,
                                                 unsigned seed) {
  return Store(Mutated(AsText(data, size), AsText(donor, donorSize), maxSize, Random(seed)), out, maxSize);
}
