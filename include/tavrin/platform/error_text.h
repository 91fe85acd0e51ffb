// Error information as text for a person.
#pragma once

#include <string>

#include "tavrin/platform/bstr.h"
#include "tavrin/platform/error_info.h"
#include "tavrin/platform/text.h"

namespace tavrin {

// Takes the calling thread's error information and gives its description as UTF-8: empty when there is none.
inline std::string LastErrorDescription() {
  CComPtr<IErrorInfo> info;
  CComBSTR description;
  if (GetErrorInfo(0, info.Out()) == S_OK) info->GetDescription(description.Out());
  return ToUtf8(description.view());
}

}  // namespace tavrin
