#include "tavrin/model/requests/find_text_request_context.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<KvSearchModeEnum> : Enumeration {
  static constexpr GUID guid = "{D0898F24-8908-11D4-9C4A-00A0C9A41661}"_guid;
  static constexpr bool hidden = true;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvSearchModeForward, u"Forward"),
      TAVRIN_CONSTANT(kvSearchModeBackward, u"Backward"),
  };
};

template <>
struct Description<IKVXFindTextRequestContext> : DualInterface<IKVXFindTextRequestContext> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(PageRequestContext, 1, u"property PageRequestContext"),
      TAVRIN_PROPERTY(Text, 2, u"property Text"),
      TAVRIN_PROPERTY(SearchDirection, 3, u"property SearchDirection"),
      CloneableMembers(u"FindTextRequestContext"),
  };
};

struct KVFindTextRequestContextData : DataPart<KVFindTextRequestContextData, IKVXFindTextRequestContext> {
  CComPtr<IKVXPageRequestContext> PageRequestContext;
  CComBSTR Text;
  KvSearchModeEnum SearchDirection = kvSearchModeForward;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(PageRequestContext),
      TAVRIN_MEMBER(Text),
      TAVRIN_MEMBER(SearchDirection),
  };
};

class KVFindTextRequestContext final : public Model<IKVXFindTextRequestContext, KVFindTextRequestContextData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_FindTextRequestContext, .name = u"FindTextRequestContext", .registersProgID = false, .hidden = true};
  using Interfaces =
      InterfaceMap<IDispatch, IKVXFindTextRequestContext, ISupportErrorInfo, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_PageRequestContext(IKVXPageRequestContext** value) override {
    return GetReporting(PageRequestContext, value);
  }
  HRESULT put_PageRequestContext(IKVXPageRequestContext* value) override { return Put(PageRequestContext, value); }
  HRESULT get_Text(BSTR* value) override { return GetReporting(Text, value); }
  HRESULT put_Text(BSTR value) override { return Put(Text, value); }
  HRESULT get_SearchDirection(KvSearchModeEnum* value) override { return GetReporting(SearchDirection, value); }
  HRESULT put_SearchDirection(KvSearchModeEnum value) override { return Put(SearchDirection, value); }
};
template ClassObject& ClassOf<KVFindTextRequestContext>();

}  // namespace tavrin
