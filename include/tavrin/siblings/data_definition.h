#pragma once

#include "tavrin/siblings/groups.h"

namespace tavrin {

inline constexpr CLSID CLSID_FormulaField = "{F40CCCCF-4A99-4CC3-8F83-C8FFD3A2D96C}"_guid;
inline constexpr CLSID CLSID_ParameterField = "{28D6AFB5-8895-45C1-82CE-7D49CAC1DDB1}"_guid;
inline constexpr CLSID CLSID_SummaryField = "{3AB23528-AA65-461F-B6EA-207FD3C3D99A}"_guid;
inline constexpr CLSID CLSID_RunningTotalField = "{26E0FAF9-0D9A-4844-9455-7BED1C86B926}"_guid;
inline constexpr CLSID CLSID_DataDefinition = "{F01B9F04-D3AB-4E9A-9B1B-18FB1F033C26}"_guid;

// A value computed for each record.
struct IKVXFormulaField : IKVXField {
  static constexpr IID iid = "{5B6E289C-47BF-48D5-A5DC-B09BBB9538B2}"_guid;

  virtual HRESULT get_Text(BSTR* value) = 0;
  virtual HRESULT put_Text(BSTR value) = 0;
};

// A value that the reader supplies.
struct IKVXParameterField : IKVXField {
  static constexpr IID iid = "{390763C5-73EB-4746-A8CC-848AB8FC9036}"_guid;

  // The field whose values are offered, or null.
  virtual HRESULT get_ValuesField(IKVXField** value) = 0;
  virtual HRESULT put_ValuesField(IKVXField* value) = 0;
};

// A value computed over a group.
struct IKVXSummaryField : IKVXField {
  static constexpr IID iid = "{F2729465-A79F-4CDA-A768-0F95F961FA16}"_guid;

  // The group that it sums up; null for the whole report.
  virtual HRESULT get_Group(IKVXGroup** value) = 0;
  virtual HRESULT put_Group(IKVXGroup* value) = 0;
  virtual HRESULT get_SummarizedField(IKVXField** value) = 0;
  virtual HRESULT put_SummarizedField(IKVXField* value) = 0;
  // As in "Sum".
  virtual HRESULT get_Operation(BSTR* value) = 0;
  virtual HRESULT put_Operation(BSTR value) = 0;
  // The group of whose total it is given as a share, or null.
  virtual HRESULT get_OuterGroup(IKVXGroup** value) = 0;
  virtual HRESULT put_OuterGroup(IKVXGroup* value) = 0;
};

// A total over the records so far.
struct IKVXRunningTotalField : IKVXField {
  static constexpr IID iid = "{30185C98-87AE-4AEE-8B15-2D5B219F03A7}"_guid;

  virtual HRESULT get_SummarizedField(IKVXField** value) = 0;
  virtual HRESULT put_SummarizedField(IKVXField* value) = 0;
  // The field on whose change the total starts again, or null.
  virtual HRESULT get_ResetField(IKVXField** value) = 0;
  virtual HRESULT put_ResetField(IKVXField* value) = 0;
};

// What a report makes of its database. No part is ever null: a get replaces a null one with an empty one.
struct IKVXDataDefinition : ICloneable<IKVXDataDefinition> {
  static constexpr IID iid = "{96B1C9BA-D6EA-4300-B238-71A1D27A50B4}"_guid;

  virtual HRESULT get_SummaryFields(IKVXFields** value) = 0;
  virtual HRESULT put_SummaryFields(IKVXFields* value) = 0;
  virtual HRESULT get_Groups(IKVXGroups** value) = 0;
  virtual HRESULT put_Groups(IKVXGroups* value) = 0;
  virtual HRESULT get_Sorts(IKVXSorts** value) = 0;
  virtual HRESULT put_Sorts(IKVXSorts* value) = 0;
  virtual HRESULT get_FormulaFields(IKVXFields** value) = 0;
  virtual HRESULT put_FormulaFields(IKVXFields* value) = 0;
  virtual HRESULT get_ParameterFields(IKVXFields** value) = 0;
  virtual HRESULT put_ParameterFields(IKVXFields* value) = 0;
  virtual HRESULT get_RecordFilter(IKVXFilter** value) = 0;
  virtual HRESULT put_RecordFilter(IKVXFilter* value) = 0;
  virtual HRESULT get_GroupFilter(IKVXFilter** value) = 0;
  virtual HRESULT put_GroupFilter(IKVXFilter* value) = 0;
  virtual HRESULT get_RunningTotalFields(IKVXFields** value) = 0;
  virtual HRESULT put_RunningTotalFields(IKVXFields* value) = 0;
  virtual HRESULT get_ViewFilter(IKVXFilter** value) = 0;
  virtual HRESULT put_ViewFilter(IKVXFilter* value) = 0;
};

}  // namespace tavrin
