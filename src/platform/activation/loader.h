#pragma once

#include <string_view>

#include "tavrin/platform/module.h"

namespace tavrin {

// LoadLibraryW with the reason for a failure: throws ComError with CO_E_DLLNOTFOUND or CO_E_ERRORINDLL.
LoadedModule LoadModule(std::u16string_view path);

}  // namespace tavrin
