// Serves an extended error object, whose help file tells all that it was given.

#include <string>

#include "support/early_bound.h"
#include "tavrin/framework/extended_error_info.h"
#include "tavrin/platform/activation.h"
#include "tavrin/platform/bstr.h"
#include "tavrin/platform/error_info.h"
#include "tavrin/platform/implements.h"
#include "tavrin/platform/text.h"

using namespace tavrin;

namespace {

class Error final : public test::EarlyBound<IExtendedErrorInfo, ICreateErrorInfo, IErrorInfo> {
 public:
  HRESULT get_HResult(HRESULT*) override { return E_NOTIMPL; }
  // Only the low 16 bits are noted, in decimal: 0x80040005 gives "5;".
  HRESULT put_HResult(HRESULT code) override { return Note(ToUtf16(std::to_string(code & 0xFFFF))); }
  HRESULT put_Source(BSTR) override { return S_OK; }
  HRESULT put_Description(BSTR description) override { return Note(BstrView(description)); }
  HRESULT put_SourceFile(BSTR file) override { return Note(BstrView(file)); }
  HRESULT put_Line(LONG line) override { return Note(ToUtf16(std::to_string(line))); }
  HRESULT put_InnerError(IExtendedErrorInfo* inner) override {
    // The cast is unchecked, so inner must be an object of this class. Its notes are nested in
    // brackets: an inner "5;" adds "[5;];". A null inner adds nothing.
    return inner ? Note(u"[" + static_cast<Error*>(inner)->given_ + u"]") : S_OK;
  }

  HRESULT SetGUID(REFGUID) override { return S_OK; }
  HRESULT SetSource(LPCOLESTR) override { return S_OK; }
  // Kept apart from given_, so this text comes back from GetDescription and not from the help
  // file, unlike the one given to put_Description.
  HRESULT SetDescription(LPCOLESTR text) override { return description_ = text, S_OK; }
  HRESULT SetHelpFile(LPCOLESTR) override { return S_OK; }
  HRESULT SetHelpContext(DWORD) override { return S_OK; }

  HRESULT GetGUID(GUID*) override { return E_NOTIMPL; }
  HRESULT GetSource(BSTR*) override { return E_NOTIMPL; }
  HRESULT GetDescription(BSTR* text) override { return description_.CopyTo(text); }
  HRESULT GetHelpFile(BSTR* text) override { return CComBSTR(given_).CopyTo(text); }
  HRESULT GetHelpContext(DWORD*) override { return E_NOTIMPL; }

 private:
  HRESULT Note(std::u16string_view text) {
    given_.append(text).append(u";");
    return S_OK;
  }

  std::u16string given_;
  CComBSTR description_;
};

struct Factory final : Implements<IClassFactory> {
  HRESULT CreateInstance(IUnknown* /*outer*/, REFIID interfaceId, void** object) override {
    return MakeObject<Error>()->QueryInterface(interfaceId, object);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
};

}  // namespace

// The class id is ignored: whichever one is asked for, the caller gets a factory for the same
// error object.
TAVRIN_API HRESULT DllGetClassObject(REFCLSID /*classId*/, REFIID interfaceId, void** object) {
  return MakeObject<Factory>()->QueryInterface(interfaceId, object);
}
