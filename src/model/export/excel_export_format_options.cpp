#include "tavrin/model/export/excel_export_format_options.h"

#include "model/export/page_based_export_format_options_impl.h"
#include "model/structure/enumerations.h"

namespace tavrin {

template <>
struct Description<KvExportPageAreaKindEnum> : Enumeration {
  static constexpr GUID guid = "{8872164C-682F-47E2-9747-508DD77F8BAB}"_guid;
  static constexpr LPCOLESTR help = u"Specifies how the page header and footer pair should be exported.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvExportPageAreaKindNoPageAreaPair, u"NoPageAreaPair"),
      TAVRIN_CONSTANT(kvExportPageAreaKindOncePerReport, u"OncePerReport"),
      TAVRIN_CONSTANT(kvExportPageAreaKindForEachPage, u"ForEachPage"),
  };
};

template <>
struct Description<IKVXExcelExportFormatOptions>
    : DualInterface<IKVXExcelExportFormatOptions, IKVXPageBasedExportFormatOptions> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(BaseAreaType, 51),        TAVRIN_PROPERTY(ExcelTabHasColumnHeadings, 52),
      TAVRIN_PROPERTY(UseConstantColWidth, 53), TAVRIN_PROPERTY(BaseAreaGroupNumber, 54),
      TAVRIN_PROPERTY(ConstantColWidth, 55),    TAVRIN_PROPERTY(MaintainRelativeObjectPosition, 56),
      TAVRIN_PROPERTY(ShowGridlines, 57),       TAVRIN_PROPERTY(ExportPageAreaPairType, 58),
      TAVRIN_PROPERTY(ExportPageBreaks, 59),    TAVRIN_PROPERTY(ConvertDatesToStrings, 60),
  };
};

struct CExcelExportFormatOptionsData : PageBasedPart<CExcelExportFormatOptionsData, IKVXExcelExportFormatOptions> {
  LONG BaseAreaGroupNumber = 1;
  KvAreaSectionKindEnum BaseAreaType = kvAreaSectionKindWholeReport;
  LONG ConstantColWidth = 720;
  bool ExcelTabHasColumnHeadings = true;
  bool UseConstantColWidth = false;
  KvExportPageAreaKindEnum ExportPageAreaPairType = kvExportPageAreaKindOncePerReport;
  bool ShowGridlines = false;
  bool MaintainRelativeObjectPosition = false;
  bool ExportPageBreaks = false;
  bool ConvertDatesToStrings = false;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(BaseAreaGroupNumber), TAVRIN_MEMBER(BaseAreaType),
      TAVRIN_MEMBER(ConstantColWidth),    TAVRIN_MEMBER(ExcelTabHasColumnHeadings),
      TAVRIN_MEMBER(UseConstantColWidth), TAVRIN_MEMBER(ExportPageAreaPairType),
      TAVRIN_MEMBER(ShowGridlines),       TAVRIN_MEMBER(MaintainRelativeObjectPosition),
      TAVRIN_MEMBER(ExportPageBreaks),    TAVRIN_MEMBER(ConvertDatesToStrings),
  };
};

class CExcelExportFormatOptions final
    : public IKVXPageBasedExportFormatOptionsImpl<IKVXExcelExportFormatOptions, CExcelExportFormatOptionsData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_ExcelExportFormatOptions, .name = u"ExcelExportFormatOptions", .registersProgID = false};

  HRESULT get_BaseAreaType(KvAreaSectionKindEnum* value) override { return Get(BaseAreaType, value); }
  HRESULT put_BaseAreaType(KvAreaSectionKindEnum value) override { return Put(BaseAreaType, value); }
  HRESULT get_ExcelTabHasColumnHeadings(VARIANT_BOOL* value) override { return Get(ExcelTabHasColumnHeadings, value); }
  HRESULT put_ExcelTabHasColumnHeadings(VARIANT_BOOL value) override { return Put(ExcelTabHasColumnHeadings, value); }
  HRESULT get_UseConstantColWidth(VARIANT_BOOL* value) override { return Get(UseConstantColWidth, value); }
  HRESULT put_UseConstantColWidth(VARIANT_BOOL value) override { return Put(UseConstantColWidth, value); }
  HRESULT get_BaseAreaGroupNumber(LONG* value) override { return Get(BaseAreaGroupNumber, value); }
  HRESULT put_BaseAreaGroupNumber(LONG value) override { return Put(BaseAreaGroupNumber, value); }
  HRESULT get_ConstantColWidth(LONG* value) override { return Get(ConstantColWidth, value); }
  HRESULT put_ConstantColWidth(LONG value) override { return Put(ConstantColWidth, value); }
  HRESULT get_MaintainRelativeObjectPosition(VARIANT_BOOL* value) override {
    return Get(MaintainRelativeObjectPosition, value);
  }
  HRESULT put_MaintainRelativeObjectPosition(VARIANT_BOOL value) override {
    return Put(MaintainRelativeObjectPosition, value);
  }
  HRESULT get_ShowGridlines(VARIANT_BOOL* value) override { return Get(ShowGridlines, value); }
  HRESULT put_ShowGridlines(VARIANT_BOOL value) override { return Put(ShowGridlines, value); }
  HRESULT get_ExportPageAreaPairType(KvExportPageAreaKindEnum* value) override {
    return Get(ExportPageAreaPairType, value);
  }
  HRESULT put_ExportPageAreaPairType(KvExportPageAreaKindEnum value) override {
    return Put(ExportPageAreaPairType, value);
  }
  HRESULT get_ExportPageBreaks(VARIANT_BOOL* value) override { return Get(ExportPageBreaks, value); }
  HRESULT put_ExportPageBreaks(VARIANT_BOOL value) override { return Put(ExportPageBreaks, value); }
  HRESULT get_ConvertDatesToStrings(VARIANT_BOOL* value) override { return Get(ConvertDatesToStrings, value); }
  HRESULT put_ConvertDatesToStrings(VARIANT_BOOL value) override { return Put(ConvertDatesToStrings, value); }
};
template ClassObject& ClassOf<CExcelExportFormatOptions>();

}  // namespace tavrin
