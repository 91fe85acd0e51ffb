// Shows the runtime at work: where it was loaded from, and what the registry says of a class.
#include <iostream>

#include "tavrin/platform/activation.h"
#include "tavrin/platform/error_text.h"
#include "tavrin/platform/module.h"

using namespace tavrin;

int main() {
  std::cout << "Runtime: " << ToUtf8(ModulePathOf(reinterpret_cast<void*>(&CoInitialize))) << '\n';

  CLSID classId = {};
  const HRESULT hr = CLSIDFromProgID(u"KorvelZorudur.Border", &classId);
  if (FAILED(hr) && hr != CO_E_CLASSSTRING) {
    std::cerr << LastErrorDescription() << '\n';
    return 1;
  }
  std::cout << "KorvelZorudur.Border: " << (SUCCEEDED(hr) ? ToUtf8(GuidText(classId)) : "not registered") << '\n';
}
