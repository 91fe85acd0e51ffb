#pragma once

#include "tavrin/model/export/page_based_export_format_options.h"

namespace tavrin {

inline constexpr CLSID CLSID_RPTExportFormatOptions = "{2C08EF79-B03A-4FBF-823F-75CAB58EB9CB}"_guid;

// The settings of an export to a report file. createExportOptionsByFormat never makes these.
struct IKVXRPTExportFormatOptions : IKVXPageBasedExportFormatOptions {
  static constexpr IID iid = "{AA929B24-A3AA-4865-9822-51DCA89EB57F}"_guid;

  // Whether the records that the selection left out are discarded.
  virtual HRESULT get_DiscardUnselectedRecords(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_DiscardUnselectedRecords(VARIANT_BOOL value) = 0;

  virtual HRESULT reserved9() { return S_OK; }
  virtual HRESULT reserved8() { return S_OK; }
  virtual HRESULT reserved7() { return S_OK; }
  virtual HRESULT reserved6() { return S_OK; }
  virtual HRESULT reserved5_b() { return S_OK; }
  virtual HRESULT reserved4_b() { return S_OK; }
  virtual HRESULT reserved3_b() { return S_OK; }
  virtual HRESULT reserved2_b() { return S_OK; }
  virtual HRESULT reserved1_b() { return S_OK; }
};

}  // namespace tavrin
