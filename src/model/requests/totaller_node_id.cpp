#include "tavrin/model/requests/totaller_node_id.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXTotallerNodeID> : DualInterface<IKVXTotallerNodeID> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(GroupPath, 1, u"The path of the group that is being drilled down on."),
      TAVRIN_PROPERTY(GroupName, 2, u"The name of the group in text form that is being drilled down on."),
      TAVRIN_PROPERTY(GroupNamePath, 3, u"property GroupNamePath"),
      CloneableMembers(u"TotallerNodeID"),
  };
};

struct KVTotallerNodeIDData : DataPart<KVTotallerNodeIDData, IKVXTotallerNodeID> {
  CComPtr<IKVXGroupPath> GroupPath;
  CComBSTR GroupName;
  CComBSTR GroupNamePath;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(GroupPath),
      TAVRIN_MEMBER(GroupName),
      TAVRIN_MEMBER(GroupNamePath),
  };
};

class KVTotallerNodeID final : public Model<IKVXTotallerNodeID, KVTotallerNodeIDData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_TotallerNodeID,
                                      .name = u"TotallerNodeID",
                                      .help =
                                          u"This object is used to uniquely identify the group that the user is "
                                          u"drilling down on in either a report or subreport.",
                                      .registersProgID = false,
                                      .hidden = true};
  using Interfaces =
      InterfaceMap<IDispatch, IKVXTotallerNodeID, IKVXObject, XmlInterfaces, ISupportErrorInfo, IMarshal>;

  HRESULT get_GroupPath(IKVXGroupPath** value) override { return GetReporting(GroupPath, value); }
  HRESULT put_GroupPath(IKVXGroupPath* value) override { return Put(GroupPath, value); }
  HRESULT get_GroupName(BSTR* value) override { return Get(GroupName, value); }
  HRESULT put_GroupName(BSTR value) override { return Put(GroupName, value); }
  HRESULT get_GroupNamePath(BSTR* value) override { return Get(GroupNamePath, value); }
  HRESULT put_GroupNamePath(BSTR value) override { return Put(GroupNamePath, value); }
};
template ClassObject& ClassOf<KVTotallerNodeID>();

}  // namespace tavrin
