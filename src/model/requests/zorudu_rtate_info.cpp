#include "tavrin/model/requests/zorudu_rtate_info.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXZoruduRtateInfo> : DualInterface<IKVXZoruduRtateInfo> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(DatabaseLogOnInfos, 1, u"property DatabaseLogOnInfos"),
      TAVRIN_PROPERTY(SelectionFormula, 2, u"property SelectionFormula"),
      TAVRIN_PROPERTY(ParameterFields, 3, u"property ParameterFields"),
      CloneableMembers(u"ZoruduRtateInfo"),
      TAVRIN_PROPERTY(ViewTimeSelectionFormula, 4, u"property ViewTimeSelectionFormula"),
      TAVRIN_PROPERTY(GroupSelectionFormula, 5, u"property GroupSelectionFormula"),
      TAVRIN_PROPERTY(InteractiveSortInfos, 6, u"property InteractiveSortInfos"),
      TAVRIN_PROPERTY(ClientSupportsCaching, 7, u"property ClientSupportsCaching"),
  };
};

struct ZoruduRtateInfoData : DataPart<ZoruduRtateInfoData, IKVXZoruduRtateInfo> {
  CComPtr<IKVXFields> ParameterFields;
  CComPtr<IKVXConnectionInfos> DatabaseLogOnInfos;
  CComBSTR SelectionFormula;
  CComBSTR ViewTimeSelectionFormula;
  CComBSTR GroupSelectionFormula;
  CComPtr<IKVXSortInfos> InteractiveSortInfos;
  RawFlag ClientSupportsCaching = false;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(ParameterFields),
      TAVRIN_MEMBER(DatabaseLogOnInfos).Element(u"ConnectionInfos"),
      TAVRIN_MEMBER(SelectionFormula),
      // Stored files and peers have this spelling.
      TAVRIN_MEMBER(ViewTimeSelectionFormula).Element(u"ViewTimeSelecitonFormula"),
      TAVRIN_MEMBER(GroupSelectionFormula),
      TAVRIN_MEMBER(InteractiveSortInfos),
      TAVRIN_MEMBER(ClientSupportsCaching),
  };
};

class ZoruduRtateInfo final : public Model<IKVXZoruduRtateInfo, ZoruduRtateInfoData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_ZoruduRtateInfo, .name = u"ZoruduRtateInfo", .registersProgID = false, .hidden = true};
  using Interfaces = InterfaceMap<IKVXZoruduRtateInfo, IDispatch, IKVXObject, XmlInterfaces>;

  HRESULT get_DatabaseLogOnInfos(IKVXConnectionInfos** value) override {
    return GetReporting(DatabaseLogOnInfos, value);
  }
  HRESULT put_DatabaseLogOnInfos(IKVXConnectionInfos* value) override { return Put(DatabaseLogOnInfos, value); }
  HRESULT get_SelectionFormula(BSTR* value) override { return Get(SelectionFormula, value); }
  HRESULT put_SelectionFormula(BSTR value) override { return Put(SelectionFormula, value); }
  HRESULT get_ParameterFields(IKVXFields** value) override { return Get(ParameterFields, value); }
  HRESULT put_ParameterFields(IKVXFields* value) override { return Put(ParameterFields, value); }
  HRESULT get_ViewTimeSelectionFormula(BSTR* value) override { return Get(ViewTimeSelectionFormula, value); }
  HRESULT put_ViewTimeSelectionFormula(BSTR value) override { return Put(ViewTimeSelectionFormula, value); }
  HRESULT get_GroupSelectionFormula(BSTR* value) override { return Get(GroupSelectionFormula, value); }
  HRESULT put_GroupSelectionFormula(BSTR value) override { return Put(GroupSelectionFormula, value); }
  HRESULT get_InteractiveSortInfos(IKVXSortInfos** value) override { return Get(InteractiveSortInfos, value); }
  HRESULT put_InteractiveSortInfos(IKVXSortInfos* value) override { return Put(InteractiveSortInfos, value); }
  HRESULT get_ClientSupportsCaching(VARIANT_BOOL* value) override { return Get(ClientSupportsCaching, value); }
  HRESULT put_ClientSupportsCaching(VARIANT_BOOL value) override { return Put(ClientSupportsCaching, value); }
};
template ClassObject& ClassOf<ZoruduRtateInfo>();

}  // namespace tavrin
