// A server with nothing but type libraries, which it keeps until it is unloaded.
#include <iterator>

#include "shape_types.h"

HRESULT DllGetTypeLib(UINT index, ITypeLib** library) {
  using tavrin::test::shapeLibraries;
  static CComPtr<ITypeLib> kept[std::size(shapeLibraries)];
  if (index >= std::size(kept)) return TYPE_E_ELEMENTNOTFOUND;
  const HRESULT hr = kept[index] ? S_OK : CreateTypeLibFromDescription(&shapeLibraries[index], kept[index].Out());
  return FAILED(hr) ? hr : kept[index].CopyTo(library);
}
