// Failures that say what went wrong and where.
#pragma once

#include <string>
#include <string_view>

#include "platform/described_error.h"

namespace tavrin {

// The same failure with the place after its description, or after the system's text for its code if it has none.
ComError WithPlace(const ComError& error, std::string_view place);

// The same failure, with the system's text for its code if it has no description.
ComError WithDescription(const ComError& error);

std::string Quoted(std::string_view text);
std::string Quoted(std::u16string_view text);

// Guard for the library's entry points: every failure leaves a description, and none is taken for an earlier call's.
template <class Body>
HRESULT EntryPoint(Body&& body) noexcept {
  SetErrorInfo(0, nullptr);
  const HRESULT hr = Guard(body);
  if (FAILED(hr)) Guard([&] { throw WithDescription(MakeComError(hr)); });
  return hr;
}

// Throws E_POINTER unless every argument is there.
template <class... Pointers>
void Require(Pointers... arguments) {
  if ((!arguments || ...)) throw ComError(E_POINTER);
}

}  // namespace tavrin
