#include "tavrin/model/objects/subreport_object.h"

#include "model/objects/report_object_impl.h"

namespace tavrin {

template <>
struct Description<IKVXSubreportObject> : DualInterface<IKVXSubreportObject, IKVXReportObject> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(SubreportName, 0x33, u"The name of the subreport."),
      TAVRIN_PROPERTY(EnableOnDemand, 0x34, u"True if it's an on-demand subreport."),
      TAVRIN_PROPERTY(SubreportLinks, 0x35, u"property SubreportLinks"),
      TAVRIN_PROPERTY(IsImported, 0x36, u"True if it's an imported subreport."),
      TAVRIN_PROPERTY(EnableReimport, 0x37, u"True if re-import subreport when opening."),
      TAVRIN_PROPERTY(SubreportLocation, 0x38, u"property SubreportLocation"),
  };
};

struct CQXSubreportObjectProperties
    : DataPart<CQXSubreportObjectProperties, IKVXSubreportObject, IKVXReportObjectImplData> {
  CComBSTR SubreportName;
  RawFlag EnableOnDemand = false;
  CComPtr<IKVXSubreportLinks> SubreportLinks;
  RawFlag IsImported = false;
  RawFlag EnableReimport = false;
  CComBSTR SubreportLocation;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(SubreportName),
      TAVRIN_MEMBER(EnableOnDemand).Element(u"OnDemand"),
      TAVRIN_MEMBER(SubreportLinks).Element(u"Links"),
      TAVRIN_MEMBER(IsImported),
      TAVRIN_MEMBER(EnableReimport).Element(u"Reimport"),
      TAVRIN_MEMBER(SubreportLocation),
  };
};

class CQXSubreportObject final
    : public IKVXReportObjectImpl<kvReportObjectKindSubreport, IKVXSubreportObject, CQXSubreportObjectProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_SubreportObject, .name = u"SubreportObject"};
  using Interfaces = InterfaceMap<IDispatch, IKVXSubreportObject, IKVXReportObject, ISupportErrorInfo, XmlInterfaces,
                                  IMarshal, IKVXObject>;

  HRESULT get_SubreportName(BSTR* value) override { return Get(SubreportName, value); }
  HRESULT put_SubreportName(BSTR value) override { return Put(SubreportName, value); }
  HRESULT get_EnableOnDemand(VARIANT_BOOL* value) override { return Get(EnableOnDemand, value); }
  HRESULT put_EnableOnDemand(VARIANT_BOOL value) override { return Put(EnableOnDemand, value); }
  HRESULT get_SubreportLinks(IKVXSubreportLinks** value) override {
    return GetOrCreate(SubreportLinks, CLSID_SubreportLinks, value, {.failureName = u"SubreportLinks"});
  }
  HRESULT put_SubreportLinks(IKVXSubreportLinks* value) override { return Put(SubreportLinks, value); }
  HRESULT get_IsImported(VARIANT_BOOL* value) override { return Get(IsImported, value); }
  HRESULT put_IsImported(VARIANT_BOOL value) override { return Put(IsImported, value); }
  HRESULT get_EnableReimport(VARIANT_BOOL* value) override { return Get(EnableReimport, value); }
  HRESULT put_EnableReimport(VARIANT_BOOL value) override { return Put(EnableReimport, value); }
  HRESULT get_SubreportLocation(BSTR* value) override { return Get(SubreportLocation, value); }
  HRESULT put_SubreportLocation(BSTR value) override { return Put(SubreportLocation, value); }
};
template ClassObject& ClassOf<CQXSubreportObject>();

}  // namespace tavrin
