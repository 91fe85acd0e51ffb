#pragma once

#include "tavrin/model/export/page_based_export_format_options.h"

namespace tavrin {

inline constexpr CLSID CLSID_RTFWordExportFormatOptions = "{11B5B558-50D0-4A33-9569-A32A9B0EB4F9}"_guid;

// The settings of an export to Word or RTF: the range of pages and nothing else.
struct IKVXRTFWordExportFormatOptions : IKVXPageBasedExportFormatOptions {
  static constexpr IID iid = "{0F14BD82-ABF6-4029-B7F8-DAEF79DD1758}"_guid;
};

}  // namespace tavrin
