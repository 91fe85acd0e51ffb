// The built-in library that every other imports: IUnknown, IDispatch and the font.
#pragma once

#include "platform/automation/type_library.h"

namespace tavrin::automation {

inline constexpr GUID standardLibraryId = "{00020430-0000-0000-C000-000000000046}"_guid;
inline constexpr WORD standardLibraryVersion = 2;

// Made on first use, which may throw std::bad_alloc.
TypeLibrary& StandardLibrary();

}  // namespace tavrin::automation
