/*
 * Keeps one-dimensional arrays as two allocations, the element data and a descriptor with the
 * element type in front of it. SafeArrayCreate makes both and SafeArrayDestroy frees both;
 * functions that need the type check IsOurs before they step back to it. An element is handled as
 * a VARIANT: ViewElement reads the slot, TakeOwnership or CopyInto makes the copy, and Store
 * writes the bytes out. A lock count holds off destruction while the data is being accessed.
 */
#include <cstddef>
#include <memory>

#include "platform/values/ownership.h"
#include "tavrin/platform/variant_view.h"

namespace tavrin {
namespace {

// The element type stands in the four bytes before the descriptor, and a feature bit says so.
struct ArrayBlock {
  // Puts the type right before the descriptor; without it, alignment to eight bytes would leave a
  // gap between them.
  DWORD padding;
  DWORD type;
  SAFEARRAY array;
};

// A client that reads the descriptor learns from these what the elements own.
constexpr USHORT FeaturesOf(VARTYPE type) {
  switch (type) {
    case VT_BSTR: return FADF_HAVEVARTYPE | FADF_BSTR;
    case VT_UNKNOWN: return FADF_HAVEVARTYPE | FADF_UNKNOWN;
    case VT_DISPATCH: return FADF_HAVEVARTYPE | FADF_DISPATCH;
    case VT_VARIANT: return FADF_HAVEVARTYPE | FADF_VARIANT;
    default: return FADF_HAVEVARTYPE;
  }
}

// Without the feature bit, the bytes before the descriptor are not known to be a type. The code
// below reads just the first bound, hence the single dimension.
bool IsOurs(const SAFEARRAY* array) { return array && (array->fFeatures & FADF_HAVEVARTYPE) && array->cDims == 1; }

const ArrayBlock* BlockOf(const SAFEARRAY* array) {
  return reinterpret_cast<const ArrayBlock*>(reinterpret_cast<const BYTE*>(array) - offsetof(ArrayBlock, array));
}

VARTYPE ElementType(const SAFEARRAY* array) { return static_cast<VARTYPE>(BlockOf(array)->type); }

bool IsPointer(VARTYPE type) { return type == VT_BSTR || IsObjectType(type); }

void Store(VARTYPE type, const VARIANT& value, void* address) {
  // These two fill the VARIANT from its first byte, over the type field; other values start at the
  // union.
  const bool overlaysType = type == VT_VARIANT || type == VT_DECIMAL;
  std::memcpy(address, overlaysType ? static_cast<const void*>(&value) : &value.llVal, ValueSize(type));
}

HRESULT ReplaceElement(SAFEARRAY* array, std::size_t position, const VARIANT& view) {
  VARIANT element = ViewElement(*array, ElementType(array), position);
  const HRESULT hr = CopyInto(element, view);
  // Stored after a failure too, so that the slot matches whatever CopyInto left in the local
  // VARIANT.
  Store(ElementType(array), element, static_cast<BYTE*>(array->pvData) + position * array->cbElements);
  return hr;
}

HRESULT FindPosition(const SAFEARRAY* array, const LONG* index, std::size_t& position) {
  if (!IsOurs(array) || !index) return E_INVALIDARG;
  // An index below the lower bound gives a negative difference, which wraps to a huge position, so
  // one comparison catches both sides. The difference is taken in 64 bits and cannot overflow.
  position = static_cast<std::size_t>(LONGLONG{*index} - array->rgsabound->lLbound);
  return position < array->rgsabound->cElements ? S_OK : DISP_E_BADINDEX;
}

// An empty array ends one below its start: lower bound 0 gives -1.
LONGLONG UpperBound(const SAFEARRAYBOUND& bounds) { return LONGLONG{bounds.lLbound} + bounds.cElements - 1; }

}  // namespace
}  // namespace tavrin

using namespace tavrin;

SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dimensions, const SAFEARRAYBOUND* bounds) {
  const auto size = static_cast<ULONG>(type <= VT_TYPEMASK ? ValueSize(type) : 0);
  if (size == 0 || dimensions != 1 || !bounds || !std::in_range<LONG>(UpperBound(*bounds))) return nullptr;
  // The zeroed elements are null pointers and empty VARIANTs, so the array can be destroyed before
  // it is filled.
  std::unique_ptr<BYTE[]> data(new (std::nothrow) BYTE[std::size_t{size} * bounds->cElements]());
  if (!data) return nullptr;
  auto* block = new (std::nothrow) ArrayBlock{0, type, {1, FeaturesOf(type), size, 0, nullptr, {*bounds}}};
  if (!block) return nullptr;
  // Released only now, so that a failed descriptor still frees the data.
  block->array.pvData = data.release();
  return &block->array;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count) {
  const SAFEARRAYBOUND bounds = {count, lowerBound};
  return SafeArrayCreate(type, 1, &bounds);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
  if (!array) return S_OK;
  if (!IsOurs(array)) return E_INVALIDARG;
  if (array->cLocks != 0) return DISP_E_ARRAYISLOCKED;
  for (std::size_t i = 0; i < array->rgsabound->cElements; ++i) {
    VARIANT element = ViewElement(*array, ElementType(array), i);
    VariantClear(&element);
  }
  delete[] static_cast<BYTE*>(array->pvData);
  delete BlockOf(array);
  return S_OK;
}

HRESULT SafeArrayCopy(const SAFEARRAY* array, SAFEARRAY** copy) {
  if (!copy) return E_INVALIDARG;
  *copy = nullptr;
  if (!array) return S_OK;
  if (!IsOurs(array)) return E_INVALIDARG;
  const VARTYPE type = ElementType(array);
  // SafeArrayDestroy is the deleter, so when an element fails, the copies made before it are
  // released.
  std::unique_ptr<SAFEARRAY, decltype(&SafeArrayDestroy)> result(SafeArrayCreate(type, 1, array->rgsabound),
                                                                 SafeArrayDestroy);
  if (!result) return E_OUTOFMEMORY;
  for (std::size_t i = 0; i < array->rgsabound->cElements; ++i) {
    if (const HRESULT hr = ReplaceElement(result.get(), i, ViewElement(*array, type, i)); FAILED(hr)) return hr;
  }
  *copy = result.release();
  return S_OK;
}

UINT SafeArrayGetDim(const SAFEARRAY* array) { return array ? array->cDims : 0; }

HRESULT SafeArrayGetVartype(const SAFEARRAY* array, VARTYPE* type) {
  if (!IsOurs(array) || !type) return E_INVALIDARG;
  *type = ElementType(array);
  return S_OK;
}

// Reads nothing but the descriptor, so it does not need IsOurs.
HRESULT SafeArrayGetLBound(const SAFEARRAY* array, UINT dimension, LONG* bound) {
  if (!array || !bound) return E_INVALIDARG;
  if (dimension != 1) return DISP_E_BADINDEX;
  *bound = array->rgsabound->lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(const SAFEARRAY* array, UINT dimension, LONG* bound) {
  const HRESULT hr = SafeArrayGetLBound(array, dimension, bound);
  if (SUCCEEDED(hr)) *bound = static_cast<LONG>(UpperBound(*array->rgsabound));
  return hr;
}

HRESULT SafeArrayGetElement(const SAFEARRAY* array, const LONG* index, void* element) {
  std::size_t position = 0;
  if (const HRESULT hr = FindPosition(array, index, position); FAILED(hr)) return hr;
  if (!element) return E_INVALIDARG;
  VARIANT value = ViewElement(*array, ElementType(array), position);
  const HRESULT hr = TakeOwnership(value);
  // The caller owns what it receives; after a failure its memory is not written.
  if (SUCCEEDED(hr)) Store(ElementType(array), value, element);
  return hr;
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* index, const void* element) {
  std::size_t position = 0;
  if (const HRESULT hr = FindPosition(array, index, position); FAILED(hr)) return hr;
  const VARTYPE type = ElementType(array);
  // A string or object is passed as the pointer itself, so the parameter stands in for a slot and
  // its address is used. Null is therefore accepted for these types and refused for the others.
  const void* address = IsPointer(type) ? &element : element;
  return address ? ReplaceElement(array, position, ViewStoredValue(type, address)) : E_INVALIDARG;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
  if (!array || !data) return E_INVALIDARG;
  // Each call needs its own SafeArrayUnaccessData before the array can be destroyed.
  ++array->cLocks;
  *data = array->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
  if (!array) return E_INVALIDARG;
  if (array->cLocks == 0) return E_UNEXPECTED;
  --array->cLocks;
  return S_OK;
}
