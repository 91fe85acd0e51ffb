#include "tavrin/model/requests/report_part_navigation_request_context.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXReportPartNavigationRequestContext> : DualInterface<IKVXReportPartNavigationRequestContext> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(ReportPart, 1, u"property ReportPart"),
      TAVRIN_PROPERTY(ZoruduRtateInfo, 2, u"property ZoruduRtateInfo"),
      CloneableMembers(u"ReportPartNavigationRequestContext"),
      TAVRIN_PROPERTY(ClientCapability, 3, u"property ClientCapability"),
  };
};

struct CKVXReportPartNavigationRequestContextData
    : DataPart<CKVXReportPartNavigationRequestContextData, IKVXReportPartNavigationRequestContext> {
  CComPtr<IKVXReportPartID> ReportPart;
  CComPtr<IKVXZoruduRtateInfo> ZoruduRtateInfo;
  CComPtr<IKVXPropertyBag> ClientCapability;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(ReportPart).Element(u"ReportPartID"),
      TAVRIN_MEMBER(ZoruduRtateInfo),
      TAVRIN_MEMBER(ClientCapability),
  };
};

class CKVXReportPartNavigationRequestContext final
    : public Model<IKVXReportPartNavigationRequestContext, CKVXReportPartNavigationRequestContextData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ReportPartNavigationRequestContext,
                                      .name = u"ReportPartNavigationRequestContext",
                                      .registersProgID = false,
                                      .hidden = true};
  using Interfaces = InterfaceMap<IKVXReportPartNavigationRequestContext, IDispatch, ISupportErrorInfo, IMarshal,
                                  IKVXObject, XmlInterfaces>;

  HRESULT get_ReportPart(IKVXReportPartID** value) override {
    return GetOrCreate(ReportPart, CLSID_ReportPartID, value, {.pointerFirst = true});
  }
  HRESULT put_ReportPart(IKVXReportPartID* value) override { return Put(ReportPart, value); }
  HRESULT get_ZoruduRtateInfo(IKVXZoruduRtateInfo** value) override { return Get(ZoruduRtateInfo, value); }
  HRESULT put_ZoruduRtateInfo(IKVXZoruduRtateInfo* value) override { return Put(ZoruduRtateInfo, value); }
  HRESULT get_ClientCapability(IKVXPropertyBag** value) override { return Get(ClientCapability, value); }
  HRESULT put_ClientCapability(IKVXPropertyBag* value) override { return Put(ClientCapability, value); }
};
template ClassObject& ClassOf<CKVXReportPartNavigationRequestContext>();

}  // namespace tavrin
