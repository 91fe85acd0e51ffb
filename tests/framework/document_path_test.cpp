/*
 * Checks how objects are saved to an XML tree and loaded from it. The fixture's Save and Load wrap
 * the content in a root element R and hand a Context to the object. The Context supplies flags,
 * ids and a version, creates objects by type name, and records a good part of the calls it gets.
 * Tests set its fields first, then compare the XML, the error description or the recorded calls.
 */
#include <map>

#include "framework/sample_classes.h"
#include "tavrin/platform/implements.h"
#include "tavrin/platform/nesting.h"

namespace tavrin::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// A host's context that does as it is set, and notes what it is asked.
struct Context final : Implements<IXmlPersistContext, IXmlObjectFactory> {
  HRESULT GetObjectId(IUnknown*, LONG* out) override { return Note("GetObjectId", *out, id); }
  HRESULT GetContentId(IUnknown*, LONG* out) override { return Note("GetContentId", *out, contentId); }
  // The calls for flags, factory and version leave no note, so the expected call strings do not
  // show them.
  HRESULT GetFlags(DWORD* out) override { return *out = flags, S_OK; }
  HRESULT FindObjectById(LONG key, IUnknown** out) override { return Find("FindObjectById", key, out); }
  HRESULT FindObjectByContentId(LONG key, IUnknown** out) override { return Find("FindObjectByContentId", key, out); }
  HRESULT RegisterLoadedObject(LONG key, IUnknown* object) override {
    return Note("RegisterLoadedObject", known[key], object);
  }
  HRESULT RegisterObject(LONG key, IUnknown* object) override { return Note("RegisterObject", known[key], object); }
  // The context is its own factory.
  HRESULT GetObjectFactory(IXmlObjectFactory** out) override { return CComPtr<IXmlObjectFactory>(this).CopyTo(out); }
  HRESULT GetCurrentVersion(BSTR* out) override { return version.CopyTo(out); }
  HRESULT PutCurrentVersion(BSTR text) override { return version = text, S_OK; }

  HRESULT CreateObject(BSTR type, BSTR asVersion, REFIID interfaceId, void** out) override {
    calls += "CreateObject(" + ToUtf8(BstrView(asVersion)) + ") ";
    if (BstrView(type) == u"Sample") return NewSample()->QueryInterface(interfaceId, out);
    if (BstrView(type) == u"Samples") return NewSamples()->QueryInterface(interfaceId, out);
    // The two refusals let a test tell an error that reaches the caller as it is, E_ACCESSDENIED,
    // from an unknown class, which is reported as CO_E_CLASSSTRING.
    return BstrView(type) == u"Forbidden" ? E_ACCESSDENIED : CLASS_E_CLASSNOTAVAILABLE;
  }

  template <class Target, class Value>
  HRESULT Note(const std::string& call, Target& target, const Value& value) {
    calls += call + " ";
    target = value;
    return S_OK;
  }
  HRESULT Find(const std::string& call, LONG key, IUnknown** out) {
    // Testing with contains first keeps the lookup from adding a null entry to the map. Detach
    // passes the copy's reference to the caller. An unknown key gives null and still S_OK.
    return Note(call, *out, known.contains(key) ? CComPtr(known[key]).Detach() : nullptr);
  }

  DWORD flags = 0;
  LONG id = 0;
  LONG contentId = 0;
  CComBSTR version;
  std::map<LONG, CComPtr<IUnknown>> known;
  std::string calls;
};

class DocumentPath : public testing::Test {
 protected:
  static CComPtr<IXMLDOMElement> Element(const std::string& content) {
    CComPtr<IXMLDOMDocument> document;
    Ok(ParseXml("<R>" + content + "</R>", document));
    return Read(document, &IXMLDOMDocument::get_documentElement);
  }

  std::string Save(IUnknown* object) const {
    const auto element = Element("");
    Ok(As<ISPersistXml>(object)->Save(element, 0, asHandedIn));
    std::string xml;
    Ok(FormatXml(element, xml));
    return xml;
  }

  HRESULT Load(IUnknown* object, const std::string& content) const {
    return As<ISPersistXml>(object)->Load(Element(content), asHandedIn);
  }

  const CComPtr<Context> context = MakeObject<Context>();
  // Context derives from two interfaces, so the cast picks the one whose IUnknown is meant. This
  // pointer owns nothing, and it must be declared after context, since members are initialised in
  // that order.
  IUnknown* asHandedIn = static_cast<IXmlPersistContext*>(context);
  const CComPtr<ISample> sample = NewSample();
};

// With the flag set, the null Name, Shade and Next disappear, but an empty Value stays. A null
// item of a collection is written as an empty element even then, which keeps its place among the
// items.
TEST_F(DocumentPath, WritesNullsOrLeavesThemOut) {
  Ok(sample->put_Shade(shadeUntagged));
  EXPECT_EQ(Save(sample), R"(<R version="2"><Name xsi:nil="true"/><Size>5</Size><Visible>true</Visible>)"
                          R"(<Shade xsi:nil="true"/><Value VariantType="Nothing"/><Next/></R>)");
  context->flags = xmlOmitNullValues;
  EXPECT_EQ(Save(sample), R"(<R version="2"><Size>5</Size><Visible>true</Visible><Value VariantType="Nothing"/></R>)");
  EXPECT_EQ(Save(NewSamples({nullptr})), R"(<R version="2"><Sample/></R>)");
}

// The tree is loaded just as Save left it, without being formatted and parsed in between. The null
// name must replace "old", so the nil mark has to be recognised in such a tree too.
TEST_F(DocumentPath, ReadsBackATreeThatNeverWasText) {
  const auto element = Element("");
  Ok(As<ISPersistXml>(sample)->Save(element, 0, nullptr));
  const auto loaded = NewSample(u"old");
  Ok(As<ISPersistXml>(loaded)->Load(element, nullptr));
  EXPECT_EQ(Read(loaded, &ISample::get_Name), std::nullopt);
  EXPECT_TRUE(AreEqual(sample, loaded));
}

// Element names are matched by case, so "name" does not count as Name. The missing members fall to
// an empty text, 0, false, nothing and null, not to a new sample's values such as Size 5. Shade
// keeps what it had.
TEST_F(DocumentPath, AMissingElementResetsAllButAnEnumeration) {
  Ok(sample->put_Next(NewSample()));
  Ok(sample->put_Value(CComVariant(1.5)));
  Ok(Load(sample, "<name>other case</name>"));
  EXPECT_EQ(Save(sample), R"(<R version="2"><Name/><Size>0</Size><Visible>false</Visible><Shade>Dark</Shade>)"
                          R"(<Value VariantType="Nothing"/><Next/></R>)");
}

// All of these load without an error. Of repeated elements the first counts, text beats a nil
// mark, and true is read in any case while "1" is false. An unknown Shade leaves the member alone,
// and an object of the wrong class leaves Next null.
TEST_F(DocumentPath, ReadsEachFormOfAValue) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Size>1</Size><Size>2</Size>", "<Size>1</Size>"},
      {"<Size/>", "<Size>0</Size>"},
      {R"(<Name xsi:nil="TRUE"/>)", R"(<Name xsi:nil="true"/>)"},
      {R"(<Name xsi:nil="true">text</Name>)", "<Name>text</Name>"},
      {"<Visible>True</Visible>", "<Visible>true</Visible>"},
      {"<Visible>1</Visible>", "<Visible>false</Visible>"},
      {"<Shade>light</Shade>", "<Shade>Dark</Shade>"},
      {R"(<Value VariantType="integer">7</Value>)", R"(<Value VariantType="Integer">7</Value>)"},
      {R"(<Value xsi:type="dateTime">2024-03-05T07:08:09</Value>)", ">2024-3-5T7:8:9.0</Value>"},
      {R"(<Value VariantType="Object" xsi:type="Samples"/>)",
       R"(<Value VariantType="Object" xsi:type="KorvelZorudur.Samples" version="2"/>)"},
      {R"(<Next xsi:type="Samples"/>)", "<Next/>"},
  };
  for (const auto& [given, saved] : cases) {
    const auto loaded = NewSample();
    Ok(Load(loaded, given));
    EXPECT_THAT(Save(loaded), HasSubstr(saved)) << given;
  }
}

// Each description must end with the place of the failure. Size is a signed 16-bit number, so
// 40000 overflows it. An id or content-id that leads back to an object still being loaded is
// refused, rather than closing a circle.
TEST_F(DocumentPath, AFailureSaysWhatAndWhere) {
  // The context lives through the whole loop, and with it the objects registered so far. The two
  // cases with an enclosing object therefore use different ids.
  const std::tuple<const char*, HRESULT, const char*> cases[] = {
      {"<Size>12a</Size>", DISP_E_TYPEMISMATCH, " - Size"},
      {"<Size>40000</Size>", DISP_E_OVERFLOW, " - Size"},
      {R"(<Size xsi:nil="true"/>)", DISP_E_TYPEMISMATCH, " - Size"},
      {R"(<Value VariantType="Blob"/>)", E_UNEXPECTED, R"(The VariantType "Blob" is not known. (element "Value"))"},
      {R"(<Value xsi:type="dateTime">2024-13-1</Value>)", E_FAIL, R"(is no date. (element "Value"))"},
      {R"(<Value VariantType="Integer">x</Value>)", DISP_E_TYPEMISMATCH, R"( (element "Value"))"},
      {R"(<Next id="x"/>)", DISP_E_TYPEMISMATCH, "id in element Next"},
      {R"(<Next xsi:type="Unknown"/>)", CO_E_CLASSSTRING, "Unknown in element Next"},
      {R"(<Next xsi:type="Forbidden"/>)", E_ACCESSDENIED, "Forbidden in element Next"},
      {R"(<Next xsi:type="Sample" id="1"><Next id="1"/></Next>)", E_FAIL, "enclosing object in element Next"},
      {R"(<Next xsi:type="Sample" id="2"><Next content-id="2"/></Next>)", E_FAIL, "enclosing object in element Next"},
  };
  for (const auto& [content, hr, description] : cases) {
    EXPECT_EQ(Load(sample, content), hr) << content;
    EXPECT_THAT(LastErrorDescription(), EndsWith(description));
  }
  VARIANT error = {};
  // VT_ERROR has the value 10, which is the type named in the message below.
  error.vt = VT_ERROR;
  Ok(sample->put_Value(error));
  EXPECT_EQ(As<ISPersistXml>(sample)->Save(Element(""), 0, nullptr), E_UNEXPECTED);
  EXPECT_THAT(LastErrorDescription(), EndsWith(R"(A VARIANT of type 10 has no XML form. (element "Value"))"));
  // A collection reports an item of the wrong class, whereas the member Next takes it as null.
  EXPECT_EQ(Load(NewSamples(), R"(<Sample xsi:type="Samples"/>)"), E_NOINTERFACE);
  EXPECT_THAT(LastErrorDescription(), EndsWith("KorvelZorudur.Samples in element Sample"));
  EXPECT_EQ(As<ISPersistXml>(sample)->Save(nullptr, 0, nullptr), E_INVALIDARG);
  // The node handed in is the text inside R, not an element.
  EXPECT_EQ(As<ISPersistXml>(sample)->Load(Read(Element("text"), &IXMLDOMNode::get_firstChild), nullptr), E_INVALIDARG);
}

TEST_F(DocumentPath, NestingEndsAtTheLimit) {
  // The sample itself is the first level, so the loop starts at 1 and makes one element fewer than
  // the depth: a depth of 3 gives two nested Next elements.
  const auto nested = [](unsigned depth) {
    std::string content;
    for (unsigned i = 1; i < depth; ++i) content = R"(<Next xsi:type="Sample">)" + content + "</Next>";
    return content;
  };
  EXPECT_EQ(Load(sample, nested(maxNestingDepth + 1)), E_FAIL);
  EXPECT_THAT(LastErrorDescription(), HasSubstr("nest too deeply"));
  // The comparison of the clone below needs the full depth loaded, so a failure here ends the
  // test.
  ASSERT_EQ(Load(sample, nested(maxNestingDepth)), S_OK);
  EXPECT_EQ(Save(CloneOf(sample)), Save(sample));

  // A sample that is its own Next would be written without end, so saving it has to fail.
  Ok(sample->put_Next(sample));
  EXPECT_EQ(As<ISPersistXml>(sample)->Save(Element(""), 0, nullptr), E_FAIL);
  // Breaks the circle, as the sample would otherwise hold a reference to itself and never be
  // freed.
  Ok(sample->put_Next(nullptr));
}

// When tracking, an element carries its version only if it differs from the context's. From null,
// the root writes 2 and the item below it needs none; from "2", neither writes it. From "1", both
// write it and the context is at "1" again afterwards. Without tracking both always write it.
TEST_F(DocumentPath, TracksTheVersionWhenAsked) {
  const struct {
    DWORD flags;
    LPCOLESTR before;
    const char* xml;
    std::u16string_view after;
  } cases[] = {
      {0, u"1", R"(<R version="2"><Sample xsi:type="KorvelZorudur.Sample" version="2">)", u"2"},
      {xmlTrackVersion, nullptr, R"(<R version="2"><Sample xsi:type="KorvelZorudur.Sample">)", u"2"},
      {xmlTrackVersion, u"2", R"(<R><Sample xsi:type="KorvelZorudur.Sample">)", u"2"},
      {xmlTrackVersion, u"1", R"(<R version="2"><Sample xsi:type="KorvelZorudur.Sample" version="2">)", u"1"},
  };
  for (const auto& c : cases) {
    context->flags = c.flags;
    context->version = c.before;
    EXPECT_THAT(Save(NewSamples({sample})), testing::StartsWith(c.xml));
    EXPECT_TRUE(context->version.view() == c.after) << c.xml;
  }
}

// A content id of 0 means none, so the item is written in full and registered. With 9, the element
// holds only the reference and no members. Once the flag is cleared, the reference is left out
// although the id is still 9.
TEST_F(DocumentPath, WritesIdsAndContentReferences) {
  const auto samples = NewSamples({sample});
  context->id = 4;
  context->flags = xmlContentReferences;
  EXPECT_THAT(Save(samples), HasSubstr(R"(<Sample xsi:type="KorvelZorudur.Sample" id="4" version="2"><Name)"));
  // Compared before the next save, because the notes pile up. They cover the one item; the
  // collection itself asks for no id.
  EXPECT_EQ(context->calls, "GetObjectId GetContentId RegisterObject ");
  context->contentId = 9;
  EXPECT_THAT(Save(samples), HasSubstr(R"(<Sample xsi:type="KorvelZorudur.Sample" id="4" content-id="9"/>)"));
  context->flags = 0;
  EXPECT_THAT(Save(samples), Not(HasSubstr("content-id")));
}

// The first element misses in the lookup, so its object is created, with version 1 as none is
// given, and registered. The second finds that object under id 3, so its class is never requested
// and its name never read. Other is skipped, and the last Sample, with neither type nor id,
// becomes a null item.
TEST_F(DocumentPath, AKnownIdYieldsItsObjectUnread) {
  const auto samples = NewSamples();
  Ok(Load(samples, R"(<Sample xsi:type="Sample" id="3"><Name>a</Name></Sample><Other/>)"
                   R"(<Sample xsi:type="Forbidden" id="3"><Name>b</Name></Sample><Sample/>)"));
  EXPECT_EQ(context->calls, "FindObjectById CreateObject(1) RegisterLoadedObject RegisterObject FindObjectById ");
  ASSERT_EQ(Read(samples, &ISamples::get_Count), 3);
  const auto first = Read(samples, &ISamples::get_Item, CComVariant(u"a"));
  EXPECT_EQ(Read(samples, &ISamples::get_Item, CComVariant(LONG{1})), first);
  EXPECT_FALSE(Read(samples, &ISamples::get_Item, CComVariant(LONG{2})));
}

TEST_F(DocumentPath, WithoutAContextOnlyAnUnversionedProgIdIsFound) {
  // Without a factory the class is looked up by its ProgID, so the libraries have to be registered
  // first.
  Ok(RegisterLibrariesForProcess());
  const auto notAContext = NewSample();
  // A sample stands in for the context, but offers none of its interfaces. The local variable
  // keeps it alive while the fixture points to it.
  asHandedIn = notAContext;
  const std::string start = R"(<Value VariantType="Object" id="1" xsi:type="KorvelZorudur.Border")";
  EXPECT_EQ(Load(sample, start + R"( version="2"/>)"), CO_E_CLASSSTRING);
  EXPECT_EQ(Load(sample, start + "/>"), S_OK);
  EXPECT_THAT(Save(sample), HasSubstr(R"(xsi:type="KorvelZorudur.Border" version="2"><LeftLineStyle>)"));
}

}  // namespace
}  // namespace tavrin::test
