/*
 * Checks what a failure leaves behind for the caller: the description, the source, and the chain
 * of places it passed through. ErrorOf runs a failing body under Guard and fetches the resulting
 * error object. The last test starts and stops the module to see where its localised words come
 * from.
 */
#include "framework/errors.h"

#include "framework/server/module.h"
#include "framework/values/variant_util.h"
#include "support/objects.h"
#include "support/scratch_registry.h"
#include "tavrin/framework/extended_error_info.h"
#include "tavrin/platform/module.h"
#include "tavrin/platform/registry.h"

namespace tavrin::test {
namespace {

CComPtr<IErrorInfo> ErrorOf(const std::function<void()>& body) {
  // Guard turns the exception into a failure code. GetErrorInfo then takes the error object off
  // the thread, so it can be fetched only once.
  EXPECT_TRUE(FAILED(Guard(body)));
  CComPtr<IErrorInfo> info;
  GetErrorInfo(0, info.Out());
  return info;
}

// The percent signs must come out unchanged, which shows that the name is not used as a format. In
// 0x80040205 the code is 0x205, and 0x205 less 0x200 gives the 5 of the message.
TEST(Errors, ADescriptionIsTheSystemTextAndTheName) {
  const auto describe = [](HRESULT hr) {
    return Read(ErrorOf([&] { ThrowIfFailedWithMessage(hr, u"100% %1"); }), &IErrorInfo::GetDescription);
  };
  EXPECT_EQ(describe(E_NOINTERFACE), "No such interface supported - 100% %1");
  EXPECT_EQ(describe(0x80040205_hr), "IDispatch error #5 - 100% %1");
  EXPECT_EQ(describe(0x8005000A_hr), "Unknown error 0x8005000A - 100% %1");

  EXPECT_EQ(ReportFailure(0x80040205_hr), 0x80040205_hr);
  EXPECT_EQ(LastErrorDescription(), "Unknown error 0x80040205");
  EXPECT_EQ(Read(ErrorOf([] { ThrowIfFailed(E_FAIL); }), &IErrorInfo::GetSource), "framework_tests");
}

TEST(Errors, TheExtendedErrorObjectGetsEachPlaceAndTheCause) {
  // Made before the extended class is registered, so this error has a plain error object. It ends
  // up innermost, with no file and line -1.
  const ComError plain(E_FAIL, ErrorOf([] { ThrowModuleError(E_FAIL, u"why"); }));

  const ScratchRegistry registry{};
  const std::u16string key = u"CLSID\\" + GuidText(CLSID_ExtendedErrorInfo) + u"\\InprocServer32";
  const std::u16string server = ToUtf16(ERROR_SERVER);
  const RegistryRow rows[] = {{.key = key.c_str(), .data = server.c_str()}};
  const RegistryScript script = {rows};
  Ok(RunRegistryScript(&script, TRUE));

  const auto info = ErrorOf([&] {
    ThrowIfFailed(Guard([&] { ThrowComError(plain, {"inner.cpp", 1}); }), {"outer.cpp", 2});
  });
  // 16389 is 0x4005, the low 16 bits of E_FAIL. Each rethrow encloses the earlier error in
  // brackets.
  EXPECT_EQ(Read(info, &IErrorInfo::GetHelpFile), "16389;why;outer.cpp;2;[16389;why;inner.cpp;1;[16389;why;;-1;];];");
  Ok(RunRegistryScript(&script, FALSE));
}

TEST(Module, ReadsTheWordsForTrueAndFalseFromItsFolder) {
  // The first pointer in a COM object leads to its function table, which lies in the module that
  // implements it. That address tells which module to start.
  StartModule(ModuleOf(*reinterpret_cast<void* const*>(ErrorOf([] { ThrowIfFailed(E_FAIL); }).get())));
  CComVariant value;
  constexpr LCID german = 0x407;
  EXPECT_EQ(VariantUtil::StringToFieldValue(VT_BOOL, u"WAHR", &value, german), S_OK);
  EXPECT_EQ(value.boolVal, VARIANT_TRUE);
  ShutDownModule();
  // The German word is known only while the module runs.
  EXPECT_TRUE(FAILED(VariantUtil::StringToFieldValue(VT_BOOL, u"WAHR", &value, german)));
}

}  // namespace
}  // namespace tavrin::test
