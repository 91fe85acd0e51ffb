#include "host/failure.h"

#include <array>

#include "tavrin/platform/bstr.h"
#include "tavrin/platform/system.h"
#include "tavrin/platform/text.h"

namespace tavrin {
namespace {

std::string OwnDescription(const ComError& error) {
  CComBSTR description;
  if (error.ErrorInfo()) error.ErrorInfo()->GetDescription(description.Out());
  return ToUtf8(description.view());
}

std::string SystemText(HRESULT code) {
  std::array<OLECHAR, 256> buffer{};
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, 0, buffer.data(), buffer.size(), nullptr);
  const std::u16string_view text = buffer.data();
  return text.empty() ? "The operation failed." : ToUtf8(text.substr(0, text.find(u'\r')));
}

}  // namespace

ComError WithPlace(const ComError& error, std::string_view place) {
  return DescribedError(error.Error(), OwnDescription(WithDescription(error)) + " (" + std::string(place) + ")");
}

ComError WithDescription(const ComError& error) {
  return OwnDescription(error).empty() ? DescribedError(error.Error(), SystemText(error.Error())) : error;
}

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }
std::string Quoted(std::u16string_view text) { return Quoted(ToUtf8(text)); }

}  // namespace tavrin
