// Ordered collections. A collection class states only the name of its item element:
//
//   struct CKVXAreasData : CollectionPart<CKVXAreasData, IKVXAreas> {
//     static constexpr Member members[] = {Items(u"Area")};
//   };
//   class CKVXAreas final : public CloneableCollection<IKVXAreas, CKVXAreasData> { ... };
#pragma once

#include <algorithm>

#include "framework/model/item_store.h"
#include "framework/model/model.h"
#include "tavrin/framework/cloneable.h"

namespace tavrin {

// The items of a collection, as a base of its data part.
template <class Collection>
struct CollectionItems : DataPart<CollectionItems<Collection>, Collection> {
  using Item = typename Collection::ItemType;

  // Null for a null item.
  Item* ItemAt(LONG position) const { return static_cast<Item*>(items.At(position)); }

  // Gives what the last Add gave, and S_OK when there is nothing to add.
  HRESULT CopyItems(Collection& target, VARIANT_BOOL deep) const {
    Check(target.RemoveAll());
    if (items.Count() > 0) Check(target.EnsureCapacity(items.Count()));
    HRESULT added = S_OK;
    for (LONG i = 0; i < items.Count(); ++i) added = Check(target.Add(CopyChild(ItemAt(i), deep)));
    return added;
  }

  Comparison EqualItems(Collection& other) const {
    if (ReadCount(&other) != items.Count()) return {.equal = false};
    Comparison found;
    for (LONG i = 0; i < items.Count() && found.equal; ++i) {
      found.equal = IsEqualObject(ItemAt(i), ReadItem(other, i, {}, &found.hr).get());
    }
    return found;
  }

  ItemStore items;
};

template <class Part, class Collection>
struct CollectionPart : DataPart<Part, Collection, CollectionItems<Collection>> {
  // The row of the items, each of which is an element of the given name. On the document path alone they stand inside
  // an element named `wrapper`, where that is given.
  template <const StaticBSTR* wrapper = nullptr>
  static constexpr Member Items(LPCOLESTR element) {
    using Base = CollectionItems<Collection>;
    return StoredMember<&Base::items>(element)
        .Serializer(itemSerializer<wrapper>)
        .template CopyWith<&Base::CopyItems>()
        .template CompareWith<&Base::EqualItems>();
  }

 private:
  template <const StaticBSTR* wrapper>
  static constexpr _sax_util::CSAXAtlPtrVectorSerializer itemSerializer{Collection::ItemType::iid, wrapper};
};

template <class Collection, class DataType>
class CloneableCollection : public Model<Collection, DataType> {
 public:
  using Item = typename Collection::ItemType;
  using Index = typename Collection::IndexType;

  HRESULT get__NewEnum(IUnknown** enumerator) final { return this->items.NewEnum(enumerator); }
  HRESULT get_Count(LONG* count) final { return Get(this->items.Count(), count); }

  HRESULT get_Item(Index index, Item** item) final {
    if (item) *item = nullptr;
    return At(index, [&](LONG position) {
      if (!item) return E_POINTER;
      return this->items.Holds(position) ? CComPtr<Item>(this->ItemAt(position)).CopyTo(item) : DISP_E_BADINDEX;
    });
  }

  HRESULT put_Item(Index index, Item* item) final {
    return At(index, [&](LONG position) { return this->items.Replace(position, item); });
  }

  HRESULT Add(Item* item) final { return this->items.Insert(this->items.Count(), item); }

  HRESULT Remove(Index index) final {
    return At(index, [&](LONG position) { return this->items.Remove(position); });
  }

  HRESULT Insert(Index index, Item* item) final {
    return At(index, [&](LONG position) { return this->items.Insert(position, item); });
  }

  HRESULT RemoveAll() final { return this->items.RemoveAll(); }
  HRESULT EnsureCapacity(LONG maxCapacity) final { return this->items.EnsureCapacity(maxCapacity); }

  HRESULT FindIndexOf(Item* item, LONG* index) final {
    if (!index) return E_POINTER;
    *index = -1;
    return Guard([&] {
      *index = FindPosition([&](Item* held) { return IsEqualObject(item, held); });
      return *index < 0 ? S_FALSE : S_OK;
    });
  }

 protected:
  // The first position whose item, which may be null, satisfies `matches`; -1 when there is none.
  template <class Predicate>
  LONG FindPosition(Predicate matches) const {
    for (LONG i = 0; i < this->items.Count(); ++i) {
      if (matches(this->ItemAt(i))) return i;
    }
    return -1;
  }

  // The first item of exactly this Name; -1 when there is none.
  LONG FindPositionByName(LPCOLESTR wanted) const {
    return FindPosition([&](Item* item) {
      if (!item) return false;
      CComBSTR name;
      Check(item->get_Name(name.Out()));
      return CompareBSTR(name, wanted);
    });
  }

 private:
  template <class Operation>
  HRESULT At(const Index& index, Operation operation) {
    if constexpr (std::same_as<Index, VARIANT>) {
      return Guard([&] { return operation(PositionOf(index)); });
    } else {
      return operation(index);
    }
  }

  // A string is the exact Name of an item; anything else is a number, whose range the operation tests.
  LONG PositionOf(const VARIANT& index) const {
    LONG position = 0;
    if ((index.vt & ~VT_BYREF) != VT_BSTR) {
      if (const HRESULT hr = VariantToLong(index, &position); FAILED(hr)) throw ComError(hr);
      return position;
    }
    position = FindPositionByName(DereferenceVariant(index).bstrVal);
    if (position < 0) throw ComError(E_INVALIDARG);
    return position;
  }
};

}  // namespace tavrin
