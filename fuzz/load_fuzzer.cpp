// Loads any text on one path. What loads is cloned, compared and saved, and what is saved must load again.

#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "tavrin/framework/object.h"
#include "tavrin/host/xml.h"

using namespace tavrin;

namespace {

void Expect(HRESULT hr, std::string_view what) {
  if (SUCCEEDED(hr)) return;
  std::cerr << what << "\nError 0x" << std::hex << hr << ' ' << LastErrorDescription() << '\n';
  std::abort();
}

// A save may refuse, as when the children that a comparison creates pass the nesting limit.
void SaveAndLoad(IUnknown* object, XmlOptions options) {
  std::string text;
  if (FAILED(SaveXml(object, text, options))) return;
  CComPtr<IUnknown> loaded;
  Expect(LoadXml(text, loaded, options), text);
}

}  // namespace

// The servers must be in memory before the fuzzer first counts what it can cover.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Expect(RegisterLibrariesForProcess(), "The libraries cannot be registered.");
  for (const std::string name : {"Border", "PropertyBag"}) {
    CComPtr<IUnknown> object;
    Expect(LoadXml("<a xsi:type='KorvelZorudur." + name + "'/>", object), name);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr XmlPath path = XmlPath::LOAD_PATH;
  CComPtr<IUnknown> object;
  if (FAILED(LoadXml({reinterpret_cast<const char*>(data), size}, object, {path}))) return 0;

  const auto flags = static_cast<DWORD>(size & (xmlOmitNullValues | xmlContentReferences | xmlTrackVersion));
  SaveAndLoad(object, {path, flags});

  // A copy goes through puts, which are stricter than a load.
  const CComQIPtr<IKVXObject> source(object);
  CComPtr<IKVXObject> clone;
  if (!source || FAILED(source->Clone(VARIANT_TRUE, clone.Out()))) return 0;
  VARIANT_BOOL equal = VARIANT_FALSE;
  source->Equals(clone, &equal);
  SaveAndLoad(clone, {path == XmlPath::events ? XmlPath::document : XmlPath::events, flags});
  return 0;
}
