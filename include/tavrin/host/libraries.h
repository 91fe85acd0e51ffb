// Making the libraries' classes available to a process.
#pragma once

#include <string>

#include "tavrin/platform/bstr.h"
#include "tavrin/platform/error_info.h"
#include "tavrin/platform/text.h"

namespace tavrin {

// Registers libtavrin.so and, if it is there, libtavrin_siblings.so, both from the folder of the host library. It holds
// for this process only, writes nothing, and may be called any number of times.
TAVRIN_API HRESULT RegisterLibrariesForProcess();

// Takes the calling thread's error information and gives its description as UTF-8: empty when there is none.
inline std::string LastErrorDescription() {
  CComPtr<IErrorInfo> info;
  CComBSTR description;
  if (GetErrorInfo(0, info.Out()) == S_OK) info->GetDescription(description.Out());
  return ToUtf8(description.view());
}

}  // namespace tavrin
