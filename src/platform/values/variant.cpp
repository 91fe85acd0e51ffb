#include "platform/values/ownership.h"
#include "tavrin/platform/variant_view.h"

namespace tavrin {
namespace {

bool HoldsObject(const VARIANT& value) { return IsObjectType(value.vt) && value.punkVal; }

bool HoldsArray(const VARIANT& value) { return (value.vt & ~VT_TYPEMASK) == VT_ARRAY; }

}  // namespace

bool IsVariantType(VARTYPE type) {
  return type <= VT_NULL || (type != VT_VARIANT && ValueSize(static_cast<VARTYPE>(type & ~VT_BYREF)) != 0);
}

HRESULT TakeOwnership(VARIANT& view) {
  if (!IsVariantType(view.vt)) return DISP_E_BADVARTYPE;
  if (HoldsArray(view)) return SafeArrayCopy(view.parray, &view.parray);
  if (HoldsObject(view)) view.punkVal->AddRef();
  return view.vt == VT_BSTR ? CopyBstr(view.bstrVal, &view.bstrVal) : S_OK;
}

HRESULT MoveInto(VARIANT& target, VARIANT& value) {
  std::swap(target, value);
  const HRESULT hr = VariantClear(&value);
  if (SUCCEEDED(hr)) return hr;
  std::swap(target, value);
  VariantClear(&value);
  return hr;
}

HRESULT CopyInto(VARIANT& target, VARIANT view) {
  const HRESULT hr = TakeOwnership(view);
  return FAILED(hr) ? hr : MoveInto(target, view);
}

}  // namespace tavrin

void VariantInit(VARIANT* value) {
  if (value) *value = {};
}

HRESULT VariantClear(VARIANT* value) {
  if (!value) return E_INVALIDARG;
  if (!tavrin::IsVariantType(value->vt)) return DISP_E_BADVARTYPE;
  if (tavrin::HoldsArray(*value)) {
    if (const HRESULT hr = SafeArrayDestroy(value->parray); FAILED(hr)) return hr;
  }
  // Emptied first, since the release of an object may come back to this value.
  const VARIANT old = std::exchange(*value, {});
  if (old.vt == VT_BSTR) SysFreeString(old.bstrVal);
  if (tavrin::HoldsObject(old)) old.punkVal->Release();
  return S_OK;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source) {
  return target && source ? tavrin::CopyInto(*target, *source) : E_INVALIDARG;
}

HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source) {
  if (!target || !source) return E_INVALIDARG;
  if (!tavrin::IsVariantType(source->vt)) return DISP_E_BADVARTYPE;
  const std::optional<VARIANT> view = tavrin::ViewByValue(*source);
  return view ? tavrin::CopyInto(*target, *view) : E_INVALIDARG;
}
