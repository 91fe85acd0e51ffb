/*
 * Checks the report's text classes through their COM interfaces: the XML they save, the text they
 * join, and how font colour and reading order pass between a text object, its paragraphs and their
 * elements. Small builders nest into one another, elements into paragraphs and paragraphs into
 * text objects, so that a test can state its object tree in one expression. Tests then put a value
 * at one level and read it at another, or send the tree through a clone or the XML. Null children
 * are built on purpose, since the collections accept them and the text classes must cope.
 */
#include "support/early_bound.h"
#include "support/objects.h"
#include "tavrin/model/structure/section.h"
#include "tavrin/model/text/field_heading_object.h"
#include "tavrin/model/text/paragraph_field_element.h"
#include "tavrin/model/text/paragraph_text_element.h"
#include "tavrin/model/text/simple_text_object.h"

namespace tavrin::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

using Element = CComPtr<IKVXParagraphElement>;
using Paragraph = CComPtr<IKVXParagraph>;

Element TextRun(LPCOLESTR text) {
  const auto run = Create<IKVXParagraphTextElement>(CLSID_ParagraphTextElement);
  Ok(run->put_Text(CComBSTR(text)));
  // The raw pointer converts to the base interface, and the returned Element takes its own
  // reference before run gives up its one.
  return run.get();
}

Element Field(LPCOLESTR dataSource) {
  const auto field = Create<IKVXParagraphFieldElement>(CLSID_ParagraphFieldElement);
  Ok(field->put_DataSource(CComBSTR(dataSource)));
  return field.get();
}

// A plain element, unlike a run or a field, has no content of its own. Its kind does not show in
// the XML either: the section test below expects a tab to be saved with just a FontColor.
Element Tab() {
  auto tab = Create<IKVXParagraphElement>(CLSID_ParagraphElement);
  Ok(tab->put_Kind(kvParagraphElementKindTab));
  return tab;
}

// A null element is added as a null entry and not left out, which lets tests place gaps at chosen
// positions.
Paragraph ParagraphOf(std::initializer_list<Element> elements) {
  auto paragraph = Create<IKVXParagraph>(CLSID_Paragraph);
  for (const Element& element : elements) Ok(Read(paragraph, &IKVXParagraph::get_ParagraphElements)->Add(element));
  return paragraph;
}

// A field heading answers IKVXTextObject too, so the class identifier alone decides which of the
// two is built.
CComPtr<IKVXTextObject> TextObjectOf(std::initializer_list<Paragraph> paragraphs, REFCLSID classId = CLSID_TextObject) {
  auto object = Create<IKVXTextObject>(classId);
  for (const Paragraph& paragraph : paragraphs) Ok(Read(object, &IKVXTextObject::get_Paragraphs)->Add(paragraph));
  return object;
}

template <class Holder>
CComPtr<IKVXFontColor> FontColorOf(const CComPtr<Holder>& holder) {
  return Read(holder, &Holder::get_FontColor);
}

KvParagraphElementKindEnum KindOf(const Element& element) { return Read(element, &IKVXParagraphElement::get_Kind); }

TEST(TextModel, SavesItsDefaults) {
  // The strings are compared whole, so they fix the order of the members as well as their values.
  // A null string is saved as an element with xsi:nil, while an empty collection or a default
  // object is saved as an empty element.
  const std::pair<CLSID, const char*> cases[] = {
      {CLSID_Paragraph,
       "<TabStops/><Elements/><IndentAndSpacingFormat/><Alignment>Left</Alignment>"
       "<ReadingOrder>LeftToRight</ReadingOrder>"},
      {CLSID_ParagraphElement, "<FontColor/>"},
      {CLSID_ParagraphTextElement,
       R"(<FontColor/><Kind>Text</Kind><Text xsi:nil="true"/><CharacterSpacing>0</CharacterSpacing>)"},
      {CLSID_ParagraphFieldElement, R"(<FontColor/><Kind>Field</Kind><DataSource xsi:nil="true"/><FieldFormat/>)"},
      {CLSID_TabStop, "<Alignment>Default</Alignment><XOffset>0</XOffset>"},
      {CLSID_TextObjectFormat,
       "<SuppressIfDuplicated>false</SuppressIfDuplicated><SuppressEmbedBlankLines>false</SuppressEmbedBlankLines>"},
  };
  for (const auto& [classId, xml] : cases) {
    for (const XmlPath path : bothPaths) EXPECT_EQ(MembersXml(Create<IUnknown>(classId), path), xml);
  }
}

// None of these enumerations has a default tag: a value without a tag, or a tag in another case, changes nothing.
TEST(TextModel, SavesAValueWithoutATagAsNullAndReadsItAsNoChange) {
  // The number in each row has no tag in its enumeration, and the text is a tag in the wrong case.
  // If case were ignored, "righttoleft" would turn a new paragraph from its default LeftToRight.
  const std::tuple<CLSID, std::u16string, LONG, const char*> cases[] = {
      {CLSID_Paragraph, u"Alignment", 7, "left"},
      {CLSID_Paragraph, u"ReadingOrder", 2, "righttoleft"},
      {CLSID_TabStop, u"Alignment", 99, "LEFT"},
      {CLSID_ParagraphTextElement, u"Kind", 9, "tab"},
      {CLSID_IndentAndSpacingFormat, u"LineSpacingType", 5, "exact"},
  };
  for (const auto& [classId, property, untagged, miscased] : cases) {
    const std::string name = ToUtf8(property);
    SCOPED_TRACE(name);
    const auto object = Create<IDispatch>(classId);
    // The default has to be read before the put, because both checks below compare a loaded object
    // with it.
    const LONG original = GetByName(object, property.c_str()).lVal;
    PutByName(object, property.c_str(), untagged);
    for (const XmlPath path : bothPaths) {
      EXPECT_THAT(MembersXml(object, path), HasSubstr("<" + name + R"( xsi:nil="true"/>)"));
      // The nil element must leave the member alone: a paragraph whose Alignment was put as 7
      // comes back with the alignment of a new one, not with 7 or 0.
      EXPECT_EQ(GetByName(Reloaded(object, {path}), property.c_str()).lVal, original);
      const auto fresh = Create<IDispatch>(classId);
      Ok(LoadMembers(fresh, "<" + name + ">" + miscased + "</" + name + ">", path));
      EXPECT_EQ(GetByName(fresh, property.c_str()).lVal, original);
    }
  }
}

TEST(TextModel, ReportObjectsSaveTheirDefaults) {
  // A text object and a field heading share these members, and the heading adds its
  // FieldObjectName after them.
  const std::string paragraphs = "<Paragraphs/><MaxNumberOfLines>0</MaxNumberOfLines><TextObjectFormat/>";
  const std::tuple<CLSID, std::string, std::string> cases[] = {
      {CLSID_TextObject, "Text", paragraphs},
      {CLSID_FieldHeadingObject, "FieldHeading", paragraphs + R"(<FieldObjectName xsi:nil="true"/>)"},
      {CLSID_SimpleTextObject, "Text", R"(<FontColor/><TextValue xsi:nil="true"/>)"},
  };
  for (const auto& [classId, kind, own] : cases) {
    for (const XmlPath path : bothPaths) {
      const std::string xml = MembersXml(Create<IUnknown>(classId), path);
      // Just this slice and the tail are compared, which leaves the other common members out of
      // the test. The tail shows that a class saves its own members after the common ones. The
      // kind cannot tell a simple text object from a full one, as both say Text.
      EXPECT_THAT(xml, HasSubstr("<Width>1440</Width><Height>200</Height><Kind>" + kind + "</Kind>"));
      EXPECT_THAT(xml, EndsWith("<ReportPartBookmark/>" + own));
    }
  }
}

TEST(TextObject, InASectionSurvivesCloneAndXml) {
  // Kept in a variable, because tab stops and a colour are added to it before and after it joins
  // the object.
  const Paragraph total = ParagraphOf({TextRun(u"Total: "), Tab(), Field(u"{Sales.Amount}")});
  // The larger offset goes in first, so a collection that sorted its stops would fail the check
  // below, which expects another stop straight after 2880.
  for (const LONG offset : {2880, -720}) {
    const auto stop = Create<IKVXTabStop>(CLSID_TabStop);
    Ok(stop->put_XOffset(offset));
    Ok(stop->put_Alignment(kvAlignmentDecimal));
    Ok(Read(total, &IKVXParagraph::get_TabStops)->Add(stop));
  }
  const auto object = TextObjectOf({ParagraphOf({TextRun(u"Dear "), Field(u"{Customer.Name}"), TextRun(u",")}), total});
  Ok(FontColorOf(total)->put_Color(0xFF));
  const auto section = Create<IKVXSection>(CLSID_Section);
  Ok(Read(section, &IKVXSection::get_ReportObjects)->Add(object));

  for (const XmlPath path : bothPaths) {
    const std::string xml = MembersXml(section, path);
    EXPECT_THAT(xml, HasSubstr(R"(<Paragraph xsi:type="KorvelZorudur.Paragraph">)"));
    EXPECT_THAT(xml, HasSubstr(R"(<Element xsi:type="KorvelZorudur.ParagraphElement"><FontColor/></Element>)"));
    EXPECT_THAT(xml, HasSubstr(R"(<XOffset>2880</XOffset></TabStop><TabStop xsi:type="KorvelZorudur.TabStop">)"));

    const auto objects = Read(Reloaded(section, {path}), &IKVXSection::get_ReportObjects);
    const auto loaded = As<IKVXTextObject>(Read(objects, &IKVXReportObjects::get_Item, CComVariant(LONG{0})));
    // The tab adds nothing to the text and the two paragraphs are joined by one line feed.
    EXPECT_EQ(Read(loaded, &IKVXTextObject::get_Text), "Dear {Customer.Name},\nTotal: {Sales.Amount}");
  }
  ExpectSurvivesCloneAndXml(section);
}

TEST(TextObject, JoinsItsTextByTheClassOfEachElement) {
  // The kind is changed but the object is still a text element. It must therefore give its "A",
  // where a plain tab element gives nothing.
  const Element disguised = TextRun(u"A");
  Ok(disguised->put_Kind(kvParagraphElementKindTab));
  // A line feed stands between neighbouring paragraphs even if one is empty or null. In the last
  // row three paragraphs give "", "C" and "", so the result is "\nC\n". Null elements and null
  // strings add nothing.
  const std::pair<CComPtr<IKVXTextObject>, const char*> cases[] = {
      {TextObjectOf({}), ""},
      {TextObjectOf({ParagraphOf({})}), ""},
      {TextObjectOf({ParagraphOf({disguised}), ParagraphOf({})}), "A\n"},
      {TextObjectOf({ParagraphOf({TextRun(nullptr), Field(nullptr), Tab(), Field(u"B")})}), "B"},
      {TextObjectOf({nullptr, ParagraphOf({nullptr, TextRun(u"C")}), nullptr}, CLSID_FieldHeadingObject), "\nC\n"},
  };
  for (const auto& [object, text] : cases) EXPECT_EQ(Read(object, &IKVXTextObject::get_Text), text);
}

TEST(TextObject, AnswersItsOwnValuesWithoutCreatingParagraphs) {
  const auto object = TextObjectOf({});
  const auto fontColor = Create<IKVXFontColor>(CLSID_FontColor);
  Ok(object->put_FontColor(fontColor));
  Ok(object->put_ReadingOrder(kvReadingOrderRightToLeft));
  // With no paragraph to ask, the object hands back the very colour object it was given, not an
  // equal copy.
  EXPECT_EQ(FontColorOf(object), fontColor);
  EXPECT_EQ(Read(object, &IKVXTextObject::get_ReadingOrder), kvReadingOrderRightToLeft);
  EXPECT_EQ(Read(object, &IKVXTextObject::get_Text), "");
  EXPECT_EQ(object->get_Paragraphs(nullptr), E_POINTER);
  // The puts and gets above must not have added a paragraph to hold their values.
  EXPECT_THAT(MembersXml(object, XmlPath::events), HasSubstr("<Paragraphs/>"));
}

TEST(TextObject, WritesAFontColorToEveryElementAndReadsTheFirst) {
  const Element first = TextRun(u"A");
  const Element last = Field(u"B");
  // The null paragraph and the null element must be passed over, or the write would not reach the
  // last element.
  const auto object = TextObjectOf({ParagraphOf({first}), nullptr, ParagraphOf({nullptr, last})});
  const auto red = Create<IKVXFontColor>(CLSID_FontColor);
  Ok(red->put_Color(0xFF));

  Ok(object->put_FontColor(red));
  // This compares identity: the object answers with the colour object of its first element. The
  // next check compares content, because the element holds a copy of red.
  EXPECT_EQ(FontColorOf(object), FontColorOf(first));
  EXPECT_TRUE(AreEqual(FontColorOf(first), red));
  // A change to the first element's font must show neither in red nor in the last element, so each
  // of the two has its own copy.
  Ok(Read(FontColorOf(first), &IKVXFontColor::get_Font)->put_Italic(VARIANT_TRUE));
  EXPECT_FALSE(AreEqual(FontColorOf(first), red));
  EXPECT_TRUE(AreEqual(FontColorOf(last), red));

  // A null colour puts the elements back to their defaults, so the last one equals a newly made
  // field again.
  Ok(object->put_FontColor(nullptr));
  EXPECT_TRUE(AreEqual(last, Field(u"B")));
}

TEST(TextObject, WritesAReadingOrderToEveryParagraphAndReadsTheFirst) {
  const Paragraph first = ParagraphOf({});
  const Paragraph last = ParagraphOf({});
  const auto object = TextObjectOf({first, nullptr, last});
  Ok(object->put_ReadingOrder(kvReadingOrderRightToLeft));
  EXPECT_EQ(Read(last, &IKVXParagraph::get_ReadingOrder), kvReadingOrderRightToLeft);
  // Changing the first paragraph directly shows that the object asks it at each read and does not
  // answer from the value it was given.
  Ok(first->put_ReadingOrder(kvReadingOrderLeftToRight));
  EXPECT_EQ(Read(object, &IKVXTextObject::get_ReadingOrder), kvReadingOrderLeftToRight);
}

TEST(TextObject, AndParagraphAnswerTheirOwnValuesWhenTheFirstChildIsNull) {
  const Paragraph paragraph = ParagraphOf({nullptr, TextRun(u"A")});
  const auto object = TextObjectOf({nullptr, paragraph});
  const auto fontColor = Create<IKVXFontColor>(CLSID_FontColor);
  Ok(object->put_FontColor(fontColor));
  Ok(paragraph->put_FontColor(fontColor));
  Ok(object->put_ReadingOrder(kvReadingOrderRightToLeft));
  // The paragraph must be set after the object, whose put also writes to its paragraphs. With both
  // right to left, the last check could not tell the object's own value from that of its second
  // paragraph.
  Ok(paragraph->put_ReadingOrder(kvReadingOrderLeftToRight));
  EXPECT_EQ(FontColorOf(object), fontColor);
  EXPECT_EQ(FontColorOf(paragraph), fontColor);
  EXPECT_EQ(Read(object, &IKVXTextObject::get_ReadingOrder), kvReadingOrderRightToLeft);
}

// A host's collection of one element, which cannot be read.
class UnreadableElements final : public EarlyBound<IKVXParagraphElements> {
 public:
  // A count of one makes a reader go on to get_Item; at zero the paragraph would pass for an empty
  // one and nothing would fail.
  HRESULT get_Count(LONG* count) override {
    *count = 1;
    return S_OK;
  }
  HRESULT get_Item(LONG, IKVXParagraphElement**) override { return E_FAIL; }

  // The members from here on answer with another code than E_FAIL, so a caller that used one of
  // them would show up in the results.
  HRESULT Clone(VARIANT_BOOL, IKVXParagraphElements**) override { return E_NOTIMPL; }
  HRESULT CopyTo(IKVXParagraphElements*, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Equals(IKVXParagraphElements*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT get_ClassName(BSTR*) override { return E_NOTIMPL; }
  HRESULT get__NewEnum(IUnknown**) override { return E_NOTIMPL; }
  HRESULT put_Item(LONG, IKVXParagraphElement*) override { return E_NOTIMPL; }
  HRESULT Add(IKVXParagraphElement*) override { return E_NOTIMPL; }
  HRESULT Remove(LONG) override { return E_NOTIMPL; }
  HRESULT Insert(LONG, IKVXParagraphElement*) override { return E_NOTIMPL; }
  HRESULT RemoveAll() override { return E_NOTIMPL; }
  HRESULT EnsureCapacity(LONG) override { return E_NOTIMPL; }
  HRESULT FindIndexOf(IKVXParagraphElement*, LONG*) override { return E_NOTIMPL; }
};

TEST(TextObject, PassesOnTheFailureOfAChildAndHandsOutNothing) {
  const Paragraph broken = ParagraphOf({});
  // The elements are exchanged while the paragraph stands alone, and the object then meets the
  // failure through it.
  Ok(broken->put_ParagraphElements(MakeObject<UnreadableElements>()));
  const auto object = TextObjectOf({broken});

  CComPtr<IKVXFontColor> fontColor;
  EXPECT_EQ(broken->get_FontColor(fontColor.Out()), E_FAIL);
  EXPECT_FALSE(fontColor);
  EXPECT_EQ(object->get_FontColor(fontColor.Out()), E_FAIL);
  EXPECT_FALSE(fontColor);
  CComBSTR text;
  EXPECT_EQ(object->get_Text(text.Out()), E_FAIL);
  // Text gathered before the failure must not be handed out, so the string has to stay null.
  EXPECT_EQ(text.get(), nullptr);
  EXPECT_EQ(object->put_FontColor(nullptr), E_FAIL);
}

TEST(TextObject, CopiesOntoAHeadingButNoOtherPairOfTextClassesDoes) {
  const auto object = TextObjectOf({ParagraphOf({TextRun(u"Amount")})});
  const auto heading = TextObjectOf({}, CLSID_FieldHeadingObject);
  Ok(object->CopyTo(heading, VARIANT_TRUE));
  EXPECT_EQ(Read(heading, &IKVXTextObject::get_Text), "Amount");
  // The content is copied but the class of the target stays, so the heading keeps its own kind.
  EXPECT_EQ(Read(heading, &IKVXTextObject::get_Kind), kvReportObjectKindFieldHeading);
  EXPECT_FALSE(AreEqual(object, heading));
  // The copy works in one direction: a plain text object lacks the heading's interface.
  EXPECT_EQ(heading->CopyTo(object, VARIANT_TRUE), E_NOINTERFACE);

  const auto simple = Create<IKVXSimpleTextObject>(CLSID_SimpleTextObject);
  EXPECT_EQ(simple->CopyTo(object, VARIANT_TRUE), E_NOINTERFACE);
  EXPECT_EQ(object->CopyTo(simple, VARIANT_TRUE), E_NOINTERFACE);
  EXPECT_FALSE(AreEqual(simple, TextObjectOf({})));
}

TEST(ParagraphElement, CreatesABoldFontOfFourteenPointsButLeavesAGivenOneBe) {
  for (const Element& element : {Tab(), TextRun(u"A"), Field(u"B")}) {
    const auto font = Read(FontColorOf(element), &IKVXFontColor::get_Font);
    // The size is a currency value, counted in ten-thousandths: 14 points are 14 * 10,000 =
    // 140,000.
    EXPECT_EQ(Read(font, &IKVXFont::get_Size).int64, 140'000);
    EXPECT_EQ(Read(font, &IKVXFont::get_Weight), 700);
    // The bold default belongs to the creation of the font. If it were applied at each read, the
    // weight below would be 700 again and not 400.
    Ok(font->put_Bold(VARIANT_FALSE));
    EXPECT_EQ(Read(Read(FontColorOf(element), &IKVXFontColor::get_Font), &IKVXFont::get_Weight), 400);
  }
}

TEST(ParagraphElement, APlainOneGivesItsKindOnlyToAnotherPlainOne) {
  const Element tab = Tab();
  Ok(FontColorOf(tab)->put_Color(0xFF));
  EXPECT_EQ(KindOf(CloneOf(tab)), kvParagraphElementKindTab);

  for (const Element& other : {TextRun(u"A"), Field(u"B")}) {
    const KvParagraphElementKindEnum kind = KindOf(other);
    // Just the colour makes the two unequal here. After the copy they are equal although their
    // kinds still differ.
    EXPECT_FALSE(AreEqual(tab, other));
    Ok(tab->CopyTo(other, VARIANT_TRUE));
    EXPECT_EQ(KindOf(other), kind);
    EXPECT_TRUE(AreEqual(tab, other));
    // Equality depends on the side that is asked: the plain element compares what a plain one has,
    // while a run or a field wants its own class on the other side.
    EXPECT_FALSE(AreEqual(other, tab));
    EXPECT_EQ(other->CopyTo(tab, VARIANT_TRUE), E_NOINTERFACE);
  }
}

TEST(TextObjectFormat, KeepsAFlagAsPutButCopiesItsTruth) {
  const auto format = Read(TextObjectOf({}), &IKVXTextObject::get_TextObjectFormat);
  // VARIANT_TRUE is -1, so 1 is true without being the customary value. The property gives it back
  // as it was put, and a clone has it as -1.
  Ok(format->put_EnableSuppressIfDuplicated(1));
  EXPECT_EQ(Read(format, &IKVXTextObjectFormat::get_EnableSuppressIfDuplicated), 1);
  EXPECT_EQ(Read(CloneOf(format), &IKVXTextObjectFormat::get_EnableSuppressIfDuplicated), VARIANT_TRUE);
}

}  // namespace
}  // namespace tavrin::test
