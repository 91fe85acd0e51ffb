// A small report for the tests of memory and threads. Nothing here allocates or throws on its own account, so any
// exception but FailedCall has come through an interface.
#pragma once

#include <exception>

#include "tavrin/host/xml.h"
#include "tavrin/model/structure/report_document.h"

namespace tavrin::test {

struct FailedCall : std::exception {
  explicit FailedCall(HRESULT code) : result(code) {}

  HRESULT result;
};

inline void Must(HRESULT hr) {
  if (FAILED(hr)) throw FailedCall(hr);
}

// It has two fields with equal borders, a formula that both share, a grouped table, a date and a password.
CComPtr<IKVXReportDocument> BuildSmallReport();

// Sets the report's "Name" to "42" and adds a property of the same name, all by names and with conversions.
void EditByNames(IDispatch* report);

}  // namespace tavrin::test
