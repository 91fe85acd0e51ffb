/*
 * Copies text properties in and out and creates child objects, turning exceptions into result
 * codes.
 */
#include "framework/model/accessors.h"

#include "tavrin/platform/activation.h"

namespace tavrin {

HRESULT CopyBSTROut(const CComBSTR& member, BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return Guard([&] {
    if (!TextView(member).empty()) *out = CComBSTR(member.get()).Detach();
  });
}

HRESULT Put(CComBSTR& member, LPCOLESTR value) {
  return Guard([&] { member = value; });
}

HRESULT CreateChild(REFCLSID classId, REFIID interfaceId, void** member, LPCOLESTR failureName, SourceLocation where) {
  const HRESULT hr = CoCreateInstance(classId, nullptr, CLSCTX_ALL, interfaceId, member);
  // Without a name, the bare code is returned and no error information is built.
  return failureName ? Guard([&] { ThrowIfFailedWithMessage(hr, failureName, where); }) : hr;
}

}  // namespace tavrin
