#include "support/objects.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tavrin::test {

void Ok(HRESULT hr, const char* file, int line) {
  if (SUCCEEDED(hr)) return;
  std::ostringstream message;
  message << file << ':' << line << ": 0x" << std::hex << hr << ' ' << LastErrorDescription();
  throw std::runtime_error(message.str());
}

std::string SavedXml(IUnknown* object, XmlOptions options) {
  std::string xml;
  Ok(SaveXml(object, xml, options));
  return xml;
}

std::string MembersXml(IUnknown* object, XmlPath path) {
  std::string xml = SavedXml(object, {path});
  const std::size_t start = xml.find('>', xml.find("xmlns:xsi")) + 1;
  xml = xml[start - 2] == '/' ? "" : xml.substr(start, xml.rfind("</") - start);
  for (const std::string_view attribute : {" id=\"", " version=\""}) {
    for (std::size_t at = 0; (at = xml.find(attribute, at)) != std::string::npos;) {
      xml.erase(at, xml.find('"', at + attribute.size()) + 1 - at);
    }
  }
  return xml;
}

HRESULT LoadMembers(IUnknown* object, std::string_view content, XmlPath path) {
  const std::string start = R"(<Object xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)";
  return LoadXmlInto(start + std::string(content) + "</Object>", object, {path});
}

HRESULT InvokeWith(WORD flags, std::span<const CComVariant> arguments,
                   const std::function<HRESULT(DISPPARAMS*, EXCEPINFO*)>& invoke) {
  std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
  DISPID valueName = DISPID_PROPERTYPUT;
  DISPPARAMS parameters = {reversed.data(), &valueName, static_cast<UINT>(reversed.size()),
                           flags == DISPATCH_PROPERTYPUT ? 1U : 0U};
  EXCEPINFO exception = {};
  const HRESULT hr = invoke(&parameters, &exception);
  for (BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile}) SysFreeString(text);
  return hr == DISP_E_EXCEPTION ? exception.scode : hr;
}

HRESULT InvokeByName(IDispatch* object, LPCOLESTR name, WORD flags, std::initializer_list<CComVariant> arguments,
                     CComVariant* result) {
  DISPID id = 0;
  if (const HRESULT hr = object->GetIDsOfNames(IID_NULL, &name, 1, 0, &id); FAILED(hr)) return hr;
  return InvokeWith(flags, arguments, [&](DISPPARAMS* parameters, EXCEPINFO* exception) {
    return object->Invoke(id, IID_NULL, 0, flags, parameters, result ? result->Out() : nullptr, exception, nullptr);
  });
}

CComVariant GetByName(IDispatch* object, LPCOLESTR name, std::initializer_list<CComVariant> arguments) {
  CComVariant result;
  Ok(InvokeByName(object, name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, arguments, &result));
  return result;
}

void PutByName(IDispatch* object, LPCOLESTR name, const CComVariant& value) {
  Ok(InvokeByName(object, name, DISPATCH_PROPERTYPUT, {value}));
}

}  // namespace tavrin::test
