/*
 * Turns XML text into a node tree and a node tree into XML text. On reading, ParseXmlText drives a
 * TreeBuilder, which appends each element and text to the innermost open node. On writing,
 * WalkXmlTree drives an XmlWriter, which passes its pieces to the caller's sink.
 */
#include "host/text/tree_text.h"

#include <vector>

#include "host/text/wide_text.h"
#include "host/text/xml_parser.h"
#include "host/text/xml_writer.h"
#include "tavrin/platform/variant_view.h"

namespace tavrin {
namespace {

class TreeBuilder final : public XmlHandler {
 public:
  // The document is the bottom of the stack, so the root element is appended to it as a child is
  // to its parent.
  explicit TreeBuilder(IXMLDOMDocument& document) : document_(document) { open_.emplace_back(&document); }

  void StartElement(std::string_view name, XmlAttributes attributes) override {
    CComPtr<IXMLDOMElement> element;
    Check(document_.createElement(name_(name), element.Out()));
    attributes.ForEach([&](const char* attribute, const char* text) {
      // Name and value need a buffer each, since both results are in use in this one call.
      Check(element->setAttribute(name_(attribute), BorrowedVariant(value_(text))));
    });
    Check(open_.back()->appendChild(element, nullptr));
    open_.emplace_back(std::move(element));
  }

  void Text(std::string_view text) override {
    CComPtr<IXMLDOMText> node;
    Check(document_.createTextNode(value_(text), node.Out()));
    Check(open_.back()->appendChild(node, nullptr));
  }

  void EndElement() override { open_.pop_back(); }

 private:
  IXMLDOMDocument& document_;
  std::vector<CComPtr<IXMLDOMNode>> open_;
  WideText name_;
  WideText value_;
};

}  // namespace

CComPtr<IXMLDOMDocument> ReadTree(std::string_view text) {
  CComPtr<IXMLDOMDocument> document;
  Check(CreateXmlDocument(document.Out()));
  TreeBuilder builder(*document);
  ParseXmlText(text, builder);
  return document;
}

void WriteTree(IXMLDOMNode& node, XmlTextSink sink, void* state) {
  DOMNodeType type{};
  Check(node.get_nodeType(&type));
  XmlWriter writer(sink, state);
  if (type == NODE_DOCUMENT) writer.Declaration();
  Check(WalkXmlTree(&node, &writer));
  // The writer's destructor does not flush, so without this the last piece would be lost.
  writer.Flush();
}

}  // namespace tavrin
