// The kinds that only hold a place on a section, and add nothing to what every report object has.

#include "model/objects/report_object_impl.h"
#include "tavrin/model/objects/flash_object.h"
#include "tavrin/model/objects/map_object.h"
#include "tavrin/model/objects/olap_grid_object.h"

namespace tavrin {

template <KvReportObjectKindEnum kind, class Main>
class PlaceholderObject : public IKVXReportObjectImpl<kind, Main> {
 public:
  using Interfaces =
      InterfaceMap<Main, IKVXReportObject, IDispatch, ISupportErrorInfo, XmlInterfaces, IMarshal, IKVXObject>;
};

template <>
struct Description<IKVXMapObject> : DualInterface<IKVXMapObject, IKVXReportObject> {};

class CQXMapObject final : public PlaceholderObject<kvReportObjectKindMap, IKVXMapObject> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_MapObject, .name = u"MapObject"};
};
template ClassObject& ClassOf<CQXMapObject>();

template <>
struct Description<IKVXOlapGridObject> : DualInterface<IKVXOlapGridObject, IKVXReportObject> {};

class CQXOlapGridObject final : public PlaceholderObject<kvReportObjectKindOlapGrid, IKVXOlapGridObject> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_OlapGridObject, .name = u"OlapGridObject"};
};
template ClassObject& ClassOf<CQXOlapGridObject>();

template <>
struct Description<IKVXFlashObject> : DualInterface<IKVXFlashObject, IKVXReportObject> {};

class CQXFlashObject final : public PlaceholderObject<kvReportObjectKindFlash, IKVXFlashObject> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_FlashObject, .name = u"FlashObject"};
};
template ClassObject& ClassOf<CQXFlashObject>();

}  // namespace tavrin
