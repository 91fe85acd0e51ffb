#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_ReportPartID = "{327DF57E-F998-4B7B-9CDE-5C747E2F2ABF}"_guid;
inline constexpr CLSID CLSID_ReportPartIDs = "{01D31F45-11C3-4175-8E8E-D5A3BDAA4955}"_guid;

// Names a part of a report that a viewer can show on its own. Both texts are opaque here, and empty at first.
struct IKVXReportPartID : ICloneable<IKVXReportPartID> {
  static constexpr IID iid = "{74E860DA-CF25-4B9C-AD73-231203974D03}"_guid;

  // The name of the part.
  virtual HRESULT get_Name(BSTR* value) = 0;
  virtual HRESULT put_Name(BSTR value) = 0;
  // The data for which the part is wanted.
  virtual HRESULT get_DataContext(BSTR* value) = 0;
  virtual HRESULT put_DataContext(BSTR value) = 0;
};

struct IKVXReportPartIDs : ICollection<IKVXReportPartIDs, IKVXReportPartID, VARIANT> {
  static constexpr IID iid = "{2D5FDED6-FE2A-437E-B25D-ED497D4C81D2}"_guid;

  // Gives every item this DataContext. The first item that refuses ends the walk.
  virtual HRESULT CompleteDataContext(BSTR fullContext) = 0;
};

}  // namespace tavrin
