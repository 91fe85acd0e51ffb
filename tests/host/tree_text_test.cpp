#include <gmock/gmock.h>

#include "tavrin/host/xml.h"

namespace tavrin {
namespace {

using testing::HasSubstr;

// The root element of a text, parsed and written again.
std::string Rewritten(std::string_view text) {
  CComPtr<IXMLDOMDocument> document;
  Check(ParseXml(text, document));
  CComPtr<IXMLDOMElement> root;
  Check(document->get_documentElement(root.Out()));
  std::string result;
  Check(FormatXml(root, result));
  return result;
}

// A document whose one element holds the value both as an attribute and as its text.
CComPtr<IXMLDOMDocument> DocumentHolding(std::u16string_view value) {
  CComPtr<IXMLDOMDocument> document;
  CComPtr<IXMLDOMElement> element;
  CComPtr<IXMLDOMText> text;
  Check(CreateXmlDocument(document.Out()));
  Check(document->createElement(CComBSTR(u"Holder"), element.Out()));
  Check(document->createTextNode(CComBSTR(value), text.Out()));
  Check(element->setAttribute(CComBSTR(u"a"), CComVariant(CComBSTR(value))));
  Check(element->appendChild(text, nullptr));
  Check(document->appendChild(element, nullptr));
  return document;
}

TEST(TreeText, KeepsContentAndDropsLayout) {
  const std::pair<const char*, const char*> cases[] = {
      {"<?xml version='1.0'?>\n<A>\n  <B x='1' y:z='2'></B>\n  <C> </C>\n</A>\n",
       R"(<A><B x="1" y:z="2"/><C> </C></A>)"},
      {"<A>one<!-- note --><![CDATA[<two>]]>&#51;<?pi?></A>", "<A>one&lt;two&gt;3</A>"},
      {"<A>before<B/>after</A>", "<A>before<B/>after</A>"},
      {"<?xml version='1.0' encoding='ISO-8859-1'?><\xC4>\xE9</\xC4>", "<Ä>é</Ä>"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Rewritten(text), expected);
}

TEST(TreeText, EveryStringSurvives) {
  std::u16string longerThanAnyBuffer;
  while (longerThanAnyBuffer.size() < 200'000) longerThanAnyBuffer += u"plain&\U0001F600é";
  for (const std::u16string& value : {std::u16string(u" \t\r\n\r "), std::u16string(u"<a b=\"c\">&amp;']]>"),
                                      std::u16string(u"\u007F\u0085\u2028\uFFFD\U0010FFFF"), longerThanAnyBuffer}) {
    std::string text;
    CComPtr<IXMLDOMDocument> document;
    Check(FormatXml(DocumentHolding(value), text));
    Check(ParseXml(text, document));

    CComPtr<IXMLDOMElement> element;
    CComVariant attribute;
    CComPtr<IXMLDOMNode> child;
    CComBSTR data;
    Check(document->get_documentElement(element.Out()));
    Check(element->getAttribute(CComBSTR(u"a"), attribute.Out()));
    ASSERT_EQ(element->get_firstChild(child.Out()), S_OK);
    Check(CComQIPtr<IXMLDOMText>(child)->get_data(data.Out()));
    EXPECT_TRUE(BstrView(attribute.bstrVal) == value && data.view() == value) << text.substr(0, 200);
  }
}

TEST(TreeText, RefusesWhatXmlCannotCarry) {
  const std::pair<std::u16string, const char*> cases[] = {
      {{u'a', 0, u'b'}, "U+0000"}, {{0x1B}, "U+001B"},         {{0xFFFE}, "U+FFFE"},
      {{u'a', 0xD83D}, "U+D83D"},  {{0xD83D, u'a'}, "U+D83D"}, {{0xDE00, 0xD83D}, "U+DE00"},
  };
  for (const auto& [value, character] : cases) {
    std::string text = "old";
    EXPECT_EQ(FormatXml(DocumentHolding(value), text), E_INVALIDARG);
    EXPECT_THAT(LastErrorDescription(), AllOf(HasSubstr(character), HasSubstr("\"Holder\"")));
    EXPECT_EQ(text, "");
  }
}

TEST(TreeText, SaysWhatIsWrongAndWhere) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "no element found. (line 1, column 1)"},
      {"<A>\n<B>\n</A>", "mismatched tag. (line 3, column 3)"},
      {"<A>\xFF</A>", "(line 1, column 4)"},
      {"\n<!DOCTYPE A [<!ENTITY e 'x'>]><A>&e;</A>", "A DOCTYPE is not allowed. (line 2)"},
  };
  for (const auto& [text, description] : cases) {
    CComPtr<IXMLDOMDocument> document;
    EXPECT_EQ(ParseXml(text, document), E_FAIL);
    EXPECT_THAT(LastErrorDescription(), HasSubstr(description));
    EXPECT_FALSE(document);
  }
}

}  // namespace
}  // namespace tavrin
