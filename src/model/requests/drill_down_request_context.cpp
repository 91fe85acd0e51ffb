#include "tavrin/model/requests/drill_down_request_context.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXDrillDownRequestContext> : DualInterface<IKVXDrillDownRequestContext> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(PageRequestContext, 1, u"property PageRequestContext"),
      TAVRIN_PROPERTY(XPosition, 2, u"property XPosition"),
      TAVRIN_PROPERTY(YPosition, 3, u"property YPosition"),
      CloneableMembers(u"DrillDownRequestContext"),
  };
};

struct KVDrillDownRequestContextData : DataPart<KVDrillDownRequestContextData, IKVXDrillDownRequestContext> {
  CComPtr<IKVXPageRequestContext> PageRequestContext;
  LONG XPosition = 0;
  LONG YPosition = 0;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(PageRequestContext),
      TAVRIN_MEMBER(XPosition),
      TAVRIN_MEMBER(YPosition),
  };
};

class KVDrillDownRequestContext final : public Model<IKVXDrillDownRequestContext, KVDrillDownRequestContextData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_DrillDownRequestContext,
                                      .name = u"DrillDownRequestContext",
                                      .registersProgID = false,
                                      .hidden = true};
  using Interfaces =
      InterfaceMap<IDispatch, IKVXDrillDownRequestContext, IKVXObject, XmlInterfaces, ISupportErrorInfo, IMarshal>;

  HRESULT get_PageRequestContext(IKVXPageRequestContext** value) override {
    return GetReporting(PageRequestContext, value);
  }
  HRESULT put_PageRequestContext(IKVXPageRequestContext* value) override { return Put(PageRequestContext, value); }
  HRESULT get_XPosition(LONG* value) override { return GetReporting(XPosition, value); }
  HRESULT put_XPosition(LONG value) override { return Put(XPosition, value); }
  HRESULT get_YPosition(LONG* value) override { return GetReporting(YPosition, value); }
  HRESULT put_YPosition(LONG value) override { return Put(YPosition, value); }
};
template ClassObject& ClassOf<KVDrillDownRequestContext>();

}  // namespace tavrin
