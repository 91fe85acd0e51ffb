// The document-model path: how each kind of value stands as a child element of its object's element. Every function
// throws its failures.
#pragma once

#include <vector>

#include "tavrin/framework/persist_xml.h"
#include "tavrin/platform/xml_dom.h"

namespace tavrin::_xml_util {

// The version of every class's XML.
inline constexpr StaticBSTR currentVersion = u"2";

// The host's context. One that refuses IXmlPersistContext counts as none.
class PersistContext {
 public:
  explicit PersistContext(IUnknown* given) : given_(given), operations_(given) {}

  // For handing on to a nested object.
  IUnknown* given() const { return given_; }

  explicit operator bool() const { return operations_ != nullptr; }
  IXmlPersistContext* operator->() const { return operations_; }

  bool Has(XmlPersistFlags flag) const;

 private:
  IUnknown* given_;
  CComQIPtr<IXmlPersistContext> operations_;
};

// An element being filled.
class ElementWriter {
 public:
  ElementWriter(IXMLDOMElement& element, IXMLDOMDocument& document, const PersistContext& context)
      : element_(element), document_(document), context_(context) {}

  const PersistContext& context() const { return context_; }
  IXMLDOMElement& element() const { return element_; }

  void SetAttribute(BSTR name, BSTR value) const;
  void SetAttribute(BSTR name, LONG value) const;
  void AppendText(BSTR text) const;

  // Creates a child, has `fill(const ElementWriter&)` fill it, and only then appends it.
  template <class Fill>
  void AppendElement(BSTR name, Fill fill) const {
    const CComPtr<IXMLDOMElement> child = CreateElement(name);
    fill(ElementWriter(*child, document_, context_));
    Append(*child);
  }

  // Appends an empty child, to be filled afterwards.
  template <class Fill>
  void AppendWrapper(BSTR name, Fill fill) const {
    const CComPtr<IXMLDOMElement> child = CreateElement(name);
    Append(*child);
    fill(ElementWriter(*child, document_, context_));
  }

 private:
  CComPtr<IXMLDOMElement> CreateElement(BSTR name) const;
  void Append(IXMLDOMNode& child) const;

  IXMLDOMElement& element_;
  IXMLDOMDocument& document_;
  const PersistContext& context_;
};

// An element being read, with its child elements in document order.
class ElementReader {
 public:
  struct Child {
    CComBSTR name;
    CComPtr<IXMLDOMElement> element;
  };

  ElementReader(IXMLDOMElement& element, const PersistContext& context);

  const PersistContext& context() const { return context_; }
  const std::vector<Child>& children() const { return children_; }

  // The first child of exactly this name, or null.
  IXMLDOMElement* FindChildElement(const StaticBSTR& name) const;

 private:
  std::vector<Child> children_;
  const PersistContext& context_;
};

// Stamps an object's own element.
void WriteVersionAttribute(const ElementWriter& element);

// The content of an element: the text, or the nil form for null.
void WriteValueText(const ElementWriter& element, BSTR text);
// Null for the nil form; empty for an element without text, and for no element.
CComBSTR ReadValueText(IXMLDOMElement* element);

// A null string, here, in WriteEncryptedString and as a null child object, is left out if the context says so.
void WriteElementBSTR(const ElementWriter& parent, const StaticBSTR& name, BSTR value);
void WriteElementLong(const ElementWriter& parent, const StaticBSTR& name, LONG value);
void WriteElementDouble(const ElementWriter& parent, const StaticBSTR& name, double value);
void WriteElementBool(const ElementWriter& parent, const StaticBSTR& name, bool value);
void WriteElementVariant(const ElementWriter& parent, const StaticBSTR& name, const VARIANT& value);
void WriteEncryptedString(const ElementWriter& parent, const StaticBSTR& name, BSTR value);

// A missing element reads as the empty string, 0, false or Empty.
CComBSTR ReadElementBSTR(const ElementReader& parent, const StaticBSTR& name);
LONG ReadElementLong(const ElementReader& parent, const StaticBSTR& name);
SHORT ReadElementShort(const ElementReader& parent, const StaticBSTR& name);
double ReadElementDouble(const ElementReader& parent, const StaticBSTR& name);
bool ReadElementBool(const ElementReader& parent, const StaticBSTR& name);
CComVariant ReadElementVariant(const ElementReader& parent, const StaticBSTR& name);
// A missing or an empty element reads as null.
CComBSTR ReadEncryptedString(const ElementReader& parent, const StaticBSTR& name);

// Makes the element stand for the object. It stays empty for null and for an object that does not persist.
void SaveObjectElement(const ElementWriter& element, IUnknown* object);
void SaveChildObject(const ElementWriter& parent, const StaticBSTR& name, IUnknown* object);

// The object that the element stands for. Null for no element and for an element without a type.
CComPtr<ISPersistXml> LoadObjectElement(IXMLDOMElement* element, const PersistContext& context);
CComPtr<ISPersistXml> LoadChildObject(const ElementReader& parent, const StaticBSTR& name);

// The value of an attribute; null when it is absent.
CComBSTR ReadAttribute(IXMLDOMElement& element, BSTR name);

}  // namespace tavrin::_xml_util
