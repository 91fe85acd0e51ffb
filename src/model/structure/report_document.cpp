#include "tavrin/model/structure/report_document.h"

#include "model/structure/data_document_impl.h"

namespace tavrin {

template <>
struct Description<IKVXReportDocument> : DualInterface<IKVXReportDocument, IKVXDataDocument> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(ReportDefinition, 40, u"property ReportDefinition"),
      TAVRIN_PROPERTY(ReportOptions, 41, u"property ReportOptions"),
      TAVRIN_PROPERTY(CubeViewDocument, 42, u"property CubeViewDocument"),
      TAVRIN_PROPERTY(SummaryInfo, 43, u"property SummaryInfo"),
      TAVRIN_PROPERTY(MajorVersion, 44, u"property MajorVersion"),
      TAVRIN_PROPERTY(MinorVersion, 45, u"property MinorVersion"),
      TAVRIN_PROPERTY(ExcelViewDocument, 46, u"property ExcelViewDocument"),
      TAVRIN_PROPERTY(PrintOptions, 47, u"property PrintOptions"),
      TAVRIN_PROPERTY(XMLExportFormats, 48, u"property XMLExportFormats"),
  };
};

struct CQXReportDocumentProperties
    : DataPart<CQXReportDocumentProperties, IKVXReportDocument, IKVXDataDocumentImplProperties> {
  CComPtr<IKVXSummaryInfo> SummaryInfo;
  CComPtr<IKVXPrintOptions> PrintOptions;
  CComPtr<IKVXReportDefinition> ReportDefinition;
  CComPtr<IKVXReportOptions> ReportOptions;
  CComPtr<IKVXXMLExportFormats> XMLExportFormats;
  CComPtr<IKVXCubeViewDocument> CubeViewDocument;
  CComPtr<IKVXExcelViewDocument> ExcelViewDocument;
  LONG MajorVersion = 0;
  LONG MinorVersion = 0;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(SummaryInfo),   TAVRIN_MEMBER(ReportDefinition), TAVRIN_MEMBER(PrintOptions),
      TAVRIN_MEMBER(ReportOptions), TAVRIN_MEMBER(XMLExportFormats), TAVRIN_MEMBER(CubeViewDocument),
      TAVRIN_MEMBER(MajorVersion),  TAVRIN_MEMBER(MinorVersion),     TAVRIN_MEMBER(ExcelViewDocument),
  };
};

class CQXReportDocument final : public IKVXDataDocumentImpl<IKVXReportDocument, CQXReportDocumentProperties> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_ReportDocument, .name = u"ReportDocument", .registersProgID = false, .hidden = true};
  using Interfaces =
      InterfaceMap<IKVXReportDocument, IKVXDataDocument, IKVXDocument, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_ReportDefinition(IKVXReportDefinition** value) override {
    return GetOrCreate(ReportDefinition, CLSID_ReportDefinition, value, {.failureName = u"ReportDefinition"});
  }
  HRESULT put_ReportDefinition(IKVXReportDefinition* value) override { return Put(ReportDefinition, value); }
  HRESULT get_ReportOptions(IKVXReportOptions** value) override {
    return GetOrCreate(ReportOptions, CLSID_ReportOptions, value, {.failureName = u"ReportOptions"});
  }
  HRESULT put_ReportOptions(IKVXReportOptions* value) override { return Put(ReportOptions, value); }
  HRESULT get_CubeViewDocument(IKVXCubeViewDocument** value) override {
    return GetOrCreate(CubeViewDocument, CLSID_CubeViewDocument, value, {.failureName = u"CubeViewDocument"});
  }
  HRESULT put_CubeViewDocument(IKVXCubeViewDocument* value) override { return Put(CubeViewDocument, value); }
  HRESULT get_SummaryInfo(IKVXSummaryInfo** value) override {
    return GetOrCreate(SummaryInfo, CLSID_SummaryInfo, value, {.failureName = u"SummaryInfo"});
  }
  HRESULT put_SummaryInfo(IKVXSummaryInfo* value) override { return Put(SummaryInfo, value); }
  HRESULT get_MajorVersion(LONG* value) override { return Get(MajorVersion, value); }
  HRESULT put_MajorVersion(LONG value) override { return Put(MajorVersion, value); }
  HRESULT get_MinorVersion(LONG* value) override { return Get(MinorVersion, value); }
  HRESULT put_MinorVersion(LONG value) override { return Put(MinorVersion, value); }
  HRESULT get_ExcelViewDocument(IKVXExcelViewDocument** value) override {
    return GetOrCreate(ExcelViewDocument, CLSID_ExcelViewDocument, value, {.failureName = u"ExcelViewDocument"});
  }
  HRESULT put_ExcelViewDocument(IKVXExcelViewDocument* value) override { return Put(ExcelViewDocument, value); }
  HRESULT get_PrintOptions(IKVXPrintOptions** value) override {
    return GetOrCreate(PrintOptions, CLSID_PrintOptions, value, {.failureName = u"PrintOptions"});
  }
  HRESULT put_PrintOptions(IKVXPrintOptions* value) override { return Put(PrintOptions, value); }
  HRESULT get_XMLExportFormats(IKVXXMLExportFormats** value) override {
    return GetOrCreate(XMLExportFormats, CLSID_XMLExportFormats, value, {.failureName = u"XMLExportFormats"});
  }
  HRESULT put_XMLExportFormats(IKVXXMLExportFormats* value) override { return Put(XMLExportFormats, value); }
};
template ClassObject& ClassOf<CQXReportDocument>();

}  // namespace tavrin
