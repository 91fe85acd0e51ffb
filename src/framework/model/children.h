// Copying and comparing what an object holds. These throw the failures of the objects that they call.
#pragma once

#include <concepts>
#include <optional>

#include "framework/errors.h"
#include "framework/values/variant_util.h"
#include "tavrin/framework/object.h"
#include "tavrin/platform/bstr.h"
#include "tavrin/platform/error_info.h"
#include "tavrin/platform/text.h"

namespace tavrin {

enum class CaseOption : BYTE { caseSensitive, caseInsensitive };

// Equality up to the first null character. Null equals the empty text.
inline bool CompareBSTR(LPCOLESTR a, LPCOLESTR b, CaseOption option = CaseOption::caseSensitive) {
  return option == CaseOption::caseSensitive ? TextView(a) == TextView(b)
                                             : EqualsIgnoringCase(TextView(a), TextView(b));
}

namespace detail {
template <class Owner, class Cloneable>
Cloneable* CloneResult(HRESULT (Owner::*clone)(VARIANT_BOOL, Cloneable**));

inline void CheckAt(HRESULT hr, std::optional<SourceLocation> where) {
  if (where) ThrowIfFailed(hr, *where);
  Check(hr);
}
}  // namespace detail

template <class Interface>
concept HasClone = requires {
  &Interface::Clone;
};

// The interface by which Clone, CopyTo and Equals are typed: the given one, or a base of it.
template <class Interface>
using CloneableOf = std::remove_pointer_t<decltype(detail::CloneResult(&Interface::Clone))>;

// Throws a refusal.
template <class Interface>
CComPtr<Interface> Require(IUnknown* object) {
  CComPtr<Interface> result;
  if (const HRESULT hr = object->QueryInterface(Interface::iid, result.OutVoid()); FAILED(hr)) throw ComError(hr);
  return result;
}

// These two read a collection through its interface, for it may be a host's own. No collection counts as an empty one.
// Where a place is given, a failure gains error information that names it.
template <class Collection>
LONG ReadCount(Collection* collection, std::optional<SourceLocation> where = {}) {
  LONG count = 0;
  if (collection) detail::CheckAt(collection->get_Count(&count), where);
  return count;
}

// Where given, `result` takes the get's success code.
template <class Collection>
auto ReadItem(Collection& collection, LONG position, std::optional<SourceLocation> where = {},
              HRESULT* result = nullptr) {
  using Index = std::conditional_t<std::same_as<typename Collection::IndexType, VARIANT>, CComVariant, LONG>;
  CComPtr<typename Collection::ItemType> item;
  const HRESULT hr = collection.get_Item(Index(position), item.Out());
  detail::CheckAt(hr, where);
  if (result) *result = hr;
  return item;
}

// What a copy of its holder gets: a clone if the copy is deep, else the child itself. Null stays null.
template <class Interface>
CComPtr<Interface> CopyChild(Interface* child, VARIANT_BOOL deep) {
  if (!child || !deep) return child;
  if constexpr (HasClone<Interface>) {
    CComPtr<CloneableOf<Interface>> clone;
    Check(child->Clone(deep, clone.Out()));
    if constexpr (std::same_as<CloneableOf<Interface>, Interface>) {
      return clone;
    } else {
      return clone ? Require<Interface>(clone) : nullptr;
    }
  } else {
    const CComPtr<IKVXObject> clone = CopyChild(Require<IKVXObject>(child).get(), deep);
    return clone ? Require<Interface>(clone) : nullptr;
  }
}

// The same object, or two nulls, are equal; otherwise the first one's Equals decides. Objects held under an interface
// without one, such as IDispatch, are compared as they are in a VARIANT.
template <class Interface>
bool IsEqualObject(Interface* a, Interface* b) {
  if (a == b || !a || !b) return a == b;
  if constexpr (HasClone<Interface>) {
    VARIANT_BOOL equal = VARIANT_FALSE;
    Check(a->Equals(b, &equal));
    return equal != VARIANT_FALSE;
  } else {
    return VariantValuesEqual(CComVariant(a), CComVariant(b));
  }
}

}  // namespace tavrin
