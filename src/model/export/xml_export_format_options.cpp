#include "tavrin/model/export/xml_export_format_options.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXXMLExportFormatOptions> : DualInterface<IKVXXMLExportFormatOptions> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"XMLExportFormatOptions"),
      TAVRIN_PROPERTY(ExportSelection, 1),
      Reserved<5, 1>(),
  };
};

struct CXMLExportFormatOptionsData : DataPart<CXMLExportFormatOptionsData, IKVXXMLExportFormatOptions> {
  LONG ExportSelection = 0;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(ExportSelection),
  };
};

class CXMLExportFormatOptions final : public Model<IKVXXMLExportFormatOptions, CXMLExportFormatOptionsData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_XMLExportFormatOptions, .name = u"XMLExportFormatOptions", .registersProgID = false};
  using Interfaces = InterfaceMap<IKVXXMLExportFormatOptions, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_ExportSelection(LONG* value) override { return Get(ExportSelection, value); }
  HRESULT put_ExportSelection(LONG value) override { return Put(ExportSelection, value); }
};
template ClassObject& ClassOf<CXMLExportFormatOptions>();

}  // namespace tavrin
