#pragma once

#include "tavrin/platform/dispatch.h"
#include "tavrin/platform/implements.h"

namespace tavrin::test {

// The base of a test's own object with a dual interface. One that is called late-bound too overrides
// GetIDsOfNames and Invoke.
template <class Interface, class... Others>
using EarlyBound = Implements<WithoutLateBinding<Interface>, Others...>;

}  // namespace tavrin::test
