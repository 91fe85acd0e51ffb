#include "host/persistence/document_path.h"

#include "framework/values/xml_names.h"
#include "host/persistence/host_context.h"
#include "host/persistence/root_element.h"
#include "host/text/tree_text.h"
#include "host/text/xml_parser.h"
#include "tavrin/platform/variant_view.h"

namespace tavrin {
namespace {

// Neither the factory nor the tree knows a line, so a class that was refused is looked for in the text, and the parser
// adds the place to the failure.
class RefusalFinder final : public XmlHandler {
 public:
  RefusalFinder(std::u16string_view type, const ComError& refusal) : type_(ToUtf8(type)), refusal_(refusal) {}

  void StartElement(std::string_view, XmlAttributes attributes) override {
    const char* type = attributes.Find(typeAttribute.view());
    if (type && type == type_) throw refusal_;
  }
  void Text(std::string_view) override {}
  void EndElement() override {}

 private:
  std::string type_;
  const ComError& refusal_;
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
    if (!context->refusedType().empty()) {
      RefusalFinder finder(context->refusedType(), error);
      ParseXmlText(text, finder);
    }
    throw;
  }
}

}  // namespace tavrin
