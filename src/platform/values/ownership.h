// The steps that copying, converting and the arrays share.
#pragma once

#include "tavrin/platform/variant.h"

namespace tavrin {

// Whether a VARIANT can have this type.
bool IsVariantType(VARTYPE type);

// Gives a view its own copy of, or reference to, what it shares. After a failure it still owns nothing.
HRESULT TakeOwnership(VARIANT& view);

// Both leave a target that cannot be cleared as it is. `value` is used up in either case.
HRESULT MoveInto(VARIANT& target, VARIANT& value);
HRESULT CopyInto(VARIANT& target, VARIANT view);

}  // namespace tavrin
