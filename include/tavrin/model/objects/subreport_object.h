#pragma once

#include "tavrin/model/objects/report_object.h"
#include "tavrin/model/objects/subreport_link.h"

namespace tavrin {

inline constexpr CLSID CLSID_SubreportObject = "{102D6D87-D962-4F3D-8A32-A07F7BB04B8B}"_guid;

// Places another report on a section. It names that report and does not hold it.
struct IKVXSubreportObject : IKVXReportObject {
  static constexpr IID iid = "{533F42F4-283A-474A-A47D-E6C8D7151DB2}"_guid;

  // The name of the other report.
  virtual HRESULT get_SubreportName(BSTR* value) = 0;
  virtual HRESULT put_SubreportName(BSTR value) = 0;
  // Whether it runs only when the reader asks for it.
  virtual HRESULT get_EnableOnDemand(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableOnDemand(VARIANT_BOOL value) = 0;
  // What ties it to the main report. Created by the first get.
  virtual HRESULT get_SubreportLinks(IKVXSubreportLinks** value) = 0;
  virtual HRESULT put_SubreportLinks(IKVXSubreportLinks* value) = 0;
  // Whether it came from a file of its own.
  virtual HRESULT get_IsImported(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_IsImported(VARIANT_BOOL value) = 0;
  // Whether it is imported again when the main report is opened.
  virtual HRESULT get_EnableReimport(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableReimport(VARIANT_BOOL value) = 0;
  // Where it comes from.
  virtual HRESULT get_SubreportLocation(BSTR* value) = 0;
  virtual HRESULT put_SubreportLocation(BSTR value) = 0;
};

}  // namespace tavrin
