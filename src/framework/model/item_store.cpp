#include "framework/model/item_store.h"

#include <utility>

namespace tavrin {
namespace {

constexpr LONG maxItems = (1 << 30) - 1;

}  // namespace

HRESULT ItemStore::Replace(LONG position, IUnknown* item) {
  if (!Holds(position)) return DISP_E_BADINDEX;
  items_[position] = item;
  return S_OK;
}

HRESULT ItemStore::Insert(LONG position, IUnknown* item) {
  if (position < 0 || position > Count()) return E_INVALIDARG;
  if (Count() == maxItems) return E_OUTOFMEMORY;
  return Guard([&] { items_.emplace(items_.begin() + position, item); });
}

// Here and in RemoveAll the items are released last, when the store is whole again.
HRESULT ItemStore::Remove(LONG position) {
  if (!Holds(position)) return E_INVALIDARG;
  const CComPtr<IUnknown> removed = std::move(items_[position]);
  items_.erase(items_.begin() + position);
  return S_OK;
}

HRESULT ItemStore::RemoveAll() {
  const auto removed = std::exchange(items_, {});
  return S_OK;
}

HRESULT ItemStore::EnsureCapacity(LONG capacity) {
  if (capacity <= 0) return S_OK;
  if (capacity > maxItems) return E_OUTOFMEMORY;
  return Guard([&] { items_.reserve(capacity); });
}

HRESULT ItemStore::NewEnum(IUnknown** enumerator) const {
  if (!enumerator) return E_POINTER;
  *enumerator = nullptr;
  return Guard([&] {
    std::vector<CComVariant> snapshot;
    snapshot.reserve(items_.size());
    for (const CComPtr<IUnknown>& item : items_) snapshot.emplace_back(CComQIPtr<IDispatch>(item).get());
    CComPtr<IEnumVARIANT> made;
    Check(CreateEnumVariant(snapshot.data(), Count(), made.Out()));
    *enumerator = made.Detach();
  });
}

namespace _sax_util {

void CSAXAtlPtrVectorSerializer::Save(const ElementWriter& parent, const StaticBSTR& name, const void* member) const {
  const ItemStore& items = ValueOf(member);
  const auto saveItems = [&](const ElementWriter& holder) {
    for (LONG i = 0; i < items.Count(); ++i) {
      holder.AppendElement(name, [&](const ElementWriter& element) { SaveObjectElement(element, items.At(i)); });
    }
  };
  wrapper_ ? parent.AppendWrapper(*wrapper_, saveItems) : saveItems(parent);
}

void CSAXAtlPtrVectorSerializer::Load(const ElementReader& parent, const StaticBSTR& name, void* member) const {
  Reset(member);
  const auto loadItems = [&](const ElementReader& holder) {
    for (const ElementReader::Child& child : holder.children()) {
      if (name != child.name.view()) continue;
      Append(ValueOf(member), LoadObjectElement(child.element, holder.context()), name.view());
    }
  };
  if (!wrapper_) {
    loadItems(parent);
  } else if (IXMLDOMElement* wrapper = parent.FindChildElement(*wrapper_)) {
    loadItems(ElementReader(*wrapper, parent.context()));
  }
}

void CSAXAtlPtrVectorSerializer::Write(const EventWriter& writer, const StaticBSTR& name, const void* member) const {
  const ItemStore& items = ValueOf(member);
  for (LONG i = 0; i < items.Count(); ++i) writer.WriteObjectItem(name, items.At(i));
}

void CSAXAtlPtrVectorSerializer::SetValue(void* member, std::u16string_view /*below*/, const EventValue& value) const {
  Append(ValueOf(member), Expect<IUnknown*>(value));
}

void CSAXAtlPtrVectorSerializer::Append(ItemStore& items, IUnknown* object, std::u16string_view element) const {
  CComPtr<IUnknown> item;
  QueryLoadedObject(object, itemInterface_, item.OutVoid(), element);
  Check(items.Insert(items.Count(), item));
}

}  // namespace _sax_util
}  // namespace tavrin
