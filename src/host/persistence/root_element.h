#pragma once

#include "host/failure.h"
#include "tavrin/platform/bstr.h"

namespace tavrin {

// The root element is named by its object's ProgID, and declares the prefix of "xsi:type" and "xsi:nil".
inline constexpr StaticBSTR xsiAttribute = u"xmlns:xsi";
inline constexpr StaticBSTR xsiNamespace = u"http://www.w3.org/2001/XMLSchema-instance";

inline ComError RootWithoutType() { return DescribedError(E_FAIL, "The root element has no xsi:type."); }

template <class Interface>
CComPtr<Interface> AsPersistent(IUnknown* object) {
  CComQIPtr<Interface> persistent(object);
  if (!persistent) throw DescribedError(E_NOINTERFACE, "The object cannot be saved or loaded on this XML path.");
  return persistent;
}

}  // namespace tavrin
