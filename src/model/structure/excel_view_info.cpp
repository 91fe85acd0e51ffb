#include "tavrin/model/structure/excel_view_info.h"

#include "framework/model/collection.h"

namespace tavrin {

template <>
struct Description<IKVXExcelViewInfo> : DualInterface<IKVXExcelViewInfo> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      CloneableMembers(u"ExcelViewInfo"),
      TAVRIN_PROPERTY(GroupPath, 1, u"property GroupPath"),
      TAVRIN_PROPERTY(LinkedData, 2, u"property LinkedData"),
      TAVRIN_PROPERTY(SelectedData, 3, u"property SelectedData"),
      TAVRIN_PROPERTY(Dirty, 4, u"property Dirty"),
      TAVRIN_METHOD(SetDestination, 5, u"method SetDestination").Parameters(u"Sheet", u"Table", u"Range"),
      TAVRIN_PROPERTY(DestinationSheet, 6, u"property DestinationSheet"),
      TAVRIN_PROPERTY(DestinationTable, 7, u"property DestinationTable"),
      TAVRIN_PROPERTY(DestinationRange, 8, u"property DestinationRange"),
      TAVRIN_PROPERTY(SearchFilter, 9, u"property SearchFilter"),
      TAVRIN_PROPERTY(SearchFields, 10, u"property SearchFields"),
  };
};

struct CQXExcelViewInfoProperties : DataPart<CQXExcelViewInfoProperties, IKVXExcelViewInfo> {
  CComPtr<IKVXGroupPath> GroupPath;
  bool LinkedData = false;
  bool SelectedData = false;
  bool Dirty = true;
  CComPtr<IKVXFilter> SearchFilter;
  CComPtr<IKVXFields> SearchFields;
  CComBSTR DestinationSheet;
  CComBSTR DestinationTable;
  CComBSTR DestinationRange;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(GroupPath),
      TAVRIN_MEMBER(LinkedData),
      TAVRIN_MEMBER(SelectedData),
      TAVRIN_MEMBER(Dirty),
      TAVRIN_MEMBER(SearchFilter),
      TAVRIN_MEMBER(SearchFields),
      TAVRIN_MEMBER(DestinationSheet).Element(u"Sheet"),
      TAVRIN_MEMBER(DestinationTable).Element(u"Table"),
      TAVRIN_MEMBER(DestinationRange).Element(u"Range"),
  };
};

class CQXExcelViewInfo final : public Model<IKVXExcelViewInfo, CQXExcelViewInfoProperties> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_ExcelViewInfo, .name = u"ExcelViewInfo", .registersProgID = false, .hidden = true};
  using Interfaces = InterfaceMap<IKVXExcelViewInfo, IDispatch, XmlInterfaces, IKVXObject>;

  HRESULT get_GroupPath(IKVXGroupPath** value) override { return Get(GroupPath, value); }
  HRESULT put_GroupPath(IKVXGroupPath* value) override { return Put(GroupPath, value); }
  HRESULT get_LinkedData(VARIANT_BOOL* value) override { return Get(LinkedData, value); }
  HRESULT put_LinkedData(VARIANT_BOOL value) override { return Put(LinkedData, value); }
  HRESULT get_SelectedData(VARIANT_BOOL* value) override { return Get(SelectedData, value); }
  HRESULT put_SelectedData(VARIANT_BOOL value) override { return Put(SelectedData, value); }
  HRESULT get_Dirty(VARIANT_BOOL* value) override { return Get(Dirty, value); }
  HRESULT put_Dirty(VARIANT_BOOL value) override { return Put(Dirty, value); }
  HRESULT get_DestinationSheet(BSTR* value) override { return Get(DestinationSheet, value); }
  HRESULT put_DestinationSheet(BSTR value) override { return Put(DestinationSheet, value); }
  HRESULT get_DestinationTable(BSTR* value) override { return Get(DestinationTable, value); }
  HRESULT put_DestinationTable(BSTR value) override { return Put(DestinationTable, value); }
  HRESULT get_DestinationRange(BSTR* value) override { return Get(DestinationRange, value); }
  HRESULT put_DestinationRange(BSTR value) override { return Put(DestinationRange, value); }
  HRESULT get_SearchFilter(IKVXFilter** value) override { return Get(SearchFilter, value); }
  HRESULT put_SearchFilter(IKVXFilter* value) override { return Put(SearchFilter, value); }
  HRESULT get_SearchFields(IKVXFields** value) override { return Get(SearchFields, value); }
  HRESULT put_SearchFields(IKVXFields* value) override { return Put(SearchFields, value); }

  HRESULT SetDestination(BSTR sheet, BSTR table, BSTR range) override {
    HRESULT hr = put_DestinationSheet(sheet);
    if (SUCCEEDED(hr)) hr = put_DestinationTable(table);
    if (SUCCEEDED(hr)) hr = put_DestinationRange(range);
    return hr;
  }
};
template ClassObject& ClassOf<CQXExcelViewInfo>();

template <>
struct Description<IKVXExcelViewInfos> : DualInterface<IKVXExcelViewInfos> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      CollectionMembers(u"ExcelViewInfos", u"ExcelViewInfo"),
  };
};

struct CQXExcelViewInfosData : CollectionPart<CQXExcelViewInfosData, IKVXExcelViewInfos> {
  static constexpr Member members[] = {Items(u"ViewInfo")};
};

class CQXExcelViewInfos final : public CloneableCollection<IKVXExcelViewInfos, CQXExcelViewInfosData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_ExcelViewInfos, .name = u"ExcelViewInfos", .registersProgID = false, .hidden = true};
  using Interfaces = InterfaceMap<IKVXExcelViewInfos, IDispatch, XmlInterfaces, IKVXObject>;
};
template ClassObject& ClassOf<CQXExcelViewInfos>();

}  // namespace tavrin
