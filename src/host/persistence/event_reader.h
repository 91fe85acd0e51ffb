#pragma once

#include <string_view>

#include "tavrin/platform/unknown.h"

namespace tavrin {

// Reads a whole document straight into `existing`, or else into a new object of the root's type, and gives that object.
// Throws.
CComPtr<IUnknown> ReadEvents(std::string_view text, IUnknown* existing);

}  // namespace tavrin
