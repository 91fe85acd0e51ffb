#include "framework/model/collection.h"
#include "model/objects/report_object_impl.h"

namespace tavrin {

class CQXReportObject final : public IKVXReportObjectImpl<kvReportObjectKindInvalid, IKVXReportObject> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ReportObject, .name = u"ReportObject", .creatable = false};
  using Interfaces = InterfaceMap<IKVXReportObject, IDispatch, IKVXObject, XmlInterfaces, IMarshal>;
};
template ClassObject& ClassOf<CQXReportObject>();

template <>
struct Description<IKVXReportObjects> : DualInterface<IKVXReportObjects> {
  static constexpr Slots slots[] = {CollectionMembers(u"ReportObjects", u"ReportObject")};
};

struct CQXReportObjectsData : CollectionPart<CQXReportObjectsData, IKVXReportObjects> {
  static constexpr Member members[] = {Items(u"ReportObject")};
};

class CQXReportObjects final : public CloneableCollection<IKVXReportObjects, CQXReportObjectsData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ReportObjects, .name = u"ReportObjects"};
  using Interfaces = InterfaceMap<IKVXReportObjects, IDispatch, XmlInterfaces, IKVXObject, IMarshal>;
};
template ClassObject& ClassOf<CQXReportObjects>();

}  // namespace tavrin
