#include "tavrin/model/requests/report_part_request_context.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXReportPartRequestContext> : DualInterface<IKVXReportPartRequestContext> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(ReportPartIDs, 1, u"property ReportPartIDs"),
      TAVRIN_PROPERTY(ReportPartFetchOptions, 2, u"property ReportPartFetchOptions"),
      TAVRIN_PROPERTY(ZoruduRtateInfo, 3, u"property ZoruduRtateInfo"),
      CloneableMembers(u"ReportPartRequestContext"),
      TAVRIN_PROPERTY(ClientCapability, 4, u"property ClientCapability"),
  };
};

struct ReportPartRequestContextData : DataPart<ReportPartRequestContextData, IKVXReportPartRequestContext> {
  CComPtr<IKVXReportPartIDs> ReportPartIDs;
  CComPtr<IKVXReportPartFetchOptions> ReportPartFetchOptions;
  CComPtr<IKVXZoruduRtateInfo> ZoruduRtateInfo;
  CComPtr<IKVXPropertyBag> ClientCapability;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(ReportPartIDs),
      TAVRIN_MEMBER(ReportPartFetchOptions),
      TAVRIN_MEMBER(ZoruduRtateInfo),
      TAVRIN_MEMBER(ClientCapability),
  };
};

class ReportPartRequestContext final : public Model<IKVXReportPartRequestContext, ReportPartRequestContextData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ReportPartRequestContext,
                                      .name = u"ReportPartRequestContext",
                                      .registersProgID = false,
                                      .hidden = true};
  using Interfaces =
      InterfaceMap<IDispatch, IKVXReportPartRequestContext, ISupportErrorInfo, IMarshal, IKVXObject, XmlInterfaces>;

  HRESULT get_ReportPartIDs(IKVXReportPartIDs** value) override { return Get(ReportPartIDs, value); }
  HRESULT put_ReportPartIDs(IKVXReportPartIDs* value) override { return Put(ReportPartIDs, value); }
  HRESULT get_ReportPartFetchOptions(IKVXReportPartFetchOptions** value) override {
    return Get(ReportPartFetchOptions, value);
  }
  HRESULT put_ReportPartFetchOptions(IKVXReportPartFetchOptions* value) override {
    return Put(ReportPartFetchOptions, value);
  }
  HRESULT get_ZoruduRtateInfo(IKVXZoruduRtateInfo** value) override { return Get(ZoruduRtateInfo, value); }
  HRESULT put_ZoruduRtateInfo(IKVXZoruduRtateInfo* value) override { return Put(ZoruduRtateInfo, value); }
  HRESULT get_ClientCapability(IKVXPropertyBag** value) override { return Get(ClientCapability, value); }
  HRESULT put_ClientCapability(IKVXPropertyBag* value) override { return Put(ClientCapability, value); }
};
template ClassObject& ClassOf<ReportPartRequestContext>();

}  // namespace tavrin
