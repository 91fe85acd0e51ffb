#pragma once

#include "tavrin/model/objects/report_object.h"

namespace tavrin {

inline constexpr CLSID CLSID_MapObject = "{450DCD2E-E07C-4F2C-BE61-7BEA2EE6FD26}"_guid;

// The place of a map. What it shows is not described here.
struct IKVXMapObject : IKVXReportObject {
  static constexpr IID iid = "{02DCBF80-D9F4-4485-AD41-2145AE3825A3}"_guid;
};

}  // namespace tavrin
