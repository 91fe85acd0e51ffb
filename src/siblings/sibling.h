// What the classes of the sibling libraries have in common.
#pragma once

#include "framework/model/collection.h"
#include "siblings/descriptions.h"
#include "siblings/enumerations.h"

namespace tavrin {

// None is written by content: a load would make two fields of one that is shared, or one of two that are equal.
template <class... Own>
using SiblingInterfaces = InterfaceMap<Own..., IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

template <class Collection>
struct DravikCollection : DravikInterface<Collection> {
  static constexpr Slots slots[] = {DravikCollection::CollectionMembers(u"Other", u"Item")};
};

template <class Collection>
struct SiblingItems : CollectionPart<SiblingItems<Collection>, Collection> {
  static constexpr Member members[] = {SiblingItems::Items(u"Item")};
};

template <class Collection>
class SiblingCollection : public CloneableCollection<Collection, SiblingItems<Collection>> {
 public:
  using Interfaces = SiblingInterfaces<Collection>;

 protected:
  HRESULT FindNamed(BSTR name, LONG* index) {
    if (!index) return E_POINTER;
    *index = -1;
    return Guard([&] { *index = this->FindPositionByName(name); });
  }
};

}  // namespace tavrin
