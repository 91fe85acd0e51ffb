#include "tavrin/model/requests/page_request_context.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXPageRequestContext> : DualInterface<IKVXPageRequestContext> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(RequestContext, 1, u"The page context that determines what will be displayed in the viewer."),
      TAVRIN_PROPERTY(PageNumber, 2, u"The page number of the report that the user has requested."),
      CloneableMembers(u"PageRequestContext"),
      TAVRIN_PROPERTY(AllowIncompletePage, 3, u"The flag that indicates if an incomplete page is accepted."),
      TAVRIN_PROPERTY(AllowIncompletePageCount, 4, u"The flag that indicates if an incomplete page count is accepted."),
  };
};

struct KVPageRequestContextData : DataPart<KVPageRequestContextData, IKVXPageRequestContext> {
  CComPtr<IKVXRequestContext> RequestContext;
  LONG PageNumber = 1;
  bool AllowIncompletePage = false;
  bool AllowIncompletePageCount = false;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(RequestContext),
      TAVRIN_MEMBER(PageNumber),
      TAVRIN_MEMBER(AllowIncompletePage),
      TAVRIN_MEMBER(AllowIncompletePageCount),
  };
};

class KVPageRequestContext final : public Model<IKVXPageRequestContext, KVPageRequestContextData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_PageRequestContext,
      .name = u"PageRequestContext",
      .help =
          u"When viewing a report, there are three main components: the toolbar, group tree, and page. This object "
          u"stores context information about the page that the viewer will display.",
      .registersProgID = false,
      .hidden = true};
  using Interfaces =
      InterfaceMap<IDispatch, XmlInterfaces, IKVXPageRequestContext, ISupportErrorInfo, IMarshal, IKVXObject>;

  HRESULT get_RequestContext(IKVXRequestContext** value) override { return GetReporting(RequestContext, value); }
  HRESULT put_RequestContext(IKVXRequestContext* value) override { return Put(RequestContext, value); }
  HRESULT get_PageNumber(LONG* value) override { return GetReporting(PageNumber, value); }
  HRESULT put_PageNumber(LONG value) override { return Put(PageNumber, value); }
  HRESULT get_AllowIncompletePage(VARIANT_BOOL* value) override { return Get(AllowIncompletePage, value); }
  HRESULT put_AllowIncompletePage(VARIANT_BOOL value) override { return Put(AllowIncompletePage, value); }
  HRESULT get_AllowIncompletePageCount(VARIANT_BOOL* value) override { return Get(AllowIncompletePageCount, value); }
  HRESULT put_AllowIncompletePageCount(VARIANT_BOOL value) override { return Put(AllowIncompletePageCount, value); }
};
template ClassObject& ClassOf<KVPageRequestContext>();

}  // namespace tavrin
