#include "tavrin/model/requests/totaller_request_context.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXTotallerRequestContext> : DualInterface<IKVXTotallerRequestContext> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(RequestContext, 1, u"The context that determines what will be displayed in the viewer."),
      TAVRIN_PROPERTY(StartingChildNumber, 2, u"property StartingChildNumber"),
      TAVRIN_PROPERTY(NumberLevelsPastRoot, 3, u"property NumberLevelsPastRoot"),
      TAVRIN_PROPERTY(MaxNodeCounts, 4, u"property MaxNodeCounts"),
      TAVRIN_PROPERTY(RootGroupPath, 5, u"property RootGroupPath"),
      CloneableMembers(u"TotallerRequestContext"),
  };
};

struct KVTotallerRequestContextData : DataPart<KVTotallerRequestContextData, IKVXTotallerRequestContext> {
  CComVariant MaxNodeCounts;
  LONG NumberLevelsPastRoot = 0;
  LONG StartingChildNumber = 0;
  CComPtr<IKVXRequestContext> RequestContext;
  CComPtr<IKVXGroupPath> RootGroupPath;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(MaxNodeCounts).NotPersisted(),
      TAVRIN_MEMBER(NumberLevelsPastRoot),
      TAVRIN_MEMBER(StartingChildNumber),
      TAVRIN_MEMBER(RequestContext),
      TAVRIN_MEMBER(RootGroupPath),
  };
};

class KVTotallerRequestContext final : public Model<IKVXTotallerRequestContext, KVTotallerRequestContextData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_TotallerRequestContext,
      .name = u"TotallerRequestContext",
      .help =
          u"When viewing a report, there are three main components: the toolbar, group tree, and page. This object "
          u"provides the context of the group tree that will be presented to the user.",
      .registersProgID = false,
      .hidden = true};
  using Interfaces = InterfaceMap<IDispatch, IKVXTotallerRequestContext, IKVXObject, ISPersistXml, IKVSAXEventHandler,
                                  IKVXmlSerialize, ISupportErrorInfo, IMarshal>;

  HRESULT get_RequestContext(IKVXRequestContext** value) override { return GetReporting(RequestContext, value); }
  HRESULT put_RequestContext(IKVXRequestContext* value) override { return Put(RequestContext, value); }
  HRESULT get_StartingChildNumber(LONG* value) override { return GetReporting(StartingChildNumber, value); }
  HRESULT put_StartingChildNumber(LONG value) override { return Put(StartingChildNumber, value); }
  HRESULT get_NumberLevelsPastRoot(LONG* value) override { return GetReporting(NumberLevelsPastRoot, value); }
  HRESULT put_NumberLevelsPastRoot(LONG value) override { return Put(NumberLevelsPastRoot, value); }
  HRESULT get_MaxNodeCounts(VARIANT* value) override { return GetReporting(MaxNodeCounts, value); }
  HRESULT put_MaxNodeCounts(VARIANT value) override { return Put(MaxNodeCounts, value); }
  HRESULT get_RootGroupPath(IKVXGroupPath** value) override { return GetReporting(RootGroupPath, value); }
  HRESULT put_RootGroupPath(IKVXGroupPath* value) override { return Put(RootGroupPath, value); }
};
template ClassObject& ClassOf<KVTotallerRequestContext>();

}  // namespace tavrin
