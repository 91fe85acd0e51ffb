// Drives the library by names alone, as a scripting client does. It includes no header of the model.
#include <iostream>
#include <vector>

#include "tavrin/host/libraries.h"
#include "tavrin/host/objects.h"
#include "tavrin/platform/dispatch.h"
#include "tavrin/platform/variant.h"

using namespace tavrin;

namespace {

// A script's values are all VARIANTs, its objects included.
CComVariant CreateObject(LPCOLESTR progId) {
  CLSID classId;
  Check(CLSIDFromProgID(progId, &classId));
  return New<IDispatch>(classId).get();
}

CComVariant Invoke(const CComVariant& object, WORD kind, LPCOLESTR name, std::vector<CComVariant> arguments) {
  if (object.vt != VT_DISPATCH || !object.pdispVal) throw ComError(DISP_E_TYPEMISMATCH);
  DISPID member = DISPID_UNKNOWN;
  Check(object.pdispVal->GetIDsOfNames(IID_NULL, &name, 1, 0, &member));

  // Arguments go from last to first, and the new value of a put is a named one.
  std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
  DISPID newValue = DISPID_PROPERTYPUT;
  DISPPARAMS call = {reversed.data(), &newValue, static_cast<UINT>(reversed.size()), kind == DISPATCH_PROPERTYPUT};
  CComVariant result;
  Check(object.pdispVal->Invoke(member, IID_NULL, 0, kind, &call, result.Out(), nullptr, nullptr));
  return result;
}

// A script does not tell a method from a get.
CComVariant Call(const CComVariant& object, LPCOLESTR name, std::vector<CComVariant> arguments = {}) {
  return Invoke(object, DISPATCH_METHOD | DISPATCH_PROPERTYGET, name, std::move(arguments));
}

void Set(const CComVariant& object, LPCOLESTR name, const CComVariant& value) {
  Invoke(object, DISPATCH_PROPERTYPUT, name, {value});
}

void ForEach(const CComVariant& collection, const auto& visit) {
  const CComQIPtr<IEnumVARIANT> items(Call(collection, u"_NewEnum").punkVal);
  for (CComVariant item; Check(items->Next(1, item.Out(), nullptr)) == S_OK;) visit(item);
}

std::string Text(CComVariant value) {
  Check(VariantChangeType(&value, &value, 0, VT_BSTR));
  return ToUtf8(BstrView(value.bstrVal));
}

void RunScript() {
  const CComVariant objects = Call(CreateObject(u"KorvelZorudur.Section"), u"ReportObjects");
  for (const LPCOLESTR name : {u"Customer", u"Amount"}) {
    const CComVariant field = CreateObject(u"KorvelZorudur.FieldObject");
    Set(field, u"Name", name);
    Set(field, u"Width", 1440);
    Call(objects, u"Add", {field});
  }

  // Member names ignore case, and an argument is converted to the type that the member takes.
  Set(Call(objects, u"item", {u"Amount"}), u"left", u"2880");

  ForEach(objects, [](const CComVariant& object) {
    std::cout << Text(Call(object, u"Name")) << ": a " << Text(Call(object, u"ClassName")) << " at "
              << Text(Call(object, u"Left")) << '\n';
  });
}

}  // namespace

int main() {
  const HRESULT hr = Guard([] {
    Check(RegisterLibrariesForProcess());
    RunScript();
  });
  if (FAILED(hr)) std::cerr << "Error 0x" << std::hex << hr << ' ' << LastErrorDescription() << '\n';
  return SUCCEEDED(hr) ? 0 : 1;
}
