#include "tavrin/platform/font.h"

#include "platform/automation/standard_library.h"

namespace tavrin::automation {
namespace {

class StandardFont final : public Implements<IFontDisp> {
 public:
  HRESULT QueryInterface(REFIID interfaceId, void** object) override {
    return Implements::QueryInterface(interfaceId == IDispatch::iid ? IFontDisp::iid : interfaceId, object);
  }

  HRESULT GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
  }

  HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    return Guard([&] { *info = TypeInfo().NewReference(); });
  }

  HRESULT GetIDsOfNames(REFIID, const LPCOLESTR* names, UINT count, LCID, DISPID* ids) override {
    return Guard([&] { return TypeInfo().GetIDsOfNames(names, count, ids); });
  }

  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }

 private:
  static TypeView& TypeInfo() { return StandardLibrary().Resolve(IFontDisp::iid); }
};

}  // namespace
}  // namespace tavrin::automation

HRESULT OleCreateFontIndirect(const FONTDESC*, REFIID interfaceId, void** font) {
  using namespace tavrin;
  if (!font) return E_POINTER;
  *font = nullptr;
  return Guard([&] { return MakeObject<automation::StandardFont>()->QueryInterface(interfaceId, font); });
}
