#include "tavrin/model/objects/cross_tab_format.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXCrossTabFormat> : DualInterface<IKVXCrossTabFormat> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      CloneableMembers(u"CrossTabFormat"),
      TAVRIN_PROPERTY(CrossTabStyle, 1),
  };
};

struct CKVXCrossTabFormatData : DataPart<CKVXCrossTabFormatData, IKVXCrossTabFormat> {
  CComPtr<IKVXCrossTabStyle> CrossTabStyle;

  static constexpr Member members[] = {TAVRIN_MEMBER(CrossTabStyle)};
};

class CKVXCrossTabFormat final : public Model<IKVXCrossTabFormat, CKVXCrossTabFormatData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_CrossTabFormat, .name = u"CrossTabFormat", .registersProgID = false, .hidden = true};
  using Interfaces = InterfaceMap<IKVXCrossTabFormat, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_CrossTabStyle(IKVXCrossTabStyle** value) override {
    return GetOrCreate(CrossTabStyle, CLSID_CrossTabStyle, value, {.failureName = u"CrossTabStyle"});
  }
  HRESULT put_CrossTabStyle(IKVXCrossTabStyle* value) override { return Put(CrossTabStyle, value); }
};
template ClassObject& ClassOf<CKVXCrossTabFormat>();

}  // namespace tavrin
