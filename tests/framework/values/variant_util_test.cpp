/*
 * Tests the conversion of text to typed VARIANTs, the reading of VARIANTs as numbers, their
 * comparison, and the writing of dates. The helpers at the top build values that a plain
 * constructor cannot give, such as references, arrays and objects with a chosen answer. The tests
 * are tables of such values, and the failing rows start from a known value to show that a failed
 * call leaves its output alone.
 */
#include "framework/values/variant_util.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/values/text_parsers.h"
#include "tavrin/framework/object.h"
#include "tavrin/platform/implements.h"
#include "tavrin/platform/text.h"

namespace tavrin {
namespace {

// Converts in place and throws if that fails. As(VT_UI4, -1) keeps the bits, so it stands for
// 4294967295.
CComVariant As(VARTYPE type, CComVariant value) {
  Check(VariantChangeType(&value, &value, 0, type));
  return value;
}

// The variant only points at the value and does not own it, so the value must outlive it.
CComVariant ReferenceTo(VARTYPE type, void* value) {
  CComVariant reference;
  reference.vt = VT_BYREF | type;
  reference.byref = value;
  return reference;
}

// The index parameter is the array's lower bound first and then the running position, so
// ArrayOf(1, {1}) has its single element at index 1.
CComVariant ArrayOf(LONG index, std::initializer_list<CComVariant> elements) {
  CComVariant array;
  array.vt = VT_ARRAY | VT_VARIANT;
  array.parray = SafeArrayCreateVector(VT_VARIANT, index, static_cast<ULONG>(elements.size()));
  for (const CComVariant& element : elements) {
    // Stores a copy of the element. The returned variant owns the array and frees it.
    Check(SafeArrayPutElement(array.parray, &index, &element));
    ++index;
  }
  return array;
}

// An object whose Equals answers true with the given result.
CComVariant Answering(HRESULT result) {
  struct Object : Implements<IKVXObject> {
    explicit Object(HRESULT hr) : answer(hr) {}
    HRESULT Clone(VARIANT_BOOL, IKVXObject**) override { return E_NOTIMPL; }
    HRESULT CopyTo(IKVXObject*, VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT Equals(IKVXObject*, VARIANT_BOOL* equal) override {
      *equal = VARIANT_TRUE;
      return answer;
    }
    HRESULT answer;
  };
  // The variant takes its own reference before the temporary pointer lets go of the object.
  return MakeObject<Object>(result).get();
}

// An error info object does not offer IKVXObject, so it can equal only itself.
CComVariant PlainObject() {
  CComPtr<ICreateErrorInfo> object;
  Check(CreateErrorInfo(object.Out()));
  return object.get();
}

TEST(FieldValue, IsMadeFromText) {
  const struct {
    LPCOLESTR text;
    CComVariant expected;
    LCID locale = neutralLocale;
  } cases[] = {
      {u"YES", true},
      {u"no", false},
      {u"2", true},
      {u"0.0", false},
      {u"True", true, 0x0411},
      {u"0,5", true, 0x0407},
      {u"-128", As(VT_I1, -128)},
      {u"255", As(VT_UI1, 255)},
      {u"4294967295", As(VT_UI4, -1)},
      {u"1.234", 1234, 0x0407},
      {u"0.1", As(VT_R4, 0.1)},
      {u"1.50", As(VT_DECIMAL, u"1.50")},
      {u"2024-3-5T7:8:9.0", As(VT_DATE, 45356.297326388893)},
      {u" 2024-03-05", As(VT_DATE, 45356)},
      {u"5/3/2024", As(VT_DATE, 45356), 0x0809},
      {u"text", u"text"},
      {nullptr, CComBSTR()},
      {u"text", {}},
  };
  // The expected value also supplies the requested type. Under 0x0407 the comma is the decimal
  // sign, so "0,5" is not zero and thus true, and "1.234" is 1234. The time 7:8:9 is 25,689 of
  // 86,400 seconds, which gives the fraction .2973 after day 45356. A null text becomes a null
  // string, and the type VT_EMPTY gives an empty variant whatever the text is.
  for (const auto& [text, expected, locale] : cases) {
    SCOPED_TRACE(ToUtf8(TextView(text)));
    CComVariant value;
    EXPECT_EQ(VariantUtil::StringToFieldValue(expected.vt, text, &value, locale), S_OK);
    EXPECT_EQ(value.vt, expected.vt);
    EXPECT_TRUE(VariantValuesEqual(value, expected));
  }
}

TEST(FieldValue, StaysAsItWasAfterAFailure) {
  const struct {
    LPCOLESTR text;
    VARTYPE type;
    HRESULT expected;
  } cases[] = {
      {u"abc", VT_BOOL, E_FAIL},          {u"1.5", VT_I4, E_FAIL},
      {u"2024", VT_DATE, E_FAIL},         {u"2024-3-5T65536", VT_DATE, E_FAIL},
      {u"300", VT_UI1, DISP_E_OVERFLOW},  {u"-1", VT_UI2, DISP_E_OVERFLOW},
      {u"-1", VT_UI4, DISP_E_OVERFLOW},   {u"2147483648", VT_I4, DISP_E_OVERFLOW},
      {u"1e39", VT_R4, DISP_E_OVERFLOW},  {u"x", VT_DECIMAL, DISP_E_TYPEMISMATCH},
      {u"1", VT_CY, DISP_E_TYPEMISMATCH}, {nullptr, VT_I4, E_POINTER},
  };
  for (const auto& [text, type, expected] : cases) {
    SCOPED_TRACE(ToUtf8(TextView(text)));
    // Must survive the failed call below. The results tell text that does not fit the type's form
    // ("1.5" as VT_I4, E_FAIL) from a number beyond its range ("2147483648", one above the largest
    // LONG, DISP_E_OVERFLOW).
    CComVariant value = u"kept";
    EXPECT_EQ(VariantUtil::StringToFieldValue(type, text, &value, neutralLocale), expected);
    EXPECT_TRUE(VariantValuesEqual(value, CComVariant(u"kept")));
  }
  EXPECT_EQ(VariantUtil::StringToFieldValue(VT_BSTR, u"", nullptr, neutralLocale), E_POINTER);
  EXPECT_EQ(StringToLong(neutralLocale, u"1", nullptr), E_POINTER);
}

TEST(FieldValue, IsReadAsANumber) {
  // A value that no successful row expects, so a failing call that writes its output shows up.
  constexpr LONG untouched = 99;
  SHORT referred = -4;
  const struct {
    CComVariant value;
    LONG expected;
    HRESULT result = S_OK;
  } cases[] = {
      {-2.7, -2},
      {As(VT_DECIMAL, u"2.7"), 2},
      {u"12", 12},
      {true, -1},
      {As(VT_UI4, -1), -1},
      {As(VT_NULL, {}), 0},
      {ReferenceTo(VT_I2, &referred), -4},
      {CComBSTR(), untouched, E_POINTER},
      {u"x", untouched, E_FAIL},
      {CY{10000}, untouched, DISP_E_TYPEMISMATCH},
      {3e9, untouched, DISP_E_OVERFLOW},
      {std::nan(""), untouched, DISP_E_OVERFLOW},
  };
  // The row number comes from the address of row, so the loop variable has to be a reference.
  // Fractions are cut towards zero: -2.7 gives -2 and 2.7 gives 2.
  for (const auto& row : cases) {
    LONG number = untouched;
    EXPECT_EQ(VariantToLong(row.value, &number), row.result) << "row " << &row - cases;
    EXPECT_EQ(number, row.expected) << "row " << &row - cases;
  }
  double number = 0;
  // Read as a LONG, this same variant gave -1. A double has room for the unsigned value.
  EXPECT_EQ(VariantToDouble(As(VT_UI4, -1), &number), S_OK);
  EXPECT_EQ(number, 4294967295.0);
  EXPECT_EQ(VariantToDouble(CComVariant(1), nullptr), E_POINTER);
}

TEST(FieldValue, Compares) {
  LONG three = 3;
  const CComVariant plain = PlainObject();
  const struct {
    CComVariant a;
    CComVariant b;
    bool equal;
  } cases[] = {
      {SHORT{3}, 3.0, true},
      {ReferenceTo(VT_I4, &three), 3, true},
      {3, 4, false},
      {u"3", 3, false},
      {CY{30000}, 3, false},
      {true, -1, false},
      {std::nan(""), std::nan(""), false},
      {0.0, -0.0, true},
      {u"a", u"A", false},
      {CComBSTR(), u"", false},
      {As(VT_DECIMAL, u"1.0"), As(VT_DECIMAL, u"1.00"), false},
      {As(VT_I8, u"4294967296"), As(VT_I8, u"4294967296"), true},
      {As(VT_I8, u"4294967296"), As(VT_I8, 0), false},
      {static_cast<IUnknown*>(nullptr), static_cast<IDispatch*>(nullptr), true},
      {plain, plain, true},
      {plain, PlainObject(), false},
      {Answering(S_OK), Answering(S_OK), true},
      {Answering(S_OK), plain, false},
      {Answering(E_POINTER), Answering(S_OK), false},
      {ArrayOf(0, {1, u"a"}), ArrayOf(0, {1, u"a"}), true},
      {ArrayOf(0, {1, u"a"}), ArrayOf(0, {1, u"b"}), false},
      {ArrayOf(0, {1}), ArrayOf(1, {1}), false},
      {ArrayOf(0, {1}), ArrayOf(0, {1, 2}), false},
  };
  // Numbers of different types compare by value, but text, currency and booleans do not equal a
  // number. A null string differs from an empty one, and a decimal 1.0 from 1.00. The VT_I8 value
  // 4294967296 is 2^32, whose low 32 bits are zero, so comparing only those would take it for 0.
  // Arrays must agree in lower bound, length and elements.
  for (const auto& row : cases) EXPECT_EQ(VariantValuesEqual(row.a, row.b), row.equal) << "row " << &row - cases;
}

TEST(FieldValue, AComparisonThatCannotBeFinishedFails) {
  // An Equals that gives E_POINTER counts as "different" in the table above, whereas running out
  // of memory leaves the question open and so has to throw.
  EXPECT_THROW(VariantValuesEqual(Answering(E_OUTOFMEMORY), Answering(S_OK)), ComError);

  CComVariant cycle;
  // The element refers to the variable that then receives the array, so the array contains itself.
  // The reference owns nothing, so destroying it does not loop.
  cycle = ArrayOf(0, {ReferenceTo(VT_VARIANT, &cycle)});
  EXPECT_THROW(VariantValuesEqual(cycle, cycle), ComError);
}

TEST(NeutralDate, IsWrittenWithoutLeadingZeros) {
  EXPECT_EQ(FormatNeutralDate(45356.297326388893), u"2024-3-5T7:8:9.0");
  // 1e10 days lies far beyond the year 9999, where the range of a DATE ends.
  EXPECT_THROW(FormatNeutralDate(1e10), ComError);
}

}  // namespace
}  // namespace tavrin
