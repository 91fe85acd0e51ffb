#include "host/failure.h"

#include "framework/errors.h"
#include "tavrin/platform/error_text.h"

namespace tavrin {

ComError WithPlace(const ComError& error, std::string_view place) {
  return DescribedError(error.Error(), ToUtf8(DescribeAt(error, ToUtf16(place))));
}

ComError WithDescription(const ComError& error) {
  if (!DescriptionOf(error.ErrorInfo()).empty()) return error;
  return DescribedError(error.Error(), ToUtf8(GetSystemErrorMessage(error.Error())));
}

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }
std::string Quoted(std::u16string_view text) { return Quoted(ToUtf8(text)); }

}  // namespace tavrin
