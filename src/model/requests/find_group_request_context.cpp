#include "tavrin/model/requests/find_group_request_context.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXFindGroupRequestContext> : DualInterface<IKVXFindGroupRequestContext> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(RequestContext, 1, u"property RequestContext"),
      TAVRIN_PROPERTY(GroupPath, 2, u"property GroupPath"),
      CloneableMembers(u"FindGroupRequestContext"),
  };
};

struct KVFindGroupRequestContextData : DataPart<KVFindGroupRequestContextData, IKVXFindGroupRequestContext> {
  CComPtr<IKVXGroupPath> GroupPath;
  CComPtr<IKVXRequestContext> RequestContext;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(GroupPath),
      TAVRIN_MEMBER(RequestContext),
  };
};

class KVFindGroupRequestContext final : public Model<IKVXFindGroupRequestContext, KVFindGroupRequestContextData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_FindGroupRequestContext,
                                      .name = u"FindGroupRequestContext",
                                      .registersProgID = false,
                                      .hidden = true};
  using Interfaces =
      InterfaceMap<IDispatch, IKVXFindGroupRequestContext, ISupportErrorInfo, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_RequestContext(IKVXRequestContext** value) override { return GetReporting(RequestContext, value); }
  HRESULT put_RequestContext(IKVXRequestContext* value) override { return Put(RequestContext, value); }
  HRESULT get_GroupPath(IKVXGroupPath** value) override { return GetReporting(GroupPath, value); }
  HRESULT put_GroupPath(IKVXGroupPath* value) override { return Put(GroupPath, value); }
};
template ClassObject& ClassOf<KVFindGroupRequestContext>();

}  // namespace tavrin
