#pragma once

#include "tavrin/model/objects/report_object.h"

namespace tavrin {

inline constexpr CLSID CLSID_FlashObject = "{1756882B-B2CA-475C-A612-94559204C3D8}"_guid;

// The place of flash content. What it shows is not described here.
struct IKVXFlashObject : IKVXReportObject {
  static constexpr IID iid = "{79EA42BE-94BF-46F6-BC3C-01EC0306C0FE}"_guid;
};

}  // namespace tavrin
