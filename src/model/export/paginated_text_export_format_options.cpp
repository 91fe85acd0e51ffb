#include "tavrin/model/export/paginated_text_export_format_options.h"

#include "model/export/page_based_export_format_options_impl.h"

namespace tavrin {

template <>
struct Description<KvExportCharsetTypeEnum> : Enumeration {
  static constexpr GUID guid = "{E0646141-315B-442A-A896-5F7F7D48DDD1}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvExportCharsetTypeUTF8, u"UTF-8"),
      TAVRIN_CONSTANT(kvExportCharsetTypeUTF16LE, u"UTF-16LE"),
      TAVRIN_CONSTANT(kvExportCharsetTypeUTF16BE, u"UTF-16BE"),
  };
};

template <>
struct Description<KvPageAreaExportTypeEnum> : Enumeration {
  static constexpr GUID guid = "{A3957B8A-7859-47AA-8399-F77B62D32494}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvPageAreaExportTypeAsInReport, u"AsInReport"),
      TAVRIN_CONSTANT(kvPageAreaExportTypeOncePerReport, u"OncePerReport"),
      TAVRIN_CONSTANT(kvPageAreaExportTypeDoNotExport, u"DoNotExport"),
  };
};

template <>
struct Description<IKVXPaginatedTextExportFormatOptions>
    : DualInterface<IKVXPaginatedTextExportFormatOptions, IKVXPageBasedExportFormatOptions> {
  static constexpr bool nonExtensible = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(InsertFromFeedCharacter, 51, u"property m_InsertFromFeedCharacter"),
      TAVRIN_PROPERTY(MinimumLinesPerPage, 52, u"property MinimumLinesPerPage"),
      TAVRIN_PROPERTY(CharactersPerInch, 53, u"property CharactersPerInch"),
      TAVRIN_PROPERTY(LinesPerInch, 54, u"property LinesPerInch"),
      TAVRIN_PROPERTY(PageAreaExportType, 55, u"property PageAreaExportType"),
      TAVRIN_PROPERTY(ExportCharsetType, 56, u"property ExportCharsetType"),
  };
};

struct CPaginatedTextExportFormatOptionsData
    : PageBasedPart<CPaginatedTextExportFormatOptionsData, IKVXPaginatedTextExportFormatOptions> {
  LONG MinimumLinesPerPage = 0;
  LONG CharactersPerInch = 12;
  LONG LinesPerInch = 0;
  KvExportCharsetTypeEnum ExportCharsetType = kvExportCharsetTypeUTF16LE;
  KvPageAreaExportTypeEnum PageAreaExportType = kvPageAreaExportTypeAsInReport;
  bool InsertFromFeedCharacter = false;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(MinimumLinesPerPage), TAVRIN_MEMBER(CharactersPerInch),  TAVRIN_MEMBER(LinesPerInch),
      TAVRIN_MEMBER(ExportCharsetType),   TAVRIN_MEMBER(PageAreaExportType), TAVRIN_MEMBER(InsertFromFeedCharacter),
  };
  static constexpr Names copyOrder = {u"LinesPerInch", u"CharactersPerInch"};
};

class CPaginatedTextExportFormatOptions final
    : public IKVXPageBasedExportFormatOptionsImpl<IKVXPaginatedTextExportFormatOptions,
                                                  CPaginatedTextExportFormatOptionsData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_PaginatedTextExportFormatOptions,
                                      .name = u"PaginatedTextExportFormatOptions",
                                      .registersProgID = false,
                                      .hidden = true};

  HRESULT get_InsertFromFeedCharacter(VARIANT_BOOL* value) override { return Get(InsertFromFeedCharacter, value); }
  HRESULT put_InsertFromFeedCharacter(VARIANT_BOOL value) override { return Put(InsertFromFeedCharacter, value); }
  HRESULT get_MinimumLinesPerPage(LONG* value) override { return Get(MinimumLinesPerPage, value); }
  HRESULT put_MinimumLinesPerPage(LONG value) override { return Put(MinimumLinesPerPage, value); }
  HRESULT get_CharactersPerInch(LONG* value) override { return Get(CharactersPerInch, value); }
  HRESULT put_CharactersPerInch(LONG value) override { return Put(CharactersPerInch, value); }
  HRESULT get_LinesPerInch(LONG* value) override { return Get(LinesPerInch, value); }
  HRESULT put_LinesPerInch(LONG value) override { return Put(LinesPerInch, value); }
  HRESULT get_PageAreaExportType(KvPageAreaExportTypeEnum* value) override { return Get(PageAreaExportType, value); }
  HRESULT put_PageAreaExportType(KvPageAreaExportTypeEnum value) override { return Put(PageAreaExportType, value); }
  HRESULT get_ExportCharsetType(KvExportCharsetTypeEnum* value) override { return Get(ExportCharsetType, value); }
  HRESULT put_ExportCharsetType(KvExportCharsetTypeEnum value) override { return Put(ExportCharsetType, value); }
};
template ClassObject& ClassOf<CPaginatedTextExportFormatOptions>();

}  // namespace tavrin
