#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

// The members of IKVXXMLExportFormat that stand before Clone.
struct XMLExportFormatMembers : IDispatch {
  // What the format is called, and what it is for.
  virtual HRESULT get_Name(BSTR* value) = 0;
  virtual HRESULT put_Name(BSTR value) = 0;
  virtual HRESULT get_Description(BSTR* value) = 0;
  virtual HRESULT put_Description(BSTR value) = 0;
  // The extension of the files that it produces.
  virtual HRESULT get_FileExtension(BSTR* value) = 0;
  virtual HRESULT put_FileExtension(BSTR value) = 0;
  // Whether blob fields are exported too.
  virtual HRESULT get_ExportBlobField(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_ExportBlobField(VARIANT_BOOL value) = 0;
};

inline constexpr CLSID CLSID_XMLExportFormat = "{0AF4167B-4D2A-486D-8296-0DFB18FA4005}"_guid;

// One of the XML formats in which a report can be exported.
struct IKVXXMLExportFormat : ICloneable<IKVXXMLExportFormat, XMLExportFormatMembers> {
  static constexpr IID iid = "{BE43C340-AC98-11DB-ABBD-0800200C9A66}"_guid;
};

// The members of IKVXXMLExportFormats that stand before Clone.
struct XMLExportFormatsMembers : IDispatch {
  // The format to use unless another is chosen; -1 at first. It is not checked against the items.
  virtual HRESULT get_DefaultExportSelection(LONG* value) = 0;
  virtual HRESULT put_DefaultExportSelection(LONG value) = 0;
};

inline constexpr CLSID CLSID_XMLExportFormats = "{03531118-4FAC-4DA3-B4E1-5B8F2B805AB2}"_guid;

// A report document's XML export formats.
struct IKVXXMLExportFormats : ICollection<IKVXXMLExportFormats, IKVXXMLExportFormat, LONG, XMLExportFormatsMembers> {
  static constexpr IID iid = "{8398ECA0-AC9A-11DB-ABBD-0800200C9A66}"_guid;
};

}  // namespace tavrin
