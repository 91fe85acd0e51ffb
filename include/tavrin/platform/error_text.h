// Error information as text for a person.
#pragma once

#include <string>

#include "tavrin/platform/bstr.h"
#include "tavrin/platform/error_info.h"
#include "tavrin/platform/text.h"

namespace tavrin {

// Null for no error information.
inline CComBSTR DescriptionOf(IErrorInfo* info) {
  CComBSTR description;
  if (info) info->GetDescription(description.Out());
  return description;
}

// Takes the calling thread's error information and gives its description as UTF-8: empty when there is none.
inline std::string LastErrorDescription() {
  CComPtr<IErrorInfo> info;
  GetErrorInfo(0, info.Out());
  return ToUtf8(DescriptionOf(info).view());
}

}  // namespace tavrin
