// What identifies the type libraries of Tavrin and of its siblings. All four are version 1.0.
#pragma once

#include <string_view>

#include "tavrin/platform/types.h"

namespace tavrin {

inline constexpr GUID LIBID_KorvelZorudurCorvaneLib = "{26260567-2E0C-4B59-AC68-410A66F860A8}"_guid;
inline constexpr GUID LIBID_Dravik = "{72A3A7EF-CD07-4BF3-BFED-F7489CD7E807}"_guid;
inline constexpr GUID LIBID_Pellam = "{98C46DA7-F9F5-4E51-846F-4F45B4458BA4}"_guid;
inline constexpr GUID LIBID_Quenby = "{AEC5146D-C67C-41C5-8657-94109EFC4AD1}"_guid;

// A ProgID is this followed by the name of the coclass.
inline constexpr std::u16string_view progIdPrefix = u"KorvelZorudur.";

}  // namespace tavrin
