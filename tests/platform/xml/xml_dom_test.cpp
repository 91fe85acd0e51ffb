/*
 * These tests build small XML trees through the DOM interfaces and check their order, identity,
 * attributes and lifetime. The fixture creates a fresh document for each test, and its helpers
 * make nodes through that document and append them when given a parent. Most checks walk the tree
 * with a visitor that flattens it into one line of text, so a whole structure can be compared at
 * once.
 */
#include "tavrin/platform/xml_dom.h"

#include <gtest/gtest.h>

#include <string>

#include "tavrin/platform/text.h"

namespace tavrin {
namespace {

// Writes an element as its name, an opening bracket, its attributes each followed by a space, its
// content and a closing bracket: E with id 1 and text x gives "E(id=1 x)". It has no method for
// comments, so they leave no trace in the text.
struct Outline final : XmlTreeVisitor {
  void StartElement(std::u16string_view name) override { text += ToUtf8(name) + "("; }
  void Attribute(std::u16string_view name, std::u16string_view value) override {
    text += ToUtf8(name) + "=" + ToUtf8(value) + " ";
  }
  void Text(std::u16string_view data) override { text += ToUtf8(data); }
  void EndElement(std::u16string_view) override { text += ")"; }

  std::string text;
};

class XmlDom : public testing::Test {
 protected:
  XmlDom() { Check(CreateXmlDocument(document.Out())); }

  // The element belongs to the fixture's current document. Without a parent it stays loose, and
  // the returned pointer is what holds it.
  CComPtr<IXMLDOMElement> Element(LPCOLESTR name, IXMLDOMNode* parent = nullptr) const {
    CComPtr<IXMLDOMElement> element;
    Check(document->createElement(CComBSTR(name), element.Out()));
    if (parent) Check(parent->appendChild(element, nullptr));
    return element;
  }

  CComPtr<IXMLDOMText> Text(LPCOLESTR data, IXMLDOMNode* parent = nullptr) const {
    CComPtr<IXMLDOMText> text;
    Check(document->createTextNode(CComBSTR(data), text.Out()));
    if (parent) Check(parent->appendChild(text, nullptr));
    return text;
  }

  static std::string OutlineOf(IXMLDOMNode* node) {
    Outline outline;
    Check(WalkXmlTree(node, &outline));
    return outline.text;
  }

  CComPtr<IXMLDOMDocument> document;
};

TEST_F(XmlDom, ChildrenComeBackInOrderAndInTheirOwnForm) {
  const auto root = Element(u"Root", document);
  const auto first = Element(u"First", root);
  Text(u"inner", first);
  CComPtr<IXMLDOMComment> comment;
  Check(document->createComment(CComBSTR(u"note"), comment.Out()));
  Check(root->appendChild(comment, nullptr));
  CComPtr<IXMLDOMNodeList> children;
  // The list is fetched before the last text is appended and must still count it, so it has to
  // look at the tree anew rather than keep a snapshot.
  Check(root->get_childNodes(children.Out()));
  const auto text = Text(u"tail", root);

  EXPECT_EQ(OutlineOf(document), "Root(First(inner)tail)");
  EXPECT_EQ(OutlineOf(first), "First(inner)");

  CComPtr<IXMLDOMNode> node;
  EXPECT_EQ(root->get_firstChild(node.Out()), S_OK);
  // A node must come back as the same object with the interfaces of its own kind: an element is no
  // character data, and a comment is no text.
  EXPECT_EQ(CComQIPtr<IXMLDOMElement>(node).get(), first.get());
  EXPECT_FALSE(CComQIPtr<IXMLDOMCharacterData>(node));
  EXPECT_EQ(first->get_nextSibling(node.Out()), S_OK);
  EXPECT_TRUE(IsSameObject(node, comment));
  EXPECT_FALSE(CComQIPtr<IXMLDOMText>(node));
  // Running off the end is an answer, not an error, hence S_FALSE.
  EXPECT_EQ(text->get_nextSibling(node.Out()), S_FALSE);
  EXPECT_EQ(text->get_firstChild(node.Out()), S_FALSE);

  LONG length = 0;
  Check(children->get_length(&length));
  EXPECT_EQ(length, 3);
  // The indexes jump back and forth, so a list that remembers its last position must still find
  // the right node. An index outside 0 to 2 gives S_FALSE and clears the pointer.
  for (const auto& [index, expected] :
       std::initializer_list<std::pair<LONG, IXMLDOMNode*>>{{2, text}, {0, first}, {3, nullptr}, {-1, nullptr}}) {
    EXPECT_EQ(children->get_item(index, node.Out()), expected ? S_OK : S_FALSE);
    EXPECT_EQ(node.get(), expected);
  }
}

TEST_F(XmlDom, AttributesAreTextInTheOrderFirstSet) {
  const auto element = Element(u"E");
  Check(element->setAttribute(CComBSTR(u"xsi:type"), CComVariant(u"old")));
  Check(element->setAttribute(CComBSTR(u"id"), CComVariant(-12)));
  // A second set replaces the value but keeps the attribute's place before id.
  Check(element->setAttribute(CComBSTR(u"xsi:type"), CComVariant(u"new")));
  EXPECT_EQ(OutlineOf(element), "E(xsi:type=new id=-12 )");

  CComVariant value;
  EXPECT_EQ(element->getAttribute(CComBSTR(u"id"), value.Out()), S_OK);
  ASSERT_EQ(value.vt, VT_BSTR);
  EXPECT_EQ(ToUtf8(BstrView(value.bstrVal)), "-12");
  // Names are case-sensitive. A missing attribute also overwrites the old string with VT_NULL.
  EXPECT_EQ(element->getAttribute(CComBSTR(u"ID"), value.Out()), S_FALSE);
  EXPECT_EQ(value.vt, VT_NULL);
}

// A null BSTR is usually treated as an empty string, but here the two must be told apart after
// storage.
TEST_F(XmlDom, NullAndEmptyTextStayApart) {
  CComBSTR data;
  Check(Text(nullptr)->get_data(data.Out()));
  EXPECT_EQ(data.get(), nullptr);
  Check(Text(u"")->get_data(data.Out()));
  EXPECT_NE(data.get(), nullptr);
}

TEST_F(XmlDom, RefusesWhatWouldNotBeATree) {
  const auto outer = Element(u"Outer");
  const auto inner = Element(u"Inner", Element(u"Middle", outer));
  const auto lone = Element(u"Lone");
  // The document now has its root, so appending lone to it below would make a second one.
  Element(u"Root", document);
  CComPtr<IXMLDOMDocument> otherDocument;
  CComPtr<IXMLDOMElement> foreign;
  Check(CreateXmlDocument(otherDocument.Out()));
  Check(otherDocument->createElement(CComBSTR(u"Foreign"), foreign.Out()));
  const auto text = Text(u"text");

  // In order: a node under its own descendant, under itself, a child that already has a parent, a
  // node of another document, a document as child, nothing at all, a child under a text, a second
  // root and text beside the root.
  const std::pair<IXMLDOMNode*, IXMLDOMNode*> parentsAndChildren[] = {
      {inner, outer},  {lone, lone}, {lone, inner},    {lone, foreign},  {lone, document},
      {lone, nullptr}, {text, lone}, {document, lone}, {document, text},
  };
  for (const auto& [parent, child] : parentsAndChildren) EXPECT_EQ(parent->appendChild(child, nullptr), E_INVALIDARG);
  // The refusals must leave the existing tree as it was.
  EXPECT_EQ(OutlineOf(outer), "Outer(Middle(Inner()))");

  for (LPCOLESTR name : {u"", u"1st", u"a b", u"a>"}) {
    EXPECT_EQ(document->createElement(CComBSTR(name), foreign.Out()), E_INVALIDARG);
    EXPECT_EQ(lone->setAttribute(CComBSTR(name), CComVariant(1)), E_INVALIDARG);
  }
}

TEST_F(XmlDom, ANodeKeepsATreeOfAnyDepthAlive) {
  // Deep enough that walking or freeing the tree by recursion would be likely to exhaust the
  // stack.
  constexpr std::size_t depth = 300'000;
  CComPtr<IXMLDOMElement> innermost = Element(u"E", document);
  for (std::size_t i = 1; i < depth; ++i) innermost = Element(u"E", innermost);
  // From here on only the innermost element is held from outside, and through it the document and
  // all its ancestors must stay alive.
  document = nullptr;

  Check(innermost->get_ownerDocument(document.Out()));
  // Each element adds three characters, "E(" and ")", so 300,000 levels give 900,000.
  EXPECT_EQ(OutlineOf(document).size(), 3 * depth);
}

}  // namespace
}  // namespace tavrin
