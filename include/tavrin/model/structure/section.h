#pragma once

#include "tavrin/model/objects/report_object.h"
#include "tavrin/model/structure/area_section_kind.h"
#include "tavrin/model/structure/section_format.h"

namespace tavrin {

inline constexpr CLSID CLSID_Section = "{92FBF062-EF1C-424C-BB9D-5B3A27E87EB7}"_guid;

// One horizontal strip of an area, with the objects that stand on it.
struct IKVXSection : ICloneable<IKVXSection> {
  static constexpr IID iid = "{199BF200-B361-4B01-980C-F1ED0121D417}"_guid;

  // A number of the host's choosing.
  virtual HRESULT get_SectionCode(LONG* value) = 0;
  virtual HRESULT put_SectionCode(LONG value) = 0;
  // The kind of the section's area. XML keeps only the seven kinds that are a band of the report.
  virtual HRESULT get_Kind(KvAreaSectionKindEnum* value) = 0;
  virtual HRESULT put_Kind(KvAreaSectionKindEnum value) = 0;
  // The name by which a collection and the report definition find the section.
  virtual HRESULT get_Name(BSTR* value) = 0;
  virtual HRESULT put_Name(BSTR value) = 0;
  // Unchecked and in the host's unit.
  virtual HRESULT get_Height(LONG* value) = 0;
  virtual HRESULT put_Height(LONG value) = 0;
  // Paging, visibility and background. Created by the first get.
  virtual HRESULT get_Format(IKVXSectionFormat** value) = 0;
  virtual HRESULT put_Format(IKVXSectionFormat* value) = 0;
  // What stands on the section. Created by the first get.
  virtual HRESULT get_ReportObjects(IKVXReportObjects** value) = 0;
  virtual HRESULT put_ReportObjects(IKVXReportObjects* value) = 0;
  // Like Height.
  virtual HRESULT get_Width(LONG* value) = 0;
  virtual HRESULT put_Width(LONG value) = 0;
};

inline constexpr CLSID CLSID_Sections = "{5F5F6B25-58A5-4E55-99B4-7CE3D7C0D18F}"_guid;

// The sections of an area, from top to bottom.
struct IKVXSections : ICollection<IKVXSections, IKVXSection, VARIANT> {
  static constexpr IID iid = "{B0035CE1-7870-4B85-8616-FF2B2BCBD72A}"_guid;
};

}  // namespace tavrin
