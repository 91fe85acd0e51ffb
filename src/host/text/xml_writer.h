// Formats XML as UTF-8, without indentation, and passes it to a sink in large pieces. Every method throws its failures.
#pragma once

#include <array>
#include <string_view>

#include "tavrin/host/xml.h"

namespace tavrin {

class XmlWriter final : public XmlTreeVisitor {
 public:
  XmlWriter(XmlTextSink sink, void* state) : sink_(sink), state_(state) {}
  XmlWriter(const XmlWriter&) = delete;
  XmlWriter& operator=(const XmlWriter&) = delete;

  void Declaration();
  // The name must last until the element's attributes and its text are written.
  void StartElement(std::u16string_view name) override;
  void Attribute(std::u16string_view name, std::u16string_view value) override;
  void Attribute(std::u16string_view name, LONG value);
  void Text(std::u16string_view text) override;
  void Number(LONGLONG value);
  void EndElement(std::u16string_view name) override;

  // Passes on what is left.
  void Flush();

 private:
  enum class Place { text, tag };

  char* Room(std::size_t bytes);
  void Markup(std::string_view markup);
  void Digits(LONGLONG value);
  void CloseStartTag();
  void Characters(std::u16string_view text, Place place);
  std::size_t SpecialCharacter(std::u16string_view text, Place place);

  XmlTextSink sink_;
  void* state_;
  std::u16string_view element_;
  bool inStartTag_ = false;
  std::size_t used_ = 0;
  std::array<char, 16384> buffer_;
};

}  // namespace tavrin
