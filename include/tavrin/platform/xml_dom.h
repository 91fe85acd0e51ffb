// The XML node tree. It parses nothing and formats nothing: that is the host's work.
//
// A document and its nodes share one reference count and are one thread's at a time. Where there is no node or no
// attribute to give, a method answers S_FALSE. A slot with a body here is one that nothing needs.
#pragma once

#include <string_view>

#include "tavrin/platform/dispatch.h"
#include "tavrin/platform/variant.h"

struct IXMLDOMDocument;
struct IXMLDOMNodeList;

enum DOMNodeType : LONG {
  NODE_ELEMENT = 1,
  NODE_TEXT = 3,
  NODE_COMMENT = 8,
  NODE_DOCUMENT = 9,
};

struct IXMLDOMNode : IDispatch {
  static constexpr IID iid = "{2933BF80-7B36-11D2-B20E-00C04F983E60}"_guid;

  virtual HRESULT get_nodeName(BSTR*) { return E_NOTIMPL; }
  virtual HRESULT get_nodeValue(VARIANT*) { return E_NOTIMPL; }
  virtual HRESULT put_nodeValue(VARIANT) { return E_NOTIMPL; }
  virtual HRESULT get_nodeType(DOMNodeType* type) = 0;
  virtual HRESULT get_parentNode(IXMLDOMNode**) { return E_NOTIMPL; }
  // The list is live: it shows children appended later.
  virtual HRESULT get_childNodes(IXMLDOMNodeList** children) = 0;
  virtual HRESULT get_firstChild(IXMLDOMNode** child) = 0;
  virtual HRESULT get_lastChild(IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT get_previousSibling(IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT get_nextSibling(IXMLDOMNode** sibling) = 0;
  virtual HRESULT get_attributes(IUnknown**) { return E_NOTIMPL; }
  virtual HRESULT insertBefore(IXMLDOMNode*, VARIANT, IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT replaceChild(IXMLDOMNode*, IXMLDOMNode*, IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT removeChild(IXMLDOMNode*, IXMLDOMNode**) { return E_NOTIMPL; }
  // E_INVALIDARG for a node of another document, one that has a parent, or one that holds this node. A document takes
  // one element and no text. `appended` may be null.
  virtual HRESULT appendChild(IXMLDOMNode* child, IXMLDOMNode** appended) = 0;
  virtual HRESULT hasChildNodes(VARIANT_BOOL*) { return E_NOTIMPL; }
  virtual HRESULT get_ownerDocument(IXMLDOMDocument** document) = 0;
  virtual HRESULT cloneNode(VARIANT_BOOL, IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT get_nodeTypeString(BSTR*) { return E_NOTIMPL; }
  virtual HRESULT get_text(BSTR*) { return E_NOTIMPL; }
  virtual HRESULT put_text(BSTR) { return E_NOTIMPL; }
  virtual HRESULT get_specified(VARIANT_BOOL*) { return E_NOTIMPL; }
  virtual HRESULT get_definition(IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT get_nodeTypedValue(VARIANT*) { return E_NOTIMPL; }
  virtual HRESULT put_nodeTypedValue(VARIANT) { return E_NOTIMPL; }
  virtual HRESULT get_dataType(VARIANT*) { return E_NOTIMPL; }
  virtual HRESULT put_dataType(BSTR) { return E_NOTIMPL; }
  virtual HRESULT get_xml(BSTR*) { return E_NOTIMPL; }
  virtual HRESULT transformNode(IXMLDOMNode*, BSTR*) { return E_NOTIMPL; }
  virtual HRESULT selectNodes(BSTR, IXMLDOMNodeList**) { return E_NOTIMPL; }
  virtual HRESULT selectSingleNode(BSTR, IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT get_parsed(VARIANT_BOOL*) { return E_NOTIMPL; }
  virtual HRESULT get_namespaceURI(BSTR*) { return E_NOTIMPL; }
  virtual HRESULT get_prefix(BSTR*) { return E_NOTIMPL; }
  virtual HRESULT get_baseName(BSTR*) { return E_NOTIMPL; }
  virtual HRESULT transformNodeToObject(IXMLDOMNode*, VARIANT) { return E_NOTIMPL; }
};

struct IXMLDOMNodeList : IDispatch {
  static constexpr IID iid = "{2933BF82-7B36-11D2-B20E-00C04F983E60}"_guid;

  // Takes constant time when the indexes come in ascending order.
  virtual HRESULT get_item(LONG index, IXMLDOMNode** item) = 0;
  virtual HRESULT get_length(LONG* length) = 0;
  virtual HRESULT nextNode(IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT reset() { return E_NOTIMPL; }
  virtual HRESULT get__newEnum(IUnknown**) { return E_NOTIMPL; }
};

struct IXMLDOMElement : IXMLDOMNode {
  static constexpr IID iid = "{2933BF86-7B36-11D2-B20E-00C04F983E60}"_guid;

  virtual HRESULT get_tagName(BSTR* name) = 0;
  // A string, or Null for an attribute that is absent.
  virtual HRESULT getAttribute(BSTR name, VARIANT* value) = 0;
  // Keeps the value as text. Attributes stand in the order in which they were first set.
  virtual HRESULT setAttribute(BSTR name, VARIANT value) = 0;
  virtual HRESULT removeAttribute(BSTR) { return E_NOTIMPL; }
  virtual HRESULT getAttributeNode(BSTR, IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT setAttributeNode(IXMLDOMNode*, IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT removeAttributeNode(IXMLDOMNode*, IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT getElementsByTagName(BSTR, IXMLDOMNodeList**) { return E_NOTIMPL; }
  virtual HRESULT normalize() { return E_NOTIMPL; }
};

struct IXMLDOMCharacterData : IXMLDOMNode {
  static constexpr IID iid = "{2933BF84-7B36-11D2-B20E-00C04F983E60}"_guid;

  // Null for a node that was made from a null text, so that a null string reads back from a tree as it was written.
  virtual HRESULT get_data(BSTR* data) = 0;
  virtual HRESULT put_data(BSTR) { return E_NOTIMPL; }
  virtual HRESULT get_length(LONG*) { return E_NOTIMPL; }
  virtual HRESULT substringData(LONG, LONG, BSTR*) { return E_NOTIMPL; }
  virtual HRESULT appendData(BSTR) { return E_NOTIMPL; }
  virtual HRESULT insertData(LONG, BSTR) { return E_NOTIMPL; }
  virtual HRESULT deleteData(LONG, LONG) { return E_NOTIMPL; }
  virtual HRESULT replaceData(LONG, LONG, BSTR) { return E_NOTIMPL; }
};

struct IXMLDOMText : IXMLDOMCharacterData {
  static constexpr IID iid = "{2933BF87-7B36-11D2-B20E-00C04F983E60}"_guid;

  virtual HRESULT splitText(LONG, IXMLDOMText**) { return E_NOTIMPL; }
};

struct IXMLDOMComment : IXMLDOMCharacterData {
  static constexpr IID iid = "{2933BF88-7B36-11D2-B20E-00C04F983E60}"_guid;
};

struct IXMLDOMDocument : IXMLDOMNode {
  static constexpr IID iid = "{2933BF81-7B36-11D2-B20E-00C04F983E60}"_guid;

  virtual HRESULT get_doctype(IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT get_implementation(IUnknown**) { return E_NOTIMPL; }
  virtual HRESULT get_documentElement(IXMLDOMElement** root) = 0;
  virtual HRESULT putref_documentElement(IXMLDOMElement*) { return E_NOTIMPL; }
  // E_INVALIDARG for a text that is no XML name, here and in setAttribute.
  virtual HRESULT createElement(BSTR name, IXMLDOMElement** element) = 0;
  virtual HRESULT createDocumentFragment(IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT createTextNode(BSTR data, IXMLDOMText** text) = 0;
  virtual HRESULT createComment(BSTR data, IXMLDOMComment** comment) = 0;
  virtual HRESULT createCDATASection(BSTR, IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT createProcessingInstruction(BSTR, BSTR, IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT createAttribute(BSTR, IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT createEntityReference(BSTR, IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT getElementsByTagName(BSTR, IXMLDOMNodeList**) { return E_NOTIMPL; }
  virtual HRESULT createNode(VARIANT, BSTR, BSTR, IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT nodeFromID(BSTR, IXMLDOMNode**) { return E_NOTIMPL; }
  virtual HRESULT load(VARIANT, VARIANT_BOOL*) { return E_NOTIMPL; }
  virtual HRESULT get_readyState(LONG*) { return E_NOTIMPL; }
  virtual HRESULT get_parseError(IUnknown**) { return E_NOTIMPL; }
  virtual HRESULT get_url(BSTR*) { return E_NOTIMPL; }
  virtual HRESULT get_async(VARIANT_BOOL*) { return E_NOTIMPL; }
  virtual HRESULT put_async(VARIANT_BOOL) { return E_NOTIMPL; }
  virtual HRESULT abort() { return E_NOTIMPL; }
  virtual HRESULT loadXML(BSTR, VARIANT_BOOL*) { return E_NOTIMPL; }
  virtual HRESULT save(VARIANT) { return E_NOTIMPL; }
  virtual HRESULT get_validateOnParse(VARIANT_BOOL*) { return E_NOTIMPL; }
  virtual HRESULT put_validateOnParse(VARIANT_BOOL) { return E_NOTIMPL; }
  virtual HRESULT get_resolveExternals(VARIANT_BOOL*) { return E_NOTIMPL; }
  virtual HRESULT put_resolveExternals(VARIANT_BOOL) { return E_NOTIMPL; }
  virtual HRESULT get_preserveWhiteSpace(VARIANT_BOOL*) { return E_NOTIMPL; }
  virtual HRESULT put_preserveWhiteSpace(VARIANT_BOOL) { return E_NOTIMPL; }
  virtual HRESULT put_onreadystatechange(VARIANT) { return E_NOTIMPL; }
  virtual HRESULT put_ondataavailable(VARIANT) { return E_NOTIMPL; }
  virtual HRESULT put_ontransformnode(VARIANT) { return E_NOTIMPL; }
};

TAVRIN_API HRESULT CreateXmlDocument(IXMLDOMDocument** document);

namespace tavrin {

// Receives the elements, attributes and texts of a tree in document order. A method may throw to end the walk.
class XmlTreeVisitor {
 public:
  virtual void StartElement(std::u16string_view name) = 0;
  virtual void Attribute(std::u16string_view name, std::u16string_view value) = 0;
  virtual void Text(std::u16string_view text) = 0;
  virtual void EndElement(std::u16string_view name) = 0;

 protected:
  ~XmlTreeVisitor() = default;
};

}  // namespace tavrin

// Shows a node and all below it, without recursion. E_INVALIDARG for a node that is not of a CreateXmlDocument tree.
TAVRIN_API HRESULT WalkXmlTree(IXMLDOMNode* node, tavrin::XmlTreeVisitor* visitor);
