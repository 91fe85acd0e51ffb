// One call through Invoke: from VARIANT arguments to a slot of the interface, and back.
#pragma once

#include "platform/automation/library_content.h"
#include "tavrin/platform/dispatch.h"

namespace tavrin::automation {

// The last three may be null. Throws ComError when the arguments do not fit.
HRESULT CallLateBound(IUnknown* object, const Function& function, const DISPPARAMS& arguments, VARIANT* result,
                      EXCEPINFO* exception, UINT* badArgument);

}  // namespace tavrin::automation
