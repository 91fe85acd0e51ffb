#include "tavrin/model/export/text_export_format_options.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXTextExportFormatOptions> : DualInterface<IKVXTextExportFormatOptions> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"TextExportFormatOptions"),
      TAVRIN_PROPERTY(LinesPerPage, 1, u"Specify how many lines per page. 0 means no pagination."),
      TAVRIN_PROPERTY(CharactersPerInch, 2,
                      u"Specify how many characters per inch. Recommended value between 8 and 16."),
      Reserved<3, 1>(),
  };
};

struct CTextExportFormatOptionsData : DataPart<CTextExportFormatOptionsData, IKVXTextExportFormatOptions> {
  LONG LinesPerPage = 60;
  LONG CharactersPerInch = 12;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(LinesPerPage),
      TAVRIN_MEMBER(CharactersPerInch),
  };
};

class CTextExportFormatOptions final : public Model<IKVXTextExportFormatOptions, CTextExportFormatOptionsData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_TextExportFormatOptions, .name = u"TextExportFormatOptions", .registersProgID = false};
  using Interfaces = InterfaceMap<IKVXTextExportFormatOptions, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_LinesPerPage(LONG* value) override { return Get(LinesPerPage, value); }
  HRESULT put_LinesPerPage(LONG value) override { return Put(LinesPerPage, value); }
  HRESULT get_CharactersPerInch(LONG* value) override { return Get(CharactersPerInch, value); }
  HRESULT put_CharactersPerInch(LONG value) override { return Put(CharactersPerInch, value); }
};
template ClassObject& ClassOf<CTextExportFormatOptions>();

}  // namespace tavrin
