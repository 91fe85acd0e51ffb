#include "tavrin/model/requests/subreport_request_context.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXSubreportRequestContext> : DualInterface<IKVXSubreportRequestContext> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(SubreportName, 1, u"The name of the subreport being drilled down on."),
      TAVRIN_PROPERTY(PageNumber, 2, u"The page of the report on which the subreport appears."),
      TAVRIN_PROPERTY(XPosition, 3, u"The position on the page (x-coordinate) where the subreport appears."),
      TAVRIN_PROPERTY(YPosition, 4, u"The position on the page (y-coordinate) where the subreport appears."),
      TAVRIN_PROPERTY(TotallerNodeID, 5, u"The name and path of the group that is being drilled down on."),
      CloneableMembers(u"SubreportRequestContext"),
  };
};

struct CSubreportRequestContextData : DataPart<CSubreportRequestContextData, IKVXSubreportRequestContext> {
  CComPtr<IKVXTotallerNodeID> TotallerNodeID;
  CComBSTR SubreportName;
  LONG XPosition = 0;
  LONG YPosition = 0;
  LONG PageNumber = 1;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(TotallerNodeID),
      TAVRIN_MEMBER(SubreportName),
      TAVRIN_MEMBER(XPosition).Element(u"XOffset"),
      TAVRIN_MEMBER(YPosition).Element(u"YOffset"),
      TAVRIN_MEMBER(PageNumber),
  };
};

class CSubreportRequestContext final : public Model<IKVXSubreportRequestContext, CSubreportRequestContextData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_SubreportRequestContext,
                                      .name = u"SubreportRequestContext",
                                      .help =
                                          u"This object provides the view context for a subreport. It identifies the "
                                          u"subreport instance that the viewer will display when drilling down on a "
                                          u"subreport. This context is only valid when drilling down on a subreport.",
                                      .registersProgID = false,
                                      .hidden = true};
  using Interfaces =
      InterfaceMap<IKVXSubreportRequestContext, IDispatch, IKVXObject, XmlInterfaces, ISupportErrorInfo, IMarshal>;

  HRESULT get_SubreportName(BSTR* value) override { return GetReporting(SubreportName, value); }
  HRESULT put_SubreportName(BSTR value) override { return Put(SubreportName, value); }
  HRESULT get_PageNumber(LONG* value) override { return Get(PageNumber, value); }
  HRESULT put_PageNumber(LONG value) override { return Put(PageNumber, value); }
  HRESULT get_XPosition(LONG* value) override { return Get(XPosition, value); }
  HRESULT put_XPosition(LONG value) override { return Put(XPosition, value); }
  HRESULT get_YPosition(LONG* value) override { return Get(YPosition, value); }
  HRESULT put_YPosition(LONG value) override { return Put(YPosition, value); }
  HRESULT get_TotallerNodeID(IKVXTotallerNodeID** value) override { return GetReporting(TotallerNodeID, value); }
  HRESULT put_TotallerNodeID(IKVXTotallerNodeID* value) override { return Put(TotallerNodeID, value); }
};
template ClassObject& ClassOf<CSubreportRequestContext>();

}  // namespace tavrin
