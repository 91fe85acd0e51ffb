/*
 * Builds the COM error objects behind this module's failures, then either sets one on the thread
 * or throws it inside a ComError. The public functions choose a description, CreateModuleErrorInfo
 * adds the module's file name and the source location, and BuildErrorInfo fills the object. Where
 * an earlier error is being passed on, it goes along as the inner error, which only an extended
 * object can hold.
 */
#include "framework/errors.h"

#include <array>
#include <cstdio>
#include <optional>

#include "tavrin/framework/extended_error_info.h"
#include "tavrin/platform/activation.h"
#include "tavrin/platform/error_text.h"
#include "tavrin/platform/module.h"
#include "tavrin/platform/system.h"
#include "tavrin/platform/text.h"
#include "utility/assertions.h"
#include "utility/resources.h"

namespace tavrin {
namespace {

constexpr DWORD neutralLanguage = 0x400;

struct ErrorFacts {
  HRESULT code = S_OK;
  CComBSTR description = {};
  CComBSTR source = {};
  CComBSTR file = {};
  LONG line = -1;
  GUID interfaceId = {};
  CComBSTR helpFile = {};
  DWORD helpContext = 0;
};

// FormatMessageW returns 0 when it has no text, so the view is then empty and the result is
// nullopt.
std::optional<std::u16string> SystemText(HRESULT hr) {
  std::array<OLECHAR, 512> buffer;
  std::u16string_view text(buffer.data(), FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, hr, neutralLanguage,
                                                         buffer.data(), buffer.size(), nullptr));
  // System messages end in a line break, which would split the descriptions that are built around
  // this text.
  if (text.ends_with(u'\n')) text.remove_suffix(text.ends_with(u"\r\n") ? 2 : 1);
  if (text.empty()) return std::nullopt;
  return std::u16string(text);
}

// As GetSystemErrorMessage, but the codes that automation servers define for themselves are given by their number.
std::u16string PlatformMessage(HRESULT hr) {
  constexpr HRESULT first = 0x80040200_hr;
  constexpr HRESULT last = 0x8004FFFF_hr;
  // A code in the range still keeps a system text if it has one. Otherwise 0x80040207 becomes
  // "IDispatch error #7", counted from `first`.
  if (hr < first || hr > last || SystemText(hr)) return GetSystemErrorMessage(hr);
  return u"IDispatch error #" + ToUtf16(std::to_string(hr - first));
}

CComBSTR ModuleFileName() {
  const std::u16string path = ModulePathOf(&neutralLanguage);
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
  return CComBSTR(std::u16string_view(path).substr(path.rfind(u'/') + 1));
}

// IErrorInfo holds no result code, file or line: the code comes from the caller, and the other two
// keep their defaults, an empty file and line -1.
ErrorFacts FactsOf(HRESULT code, IErrorInfo& info) {
  ErrorFacts facts = {.code = code};
  info.GetDescription(facts.description.Out());
  info.GetGUID(&facts.interfaceId);
  info.GetHelpContext(&facts.helpContext);
  info.GetHelpFile(facts.helpFile.Out());
  info.GetSource(facts.source.Out());
  return facts;
}

// An extended error object where that component is registered, else a plain one. Null when neither can be had.
CComPtr<IErrorInfo> BuildErrorInfo(const ErrorFacts& facts, const ComError* inner) {
  CComPtr<IExtendedErrorInfo> extended;
  CComPtr<ICreateErrorInfo> creator;
  if (SUCCEEDED(CreateInstance(CLSID_ExtendedErrorInfo, extended))) {
    creator = CComQIPtr<ICreateErrorInfo>(extended);
  } else {
    CreateErrorInfo(creator.Out());
  }
  if (!creator) return nullptr;
  CComPtr<IErrorInfo> info = CComQIPtr<IErrorInfo>(creator);
  if (!info) {
    RaiseAssertion("false");
    return nullptr;
  }

  if (extended) {
    CComPtr<IExtendedErrorInfo> cause;
    if (inner && inner->ErrorInfo()) {
      cause = CComQIPtr<IExtendedErrorInfo>(inner->ErrorInfo());
      if (!cause) {
        // A plain inner error is rebuilt as an extended one so that it can be linked. The null
        // inner argument ends the recursion after one level.
        cause = CComQIPtr<IExtendedErrorInfo>(BuildErrorInfo(FactsOf(inner->Error(), *inner->ErrorInfo()), nullptr));
      }
    }
    extended->put_HResult(facts.code);
    extended->put_Source(facts.source);
    extended->put_Description(facts.description);
    extended->put_SourceFile(facts.file);
    extended->put_Line(facts.line);
    extended->put_InnerError(cause);
  }
  // An extended object gets these too, for readers that know only IErrorInfo; the interface GUID
  // and the help fields are set nowhere else.
  creator->SetDescription(facts.description);
  creator->SetSource(facts.source);
  creator->SetGUID(facts.interfaceId);
  creator->SetHelpContext(facts.helpContext);
  creator->SetHelpFile(facts.helpFile);
  return info;
}

CComPtr<IErrorInfo> CreateModuleErrorInfo(HRESULT hr, std::u16string_view description, SourceLocation where,
                                          const ComError* inner = nullptr) {
  return BuildErrorInfo({.code = hr,
                         .description = CComBSTR(description),
                         .source = ModuleFileName(),
                         .file = CComBSTR(ToUtf16(where.file)),
                         .line = where.line},
                        inner);
}

}  // namespace

std::u16string GetSystemErrorMessage(HRESULT hr) {
  if (auto text = SystemText(hr)) return *std::move(text);
  // The longest result takes 25 characters: 16 of text, 8 hex digits and the terminator.
  std::array<char, 32> text;
  std::snprintf(text.data(), text.size(), "Unknown error 0x%X", static_cast<unsigned>(hr));
  return ToUtf16(text.data());
}

HRESULT ReportFailure(HRESULT hr, SourceLocation where) noexcept {
  // Without memory for a description, the code still stands.
  Guard([&] { SetErrorInfo(0, CreateModuleErrorInfo(hr, GetSystemErrorMessage(hr), where)); });
  return hr;
}

void ThrowModuleError(HRESULT hr, std::u16string_view description, SourceLocation where) {
  throw ComError(hr, CreateModuleErrorInfo(hr, description, where));
}

void ThrowWithMessage(HRESULT hr, std::u16string_view name, SourceLocation where) {
  using ZIRod500::SWCharString;
  const SWCharString message = ZIRod500::SResString(SWCharString(u"%1 - %2"), u'%')
                               << SWCharString(PlatformMessage(hr)) << SWCharString(name);
  ThrowModuleError(hr, message, where);
}

void ThrowComError(const ComError& error, SourceLocation where) {
  // Existing error information supplies the description even if that is empty; PlatformMessage
  // serves only errors that have none.
  const CComBSTR description =
      error.ErrorInfo() ? DescriptionOf(error.ErrorInfo()) : CComBSTR(PlatformMessage(error.Error()));
  CComPtr<IErrorInfo> info = CreateModuleErrorInfo(error.Error(), description.view(), where, &error);
  // If no object could be built, the original error is thrown, so its code and information
  // survive.
  throw info ? ComError(error.Error(), std::move(info)) : error;
}

std::u16string DescribeAt(const ComError& error, std::u16string_view place) {
  std::u16string description(DescriptionOf(error.ErrorInfo()).view());
  // An empty description falls back here too, and to the plain system text: 0x80040207 without one
  // reads "Unknown error 0x80040207", not "IDispatch error #7".
  if (description.empty()) description = GetSystemErrorMessage(error.Error());
  return description.append(u" (").append(place).append(u")");
}

void ThrowWithPlace(const ComError& error, std::u16string_view place, SourceLocation where) {
  CComPtr<IErrorInfo> info = CreateModuleErrorInfo(error.Error(), DescribeAt(error, place), where, &error);
  throw info ? ComError(error.Error(), std::move(info)) : error;
}

}  // namespace tavrin
