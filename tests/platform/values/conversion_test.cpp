/*
 * Feeds tables of source and expected variants through VariantChangeType and VariantChangeTypeEx,
 * and checks the conversions between dates and calendar fields. Small builders make variants of
 * exact types and bits, and Show turns a variant into text without using the conversions under
 * test. ExpectConversions converts in place under the British locale, and ExpectFailures also
 * checks that a refused conversion leaves its target alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "tavrin/platform/implements.h"
#include "tavrin/platform/text.h"
#include "tavrin/platform/variant.h"

namespace tavrin {
namespace {

// Fills the type and the raw 64 bits without taking ownership of anything. The destructor later
// acts on that type, so owning pointer types are given null here, and an address is passed with
// VT_BYREF, which is never freed.
CComVariant Bits(VARTYPE type, ULONGLONG bits) {
  CComVariant value;
  value.vt = type;
  value.ullVal = bits;
  return value;
}

// Changes the label and leaves the contents alone. Date needs this because DATE is a plain double
// and would otherwise become VT_R8.
CComVariant Retyped(VARTYPE type, CComVariant value) {
  value.vt = type;
  return value;
}

CComVariant Single(float value) { return Bits(VT_R4, std::bit_cast<ULONG>(value)); }
CComVariant Date(DATE value) { return Retyped(VT_DATE, value); }
CComVariant Null() { return Bits(VT_NULL, 0); }

CComVariant Decimal(BYTE sign, ULONG high, ULONGLONG low, BYTE scale) {
  CComVariant value;
  // A decimal fills the whole variant, type field included, so VT_DECIMAL has to be part of the
  // assignment. The value is the integer divided by ten to the power of scale: 12345 with scale 3
  // is 12.345.
  value.decVal = {VT_DECIMAL, scale, sign, high, low};
  return value;
}

// Type and value, exactly, without the help of any conversion.
std::string Show(const VARIANT& value) {
  std::ostringstream text;
  // Seventeen digits tell any two doubles apart. The type is printed before the switch to
  // hexadecimal, so a string starts with "8: ".
  text << value.vt << ": " << std::setprecision(17);
  if (value.vt == VT_BSTR) {
    text << (value.bstrVal ? ToUtf8(BstrView(value.bstrVal)) : "(null)");
  } else if (value.vt == VT_R8 || value.vt == VT_DATE) {
    text << value.dblVal;
  } else {
    // For a decimal these are scale and sign, the high part and the low part. Other types print
    // the same fields, so stray bytes beside a narrow value count as a difference.
    text << std::hex << +value.wReserved1 << ' ' << value.decVal.Hi32 << ' ' << value.ullVal;
  }
  return text.str();
}

struct Conversion {
  CComVariant source;
  CComVariant expected;
};

void ExpectConversions(std::initializer_list<Conversion> cases) {
  for (const auto& [source, expected] : cases) {
    CComVariant value = source;
    // Source and target are the same variant, so the function must finish reading before it
    // overwrites. The expected value also supplies the type to convert to.
    EXPECT_EQ(VariantChangeTypeEx(&value, &value, 0x0809, 0, expected.vt), S_OK) << Show(source);
    EXPECT_EQ(Show(value), Show(expected)) << "from " << Show(source);
  }
}

void ExpectFailures(HRESULT failure, VARTYPE type, std::initializer_list<CComVariant> sources) {
  for (const CComVariant& source : sources) {
    CComVariant target = u"kept";
    EXPECT_EQ(VariantChangeType(&target, &source, 0, type), failure) << Show(source) << " to " << type;
    EXPECT_EQ(Show(target), "8: kept");
  }
}

TEST(Conversion, ReadsNumbersFromText) {
  // CY counts ten-thousandths, so "10" is 100000. A zero stays zero whatever its exponent,
  // "1e-400" sinks to zero, and the decimal limit followed by ".4" rounds back into range.
  ExpectConversions({
      {u"0", 0},
      {u"-12", -12},
      {u"\n\t +012\n", 12},
      {u"1,234", 1234},
      {u"5.", 5},
      {u"1e3", 1000},
      {u"0e999999999999", 0},
      {u"2147483647", INT32_MAX},
      {u"-2147483648", INT32_MIN},
      {u"-32768", SHORT{-32768}},
      {u"18446744073709551615", Bits(VT_UI8, UINT64_MAX)},
      {u"1,234.5", 1234.5},
      {u"-.25", -0.25},
      {u"1E+20", 1e20},
      {u"1e-07", 1e-7},
      {u"0.30000000000000004", 0.1 + 0.2},
      {u"3.14159265358979323846264338327950288419716939937510", 3.141592653589793},
      {u"4.94065645841247E-324", DBL_TRUE_MIN},
      {u"1e-400", 0.0},
      {u"10", CY{100000}},
      {u"-0.5", CY{-5000}},
      {u"-12.345", Decimal(DECIMAL_NEG, 0, 12345, 3)},
      {u"79228162514264337593543950335", Decimal(0, UINT32_MAX, UINT64_MAX, 0)},
      {u"79228162514264337593543950335.4", Decimal(0, UINT32_MAX, UINT64_MAX, 0)},
      {u"false", false},
      {u"TRUE", true},
      {u"-1", true},
      {u"0.0", false},
  });
}

TEST(Conversion, RoundsHalfToEven) {
  // The tail of 2.5000...1 must count although a double can't hold it, so text can't be rounded by
  // way of a double. In CY, 0.00025 is 2.5 units and gives 2. Rounding comes before the range
  // check, which lets -0.4 become an unsigned 0.
  ExpectConversions({
      {u"1.5", 2},
      {u"-2.5", -2},
      {u"2.500000000000000000000000000000000000000000001", 3},
      {u"-0.4", Bits(VT_UI1, 0)},
      {u"12.34567", CY{123457}},
      {u"0.00025", CY{2}},
      {0.5, 0},
      {3.5, 4},
      {-2.5, -2},
      {2.7, 3},
      {-1.23456, CY{-12346}},
      {CY{25000}, 2},
  });
}

TEST(Conversion, WritesNumbersWithFifteenDigits) {
  // Exponents begin at 1E+15 and below 0.0001. A float is written with its own precision, since
  // 0.1F widened to a double would read 0.100000001490116. CY and decimals keep all their digits,
  // and VT_I1 takes just the low byte: 80 is -128.
  ExpectConversions({
      {-0.0, u"0"},
      {-720.0, u"-720"},
      {-1.5, u"-1.5"},
      {1.0 / 3, u"0.333333333333333"},
      {0.1 + 0.2, u"0.3"},
      {1e14, u"100000000000000"},
      {1e15, u"1E+15"},
      {1.2345678901234568e17, u"1.23456789012346E+17"},
      {0.0001, u"0.0001"},
      {1e-5, u"1E-05"},
      {1234567.891, u"1234567.891"},
      {1e100, u"1E+100"},
      {Single(0.1F), u"0.1"},
      {CY{100000}, u"10"},
      {CY{1}, u"0.0001"},
      {CY{INT64_MIN}, u"-922337203685477.5808"},
      {Decimal(DECIMAL_NEG, UINT32_MAX, UINT64_MAX, 28), u"-7.9228162514264337593543950335"},
      {true, u"-1"},
      {INT32_MIN, u"-2147483648"},
      {Bits(VT_UI4, UINT32_MAX), u"4294967295"},
      {Bits(VT_I1, 0xABCDEF80), u"-128"},
  });
}

TEST(Conversion, TheLargestDoubleReadsBack) {
  // Fifteen digits round the largest double up to a number beyond the range. Reading must still
  // accept that text, although "1e309" is an overflow.
  ExpectConversions({{DBL_MAX, u"1.79769313486232E+308"}, {u"-1.79769313486232E+308", -DBL_MAX}});
}

TEST(Conversion, BetweenTypes) {
  // The by-reference variant below stores this variable's address, so it has to outlive the table.
  LONG referred = 7;
  ExpectConversions({
      {true, -1},
      {true, Bits(VT_UI1, 255)},
      {5, true},
      {-1, Bits(VT_UI4, UINT32_MAX)},
      {Bits(VT_UI4, UINT32_MAX), -1},
      {Bits(VT_UI4, UINT32_MAX), 4294967295.0},
      {0.1, Decimal(0, 0, 1, 1)},
      {Decimal(0, 0, 125, 2), 1.25},
      {Bits(VT_BYREF | VT_I4, reinterpret_cast<ULONGLONG>(&referred)), u"7"},
      {{}, 0.0},
      {{}, u""},
      {{}, false},
      {{}, Null()},
      {u"", {}},
      {u"", Null()},
  });
}

TEST(Conversion, TellsMismatchFromOverflow) {
  // The octal escape takes three digits, so the text is "1", a null and "2". The explicit length
  // of 3 keeps the part after the null.
  const CComBSTR embeddedNull(std::u16string_view(u"1\0002", 3));
  ExpectFailures(DISP_E_TYPEMISMATCH, VT_I4,
                 {u"", u" ", u"0x10", u"true", u"1 2", u"--1", u"12a", u",1", u".", u"1e", CComBSTR(), embeddedNull});
  ExpectFailures(DISP_E_TYPEMISMATCH, VT_R8, {u"abc", u"NaN", Bits(VT_UNKNOWN, 0), Bits(VT_ARRAY | VT_R8, 0)});
  ExpectFailures(DISP_E_TYPEMISMATCH, VT_BOOL, {u"yes", u""});
  ExpectFailures(DISP_E_TYPEMISMATCH, VT_BSTR, {Null(), Bits(VT_ERROR, 5)});
  // 2147483647.5 lies halfway and rounds to the even 2147483648, one too many. The text
  // "4294967295" isn't wrapped to -1 as the VT_UI4 value is.
  ExpectFailures(DISP_E_OVERFLOW, VT_I4, {u"2147483648", u"-2147483649", u"4294967295", u"1e99", 2147483647.5, 1e300});
  ExpectFailures(DISP_E_OVERFLOW, VT_I2, {u"32768", u"-32769", 40000});
  ExpectFailures(DISP_E_OVERFLOW, VT_UI1, {-1, u"255.5"});
  // 1e15 times 10,000 is 1e19, above the limit of about 9.2e18 for a signed 64-bit integer.
  ExpectFailures(DISP_E_OVERFLOW, VT_CY, {u"1E20", 1e15});
  ExpectFailures(DISP_E_OVERFLOW, VT_R4, {1e39});
  ExpectFailures(DISP_E_OVERFLOW, VT_R8, {u"1e309"});
  ExpectFailures(DISP_E_OVERFLOW, VT_DECIMAL, {u"79228162514264337593543950336"});
  ExpectFailures(DISP_E_OVERFLOW, VT_DATE, {3e6});
  ExpectFailures(DISP_E_OVERFLOW, VT_BSTR, {std::nan(""), HUGE_VAL});
  ExpectFailures(DISP_E_BADVARTYPE, VT_VARIANT, {1});
}

TEST(Conversion, AsksAnObjectForItsInterface) {
  struct Plain : Implements<ISupportErrorInfo> {
    HRESULT InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }
  };
  const CComPtr<IUnknown> object = MakeObject<Plain>();
  ExpectFailures(E_NOINTERFACE, VT_DISPATCH, {object.get()});
  // Any interface pointer can be asked for IUnknown, so the VT_DISPATCH label does no harm
  // although Plain has no IDispatch. A null pointer changes type without being asked.
  ExpectConversions({{Retyped(VT_DISPATCH, object.get()), object.get()}, {Bits(VT_UNKNOWN, 0), Bits(VT_DISPATCH, 0)}});
}

TEST(Conversion, DatesAreBritish) {
  // The whole part counts days and the fraction is the time, so 0.75 is 18:00 and, on day 0, is
  // written without a date. The day comes before the month unless that is impossible: 3/15/2024
  // has no month 15 and is read as 15 March.
  ExpectConversions({
      {Date(45356.297326388893), u"05/03/2024 07:08:09"},
      {Date(45356), u"05/03/2024"},
      {Date(0.75), u"18:00:00"},
      {u"05/03/2024 07:08:09", Date(45356.297326388893)},
      {u"5/3/24", Date(45356)},
      {u"2024-03-05 18:00", Date(45356.75)},
      {u"5 march 2024 6:00 pm", Date(45356.75)},
      {u"Mar 5, 2024", Date(45356)},
      {u"3/15/2024", Date(45366)},
      {u"12:00 AM", Date(0)},
  });
  ExpectFailures(DISP_E_TYPEMISMATCH, VT_DATE, {u"", u"5/3", u"30/2/2024", u"5/3/2024 24:00", u"5/3/2024 x", u"1:"});
}

TEST(Dates, GoToCalendarFieldsAndBack) {
  // SYSTEMTIME puts the weekday between month and day, so the third number 2 is a Tuesday. Before
  // day 0 the fraction still runs forwards: -1.25 is day -1 at 06:00.
  const struct {
    SYSTEMTIME time;
    DATE date;
  } cases[] = {
      {{2024, 3, 2, 5, 7, 8, 9, 0}, 45356.297326388893},
      {{1899, 12, 6, 30, 0, 0, 0, 0}, 0},
      {{1899, 12, 5, 29, 6, 0, 0, 0}, -1.25},
      {{2024, 2, 4, 29, 0, 0, 0, 0}, 45351},
      {{9999, 12, 5, 31, 23, 59, 59, 0}, 2958465.999988426},
      {{100, 1, 5, 1, 0, 0, 0, 0}, -657434},
  };
  for (const auto& [time, date] : cases) {
    // Starts at 1 because one of the expected dates is 0, which would otherwise look right without
    // having been written.
    DATE made = 1;
    SYSTEMTIME split = {};
    EXPECT_TRUE(SystemTimeToVariantTime(&time, &made));
    EXPECT_EQ(made, date);
    EXPECT_TRUE(VariantTimeToSystemTime(date, &split));
    EXPECT_EQ(std::memcmp(&split, &time, sizeof time), 0) << date;
  }
  // The first value is less than a hundredth of a second before midnight and rounds into the next
  // day. The second would round into the year 10000, so it stops at the last second.
  ExpectConversions({{Date(45356.9999999), u"06/03/2024"}, {Date(2958465.9999999), u"31/12/9999 23:59:59"}});
}

TEST(Dates, RefuseWhatIsNoDate) {
  // Month 257 is 1 in its low byte and would pass if it were narrowed before the check. The years
  // 99 and 10000 lie just outside the range of 100 to 9999.
  const std::array<WORD, 3> days[] = {{2024, 13, 1}, {2024, 0, 1},  {2024, 257, 1}, {2024, 1, 32},
                                      {2023, 2, 29}, {10000, 1, 1}, {99, 1, 1}};
  for (const auto& [year, month, day] : days) {
    const SYSTEMTIME time = {year, month, 0, day, 0, 0, 0, 0};
    DATE date = 0;
    EXPECT_FALSE(SystemTimeToVariantTime(&time, &date)) << year << '-' << month << '-' << day;
  }
  SYSTEMTIME time = {};
  // The first two are the days just past either end of the range. NaN makes every ordering
  // comparison false, so a check that merely looks for values too low or too high would let it in.
  for (const DATE date : {2958466.0, -657435.0, std::nan("")}) EXPECT_FALSE(VariantTimeToSystemTime(date, &time));
}

}  // namespace
}  // namespace tavrin
