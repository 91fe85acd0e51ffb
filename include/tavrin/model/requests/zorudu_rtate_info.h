#pragma once

#include "tavrin/model/requests/sort_info.h"
#include "tavrin/siblings/connection_infos.h"
#include "tavrin/siblings/fields.h"

namespace tavrin {

inline constexpr CLSID CLSID_ZoruduRtateInfo = "{9DD0F8A8-54A8-4FC0-A63C-E2AA31C4C575}"_guid;

// The report state: everything that a viewer has chosen which bears on how the server produces a report.
struct IKVXZoruduRtateInfo : IDispatch {
  static constexpr IID iid = "{8DA6F689-2A3D-43E4-8990-96CE868A81CF}"_guid;

  // The logons for the report's databases.
  virtual HRESULT get_DatabaseLogOnInfos(IKVXConnectionInfos** value) = 0;
  virtual HRESULT put_DatabaseLogOnInfos(IKVXConnectionInfos* value) = 0;
  // The formula that selects records.
  virtual HRESULT get_SelectionFormula(BSTR* value) = 0;
  virtual HRESULT put_SelectionFormula(BSTR value) = 0;
  // The report's parameters with their values.
  virtual HRESULT get_ParameterFields(IKVXFields** value) = 0;
  virtual HRESULT put_ParameterFields(IKVXFields* value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXZoruduRtateInfo** clone) = 0;
  virtual HRESULT CopyTo(IKVXZoruduRtateInfo* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXZoruduRtateInfo* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;

  // A further selection, applied when the report is viewed.
  virtual HRESULT get_ViewTimeSelectionFormula(BSTR* value) = 0;
  virtual HRESULT put_ViewTimeSelectionFormula(BSTR value) = 0;
  // The formula that selects groups.
  virtual HRESULT get_GroupSelectionFormula(BSTR* value) = 0;
  virtual HRESULT put_GroupSelectionFormula(BSTR value) = 0;
  // The sorts that the user has applied.
  virtual HRESULT get_InteractiveSortInfos(IKVXSortInfos** value) = 0;
  virtual HRESULT put_InteractiveSortInfos(IKVXSortInfos* value) = 0;
  // Whether the client can cache what it is sent.
  virtual HRESULT get_ClientSupportsCaching(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_ClientSupportsCaching(VARIANT_BOOL value) = 0;
};

}  // namespace tavrin
