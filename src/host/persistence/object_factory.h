#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tavrin/platform/activation.h"

namespace tavrin {

// Makes the object that an "xsi:type" names: a coclass of the library's type library or of a sibling's. No other class
// of the system can be reached from a file.
class ObjectFactory {
 public:
  // Throws, with REGDB_E_CLASSNOTREG for an unknown type.
  void Create(std::u16string_view type, REFIID interfaceId, void** object);

  template <class Interface>
  CComPtr<Interface> Create(std::u16string_view type) {
    CComPtr<Interface> object;
    Create(type, Interface::iid, object.OutVoid());
    return object;
  }

 private:
  std::map<std::u16string, CComPtr<IClassFactory>, std::less<>> classes_;
};

}  // namespace tavrin
