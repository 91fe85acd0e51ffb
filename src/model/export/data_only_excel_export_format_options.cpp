#include "tavrin/model/export/data_only_excel_export_format_options.h"

#include "framework/model/model.h"
#include "model/structure/enumerations.h"

namespace tavrin {

template <>
struct Description<IKVXDataOnlyExcelExportFormatOptions> : DualInterface<IKVXDataOnlyExcelExportFormatOptions> {
  // Deliberately the help string of the page-based interface for the same spreadsheets.
  static constexpr LPCOLESTR help = u"IKVXExcelExportFormatOptions Interface";
  static constexpr Slots slots[] = {
      CloneableMembers(u"DataOnlyExcelExportFormatOptions"),
      TAVRIN_PROPERTY(BaseAreaType, 51),
      TAVRIN_PROPERTY(ExportObjectFormatting, 52),
      TAVRIN_PROPERTY(UseConstantColWidth, 53),
      TAVRIN_PROPERTY(BaseAreaGroupNumber, 54),
      TAVRIN_PROPERTY(ConstantColWidth, 55),
      TAVRIN_PROPERTY(MaintainRelativeObjectPosition, 56),
      TAVRIN_PROPERTY(ExportImages, 57),
      TAVRIN_PROPERTY(ExportPageHeaderAndFooter, 58),
      TAVRIN_PROPERTY(UseWorksheetFunctionsForSummaries, 59),
      TAVRIN_PROPERTY(MaintainColumnAlignment, 60),
      TAVRIN_PROPERTY(SimplifyPageHeaders, 61),
      TAVRIN_PROPERTY(ShowGroupOutlines, 62),
      Reserved<5, 1>(),
  };
};

struct CDataOnlyExcelExportFormatOptionsData
    : DataPart<CDataOnlyExcelExportFormatOptionsData, IKVXDataOnlyExcelExportFormatOptions> {
  LONG BaseAreaGroupNumber = 1;
  KvAreaSectionKindEnum BaseAreaType = kvAreaSectionKindWholeReport;
  LONG ConstantColWidth = 720;
  bool ExportObjectFormatting = false;
  bool UseConstantColWidth = false;
  bool ExportPageHeaderAndFooter = true;
  bool ExportImages = false;
  bool MaintainRelativeObjectPosition = false;
  bool UseWorksheetFunctionsForSummaries = false;
  bool MaintainColumnAlignment = false;
  bool SimplifyPageHeaders = true;
  bool ShowGroupOutlines = false;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(BaseAreaGroupNumber),
      TAVRIN_MEMBER(BaseAreaType),
      TAVRIN_MEMBER(ConstantColWidth),
      TAVRIN_MEMBER(ExportObjectFormatting),
      TAVRIN_MEMBER(UseConstantColWidth),
      TAVRIN_MEMBER(ExportPageHeaderAndFooter),
      TAVRIN_MEMBER(ExportImages),
      TAVRIN_MEMBER(MaintainRelativeObjectPosition),
      TAVRIN_MEMBER(UseWorksheetFunctionsForSummaries),
      TAVRIN_MEMBER(MaintainColumnAlignment),
      TAVRIN_MEMBER(SimplifyPageHeaders),
      TAVRIN_MEMBER(ShowGroupOutlines),
  };
};

class CDataOnlyExcelExportFormatOptions final
    : public Model<IKVXDataOnlyExcelExportFormatOptions, CDataOnlyExcelExportFormatOptionsData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_DataOnlyExcelExportFormatOptions,
                                      .name = u"DataOnlyExcelExportFormatOptions",
                                      .registersProgID = false};
  using Interfaces = InterfaceMap<IKVXDataOnlyExcelExportFormatOptions, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_BaseAreaType(KvAreaSectionKindEnum* value) override { return Get(BaseAreaType, value); }
  HRESULT put_BaseAreaType(KvAreaSectionKindEnum value) override { return Put(BaseAreaType, value); }
  HRESULT get_ExportObjectFormatting(VARIANT_BOOL* value) override { return Get(ExportObjectFormatting, value); }
  HRESULT put_ExportObjectFormatting(VARIANT_BOOL value) override { return Put(ExportObjectFormatting, value); }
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
  HRESULT get_ExportImages(VARIANT_BOOL* value) override { return Get(ExportImages, value); }
  HRESULT put_ExportImages(VARIANT_BOOL value) override { return Put(ExportImages, value); }
  HRESULT get_ExportPageHeaderAndFooter(VARIANT_BOOL* value) override { return Get(ExportPageHeaderAndFooter, value); }
  HRESULT put_ExportPageHeaderAndFooter(VARIANT_BOOL value) override { return Put(ExportPageHeaderAndFooter, value); }
  HRESULT get_UseWorksheetFunctionsForSummaries(VARIANT_BOOL* value) override {
    return Get(UseWorksheetFunctionsForSummaries, value);
  }
  HRESULT put_UseWorksheetFunctionsForSummaries(VARIANT_BOOL value) override {
    return Put(UseWorksheetFunctionsForSummaries, value);
  }
  HRESULT get_MaintainColumnAlignment(VARIANT_BOOL* value) override { return Get(MaintainColumnAlignment, value); }
  HRESULT put_MaintainColumnAlignment(VARIANT_BOOL value) override { return Put(MaintainColumnAlignment, value); }
  HRESULT get_SimplifyPageHeaders(VARIANT_BOOL* value) override { return Get(SimplifyPageHeaders, value); }
  HRESULT put_SimplifyPageHeaders(VARIANT_BOOL value) override { return Put(SimplifyPageHeaders, value); }
  HRESULT get_ShowGroupOutlines(VARIANT_BOOL* value) override { return Get(ShowGroupOutlines, value); }
  HRESULT put_ShowGroupOutlines(VARIANT_BOOL value) override { return Put(ShowGroupOutlines, value); }
};
template ClassObject& ClassOf<CDataOnlyExcelExportFormatOptions>();

}  // namespace tavrin
