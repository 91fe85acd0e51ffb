#pragma once

#include "tavrin/platform/dispatch.h"
#include "tavrin/platform/implements.h"

namespace tavrin::test {

// The base of a test's own object with a dual interface. One that is called late-bound too overrides
// GetIDsOfNames and Invoke.
template <class Interface, class... Others>
class EarlyBound : public Implements<Interface, Others...> {
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, const LPCOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
};

}  // namespace tavrin::test
