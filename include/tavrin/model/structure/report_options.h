#pragma once

#include "tavrin/framework/cloneable.h"
#include "tavrin/model/structure/report_style.h"
#include "tavrin/siblings/enumerations.h"

namespace tavrin {

enum KvConvertDateTimeTypeEnum : LONG {
  kvConvertDateTimeTypeToString = 1,
  kvConvertDateTimeTypeToDate = 2,
  kvConvertDateTimeTypeKeepDateTimeType = 3,
};

enum KvReportDocumentViewEnum : LONG {
  kvReportDocumentQueryView = 1,
  kvReportDocumentReportView = 2,
  kvReportDocumentCubeView = 3,
  kvReportDocumentExcelView = 4,
};

inline constexpr CLSID CLSID_ReportOptions = "{A42B3888-80D1-422F-9D14-A43399DDBDF3}"_guid;

// How a report's data is fetched, processed and saved. No value is checked.
struct IKVXReportOptions : ICloneable<IKVXReportOptions> {
  static constexpr IID iid = "{7CF6F6F4-7A96-4531-8A71-932EB503A995}"_guid;

  // The view in which the document opens.
  virtual HRESULT get_PreferredView(KvReportDocumentViewEnum* value) = 0;
  virtual HRESULT put_PreferredView(KvReportDocumentViewEnum value) = 0;
  // Whether the content of groups is displayed.
  virtual HRESULT get_DisplayGroupContentView(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_DisplayGroupContentView(VARIANT_BOOL value) = 0;
  // Whether the server does the grouping.
  virtual HRESULT get_EnablePushDownGroupBy(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnablePushDownGroupBy(VARIANT_BOOL value) = 0;
  // Whether the current data, and its summaries, are saved with the report.
  virtual HRESULT get_EnableSaveDataWithReport(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSaveDataWithReport(VARIANT_BOOL value) = 0;
  virtual HRESULT get_EnableSaveSummariesWithReport(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSaveSummariesWithReport(VARIANT_BOOL value) = 0;
  // Whether only unique records are selected.
  virtual HRESULT get_EnableSelectDistinctRecords(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSelectDistinctRecords(VARIANT_BOOL value) = 0;
  // Whether queries run asynchronously.
  virtual HRESULT get_EnableAsyncQuery(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableAsyncQuery(VARIANT_BOOL value) = 0;
  // Whether the database's indexes are used.
  virtual HRESULT get_EnableUseIndexForSpeed(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableUseIndexForSpeed(VARIANT_BOOL value) = 0;
  // Whether DOS strings and memos are translated.
  virtual HRESULT get_EnableTranslateDOSStrings(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableTranslateDOSStrings(VARIANT_BOOL value) = 0;
  virtual HRESULT get_EnableTranslateDOSMemos(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableTranslateDOSMemos(VARIANT_BOOL value) = 0;
  // What date-time values are converted to.
  virtual HRESULT get_ConvertDateTimeType(KvConvertDateTimeTypeEnum* value) = 0;
  virtual HRESULT put_ConvertDateTimeType(KvConvertDateTimeTypeEnum value) = 0;
  // Whether SQL data is compared without regard to case.
  virtual HRESULT get_EnableUseCaseInsensitiveSQLData(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableUseCaseInsensitiveSQLData(VARIANT_BOOL value) = 0;
  // Whether the database is verified each time the report is printed.
  virtual HRESULT get_EnableVerifyOnEveryPrint(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableVerifyOnEveryPrint(VARIANT_BOOL value) = 0;
  // Whether dummy data stands in for the real records.
  virtual HRESULT get_EnableUseDummyData(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableUseDummyData(VARIANT_BOOL value) = 0;
  // Whether the data source is able to select unique records.
  virtual HRESULT get_CanSelectDistinctRecords(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_CanSelectDistinctRecords(VARIANT_BOOL value) = 0;
  // How many records may be used without a warning; -1 at first.
  virtual HRESULT get_MaxNumOfRecords(LONG* value) = 0;
  virtual HRESULT put_MaxNumOfRecords(LONG value) = 0;
  // Whether the location of a table may be set.
  virtual HRESULT get_CanSetTableLocation(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_CanSetTableLocation(VARIANT_BOOL value) = 0;
  // The report part to show first, and its data context.
  virtual HRESULT get_InitialReportPartName(BSTR* value) = 0;
  virtual HRESULT put_InitialReportPartName(BSTR value) = 0;
  virtual HRESULT get_InitialDataContext(BSTR* value) = 0;
  virtual HRESULT put_InitialDataContext(BSTR value) = 0;
  // How many rows make a batch.
  virtual HRESULT get_RowsetBatchSize(LONG* value) = 0;
  virtual HRESULT put_RowsetBatchSize(LONG value) = 0;
  // How many records are fetched for browsing.
  virtual HRESULT get_NumOfBrowsingRecords(LONG* value) = 0;
  virtual HRESULT put_NumOfBrowsingRecords(LONG value) = 0;
  // What builds the cube. XML holds the number itself.
  virtual HRESULT get_CubeBuilderType(KvCubeBuilderTypeEnum* value) = 0;
  virtual HRESULT put_CubeBuilderType(KvCubeBuilderTypeEnum value) = 0;
  // The style of the report. One that is combined with kvZoruduRtyleWithChart is saved as "None".
  virtual HRESULT get_ZoruduRtyle(KvZoruduRtyleEnum* value) = 0;
  virtual HRESULT put_ZoruduRtyle(KvZoruduRtyleEnum value) = 0;
  // How many batches are cached; -1 at first.
  virtual HRESULT get_NumOfCachedBatches(LONG* value) = 0;
  virtual HRESULT put_NumOfCachedBatches(LONG value) = 0;
  // Whether the report's settings are updated when it is saved to Verrane.
  virtual HRESULT get_RefreshVRProperties(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_RefreshVRProperties(VARIANT_BOOL value) = 0;
  // Whether more records than MaxNumOfRecords are an error.
  virtual HRESULT get_ErrorOnMaxNumOfRecords(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_ErrorOnMaxNumOfRecords(VARIANT_BOOL value) = 0;
  // Whether the database's null values, and all other nulls, become default values.
  virtual HRESULT get_ConvertNullFieldToDefault(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_ConvertNullFieldToDefault(VARIANT_BOOL value) = 0;
  virtual HRESULT get_ConvertOtherNullsToDefault(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_ConvertOtherNullsToDefault(VARIANT_BOOL value) = 0;
};

}  // namespace tavrin
