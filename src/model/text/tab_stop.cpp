/*
 * Implements a tab stop, which is a position with an alignment, and the collection of tab stops
 * that a paragraph creates when its TabStops property is first read. Both classes only store
 * values; the layout that uses them is elsewhere.
 */
#include "tavrin/model/text/tab_stop.h"

#include "framework/model/collection.h"
#include "model/formats/enumerations.h"

namespace tavrin {

template <>
struct Description<IKVXTabStop> : DualInterface<IKVXTabStop> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"TabStop"),
      TAVRIN_PROPERTY(XOffset, 1, u"Tab stop position ."),
      TAVRIN_PROPERTY(Alignment, 2, u"Tab stop alignment."),
  };
};

struct CKVXTabStopData : DataPart<CKVXTabStopData, IKVXTabStop> {
  KvAlignmentEnum Alignment = kvAlignmentDefault;
  // Put stores the offset as given, and nothing in this class orders a stop against its neighbours
  // or rejects a duplicate position.
  LONG XOffset = 0;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Alignment),
      TAVRIN_MEMBER(XOffset),
  };
};

class CKVXTabStop final : public Model<IKVXTabStop, CKVXTabStopData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_TabStop, .name = u"TabStop"};
  using Interfaces = InterfaceMap<IKVXTabStop, IDispatch, XmlInterfaces, IKVXObject, IMarshal>;

  HRESULT get_XOffset(LONG* value) override { return Get(XOffset, value); }
  HRESULT put_XOffset(LONG value) override { return Put(XOffset, value); }
  HRESULT get_Alignment(KvAlignmentEnum* value) override { return Get(Alignment, value); }
  HRESULT put_Alignment(KvAlignmentEnum value) override { return Put(Alignment, value); }
};
template ClassObject& ClassOf<CKVXTabStop>();

template <>
struct Description<IKVXTabStops> : DualInterface<IKVXTabStops> {
  static constexpr Slots slots[] = {CollectionMembers(u"TabStops", u"TabStop")};
};

struct CKVXTabStopsData : CollectionPart<CKVXTabStopsData, IKVXTabStops> {
  // The string names the element of each item, and matches the class name of the single tab stop.
  static constexpr Member members[] = {Items(u"TabStop")};
};

// The base does the work of the collection, so a change to how items are added or cloned belongs
// there and would affect the other collections too.
class CKVXTabStops final : public CloneableCollection<IKVXTabStops, CKVXTabStopsData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_TabStops, .name = u"TabStops"};
  using Interfaces = InterfaceMap<IKVXTabStops, IDispatch, XmlInterfaces, IKVXObject, IMarshal>;
};
template ClassObject& ClassOf<CKVXTabStops>();

}  // namespace tavrin
