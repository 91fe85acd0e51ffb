#pragma once

#include "tavrin/model/requests/zorudu_rtate_info.h"
#include "tavrin/siblings/property_bag.h"

namespace tavrin {

inline constexpr CLSID CLSID_PromptingRequestInfo = "{2D3A083E-9510-44E9-B9EB-7E4EAC10A113}"_guid;

// Asks which database logons and parameters a report has to prompt for.
struct IKVXPromptingRequestInfo : IDispatch {
  static constexpr IID iid = "{CE0117BA-064B-46FF-A950-ED08D01F1013}"_guid;

  // Whether every prompt is wanted, as at first, or only the incomplete ones.
  virtual HRESULT get_All(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_All(VARIANT_BOOL value) = 0;
  // Whether the prompts of on-demand subreports count.
  virtual HRESULT get_IncludeOndemandSubreport(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_IncludeOndemandSubreport(VARIANT_BOOL value) = 0;
  // The report or subreport that is meant; empty at first.
  virtual HRESULT get_ReportName(BSTR* value) = 0;
  virtual HRESULT put_ReportName(BSTR value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXPromptingRequestInfo** clone) = 0;
  virtual HRESULT CopyTo(IKVXPromptingRequestInfo* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXPromptingRequestInfo* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;

  // The state in which the report is to be produced.
  virtual HRESULT get_ZoruduRtateInfo(IKVXZoruduRtateInfo** value) = 0;
  virtual HRESULT put_ZoruduRtateInfo(IKVXZoruduRtateInfo* value) = 0;
  // Further options, which only the server reads.
  virtual HRESULT get_RequestOptions(IKVXPropertyBag** value) = 0;
  virtual HRESULT put_RequestOptions(IKVXPropertyBag* value) = 0;
  // Whether values are fetched from the server; true at first.
  virtual HRESULT get_FetchFromServer(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_FetchFromServer(VARIANT_BOOL value) = 0;
};

}  // namespace tavrin
