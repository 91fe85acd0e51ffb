// The part of every ordered collection that does not depend on the type of its items.
#pragma once

#include <vector>

#include "framework/persistence/serializers.h"

namespace tavrin {

// Holds each item as the pointer of the collection's item interface, or null.
class ItemStore {
 public:
  LONG Count() const { return static_cast<LONG>(items_.size()); }
  bool Holds(LONG position) const { return position >= 0 && position < Count(); }
  IUnknown* At(LONG position) const { return items_[position]; }

  // These are the bodies of the interface's members, and change nothing when they fail.
  HRESULT Replace(LONG position, IUnknown* item);
  HRESULT Insert(LONG position, IUnknown* item);
  HRESULT Remove(LONG position);
  HRESULT RemoveAll();
  HRESULT EnsureCapacity(LONG capacity);
  HRESULT NewEnum(IUnknown** enumerator) const;

 private:
  std::vector<CComPtr<IUnknown>> items_;
};

namespace _sax_util {

// One element for each item. A loaded object that is not an item fails the load.
class CSAXAtlPtrVectorSerializer final : public SerializerOf<ItemStore, SAXValueType::object> {
 public:
  constexpr CSAXAtlPtrVectorSerializer(REFIID itemInterface, const StaticBSTR* wrapper)
      : itemInterface_(itemInterface), wrapper_(wrapper) {}

  void Save(const ElementWriter& parent, const StaticBSTR& name, const void* member) const override;
  void Load(const ElementReader& parent, const StaticBSTR& name, void* member) const override;
  void Write(const EventWriter& writer, const StaticBSTR& name, const void* member) const override;
  void SetValue(void* member, std::u16string_view below, const EventValue& value) const override;
  void Reset(void* member) const override { ValueOf(member).RemoveAll(); }

 private:
  void Append(ItemStore& items, IUnknown* object, std::u16string_view element = {}) const;

  IID itemInterface_;
  const StaticBSTR* wrapper_;
};

}  // namespace _sax_util
}  // namespace tavrin
