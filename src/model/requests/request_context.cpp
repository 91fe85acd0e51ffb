#include "tavrin/model/requests/request_context.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXRequestContext> : DualInterface<IKVXRequestContext> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(SubreportRequestContext, 1,
                      u"The name and location of the subreport that is being drilled down on."),
      TAVRIN_PROPERTY(TotallerNodeID, 2, u"The name and path of the group that is being drilled down on."),
      TAVRIN_PROPERTY(ZoruduRtateInfo, 3, u"property ZoruduRtateInfo"),
      CloneableMembers(u"RequestContext"),
      TAVRIN_PROPERTY(ClientCapability, 4, u"property ClientCapability"),
      TAVRIN_PROPERTY(FetchFromServer, 5, u"Determines whether or not to fetch value from server."),
  };
};

struct CRequestContextData : DataPart<CRequestContextData, IKVXRequestContext> {
  CComPtr<IKVXSubreportRequestContext> SubreportRequestContext;
  CComPtr<IKVXTotallerNodeID> TotallerNodeID;
  CComPtr<IKVXZoruduRtateInfo> ZoruduRtateInfo;
  CComPtr<IKVXPropertyBag> ClientCapability;
  RawFlag FetchFromServer = true;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(SubreportRequestContext).Element(u"SubreportContext"),
      TAVRIN_MEMBER(TotallerNodeID),
      TAVRIN_MEMBER(ZoruduRtateInfo),
      TAVRIN_MEMBER(ClientCapability),
      // The two paths name this element differently, and each knows only its own name.
      TAVRIN_MEMBER(FetchFromServer).EventElement(u"FFS"),
  };
};

class CRequestContext final : public Model<IKVXRequestContext, CRequestContextData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_RequestContext,
      .name = u"RequestContext",
      .help =
          u"This object contains information about the context in which a request is made. It takes the user's command "
          u"and sets the parameters that tell the report what it needs to give back to the viewer.",
      .registersProgID = false,
      .hidden = true};
  using Interfaces =
      InterfaceMap<IKVXRequestContext, IDispatch, ISupportErrorInfo, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_SubreportRequestContext(IKVXSubreportRequestContext** value) override {
    return GetReporting(SubreportRequestContext, value);
  }
  HRESULT put_SubreportRequestContext(IKVXSubreportRequestContext* value) override {
    return Put(SubreportRequestContext, value);
  }
  HRESULT get_TotallerNodeID(IKVXTotallerNodeID** value) override { return Get(TotallerNodeID, value); }
  HRESULT put_TotallerNodeID(IKVXTotallerNodeID* value) override { return Put(TotallerNodeID, value); }
  HRESULT get_ZoruduRtateInfo(IKVXZoruduRtateInfo** value) override { return GetReporting(ZoruduRtateInfo, value); }
  HRESULT put_ZoruduRtateInfo(IKVXZoruduRtateInfo* value) override { return Put(ZoruduRtateInfo, value); }
  HRESULT get_ClientCapability(IKVXPropertyBag** value) override { return Get(ClientCapability, value); }
  HRESULT put_ClientCapability(IKVXPropertyBag* value) override { return Put(ClientCapability, value); }
  HRESULT get_FetchFromServer(VARIANT_BOOL* value) override { return Get(FetchFromServer, value); }
  HRESULT put_FetchFromServer(VARIANT_BOOL value) override { return Put(FetchFromServer, value); }
};
template ClassObject& ClassOf<CRequestContext>();

}  // namespace tavrin
