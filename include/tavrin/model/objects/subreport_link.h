#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_SubreportLink = "{92F60552-743D-4160-9BA8-8BF9F8411DAE}"_guid;

// Filters a subreport by a value of the main report. No name is looked up.
struct IKVXSubreportLink : ICloneable<IKVXSubreportLink> {
  static constexpr IID iid = "{EB6C1C36-C0FD-4D60-A088-CA87486655A5}"_guid;

  // The field that supplies the value.
  virtual HRESULT get_MainReportFieldName(BSTR* value) = 0;
  virtual HRESULT put_MainReportFieldName(BSTR value) = 0;
  // The field of the subreport that is filtered.
  virtual HRESULT get_SubreportFieldName(BSTR* value) = 0;
  virtual HRESULT put_SubreportFieldName(BSTR value) = 0;
  // The parameter of the subreport that receives the value. Each XML path has its own element for it, so a link must
  // be loaded on the path that saved it.
  virtual HRESULT get_LinkedParameterName(BSTR* value) = 0;
  virtual HRESULT put_LinkedParameterName(BSTR value) = 0;
};

inline constexpr CLSID CLSID_SubreportLinks = "{52379385-55C5-4134-983C-15E1A347DC57}"_guid;

// The links of one subreport.
struct IKVXSubreportLinks : ICollection<IKVXSubreportLinks, IKVXSubreportLink> {
  static constexpr IID iid = "{B0D4418A-5094-4EB9-93FA-4E08579E2D47}"_guid;
};

}  // namespace tavrin
