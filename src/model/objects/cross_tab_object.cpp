#include "tavrin/model/objects/cross_tab_object.h"

#include "model/objects/report_object_impl.h"

namespace tavrin {

template <>
struct Description<IKVXCrossTabObject> : DualInterface<IKVXCrossTabObject, IKVXReportObject> {
  static constexpr Slots slots[] = {TAVRIN_PROPERTY(CrossTabFormat, 62)};
};

struct CQXCrossTabObjectProperties
    : DataPart<CQXCrossTabObjectProperties, IKVXCrossTabObject, IKVXReportObjectImplData> {
  CComPtr<IKVXCrossTabFormat> CrossTabFormat;

  static constexpr Member members[] = {TAVRIN_MEMBER(CrossTabFormat)};
};

class CQXCrossTabObject final
    : public IKVXReportObjectImpl<kvReportObjectKindCrosstab, IKVXCrossTabObject, CQXCrossTabObjectProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_CrossTabObject, .name = u"CrossTabObject"};
  using Interfaces = InterfaceMap<IKVXCrossTabObject, IKVXReportObject, IDispatch, ISupportErrorInfo, XmlInterfaces,
                                  IMarshal, IKVXObject>;

  HRESULT get_CrossTabFormat(IKVXCrossTabFormat** value) override {
    return GetOrCreate(CrossTabFormat, CLSID_CrossTabFormat, value, {.failureName = u"CrossTabFormat"});
  }
  HRESULT put_CrossTabFormat(IKVXCrossTabFormat* value) override { return Put(CrossTabFormat, value); }
};
template ClassObject& ClassOf<CQXCrossTabObject>();

}  // namespace tavrin
