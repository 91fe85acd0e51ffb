// The members that model interfaces have in common.
#pragma once

#include "tavrin/platform/dispatch.h"

namespace tavrin {

// The four members of every model interface. One that has members of its own before them spells them out instead.
template <class Self, class Base = IDispatch>
struct ICloneable : Base {
  // A new object of the same class, with this one copied onto it.
  virtual HRESULT Clone(VARIANT_BOOL deepClone, Self** clone) = 0;
  // Puts every property on `other`. A deep copy clones the children; a shallow one shares them.
  virtual HRESULT CopyTo(Self* other, VARIANT_BOOL deepCopy) = 0;
  // Compares every property. It reads them through their gets, and so creates lazy children on both sides.
  virtual HRESULT Equals(Self* other, VARIANT_BOOL* equal) = 0;
  // "KorvelZorudur." and the name of the class.
  virtual HRESULT get_ClassName(BSTR* name) = 0;
};

// An ordered collection. It holds the items that it is given, null included, not copies of them. `Index` is LONG for
// a 0-based position, or VARIANT for a position or the exact Name of an item.
template <class Self, class ItemInterface, class Index = LONG, class Base = IDispatch>
struct ICollection : ICloneable<Self, Base> {
  using ItemType = ItemInterface;
  using IndexType = Index;

  // An IEnumVARIANT over the items as they are now.
  virtual HRESULT get__NewEnum(IUnknown** enumerator) = 0;
  // A position out of range gives DISP_E_BADINDEX, an unknown name E_INVALIDARG.
  virtual HRESULT get_Item(Index index, ItemInterface** item) = 0;
  virtual HRESULT put_Item(Index index, ItemInterface* item) = 0;
  virtual HRESULT get_Count(LONG* count) = 0;
  virtual HRESULT Add(ItemInterface* item) = 0;
  // A position out of range gives E_INVALIDARG, here and in Insert.
  virtual HRESULT Remove(Index index) = 0;
  virtual HRESULT Insert(Index index, ItemInterface* item) = 0;
  virtual HRESULT RemoveAll() = 0;
  virtual HRESULT EnsureCapacity(LONG maxCapacity) = 0;
  // The first item that equals the given one; S_FALSE and -1 when there is none.
  virtual HRESULT FindIndexOf(ItemInterface* item, LONG* index) = 0;
};

}  // namespace tavrin
