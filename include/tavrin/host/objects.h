// Objects as results, for C++ hosts: New, from activation.h, and ChildOf. Both throw a failure as a ComError.
#pragma once

#include "tavrin/platform/activation.h"
#include "tavrin/platform/error_info.h"

namespace tavrin {

// The object that a property holds, as in ChildOf(field, &IKVXFieldObject::get_Border). Most children are created by
// their first get; one that is not may be null.
template <class Pointer, class Owner, class Child>
CComPtr<Child> ChildOf(const Pointer& owner, HRESULT (Owner::*get)(Child**)) {
  CComPtr<Child> child;
  Check((*owner.*get)(child.Out()));
  return child;
}

}  // namespace tavrin
