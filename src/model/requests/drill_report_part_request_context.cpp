#include "tavrin/model/requests/drill_report_part_request_context.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXDrillReportPartRequestContext> : DualInterface<IKVXDrillReportPartRequestContext> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(ReportPartIDs, 1, u"property ReportPartIDs"),
      TAVRIN_PROPERTY(XOffset, 3, u"property XOffset"),
      TAVRIN_PROPERTY(YOffset, 4, u"property YOffset"),
      TAVRIN_PROPERTY(ZoruduRtateInfo, 5, u"property ZoruduRtateInfo"),
      CloneableMembers(u"DrillReportPartRequestContext"),
      TAVRIN_PROPERTY(ClientCapability, 6, u"property ClientCapability"),
  };
};

struct DrillReportPartRequestContextData
    : DataPart<DrillReportPartRequestContextData, IKVXDrillReportPartRequestContext> {
  CComPtr<IKVXReportPartIDs> ReportPartIDs;
  LONG XOffset = 0;
  LONG YOffset = 0;
  CComPtr<IKVXZoruduRtateInfo> ZoruduRtateInfo;
  CComPtr<IKVXPropertyBag> ClientCapability;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(ReportPartIDs),   TAVRIN_MEMBER(XOffset),          TAVRIN_MEMBER(YOffset),
      TAVRIN_MEMBER(ZoruduRtateInfo), TAVRIN_MEMBER(ClientCapability),
  };
};

class DrillReportPartRequestContext final
    : public Model<IKVXDrillReportPartRequestContext, DrillReportPartRequestContextData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_DrillReportPartRequestContext,
                                      .name = u"DrillReportPartRequestContext",
                                      .registersProgID = false,
                                      .hidden = true};
  using Interfaces =
      InterfaceMap<IDispatch, IKVXDrillReportPartRequestContext, ISupportErrorInfo, IKVXObject, XmlInterfaces>;

  HRESULT get_ReportPartIDs(IKVXReportPartIDs** value) override { return Get(ReportPartIDs, value); }
  HRESULT put_ReportPartIDs(IKVXReportPartIDs* value) override { return Put(ReportPartIDs, value); }
  HRESULT get_XOffset(LONG* value) override { return Get(XOffset, value); }
  HRESULT put_XOffset(LONG value) override { return Put(XOffset, value); }
  HRESULT get_YOffset(LONG* value) override { return Get(YOffset, value); }
  HRESULT put_YOffset(LONG value) override { return Put(YOffset, value); }
  HRESULT get_ZoruduRtateInfo(IKVXZoruduRtateInfo** value) override { return Get(ZoruduRtateInfo, value); }
  HRESULT put_ZoruduRtateInfo(IKVXZoruduRtateInfo* value) override { return Put(ZoruduRtateInfo, value); }
  HRESULT get_ClientCapability(IKVXPropertyBag** value) override { return Get(ClientCapability, value); }
  HRESULT put_ClientCapability(IKVXPropertyBag* value) override { return Put(ClientCapability, value); }
};
template ClassObject& ClassOf<DrillReportPartRequestContext>();

}  // namespace tavrin
