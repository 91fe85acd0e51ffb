#pragma once

#include "tavrin/model/formats/border.h"
#include "tavrin/model/formats/object_format.h"
#include "tavrin/model/requests/report_part_bookmark.h"

namespace tavrin {

enum KvReportObjectKindEnum : LONG {
  kvReportObjectKindInvalid = 0,
  kvReportObjectKindField = 1,
  kvReportObjectKindText = 2,
  kvReportObjectKindLine = 3,
  kvReportObjectKindBox = 4,
  kvReportObjectKindSubreport = 5,
  kvReportObjectKindPicture = 6,
  kvReportObjectKindChart = 7,
  kvReportObjectKindCrosstab = 8,
  kvReportObjectKindBlobField = 9,
  kvReportObjectKindMap = 10,
  kvReportObjectKindOlapGrid = 11,
  kvReportObjectKindFieldHeading = 12,
  kvReportObjectKindFlash = 13,
};

// The generic report object, which has these properties and no others.
inline constexpr CLSID CLSID_ReportObject = "{4414AEE0-6C3A-4103-8861-6897D4680BE8}"_guid;

// What everything that stands on a section has in common. The generic object copies onto and compares with an object
// of any kind; every other kind only with its own.
struct IKVXReportObject : ICloneable<IKVXReportObject> {
  static constexpr IID iid = "{93045B2C-0598-46C4-9280-75289C812885}"_guid;

  // Obsolete: only stored, never taken from the section that holds the object.
  virtual HRESULT get_SectionCode(LONG* value) = 0;
  virtual HRESULT put_SectionCode(LONG value) = 0;
  // Only the generic object heeds the put. A load sets the kind of any object, so it does not tell the object's class.
  virtual HRESULT get_Kind(KvReportObjectKindEnum* value) = 0;
  virtual HRESULT put_Kind(KvReportObjectKindEnum value) = 0;
  // The name by which a collection and the report definition find the object.
  virtual HRESULT get_Name(BSTR* value) = 0;
  virtual HRESULT put_Name(BSTR value) = 0;
  // Suppression, alignment and the like. Created by the first get.
  virtual HRESULT get_Format(IKVXObjectFormat** value) = 0;
  virtual HRESULT put_Format(IKVXObjectFormat* value) = 0;
  // The frame around the object. Created by the first get.
  virtual HRESULT get_Border(IKVXBorder** value) = 0;
  virtual HRESULT put_Border(IKVXBorder* value) = 0;
  // The position and the size, unchecked and in the host's unit.
  virtual HRESULT get_Left(LONG* value) = 0;
  virtual HRESULT put_Left(LONG value) = 0;
  virtual HRESULT get_Top(LONG* value) = 0;
  virtual HRESULT put_Top(LONG value) = 0;
  virtual HRESULT get_Width(LONG* value) = 0;
  virtual HRESULT put_Width(LONG value) = 0;
  virtual HRESULT get_Height(LONG* value) = 0;
  virtual HRESULT put_Height(LONG value) = 0;
  // Obsolete, like SectionCode.
  virtual HRESULT get_SectionName(BSTR* value) = 0;
  virtual HRESULT put_SectionName(BSTR value) = 0;
  // The repository item that the object is linked to.
  virtual HRESULT get_LinkedURI(BSTR* value) = 0;
  virtual HRESULT put_LinkedURI(BSTR value) = 0;
  // The report part that the object is linked to; null until one is put.
  virtual HRESULT get_ReportPartBookmark(IKVXReportPartBookmark** value) = 0;
  virtual HRESULT put_ReportPartBookmark(IKVXReportPartBookmark* value) = 0;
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

inline constexpr CLSID CLSID_ReportObjects = "{98F69B59-8AF1-4737-97CF-EEE81B591507}"_guid;

// The objects of a section, in any mix of kinds.
struct IKVXReportObjects : ICollection<IKVXReportObjects, IKVXReportObject, VARIANT> {
  static constexpr IID iid = "{4BBA21DD-DCB3-482F-BDD8-39B2012BBD63}"_guid;
};

}  // namespace tavrin
