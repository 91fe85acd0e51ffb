#include "host/persistence/document_path.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_set>
#include <vector>

#include "framework/values/xml_names.h"
#include "host/persistence/host_context.h"
#include "host/persistence/root_element.h"
#include "host/text/tree_text.h"
#include "host/text/xml_parser.h"
#include "tavrin/platform/variant_view.h"

namespace tavrin {
namespace {

// Neither the context nor the tree knows where a failure happened, so the element of a class that was refused, or of a
// reference that could not be resolved, is looked for in the text, and the parser adds its place to the failure. The
// first element that can have failed so is taken.
class PlaceFinder final : public XmlHandler {
 public:
  PlaceFinder(const HostContext& context, const ComError& failure)
      : type_(ToUtf8(context.refusedType())), reference_(context.unresolved()), failure_(failure) {}

  bool HasSomethingToFind() const { return !type_.empty() || reference_; }

  void StartElement(std::string_view, XmlAttributes attributes) override {
    const char* type = attributes.Find(typeAttribute.view());
    if (!type_.empty() && type && type == type_) throw failure_;
    if (reference_ && Names(attributes, *reference_)) throw failure_;

    // An element whose id is new loads an object under it, if it has a type.
    const std::optional<LONG> id = NumberIn(attributes, idAttribute);
    const bool loads = type && id && !seen_.contains(*id);
    if (id) seen_.insert(*id);
    loading_.push_back(loads ? *id : 0);
  }
  void Text(std::string_view) override {}
  void EndElement() override { loading_.pop_back(); }

 private:
  static std::optional<LONG> NumberIn(XmlAttributes attributes, const StaticBSTR& name) {
    const char* text = attributes.Find(name.view());
    LONG number = 0;
    if (!text) return std::nullopt;
    const std::string_view digits(text);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
  }

  // Whether the element refers to an object that encloses it or, by a content id, to one that no element before it has.
  bool Names(XmlAttributes attributes, const HostContext::Reference& reference) const {
    const std::optional<LONG> number = NumberIn(attributes, reference.attribute);
    if (number != reference.number) return false;
    if (std::ranges::find(loading_, *number) != loading_.end()) return true;
    return reference.attribute.view() == contentIdAttribute.view() && !seen_.contains(*number);
  }

  std::string type_;
  std::optional<HostContext::Reference> reference_;
  const ComError& failure_;
  std::vector<LONG> loading_;  // For each open element, the id of the object that it loads, or 0.
  std::unordered_set<LONG> seen_;
};

CComPtr<IUnknown> CreateRoot(IXMLDOMElement& element, IXmlObjectFactory& factory) {
  CComVariant type;
  Check(element.getAttribute(typeAttribute, type.Out()));
  if (type.vt != VT_BSTR) {
    CComBSTR name;
    Check(element.get_tagName(name.Out()));
    throw WithPlace(RootWithoutType(), "element " + Quoted(name.view()));
  }
  CComPtr<IUnknown> root;
  Check(factory.CreateObject(type.bstrVal, nullptr, IUnknown::iid, root.OutVoid()));
  return root;
}

}  // namespace

void WriteDocument(ISPersistXml& root, DWORD flags, XmlTextSink sink, void* state) {
  CComBSTR type;
  Check(root.GetProgID(type.Out()));
  CComPtr<IXMLDOMDocument> document;
  Check(CreateXmlDocument(document.Out()));
  CComPtr<IXMLDOMElement> element;
  Check(document->createElement(type, element.Out()));
  Check(element->setAttribute(xsiAttribute, BorrowedVariant(xsiNamespace)));
  Check(element->setAttribute(typeAttribute, BorrowedVariant(type)));

  const CComPtr<HostContext> context = MakeObject<HostContext>(flags);
  context->Finish(root.Save(element, 1, static_cast<IXmlPersistContext*>(context)));
  Check(document->appendChild(element, nullptr));
  WriteTree(*document, sink, state);
}

CComPtr<IUnknown> ReadDocument(std::string_view text, DWORD flags, IUnknown* existing) {
  CComPtr<IXMLDOMElement> element;
  Check(ReadTree(text)->get_documentElement(element.Out()));
  const CComPtr<HostContext> context = MakeObject<HostContext>(flags, text.size());
  try {
    CComPtr<IUnknown> root = existing ? CComPtr<IUnknown>(existing) : CreateRoot(*element, *context);
    context->Finish(AsPersistent<ISPersistXml>(root)->Load(element, static_cast<IXmlPersistContext*>(context)));
    return root;
  } catch (const ComError& error) {
    if (PlaceFinder finder(*context, error); finder.HasSomethingToFind()) ParseXmlText(text, finder);
    throw;
  }
}

}  // namespace tavrin
