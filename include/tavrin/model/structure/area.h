#pragma once

#include "tavrin/model/structure/area_format.h"
#include "tavrin/model/structure/section.h"

namespace tavrin {

inline constexpr CLSID CLSID_Area = "{A38DC416-C6A8-472F-A805-48D6B5D4B416}"_guid;

// One band of the report: a header, a footer or the details.
struct IKVXArea : ICloneable<IKVXArea> {
  static constexpr IID iid = "{5F395B2D-2B88-42A7-B111-7D99189E2093}"_guid;

  // The strips that the area is made of. Created by the first get.
  virtual HRESULT get_Sections(IKVXSections** value) = 0;
  virtual HRESULT put_Sections(IKVXSections* value) = 0;
  // Paging and visibility. The first get creates a plain format, whatever the area's kind.
  virtual HRESULT get_Format(IKVXAreaFormat** value) = 0;
  virtual HRESULT put_Format(IKVXAreaFormat* value) = 0;
  // The name by which a collection finds the area.
  virtual HRESULT get_Name(BSTR* value) = 0;
  virtual HRESULT put_Name(BSTR value) = 0;
  // Which band this is. XML keeps only the seven kinds that are a band of the report.
  virtual HRESULT get_Kind(KvAreaSectionKindEnum* value) = 0;
  virtual HRESULT put_Kind(KvAreaSectionKindEnum value) = 0;
  virtual HRESULT reserved9() { return S_OK; }
  virtual HRESULT reserved8() { return S_OK; }
  virtual HRESULT reserved7() { return S_OK; }
  virtual HRESULT reserved6() { return S_OK; }
  virtual HRESULT reserved5() { return S_OK; }
  virtual HRESULT reserved4() { return S_OK; }
  virtual HRESULT reserved3() { return S_OK; }
  virtual HRESULT reserved2() { return S_OK; }
  virtual HRESULT reserved1() { return S_OK; }
  virtual HRESULT reserved0() { return S_OK; }
};

inline constexpr CLSID CLSID_MultiColumnArea = "{D5505773-8F7C-41D3-A5FD-6E203A3219A1}"_guid;

// An area whose details run in several columns. It never equals a plain area and cannot be copied onto one, while a
// plain area copies onto it and compares with it as far as its own properties go.
struct IKVXMultiColumnArea : IKVXArea {
  static constexpr IID iid = "{CE7A3FAE-4ED6-4396-AA30-0231713CF11B}"_guid;

  // The size of one detail cell.
  virtual HRESULT get_DetailWidth(LONG* value) = 0;
  virtual HRESULT put_DetailWidth(LONG value) = 0;
  virtual HRESULT get_DetailHeight(LONG* value) = 0;
  virtual HRESULT put_DetailHeight(LONG value) = 0;
  // The space between two columns.
  virtual HRESULT get_HorizontalGap(LONG* value) = 0;
  virtual HRESULT put_HorizontalGap(LONG value) = 0;
};

inline constexpr CLSID CLSID_Areas = "{0BDB909F-0F3C-4BB4-AF75-93012D08AC38}"_guid;

// The areas of a report, from top to bottom.
struct IKVXAreas : ICollection<IKVXAreas, IKVXArea, VARIANT> {
  static constexpr IID iid = "{30665420-3E63-4824-BA46-6B5BD67E92B0}"_guid;
};

}  // namespace tavrin
