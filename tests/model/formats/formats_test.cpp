/*
 * Tests the object, picture, indent and field formats: their default XML, the ranges that puts
 * enforce, their flags, and how they behave when a child cannot be created or fails. A field
 * format holds one child format per kind of value, and most of those hold condition formulas, so
 * changes are made deep down and then looked for through the outermost object. Most access goes by
 * name through IDispatch, which lets one table cover classes with different interfaces.
 * MissingClass takes a class out of use for as long as it is in scope, so where it stands decides
 * which creations fail.
 */
#include "support/early_bound.h"
#include "support/missing_class.h"
#include "support/objects.h"
#include "tavrin/model/formats/field_format.h"
#include "tavrin/model/formats/font_color.h"
#include "tavrin/model/formats/object_format.h"
#include "tavrin/model/formats/picture_format.h"
#include "tavrin/platform/error_text.h"

namespace tavrin::test {
namespace {

CComPtr<IKVXFieldFormat> NewFieldFormat() { return Create<IKVXFieldFormat>(CLSID_FieldFormat); }

TEST(Formats, SaveTheirDefaultsAndLoadThemBack) {
  // Two kinds of absence are written differently: text that was never set has xsi:nil, while a
  // child object that does not exist yet is a bare empty element, as all seven children of the
  // field format are.
  const std::pair<CLSID, const char*> cases[] = {
      {CLSID_ObjectFormat,
       "<CanGrow>false</CanGrow><Suppress>false</Suppress><CloseAtPageBreak>true</CloseAtPageBreak>"
       "<KeepTogether>true</KeepTogether><HorizontalAlignment>Default</HorizontalAlignment>"
       R"(<ToolTipText xsi:nil="true"/><CssClass xsi:nil="true"/><ConditionFormulas/><HyperlinkText xsi:nil="true"/>)"
       "<HyperlinkType>Undefined</HyperlinkType><TextRotationAngle>Rotate0</TextRotationAngle>"},
      {CLSID_PictureFormat,
       "<LeftCropping>0</LeftCropping><TopCropping>0</TopCropping><RightCropping>0</RightCropping>"
       "<BottomCropping>0</BottomCropping>"},
      {CLSID_IndentAndSpacingFormat,
       "<FirstLineIndent>0</FirstLineIndent><LeftIndent>0</LeftIndent><RightIndent>0</RightIndent>"
       "<LineSpacingType>Multiple</LineSpacingType><LineSpacing>1</LineSpacing>"},
      {CLSID_FieldFormat,
       "<CommonFormat/><DateFormat/><NumericFormat/><BooleanFormat/><TimeFormat/><DateTimeFormat/><StringFormat/>"},
      {CLSID_CommonFieldFormat,
       "<SuppressIfDuplicated>false</SuppressIfDuplicated><UseSystemDefault>true</UseSystemDefault>"
       "<ConditionFormulas/>"},
      {CLSID_BooleanFieldFormat, "<OutputFormat>TrueOrFalse</OutputFormat><ConditionFormulas/>"},
      {CLSID_NumericFieldFormat,
       "<CurrencySymbolFormat>NoSymbol</CurrencySymbolFormat><RoundingFormat>Hundredth</RoundingFormat>"
       "<NegativeFormat>LeadingMinus</NegativeFormat><NDecimalPlaces>2</NDecimalPlaces><UseLeadZero>false</UseLeadZero>"
       "<SuppressIfZero>false</SuppressIfZero><ThousandsSeparator>true</ThousandsSeparator>"
       R"(<ThousandSymbol xsi:nil="true"/><DecimalSymbol xsi:nil="true"/><CurrencySymbol xsi:nil="true"/>)"
       "<OneCurrencySymbolPerPage>false</OneCurrencySymbolPerPage><DisplayReverseSign>false</DisplayReverseSign>"
       R"(<ZeroValueString xsi:nil="true"/><CurrencyPosition>LeadingCurrencyInsideNegative</CurrencyPosition>)"
       "<ConditionFormulas/>"},
      {CLSID_DateFieldFormat,
       "<YearFormat>ShortYear</YearFormat><MonthFormat>LeadingZeroNumericMonth</MonthFormat>"
       "<DayFormat>LeadingZeroNumericDay</DayFormat><SystemDefaultType>ShortDate</SystemDefaultType>"
       "<DateOrder>MonthDayYear</DateOrder><DayOfWeekType>NoType</DayOfWeekType>"
       "<DayOfWeekPosition>LeadingPosition</DayOfWeekPosition><EraType>NoEra</EraType>"
       R"(<CalendarType>GregorianCalendar</CalendarType><DayOfWeekSeparator xsi:nil="true"/>)"
       "<DateFirstSeparator>/</DateFirstSeparator><DateSecondSeparator>/</DateSecondSeparator>"
       R"(<DatePrefixSeparator xsi:nil="true"/><DateSuffixSeparator xsi:nil="true"/><ConditionFormulas/>)"},
      {CLSID_TimeFieldFormat,
       "<HourMinuteSeparator>:</HourMinuteSeparator><MinuteSecondSeparator>:</MinuteSecondSeparator>"
       "<AMString> AM</AMString><PMString> PM</PMString><SecondFormat>NumericSecond</SecondFormat>"
       "<MinuteFormat>NumericMinute</MinuteFormat><HourFormat>NumericHour</HourFormat><AMPMFormat>After</AMPMFormat>"
       "<TimeBase>12Hour</TimeBase><ConditionFormulas/>"},
      {CLSID_DateTimeFieldFormat,
       "<DateTimeSeparator>  </DateTimeSeparator><DateTimeOrder>DateThenTime</DateTimeOrder><ConditionFormulas/>"},
      {CLSID_StringFieldFormat,
       "<MaxNumberOfLines>0</MaxNumberOfLines><CharacterSpacing>0</CharacterSpacing>"
       "<TextFormat>StandardText</TextFormat><IndentAndSpacingFormat/><ReadingOrder>LeftToRight</ReadingOrder>"
       "<EnableWordWrap>true</EnableWordWrap>"},
  };
  for (const auto& [classId, xml] : cases) {
    for (const XmlPath path : bothPaths) {
      const auto format = Create<IDispatch>(classId);
      EXPECT_EQ(MembersXml(format, path), xml);
      // Loading the defaults and saving them again must give the same text. This guards details
      // that a parser may drop, such as the space in front of AM and the two spaces of
      // DateTimeSeparator.
      EXPECT_EQ(MembersXml(Reloaded(format, {path}), path), xml);
    }
  }
}

// The range is enforced by the put and not by the load, so an object can hold a value that it
// would refuse from a caller. Clone then fails with the same code as the put.
TEST(Formats, RefuseAPutOutOfRangeButLoadItAndThenCannotBeCloned) {
  const struct {
    CLSID classId;
    std::string property;
    // The last value inside the bound, paired with one just outside it. NDecimalPlaces has two
    // rows because it is limited at both ends, to 0 through 10.
    double lastAccepted;
    double refused;
  } cases[] = {
      {CLSID_NumericFieldFormat, "NDecimalPlaces", 0, -1},    {CLSID_NumericFieldFormat, "NDecimalPlaces", 10, 11},
      {CLSID_StringFieldFormat, "CharacterSpacing", 0, -1},   {CLSID_StringFieldFormat, "MaxNumberOfLines", 0, -1},
      {CLSID_IndentAndSpacingFormat, "LeftIndent", 0, -1},    {CLSID_IndentAndSpacingFormat, "RightIndent", 0, -1},
      {CLSID_IndentAndSpacingFormat, "LineSpacing", 0, -0.5},
  };
  for (const auto& [classId, property, lastAccepted, refused] : cases) {
    SCOPED_TRACE(property);
    // Widens character by character, which is correct only because the property names are plain
    // ASCII.
    const std::u16string name(property.begin(), property.end());
    const auto format = Create<IDispatch>(classId);
    const auto value = [&] {
      const CComVariant number = GetByName(format, name.c_str());
      // LineSpacing is a double and the other properties are integers, so the type of the variant
      // decides which field may be read.
      return number.vt == VT_R8 ? number.dblVal : number.lVal;
    };
    PutByName(format, name.c_str(), lastAccepted);
    EXPECT_EQ(InvokeByName(format, name.c_str(), DISPATCH_PROPERTYPUT, {refused}), E_INVALIDARG);
    // A refused put must leave the earlier value in place.
    EXPECT_EQ(value(), lastAccepted);

    for (const XmlPath path : bothPaths) {
      // Resets the value for each path. Otherwise the refused value from the first load would
      // still be there, and the second load would pass even if it did nothing.
      PutByName(format, name.c_str(), lastAccepted);
      // PrintToString writes the double -1 as "-1", without decimals, so the same line serves
      // integer members and -0.5.
      Ok(LoadMembers(format, "<" + property + ">" + testing::PrintToString(refused) + "</" + property + ">", path));
      EXPECT_EQ(value(), refused);
      EXPECT_EQ(InvokeByName(format, u"Clone", DISPATCH_METHOD, {}), E_INVALIDARG);
    }
  }
}

// 5 is true but is not VARIANT_TRUE. The common format hands it back unchanged, while the string
// and object formats turn it into VARIANT_TRUE.
TEST(Formats, OnlyTheCommonFormatKeepsItsFlagsAsPut) {
  const std::tuple<CLSID, LPCOLESTR, VARIANT_BOOL> cases[] = {
      {CLSID_CommonFieldFormat, u"EnableSuppressIfDuplicated", 5},
      {CLSID_CommonFieldFormat, u"EnableSystemDefault", 5},
      {CLSID_StringFieldFormat, u"EnableWordWrap", VARIANT_TRUE},
      {CLSID_ObjectFormat, u"EnableSuppress", VARIANT_TRUE},
  };
  for (const auto& [classId, flag, readBack] : cases) {
    const auto format = Create<IDispatch>(classId);
    // Built from a bool to get the boolean type, then given 5 directly, since a C++ bool cannot
    // carry that number.
    CComVariant five = true;
    five.boolVal = 5;
    PutByName(format, flag, five);
    EXPECT_EQ(GetByName(format, flag).boolVal, readBack) << ToUtf8(flag);
  }
}

TEST(FieldFormat, SurvivesCloneAndXmlWithEveryKindSetAndFormulasAttached) {
  const auto format = NewFieldFormat();
  // One setting for each kind that has condition formulas. The string format has none and is dealt
  // with after the loop.
  const std::tuple<LPCOLESTR, LPCOLESTR, CComVariant> settings[] = {
      {u"CommonFormat", u"EnableSystemDefault", false},
      {u"BooleanFormat", u"OutputFormat", LONG{kvBooleanOutputFormatYOrN}},
      {u"NumericFormat", u"CurrencySymbol", u"€"},
      {u"DateFormat", u"CalendarType", LONG{kvDateCalendarTypeGregorianXlitFrenchCalendar}},
      {u"TimeFormat", u"AMString", u" a.m. "},
      {u"DateTimeFormat", u"DateTimeSeparator", u" "},
  };
  for (const auto& [kind, property, value] : settings) {
    // Taken anew in each round, because the settings add up on the same object. The comparison
    // then sees just the one made in this round.
    const auto before = CloneOf(format);
    const CComVariant kindFormat = GetByName(format, kind);
    PutByName(kindFormat.pdispVal, property, value);
    EXPECT_FALSE(AreEqual(format, before)) << ToUtf8(kind);

    // A second snapshot with the setting already made, so that the formula alone accounts for the
    // next difference.
    const auto withoutFormula = CloneOf(format);
    const CComVariant formulas = GetByName(kindFormat.pdispVal, u"ConditionFormulas");
    // Asking for the formula under key 0 creates it, so there is something to put the text on. The
    // kind's name serves as text, which gives each kind a formula of its own.
    PutByName(GetByName(formulas.pdispVal, u"Formula", {LONG{0}}).pdispVal, u"Text", kind);
    EXPECT_FALSE(AreEqual(format, withoutFormula)) << ToUtf8(kind);
  }
  const auto beforeIndent = CloneOf(format);
  const auto stringFormat = Read(format, &IKVXFieldFormat::get_StringFormat);
  // The change lies two levels down, in a child of a child. A first line indent may be negative,
  // unlike the left and right indents, which refuse -1.
  Ok(Read(stringFormat, &IKVXStringFieldFormat::get_IndentAndSpacingFormat)->put_FirstLineIndent(-360));
  EXPECT_FALSE(AreEqual(format, beforeIndent));

  // By now each kind holds a setting, and the formulas and the indent are in place, so one round
  // trip covers them all.
  ExpectSurvivesCloneAndXml(format);
}

TEST(FieldFormat, LoadsAFormatOfAnotherKindAsNullOrRefusesIt) {
  const char* xml = R"(<DateFormat xsi:type="KorvelZorudur.TimeFieldFormat"/>)";
  const auto format = NewFieldFormat();
  // Creates a date format first, so the load has an object that it must replace with null.
  Read(format, &IKVXFieldFormat::get_DateFormat);
  Ok(LoadMembers(format, xml, XmlPath::document));
  EXPECT_THAT(MembersXml(format, XmlPath::document), testing::HasSubstr("<DateFormat/>"));
  // The events path reports the wrong kind as an error, where the document path loads it as null
  // and succeeds.
  EXPECT_EQ(LoadMembers(format, xml, XmlPath::events), E_NOINTERFACE);
}

// What a get answers while the class of the child is not registered: the code and the error's description.
template <class Holder, class Child>
std::pair<HRESULT, std::string> GetWithout(REFCLSID childId, Holder& holder, HRESULT (Holder::*get)(Child**)) {
  // Lasts until the function returns, so the class can be created again as soon as the caller has
  // its result.
  const MissingClass missing(childId);
  // Clears what an earlier call may have left, so that the description read below can only come
  // from this get.
  SetErrorInfo(0, nullptr);
  CComPtr<Child> child;
  const HRESULT hr = (holder.*get)(child.Out());
  return {hr, LastErrorDescription()};
}

TEST(Formats, ThatCannotCreateAChildFailTheGetUnderItsNameOrNone) {
  using testing::EndsWith;
  using testing::Pair;
  const auto fieldFormat = NewFieldFormat();
  const auto stringFormat = Create<IKVXStringFieldFormat>(CLSID_StringFieldFormat);
  const auto objectFormat = Create<IKVXObjectFormat>(CLSID_ObjectFormat);
  // The children of the field format and the string format are named in the error: its description
  // ends with " - " and the name of the class.
  EXPECT_THAT(GetWithout(CLSID_NumericFieldFormat, *fieldFormat, &IKVXFieldFormat::get_NumericFormat),
              Pair(REGDB_E_CLASSNOTREG, EndsWith(" - NumericFieldFormat")));
  EXPECT_THAT(GetWithout(CLSID_StringFieldFormat, *fieldFormat, &IKVXFieldFormat::get_StringFormat),
              Pair(REGDB_E_CLASSNOTREG, EndsWith(" - StringFieldFormat")));
  EXPECT_THAT(
      GetWithout(CLSID_IndentAndSpacingFormat, *stringFormat, &IKVXStringFieldFormat::get_IndentAndSpacingFormat),
      Pair(REGDB_E_CLASSNOTREG, EndsWith(" - IndentAndSpacingFormat")));
  // The condition formulas fail with the same code but leave no description at all.
  EXPECT_THAT(GetWithout(CLSID_ObjectFormatConditionFormulas, *objectFormat, &IKVXObjectFormat::get_ConditionFormulas),
              Pair(REGDB_E_CLASSNOTREG, ""));

  // Nothing failed is kept, so the next get makes the child.
  EXPECT_TRUE(Read(fieldFormat, &IKVXFieldFormat::get_NumericFormat));
  EXPECT_TRUE(Read(stringFormat, &IKVXStringFieldFormat::get_IndentAndSpacingFormat));
}

// The get normally adds an entry for a new key. When the formula cannot be created, the count must
// stay at 0, so not even an entry with a null formula may remain.
TEST(ConditionFormulas, ThatCannotCreateAFormulaStoreNothing) {
  const auto formulas = Create<IKVXObjectFormatConditionFormulas>(CLSID_ObjectFormatConditionFormulas);
  // Comes after the collection has been created, so that only the formula is affected.
  const MissingClass missing(CLSID_ConditionFormula);
  SetErrorInfo(0, nullptr);
  CComPtr<IKVXConditionFormula> formula;
  EXPECT_EQ(formulas->get_Formula(kvObjectFormatConditionFormulaTypeCssClass, formula.Out()), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(LastErrorDescription(), "");
  EXPECT_EQ(Read(formulas, &IKVXConditionFormulas::get_Count), 0);
}

// The font is made together with the font color and not at the first get, so a missing font class
// makes the whole creation fail and leaves the pointer empty.
TEST(FontColor, CannotBeMadeWithoutAFont) {
  const MissingClass missing(CLSID_Font);
  CComPtr<IKVXFontColor> fontColor;
  EXPECT_EQ(CreateInstance(CLSID_FontColor, fontColor), REGDB_E_CLASSNOTREG);
  EXPECT_FALSE(fontColor);
}

// A child whose Equals fails with E_UNEXPECTED. The other methods give E_NOTIMPL, so the code that
// comes back tells which of them was behind it.
class FailingBooleanFormat final : public EarlyBound<IKVXBooleanFieldFormat> {
  HRESULT Equals(IKVXBooleanFieldFormat*, VARIANT_BOOL*) override { return E_UNEXPECTED; }

  HRESULT Clone(VARIANT_BOOL, IKVXBooleanFieldFormat**) override { return E_NOTIMPL; }
  HRESULT CopyTo(IKVXBooleanFieldFormat*, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT get_ClassName(BSTR*) override { return E_NOTIMPL; }
  HRESULT get_OutputFormat(KvBooleanOutputFormatEnum*) override { return E_NOTIMPL; }
  HRESULT put_OutputFormat(KvBooleanOutputFormatEnum) override { return E_NOTIMPL; }
  HRESULT get_ConditionFormulas(IKVXBooleanFieldFormatConditionFormulas**) override { return E_NOTIMPL; }
  HRESULT put_ConditionFormulas(IKVXBooleanFieldFormatConditionFormulas*) override { return E_NOTIMPL; }
};

TEST(FieldFormat, ReturnsTheFailureOfAChildsEquals) {
  const auto format = NewFieldFormat();
  Ok(format->put_BooleanFormat(MakeObject<FailingBooleanFormat>()));
  VARIANT_BOOL equal = VARIANT_FALSE;
  // The failure must come back as the result of the outer Equals and not be turned into a plain
  // answer of unequal.
  EXPECT_EQ(format->Equals(NewFieldFormat(), &equal), E_UNEXPECTED);
}

}  // namespace
}  // namespace tavrin::test
