// Finding an area, a section or an object in the areas of a report. The lookups go through the interfaces, since a
// host may put collections and items of its own. They pass over what is null, give null when nothing matches, and
// throw the failure of any call.
#pragma once

#include <string_view>

#include "tavrin/model/structure/area.h"

namespace tavrin {

// The area of a kind that has `index` others of that kind before it, or after it.
CComPtr<IKVXArea> FindAreaFromTop(IKVXAreas* areas, KvAreaSectionKindEnum kind, LONG index = 0);
CComPtr<IKVXArea> FindAreaFromBottom(IKVXAreas* areas, KvAreaSectionKindEnum kind, LONG index = 0);

CComPtr<IKVXArea> FindDetailArea(IKVXAreas* areas);

// The first of this name in any letter case, depth first. The gets on the way create the collections that are missing.
CComPtr<IKVXSection> FindSection(IKVXAreas* areas, std::u16string_view name);
CComPtr<IKVXReportObject> FindObject(IKVXAreas* areas, std::u16string_view name);

}  // namespace tavrin
