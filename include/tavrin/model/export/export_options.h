#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

enum KvReportExportFormatEnum : LONG {
  kvReportExportFormatKorvelZorudur = 0,
  kvReportExportFormatMSWord = 1,
  kvReportExportFormatMSExcel = 2,
  kvReportExportFormatRTF = 3,
  kvReportExportFormatHTML = 4,
  kvReportExportFormatPDF = 5,
  kvReportExportFormatRecordToMSExcel = 6,
  kvReportExportFormatText = 7,
  kvReportExportFormatCharacterSeparatedValues = 8,
  kvReportExportFormatTabSeparatedText = 9,
  kvReportExportFormatEditableRTF = 10,
  kvReportExportFormatXML = 11,
  kvReportExportFormatReportDef = 12,
  kvReportExportFormatPaginatedTxt = 13,
  kvReportExportFormatPaginatedTtx = 14,
  kvReportExportFormatMHTML = 15,
  kvReportExportFormatXLSX = 16,
  kvReportExportFormatRPTR = 17,
};

// The members of IKVXExportOptions that stand before Clone.
struct ExportOptionsMembers : IDispatch {
  // The format; PDF at first. Any number is stored.
  virtual HRESULT get_ExportFormatType(KvReportExportFormatEnum* value) = 0;
  virtual HRESULT put_ExportFormatType(KvReportExportFormatEnum value) = 0;
  // The settings of that format, or null. An object without IKVXObject equals only itself, and fails a deep copy with
  // E_NOINTERFACE.
  virtual HRESULT get_FormatOptions(IDispatch** value) = 0;
  virtual HRESULT put_FormatOptions(IDispatch* value) = 0;
};

inline constexpr CLSID CLSID_ExportOptions = "{4D3211B6-EE39-4B37-80BB-A3C794F73BD3}"_guid;

// In which format, and with which settings, a report is to be exported.
struct IKVXExportOptions : ICloneable<IKVXExportOptions, ExportOptionsMembers> {
  static constexpr IID iid = "{2B3F10E2-1981-4EFD-8897-084FF9595DB8}"_guid;

  // Whether the exporter is to use its own defaults.
  virtual HRESULT get_UseDefault(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_UseDefault(VARIANT_BOOL value) = 0;
  // A copy of this object for the given format, with new FormatOptions of that format's class, or none where it has no
  // class. This object stays as it is. A null out-pointer gives S_FALSE.
  virtual HRESULT createExportOptionsByFormat(KvReportExportFormatEnum format, IKVXExportOptions** options) = 0;

  virtual HRESULT reserved8() { return S_OK; }
  virtual HRESULT reserved7() { return S_OK; }
  virtual HRESULT reserved6() { return S_OK; }
  virtual HRESULT reserved5() { return S_OK; }
  virtual HRESULT reserved4() { return S_OK; }
  virtual HRESULT reserved3() { return S_OK; }
  virtual HRESULT reserved2() { return S_OK; }
  virtual HRESULT reserved1() { return S_OK; }
};

struct IKVXExportOptionsList;

// The members of IKVXExportOptionsList that stand before Clone.
struct ExportOptionsListMembers : IDispatch {
  // The same as get_Item.
  virtual HRESULT getExportOptions(LONG index, IKVXExportOptions** options) = 0;
  virtual HRESULT isContainedExportFormatType(KvReportExportFormatEnum format, VARIANT_BOOL* contained) = 0;
  // Removes only the first item of that format.
  virtual HRESULT removeExportOptionsByExportFormatType(KvReportExportFormatEnum format, VARIANT_BOOL* removed) = 0;
  // Appends new export options for each of the eighteen formats to `*list`, which need not be this list. A format that
  // fails is left out, and the first such failure is the result.
  virtual HRESULT createSupportedExportFormats(IKVXExportOptionsList** list) = 0;
};

inline constexpr CLSID CLSID_ExportOptionsList = "{05020ED3-DFC7-4651-BE51-E68809D69D9C}"_guid;

// The exports that a host offers or asks for. Several may have the same format.
struct IKVXExportOptionsList : ICollection<IKVXExportOptionsList, IKVXExportOptions, LONG, ExportOptionsListMembers> {
  static constexpr IID iid = "{3C45673A-87B3-4278-9A1B-18C6C361A09B}"_guid;
};

}  // namespace tavrin
