// Failures of the runtime for which the code alone does not tell a user what to do.
#pragma once

#include <string_view>

#include "tavrin/platform/error_info.h"
#include "tavrin/platform/text.h"

namespace tavrin {

inline ComError DescribedError(HRESULT code, std::string_view description) {
  CComPtr<ICreateErrorInfo> info;
  Check(CreateErrorInfo(info.Out()));
  Check(info->SetDescription(ToUtf16(description).c_str()));
  return ComError(code, CComQIPtr<IErrorInfo>(info));
}

[[noreturn]] inline void ThrowDescribedError(HRESULT code, std::string_view description) {
  throw DescribedError(code, description);
}

}  // namespace tavrin
