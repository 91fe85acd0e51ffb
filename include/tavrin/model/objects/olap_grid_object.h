#pragma once

#include "tavrin/model/objects/report_object.h"

namespace tavrin {

inline constexpr CLSID CLSID_OlapGridObject = "{878D0C86-35B1-4925-ACA0-3EC0FADCCE1B}"_guid;

// The place of an OLAP grid. What it shows is not described here.
struct IKVXOlapGridObject : IKVXReportObject {
  static constexpr IID iid = "{73306A3D-66CF-4770-807D-2713776F2D79}"_guid;
};

}  // namespace tavrin
