// The descriptions that the report model shares with the siblings.
#pragma once

#include "framework/description/interface.h"
#include "tavrin/library_ids.h"
#include "tavrin/siblings/document.h"

namespace tavrin {

template <class Interface, class Base = IDispatch>
struct DravikInterface : DualInterface<Interface, Base> {
  static constexpr GUID library = LIBID_Dravik;
};

template <>
struct Description<IKVXDocument> : DravikInterface<IKVXDocument> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"Document"),
      TAVRIN_PROPERTY(Name, 1),
      TAVRIN_PROPERTY(PropertyBag, 2),
      TAVRIN_PROPERTY(Options, 3),
      TAVRIN_PROPERTY(RemoteID, 4),
      TAVRIN_PROPERTY(Timestamp, 5),
      Reserved<2, 0>(),
  };
};

template <>
struct Description<IKVXDataDocument> : DravikInterface<IKVXDataDocument, IKVXDocument> {
  static constexpr Slots slots[] = {TAVRIN_PROPERTY(Database, 20), TAVRIN_PROPERTY(DataDefinition, 21),
                                    Reserved<7, 3>()};
};

}  // namespace tavrin
