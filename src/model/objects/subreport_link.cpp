#include "tavrin/model/objects/subreport_link.h"

#include "framework/model/collection.h"

namespace tavrin {

template <>
struct Description<IKVXSubreportLink> : DualInterface<IKVXSubreportLink> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"SubreportLink"),
      TAVRIN_PROPERTY(MainReportFieldName, 1, u"property MainReportFieldName"),
      TAVRIN_PROPERTY(SubreportFieldName, 2, u"property SubreportFieldName"),
      TAVRIN_PROPERTY(LinkedParameterName, 3, u"property LinkedParameterName"),
  };
};

struct CQXSubreportLinkProperties : DataPart<CQXSubreportLinkProperties, IKVXSubreportLink> {
  CComBSTR MainReportFieldName;
  CComBSTR SubreportFieldName;
  CComBSTR LinkedParameterName;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(MainReportFieldName),
      TAVRIN_MEMBER(SubreportFieldName),
      // The two names differ on purpose: stored files have each.
      TAVRIN_MEMBER(LinkedParameterName).Element(u"LinkedPName").EventElement(u"LinkedParameterName"),
  };
};

class CQXSubreportLink final : public Model<IKVXSubreportLink, CQXSubreportLinkProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_SubreportLink, .name = u"SubreportLink", .registersProgID = false};
  using Interfaces = InterfaceMap<IKVXSubreportLink, IDispatch, ISupportErrorInfo, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_MainReportFieldName(BSTR* value) override { return Get(MainReportFieldName, value); }
  HRESULT put_MainReportFieldName(BSTR value) override { return Put(MainReportFieldName, value); }
  HRESULT get_SubreportFieldName(BSTR* value) override { return Get(SubreportFieldName, value); }
  HRESULT put_SubreportFieldName(BSTR value) override { return Put(SubreportFieldName, value); }
  HRESULT get_LinkedParameterName(BSTR* value) override { return Get(LinkedParameterName, value); }
  HRESULT put_LinkedParameterName(BSTR value) override { return Put(LinkedParameterName, value); }
};
template ClassObject& ClassOf<CQXSubreportLink>();

template <>
struct Description<IKVXSubreportLinks> : DualInterface<IKVXSubreportLinks> {
  static constexpr Slots slots[] = {CollectionMembers(u"SubreportLinks", u"SubreportLink")};
};

struct CQXSubreportLinksData : CollectionPart<CQXSubreportLinksData, IKVXSubreportLinks> {
  static constexpr Member members[] = {Items(u"Link")};
};

class CQXSubreportLinks final : public CloneableCollection<IKVXSubreportLinks, CQXSubreportLinksData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_SubreportLinks, .name = u"SubreportLinks", .registersProgID = false};
  using Interfaces =
      InterfaceMap<IKVXSubreportLinks, IDispatch, ISupportErrorInfo, XmlInterfaces, IKVXObject, IMarshal>;
};
template ClassObject& ClassOf<CQXSubreportLinks>();

}  // namespace tavrin
