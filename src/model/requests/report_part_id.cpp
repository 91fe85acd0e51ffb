#include "tavrin/model/requests/report_part_id.h"

#include "framework/model/collection.h"

namespace tavrin {

template <>
struct Description<IKVXReportPartID> : DualInterface<IKVXReportPartID> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"ReportPartID"),
      TAVRIN_PROPERTY(Name, 1, u"ReportPart Name"),
      TAVRIN_PROPERTY(DataContext, 2, u"Data Context"),
  };
};

struct ReportPartIDData : DataPart<ReportPartIDData, IKVXReportPartID> {
  CComBSTR Name = u"";
  CComBSTR DataContext = u"";

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Name),
      TAVRIN_MEMBER(DataContext),
  };
};

class ReportPartID final : public Model<IKVXReportPartID, ReportPartIDData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_ReportPartID, .name = u"ReportPartID", .help = u"Specify ReportPart ID"};
  using Interfaces = InterfaceMap<IDispatch, IKVXReportPartID, XmlInterfaces, ISupportErrorInfo, IKVXObject>;

  HRESULT get_Name(BSTR* value) override { return Get(Name, value); }
  HRESULT put_Name(BSTR value) override { return Put(Name, value); }
  HRESULT get_DataContext(BSTR* value) override { return Get(DataContext, value); }
  HRESULT put_DataContext(BSTR value) override { return Put(DataContext, value); }
};
template ClassObject& ClassOf<ReportPartID>();

template <>
struct Description<IKVXReportPartIDs> : DualInterface<IKVXReportPartIDs> {
  static constexpr Slots slots[] = {
      CollectionMembers(u"ReportPartIDs", u"ReportPartID"),
      TAVRIN_METHOD(CompleteDataContext, 0xF, u"method CompleteDataContext").Parameters(u"fullContext"),
  };
};

struct ReportPartIDsData : CollectionPart<ReportPartIDsData, IKVXReportPartIDs> {
  static constexpr Member members[] = {Items(u"ReportPartID")};
};

class ReportPartIDs final : public CloneableCollection<IKVXReportPartIDs, ReportPartIDsData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_ReportPartIDs, .name = u"ReportPartIDs", .help = u"Collection of ReportPartID"};
  using Interfaces = InterfaceMap<IDispatch, IKVXReportPartIDs, XmlInterfaces, ISupportErrorInfo, IKVXObject>;

  HRESULT CompleteDataContext(BSTR fullContext) override {
    const ComError outcome = MakeComError(Guard([&] {
      for (LONG i = 0; i < items.Count(); ++i) {
        if (IKVXReportPartID* part = ItemAt(i)) ThrowIfFailed(part->put_DataContext(fullContext));
      }
    }));
    if (SUCCEEDED(outcome.Error())) return S_OK;
    // It is an item's failure, so it names the item's interface.
    if (const CComQIPtr<ICreateErrorInfo> info(outcome.ErrorInfo()); info) info->SetGUID(IKVXReportPartID::iid);
    return ComErrorToHResult(outcome);
  }
};
template ClassObject& ClassOf<ReportPartIDs>();

}  // namespace tavrin
