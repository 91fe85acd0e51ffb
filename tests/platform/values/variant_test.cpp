/*
 * These tests check who owns what when strings, variants, safe arrays and error objects are
 * copied, replaced or cleared. Error objects serve as handy reference-counted values, and their
 * counts show whether a copy took its own reference and later gave it back. Other cases check that
 * a refused operation leaves its target intact, and that the current error object belongs to one
 * thread and is handed out once.
 */
#include "tavrin/platform/variant.h"

#include <gtest/gtest.h>

#include <thread>

#include "tavrin/platform/implements.h"

namespace tavrin {
namespace {

using namespace std::string_view_literals;

// Release returns the count that is left, so a balanced pair reads it unchanged: with one holder
// it goes 1, 2, 1 and the result is 1.
ULONG References(IUnknown* object) {
  object->AddRef();
  return object->Release();
}

CComPtr<IErrorInfo> NewErrorInfo(LPCOLESTR description = nullptr) {
  CComPtr<ICreateErrorInfo> info;
  Check(CreateErrorInfo(info.Out()));
  Check(info->SetDescription(description));
  return CComQIPtr<IErrorInfo>(info);
}

// The variant owns the new array and frees it when cleared. Valid indexes run from lowerBound to
// lowerBound + count - 1.
CComVariant NewArray(VARTYPE type, LONG lowerBound, ULONG count) {
  CComVariant value;
  value.vt = VT_ARRAY | type;
  value.parray = SafeArrayCreateVector(type, lowerBound, count);
  return value;
}

TEST(Bstr, KeepsItsLengthAndATerminator) {
  const CComBSTR text(u"a\0b"sv);
  EXPECT_EQ(SysStringLen(text), 3U);
  EXPECT_EQ(SysStringByteLen(text), 6U);
  EXPECT_EQ(text.get()[3], 0);
  EXPECT_EQ(SysStringLen(nullptr), 0U);
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  // That many two-byte characters would overflow a 32-bit byte length, so the request must fail
  // before anything is allocated.
  EXPECT_EQ(SysAllocStringLen(nullptr, 0x80000000), nullptr);
}

TEST(Variant, ACopyOwnsItsStringOrReference) {
  const CComVariant text = CComBSTR(u"a\0b"sv);
  const CComPtr<IUnknown> object = NewErrorInfo();
  CComVariant copy = object.get();
  // Copying onto itself must not release the value first. The count stays at 2, one for object and
  // one for copy.
  EXPECT_EQ(VariantCopy(&copy, &copy), S_OK);
  EXPECT_EQ(References(object), 2U);

  EXPECT_EQ(VariantCopy(&copy, &text), S_OK);
  EXPECT_EQ(References(object), 1U);
  EXPECT_NE(copy.bstrVal, text.bstrVal);
  EXPECT_EQ(BstrView(copy.bstrVal), u"a\0b"sv);
}

TEST(Variant, CopiesThroughAReference) {
  CComBSTR text = u"text";
  VARIANT reference = {};
  reference.vt = VT_BYREF | VT_BSTR;
  // This is a borrowed pointer to the characters that text owns, not a second string. The chain
  // runs from outer to reference to referred.
  BSTR referred = text;
  reference.pbstrVal = &referred;
  VARIANT outer = {};
  outer.vt = VT_BYREF | VT_VARIANT;
  outer.pvarVal = &reference;

  CComVariant copy;
  ASSERT_EQ(VariantCopyInd(&copy, &outer), S_OK);
  // Freeing the original proves that the copy followed both references and made a string of its
  // own.
  text = nullptr;
  EXPECT_EQ(copy.vt, VT_BSTR);
  EXPECT_EQ(BstrView(copy.bstrVal), u"text");

  // A variant that refers to itself must be refused, not followed forever.
  outer.pvarVal = &outer;
  EXPECT_EQ(VariantCopyInd(&copy, &outer), E_INVALIDARG);
  reference.pbstrVal = nullptr;
  EXPECT_EQ(VariantCopyInd(&copy, &reference), E_INVALIDARG);
}

TEST(Variant, AFailedCopyKeepsTheOldValue) {
  CComVariant target = u"old";
  // VT_VARIANT is valid only together with another flag, and neither a reference to nothing nor an
  // array of nothing has a meaning. The source must be checked before the target is cleared, or
  // the old string would be lost.
  for (const int type : {15, 0 | VT_VARIANT, VT_BYREF | VT_NULL, VT_ARRAY | VT_EMPTY, 0x1003}) {
    VARIANT bad = {};
    bad.vt = static_cast<VARTYPE>(type);
    EXPECT_EQ(VariantCopy(&target, &bad), DISP_E_BADVARTYPE) << type;
    EXPECT_THROW(target = bad, ComError);
  }
  EXPECT_EQ(BstrView(target.bstrVal), u"old");
}

TEST(SafeArray, OwnsAndCopiesItsElements) {
  const CComPtr<IUnknown> object = NewErrorInfo();
  // One index serves both arrays: it is the only element of strings and the second of array, whose
  // indexes are -2 and -1.
  const LONG index = -1;
  CComVariant strings = NewArray(VT_BSTR, index, 1);
  ASSERT_EQ(SafeArrayPutElement(strings.parray, &index, CComBSTR(u"text").get()), S_OK);
  CComVariant array = NewArray(VT_VARIANT, -2, 2);
  const CComVariant holder = object.get();
  const LONG first = -2;
  ASSERT_EQ(SafeArrayPutElement(array.parray, &first, &holder), S_OK);
  ASSERT_EQ(SafeArrayPutElement(array.parray, &index, &strings), S_OK);

  CComVariant copy = array;
  EXPECT_EQ(copy.parray->fFeatures, 0x880);
  // The holders are object, holder, the element in array and the element in copy. Once both arrays
  // are gone, the first two remain.
  EXPECT_EQ(References(object), 4U);
  array = {};
  CComBSTR text;
  ASSERT_EQ(SafeArrayGetElement(copy.parray, &index, strings.Out()), S_OK);
  ASSERT_EQ(SafeArrayGetElement(strings.parray, &index, text.Out()), S_OK);
  EXPECT_EQ(text.view(), u"text");
  copy = {};
  EXPECT_EQ(References(object), 2U);
}

TEST(SafeArray, ChecksBoundsAndLocks) {
  CComVariant array = NewArray(VT_I2, 1, 3);
  LONG bound = 0;
  EXPECT_EQ(SafeArrayGetUBound(array.parray, 1, &bound), S_OK);
  EXPECT_EQ(bound, 3);
  const SHORT element = 7;
  EXPECT_EQ(SafeArrayPutElement(array.parray, &bound, &element), S_OK);
  // 0 and 4 lie just outside 1 to 3. With INT32_MIN, subtracting the lower bound overflows 32
  // bits, so a careless check could let it through.
  for (const LONG index : {0, 4, INT32_MIN}) {
    EXPECT_EQ(SafeArrayPutElement(array.parray, &index, &element), DISP_E_BADINDEX);
  }
  // The second element would have an index above the largest LONG.
  EXPECT_EQ(SafeArrayCreateVector(VT_I4, INT32_MAX, 2), nullptr);
  EXPECT_EQ(SafeArrayCreateVector(VT_NULL, 0, 2), nullptr);

  void* data = nullptr;
  ASSERT_EQ(SafeArrayAccessData(array.parray, &data), S_OK);
  const CComVariant text = u"text";
  // Replacing the array would free memory that data still points to, so the lock must block it.
  // Element 3 is at offset 2 because the lower bound is 1.
  EXPECT_EQ(VariantCopy(&array, &text), DISP_E_ARRAYISLOCKED);
  EXPECT_EQ(static_cast<SHORT*>(data)[2], 7);
  EXPECT_EQ(SafeArrayUnaccessData(array.parray), S_OK);
  EXPECT_EQ(VariantClear(&array), S_OK);
}

TEST(ErrorInfo, IsTakenOnce) {
  SetErrorInfo(0, NewErrorInfo(u"first"));
  SetErrorInfo(0, NewErrorInfo(u"second"));
  CComPtr<IErrorInfo> info;
  ASSERT_EQ(GetErrorInfo(0, info.Out()), S_OK);
  CComBSTR description;
  EXPECT_EQ(info->GetDescription(description.Out()), S_OK);
  EXPECT_EQ(description.view(), u"second");
  // The thread's slot gave its reference to the caller instead of keeping one, which is why the
  // next call finds nothing.
  EXPECT_EQ(References(info), 1U);
  EXPECT_EQ(GetErrorInfo(0, info.Out()), S_FALSE);
}

TEST(ErrorInfo, BelongsToItsThreadAndEndsWithIt) {
  const CComPtr<IErrorInfo> mine = NewErrorInfo();
  const CComPtr<IErrorInfo> theirs = NewErrorInfo();
  SetErrorInfo(0, mine);
  std::thread([&] { SetErrorInfo(0, theirs); }).join();
  // The thread has ended by now, so its slot must have let go and only theirs is left. The other
  // thread's object has not displaced mine either, as the next line shows.
  EXPECT_EQ(References(theirs), 1U);
  EXPECT_EQ(MakeComError(E_FAIL).ErrorInfo(), mine.get());
}

}  // namespace
}  // namespace tavrin
