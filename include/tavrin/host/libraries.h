// Making the libraries' classes available to a process.
#pragma once

#include "tavrin/platform/error_text.h"

namespace tavrin {

// Registers libtavrin.so and, if it is there, libtavrin_siblings.so, both from the folder of the host library. It holds
// for this process only, writes nothing, and may be called any number of times.
TAVRIN_API HRESULT RegisterLibrariesForProcess();

}  // namespace tavrin
