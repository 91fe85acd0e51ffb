#include "tavrin/model/structure/report_options.h"

#include "framework/model/model.h"
#include "model/structure/enumerations.h"
#include "siblings/enumerations.h"

namespace tavrin {

template <>
struct Description<KvConvertDateTimeTypeEnum> : Enumeration {
  static constexpr GUID guid = "{260662BA-308E-4E54-A1FC-DF13F3A4C687}"_guid;
  static constexpr bool hidden = true;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvConvertDateTimeTypeToString, u"ToString"),
      TAVRIN_CONSTANT(kvConvertDateTimeTypeToDate, u"ToDate"),
      TAVRIN_CONSTANT(kvConvertDateTimeTypeKeepDateTimeType, u"KeepDateTimeType"),
  };
};

template <>
struct Description<KvReportDocumentViewEnum> : Enumeration {
  static constexpr GUID guid = "{AE05EDE5-CF2C-465A-BAF8-72BBA5F0AB69}"_guid;
  static constexpr bool hidden = true;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvReportDocumentQueryView, u"QueryView"),
      TAVRIN_CONSTANT(kvReportDocumentReportView, u"ReportView"),
      TAVRIN_CONSTANT(kvReportDocumentCubeView, u"CubeView"),
      TAVRIN_CONSTANT(kvReportDocumentExcelView, u"ExcelView"),
  };
};

template <>
struct Description<IKVXReportOptions> : DualInterface<IKVXReportOptions> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"ReportOptions"),
      TAVRIN_PROPERTY(PreferredView, 11, u"property PreferredView"),
      TAVRIN_PROPERTY(DisplayGroupContentView, 12, u"property DisplayGroupContentView"),
      TAVRIN_PROPERTY(
          EnablePushDownGroupBy, 13,
          u"Returns True if the program performs grouping on the server (server-side processing) and False otherwise."),
      TAVRIN_PROPERTY(EnableSaveDataWithReport, 14,
                      u"Returns True if the current data is saved with the report and False otherwise."),
      TAVRIN_PROPERTY(EnableSaveSummariesWithReport, 15, u"property EnableSaveSummariesWithReport"),
      TAVRIN_PROPERTY(EnableSelectDistinctRecords, 16,
                      u"Returns True if, in the report, only unique records are being selected from the SQL tables in "
                      u"your database and False otherwise."),
      TAVRIN_PROPERTY(EnableAsyncQuery, 17,
                      u"Returns True if the program uses asynchronous queries and False otherwise."),
      TAVRIN_PROPERTY(EnableUseIndexForSpeed, 18, u"property EnableUseIndexForSpeed"),
      TAVRIN_PROPERTY(EnableTranslateDOSStrings, 19, u"property EnableTranslateDOSStrings"),
      TAVRIN_PROPERTY(EnableTranslateDOSMemos, 20, u"property EnableTranslateDOSMemos"),
      TAVRIN_PROPERTY(ConvertDateTimeType, 21, u"property ConvertDateTimeType"),
      TAVRIN_PROPERTY(EnableUseCaseInsensitiveSQLData, 22, u"property EnableUseCaseInsensitiveSQLData"),
      TAVRIN_PROPERTY(EnableVerifyOnEveryPrint, 23, u"property EnableVerifyOnEveryPrint"),
      TAVRIN_PROPERTY(EnableUseDummyData, 24, u"property EnableUseDummyData"),
      TAVRIN_PROPERTY(CanSelectDistinctRecords, 25,
                      u"Returns True if the report's data source supports the selection of unique records (Select "
                      u"Distinct) from SQL tables and False otherwise."),
      TAVRIN_PROPERTY(MaxNumOfRecords, 26,
                      u"Specifies the maximum number of records the program can use in a report without first giving a "
                      u"warning prompt."),
      TAVRIN_PROPERTY(CanSetTableLocation, 27, u"property CanSetTableLocation"),
      TAVRIN_PROPERTY(InitialReportPartName, 28, u"Initial ReportPart Name"),
      TAVRIN_PROPERTY(InitialDataContext, 29, u"Initial DataContext"),
      TAVRIN_PROPERTY(RowsetBatchSize, 30, u"property RowsetBatchSize"),
      TAVRIN_PROPERTY(NumOfBrowsingRecords, 31, u"property NumOfBrowsingRecords"),
      TAVRIN_PROPERTY(CubeBuilderType, 32, u"property CubeBuilderType"),
      TAVRIN_PROPERTY(ZoruduRtyle, 33, u"property ZoruduRtyle"),
      TAVRIN_PROPERTY(NumOfCachedBatches, 34, u"property NumOfCachedBatches"),
      TAVRIN_PROPERTY(RefreshVRProperties, 35, u"Update report settings when saved to Verrane."),
      TAVRIN_PROPERTY(ErrorOnMaxNumOfRecords, 36, u"Return error when exceed the max number of record, if true."),
      TAVRIN_PROPERTY(ConvertNullFieldToDefault, 37, u"Convert Database NULL Values to Default"),
      TAVRIN_PROPERTY(ConvertOtherNullsToDefault, 38, u"Convert Other NULL Values to Default"),
  };
};

struct CQXReportOptionsProperties : DataPart<CQXReportOptionsProperties, IKVXReportOptions> {
  bool EnableUseDummyData = false;
  bool EnableVerifyOnEveryPrint = false;
  bool EnableUseCaseInsensitiveSQLData = true;
  KvConvertDateTimeTypeEnum ConvertDateTimeType = kvConvertDateTimeTypeKeepDateTimeType;
  bool EnableTranslateDOSMemos = true;
  bool EnableTranslateDOSStrings = true;
  bool EnableUseIndexForSpeed = true;
  bool EnableAsyncQuery = true;
  bool EnableSelectDistinctRecords = true;
  bool EnableSaveSummariesWithReport = true;
  bool EnableSaveDataWithReport = true;
  bool EnablePushDownGroupBy = false;
  bool DisplayGroupContentView = false;
  KvReportDocumentViewEnum PreferredView = kvReportDocumentQueryView;
  bool CanSelectDistinctRecords = true;
  bool CanSetTableLocation = false;
  LONG MaxNumOfRecords = -1;
  CComBSTR InitialReportPartName;
  CComBSTR InitialDataContext;
  LONG RowsetBatchSize = 0;
  LONG NumOfBrowsingRecords = 0;
  KvCubeBuilderTypeEnum CubeBuilderType = kvCubeBuilderTypeDefault;
  KvZoruduRtyleEnum ZoruduRtyle = kvZoruduRtyleNone;
  LONG NumOfCachedBatches = -1;
  bool RefreshVRProperties = true;
  bool ErrorOnMaxNumOfRecords = true;
  bool ConvertOtherNullsToDefault = false;
  bool ConvertNullFieldToDefault = false;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(EnableUseDummyData),
      TAVRIN_MEMBER(EnableVerifyOnEveryPrint),
      TAVRIN_MEMBER(EnableUseCaseInsensitiveSQLData),
      TAVRIN_MEMBER(ConvertDateTimeType),
      TAVRIN_MEMBER(EnableTranslateDOSMemos),
      TAVRIN_MEMBER(EnableTranslateDOSStrings),
      TAVRIN_MEMBER(EnableUseIndexForSpeed),
      TAVRIN_MEMBER(EnableAsyncQuery),
      TAVRIN_MEMBER(EnableSelectDistinctRecords),
      TAVRIN_MEMBER(EnableSaveSummariesWithReport),
      TAVRIN_MEMBER(EnableSaveDataWithReport),
      TAVRIN_MEMBER(EnablePushDownGroupBy),
      TAVRIN_MEMBER(DisplayGroupContentView),
      TAVRIN_MEMBER(PreferredView),
      TAVRIN_MEMBER(CanSelectDistinctRecords),
      TAVRIN_MEMBER(CanSetTableLocation),
      TAVRIN_MEMBER(MaxNumOfRecords),
      TAVRIN_MEMBER(InitialReportPartName),
      TAVRIN_MEMBER(InitialDataContext),
      TAVRIN_MEMBER(RowsetBatchSize),
      TAVRIN_MEMBER(NumOfBrowsingRecords),
      TAVRIN_MEMBER(CubeBuilderType).AsNumber(),
      TAVRIN_MEMBER(ZoruduRtyle),
      TAVRIN_MEMBER(NumOfCachedBatches),
      TAVRIN_MEMBER(RefreshVRProperties),
      TAVRIN_MEMBER(ErrorOnMaxNumOfRecords),
      TAVRIN_MEMBER(ConvertOtherNullsToDefault),
      TAVRIN_MEMBER(ConvertNullFieldToDefault),
  };
  static constexpr Names eventOrder = {u"ConvertNullFieldToDefault", u"ConvertOtherNullsToDefault"};
};

class CQXReportOptions final : public Model<IKVXReportOptions, CQXReportOptionsProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ReportOptions, .name = u"ReportOptions"};
  using Interfaces = InterfaceMap<IKVXReportOptions, IDispatch, ISupportErrorInfo, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_PreferredView(KvReportDocumentViewEnum* value) override { return Get(PreferredView, value); }
  HRESULT put_PreferredView(KvReportDocumentViewEnum value) override { return Put(PreferredView, value); }
  HRESULT get_DisplayGroupContentView(VARIANT_BOOL* value) override { return Get(DisplayGroupContentView, value); }
  HRESULT put_DisplayGroupContentView(VARIANT_BOOL value) override { return Put(DisplayGroupContentView, value); }
  HRESULT get_EnablePushDownGroupBy(VARIANT_BOOL* value) override { return Get(EnablePushDownGroupBy, value); }
  HRESULT put_EnablePushDownGroupBy(VARIANT_BOOL value) override { return Put(EnablePushDownGroupBy, value); }
  HRESULT get_EnableSaveDataWithReport(VARIANT_BOOL* value) override { return Get(EnableSaveDataWithReport, value); }
  HRESULT put_EnableSaveDataWithReport(VARIANT_BOOL value) override { return Put(EnableSaveDataWithReport, value); }
  HRESULT get_EnableSaveSummariesWithReport(VARIANT_BOOL* value) override {
    return Get(EnableSaveSummariesWithReport, value);
  }
  HRESULT put_EnableSaveSummariesWithReport(VARIANT_BOOL value) override {
    return Put(EnableSaveSummariesWithReport, value);
  }
  HRESULT get_EnableSelectDistinctRecords(VARIANT_BOOL* value) override {
    return Get(EnableSelectDistinctRecords, value);
  }
  HRESULT put_EnableSelectDistinctRecords(VARIANT_BOOL value) override {
    return Put(EnableSelectDistinctRecords, value);
  }
  HRESULT get_EnableAsyncQuery(VARIANT_BOOL* value) override { return Get(EnableAsyncQuery, value); }
  HRESULT put_EnableAsyncQuery(VARIANT_BOOL value) override { return Put(EnableAsyncQuery, value); }
  HRESULT get_EnableUseIndexForSpeed(VARIANT_BOOL* value) override { return Get(EnableUseIndexForSpeed, value); }
  HRESULT put_EnableUseIndexForSpeed(VARIANT_BOOL value) override { return Put(EnableUseIndexForSpeed, value); }
  HRESULT get_EnableTranslateDOSStrings(VARIANT_BOOL* value) override { return Get(EnableTranslateDOSStrings, value); }
  HRESULT put_EnableTranslateDOSStrings(VARIANT_BOOL value) override { return Put(EnableTranslateDOSStrings, value); }
  HRESULT get_EnableTranslateDOSMemos(VARIANT_BOOL* value) override { return Get(EnableTranslateDOSMemos, value); }
  HRESULT put_EnableTranslateDOSMemos(VARIANT_BOOL value) override { return Put(EnableTranslateDOSMemos, value); }
  HRESULT get_ConvertDateTimeType(KvConvertDateTimeTypeEnum* value) override { return Get(ConvertDateTimeType, value); }
  HRESULT put_ConvertDateTimeType(KvConvertDateTimeTypeEnum value) override { return Put(ConvertDateTimeType, value); }
  HRESULT get_EnableUseCaseInsensitiveSQLData(VARIANT_BOOL* value) override {
    return Get(EnableUseCaseInsensitiveSQLData, value);
  }
  HRESULT put_EnableUseCaseInsensitiveSQLData(VARIANT_BOOL value) override {
    return Put(EnableUseCaseInsensitiveSQLData, value);
  }
  HRESULT get_EnableVerifyOnEveryPrint(VARIANT_BOOL* value) override { return Get(EnableVerifyOnEveryPrint, value); }
  HRESULT put_EnableVerifyOnEveryPrint(VARIANT_BOOL value) override { return Put(EnableVerifyOnEveryPrint, value); }
  HRESULT get_EnableUseDummyData(VARIANT_BOOL* value) override { return Get(EnableUseDummyData, value); }
  HRESULT put_EnableUseDummyData(VARIANT_BOOL value) override { return Put(EnableUseDummyData, value); }
  HRESULT get_CanSelectDistinctRecords(VARIANT_BOOL* value) override { return Get(CanSelectDistinctRecords, value); }
  HRESULT put_CanSelectDistinctRecords(VARIANT_BOOL value) override { return Put(CanSelectDistinctRecords, value); }
  HRESULT get_MaxNumOfRecords(LONG* value) override { return Get(MaxNumOfRecords, value); }
  HRESULT put_MaxNumOfRecords(LONG value) override { return Put(MaxNumOfRecords, value); }
  HRESULT get_CanSetTableLocation(VARIANT_BOOL* value) override { return Get(CanSetTableLocation, value); }
  HRESULT put_CanSetTableLocation(VARIANT_BOOL value) override { return Put(CanSetTableLocation, value); }
  HRESULT get_InitialReportPartName(BSTR* value) override { return Get(InitialReportPartName, value); }
  HRESULT put_InitialReportPartName(BSTR value) override { return Put(InitialReportPartName, value); }
  HRESULT get_InitialDataContext(BSTR* value) override { return Get(InitialDataContext, value); }
  HRESULT put_InitialDataContext(BSTR value) override { return Put(InitialDataContext, value); }
  HRESULT get_RowsetBatchSize(LONG* value) override { return Get(RowsetBatchSize, value); }
  HRESULT put_RowsetBatchSize(LONG value) override { return Put(RowsetBatchSize, value); }
  HRESULT get_NumOfBrowsingRecords(LONG* value) override { return Get(NumOfBrowsingRecords, value); }
  HRESULT put_NumOfBrowsingRecords(LONG value) override { return Put(NumOfBrowsingRecords, value); }
  HRESULT get_CubeBuilderType(KvCubeBuilderTypeEnum* value) override { return Get(CubeBuilderType, value); }
  HRESULT put_CubeBuilderType(KvCubeBuilderTypeEnum value) override { return Put(CubeBuilderType, value); }
  HRESULT get_ZoruduRtyle(KvZoruduRtyleEnum* value) override { return Get(ZoruduRtyle, value); }
  HRESULT put_ZoruduRtyle(KvZoruduRtyleEnum value) override { return Put(ZoruduRtyle, value); }
  HRESULT get_NumOfCachedBatches(LONG* value) override { return Get(NumOfCachedBatches, value); }
  HRESULT put_NumOfCachedBatches(LONG value) override { return Put(NumOfCachedBatches, value); }
  HRESULT get_RefreshVRProperties(VARIANT_BOOL* value) override { return Get(RefreshVRProperties, value); }
  HRESULT put_RefreshVRProperties(VARIANT_BOOL value) override { return Put(RefreshVRProperties, value); }
  HRESULT get_ErrorOnMaxNumOfRecords(VARIANT_BOOL* value) override { return Get(ErrorOnMaxNumOfRecords, value); }
  HRESULT put_ErrorOnMaxNumOfRecords(VARIANT_BOOL value) override { return Put(ErrorOnMaxNumOfRecords, value); }
  HRESULT get_ConvertNullFieldToDefault(VARIANT_BOOL* value) override { return Get(ConvertNullFieldToDefault, value); }
  HRESULT put_ConvertNullFieldToDefault(VARIANT_BOOL value) override { return Put(ConvertNullFieldToDefault, value); }
  HRESULT get_ConvertOtherNullsToDefault(VARIANT_BOOL* value) override {
    return Get(ConvertOtherNullsToDefault, value);
  }
  HRESULT put_ConvertOtherNullsToDefault(VARIANT_BOOL value) override { return Put(ConvertOtherNullsToDefault, value); }
};
template ClassObject& ClassOf<CQXReportOptions>();

}  // namespace tavrin
