#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

enum KvCSVExportModeEnum : LONG {
  kvCSVExportModeLegacy = -1,
  kvCSVExportModeStandard = 0,
};

enum KvCSVExportSectionsOptionEnum : LONG {
  kvCSVExportSectionsOptionExport = 0,
  kvCSVExportSectionsOptionExportIsolated = 1,
  kvCSVExportSectionsOptionDoNotExport = 2,
};

inline constexpr CLSID CLSID_CharacterSeparatedValuesExportFormatOptions =
    "{C85D1C2A-832C-493D-8D72-413021423D22}"_guid;

// The settings of an export to character-separated values. No value is checked.
struct IKVXCharacterSeparatedValuesExportFormatOptions : ICloneable<IKVXCharacterSeparatedValuesExportFormatOptions> {
  static constexpr IID iid = "{CCDAF4AA-3710-4EDD-AFDA-A4CC4E34442C}"_guid;

  // What stands between two values; a comma at first.
  virtual HRESULT get_Separator(BSTR* value) = 0;
  virtual HRESULT put_Separator(BSTR value) = 0;
  // What stands around a value; a double quote at first.
  virtual HRESULT get_Delimiter(BSTR* value) = 0;
  virtual HRESULT put_Delimiter(BSTR value) = 0;
  // Whether numbers and dates keep the formats that the report gives them.
  virtual HRESULT get_PreserveNumberFormatting(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_PreserveNumberFormatting(VARIANT_BOOL value) = 0;
  virtual HRESULT get_PreserveDateFormatting(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_PreserveDateFormatting(VARIANT_BOOL value) = 0;
  // Whether the standard or the legacy layout is written.
  virtual HRESULT get_ExportMode(KvCSVExportModeEnum* value) = 0;
  virtual HRESULT put_ExportMode(KvCSVExportModeEnum value) = 0;
  // How the report's own sections, and those of its groups, are exported.
  virtual HRESULT get_ZoruduRectionsOption(KvCSVExportSectionsOptionEnum* value) = 0;
  virtual HRESULT put_ZoruduRectionsOption(KvCSVExportSectionsOptionEnum value) = 0;
  virtual HRESULT get_GroupSectionsOption(KvCSVExportSectionsOptionEnum* value) = 0;
  virtual HRESULT put_GroupSectionsOption(KvCSVExportSectionsOptionEnum value) = 0;

  virtual HRESULT reserved5() { return S_OK; }
  virtual HRESULT reserved4() { return S_OK; }
  virtual HRESULT reserved3() { return S_OK; }
  virtual HRESULT reserved2() { return S_OK; }
  virtual HRESULT reserved1() { return S_OK; }
};

}  // namespace tavrin
