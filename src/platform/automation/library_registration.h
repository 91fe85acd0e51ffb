// The registry keys of type libraries.
#pragma once

#include <string>

#include "tavrin/platform/types.h"

namespace tavrin::automation {

// Chooses among versions and locales as LoadRegTypeLib does. Throws ComError.
std::u16string RegisteredLibraryPath(REFGUID id, WORD major, WORD minor, LCID locale);

}  // namespace tavrin::automation
