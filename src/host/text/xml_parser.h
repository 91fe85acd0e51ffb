// Reads XML text, without namespaces and without a DOCTYPE.
#pragma once

#include <string_view>

namespace tavrin {

class XmlAttributes {
 public:
  explicit XmlAttributes(const char** namesAndValues) : list_(namesAndValues) {}

  // The value, or null. The name is ASCII.
  const char* Find(std::u16string_view name) const {
    for (const char** pair = list_; *pair; pair += 2) {
      std::size_t same = 0;
      while (same < name.size() && static_cast<unsigned char>(pair[0][same]) == name[same]) ++same;
      if (same == name.size() && !pair[0][same]) return pair[1];
    }
    return nullptr;
  }

  template <class Visit>
  void ForEach(Visit visit) const {
    for (const char** pair = list_; *pair; pair += 2) visit(pair[0], pair[1]);
  }

 private:
  const char** list_;
};

// All is UTF-8. A method may throw to end the parse.
class XmlHandler {
 public:
  virtual void StartElement(std::string_view name, XmlAttributes attributes) = 0;
  // All the text between two tags. It is never empty, and white space alone counts only as an element's whole content.
  virtual void Text(std::string_view text) = 0;
  virtual void EndElement() = 0;

 protected:
  ~XmlHandler() = default;
};

// Throws. The description of a ComError, the handler's too, gains the element and the line.
void ParseXmlText(std::string_view text, XmlHandler& handler);

}  // namespace tavrin
