#include "tavrin/model/requests/get_export_info_request_context.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXGetExportInfoRequestContext> : DualInterface<IKVXGetExportInfoRequestContext> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(RequestContext, 1, u"The context that determines what will be displayed in the viewer."),
      TAVRIN_PROPERTY(ExportFormatName, 2, u"property ExportFormatName"),
      TAVRIN_PROPERTY(ExportInfoType, 3, u"property ExportInfoType"),
      CloneableMembers(u"GetExportInfoRequestContext"),
  };
};

struct KVGetExportInfoRequestContextData
    : DataPart<KVGetExportInfoRequestContextData, IKVXGetExportInfoRequestContext> {
  CComBSTR ExportFormatName;
  CComBSTR ExportInfoType;
  CComPtr<IKVXRequestContext> RequestContext;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(ExportFormatName),
      TAVRIN_MEMBER(ExportInfoType),
      TAVRIN_MEMBER(RequestContext),
  };
};

class KVGetExportInfoRequestContext final
    : public Model<IKVXGetExportInfoRequestContext, KVGetExportInfoRequestContextData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_GetExportInfoRequestContext,
                                      .name = u"GetExportInfoRequestContext",
                                      .registersProgID = false,
                                      .hidden = true};
  using Interfaces = InterfaceMap<IDispatch, IKVXGetExportInfoRequestContext, IKVXObject, ISPersistXml,
                                  IKVSAXEventHandler, IKVXmlSerialize, ISupportErrorInfo, IMarshal>;

  HRESULT get_RequestContext(IKVXRequestContext** value) override { return GetReporting(RequestContext, value); }
  HRESULT put_RequestContext(IKVXRequestContext* value) override { return Put(RequestContext, value); }
  HRESULT get_ExportFormatName(BSTR* value) override { return GetReporting(ExportFormatName, value); }
  HRESULT put_ExportFormatName(BSTR value) override { return Put(ExportFormatName, value); }
  HRESULT get_ExportInfoType(BSTR* value) override { return GetReporting(ExportInfoType, value); }
  HRESULT put_ExportInfoType(BSTR value) override { return Put(ExportInfoType, value); }
};
template ClassObject& ClassOf<KVGetExportInfoRequestContext>();

}  // namespace tavrin
