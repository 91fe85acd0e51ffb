// Short ways for a test to make, read, copy and persist objects. A step that fails throws, which fails the test with
// the error's description.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "tavrin/host/xml.h"
#include "tavrin/platform/activation.h"
#include "tavrin/platform/dispatch.h"
#include "tavrin/platform/variant.h"

namespace tavrin::test {

inline constexpr XmlPath bothPaths[] = {XmlPath::document, XmlPath::events};

// For a call that only sets the scene.
void Ok(HRESULT hr, const char* file = __builtin_FILE(), int line = __builtin_LINE());

template <class Interface>
CComPtr<Interface> Create(REFCLSID classId) {
  Ok(RegisterLibrariesForProcess());
  CComPtr<Interface> object;
  Ok(CreateInstance(classId, object));
  return object;
}

template <class Interface>
CComPtr<Interface> As(IUnknown* object) {
  CComPtr<Interface> result;
  Ok(object ? object->QueryInterface(Interface::iid, result.OutVoid()) : E_POINTER);
  return result;
}

// A string property as UTF-8; nothing for null.
using Text = std::optional<std::string>;

// The result of a get or a method, as in Read(border, &IKVXBorder::get_BorderColor). A string comes as Text, an
// interface as CComPtr, a VARIANT as CComVariant.
template <class Object, class Owner, class... Parameters, class... Arguments>
auto Read(const Object& object, HRESULT (Owner::*method)(Parameters...), const Arguments&... arguments) {
  using Value = std::remove_pointer_t<std::tuple_element_t<sizeof...(Arguments), std::tuple<Parameters...>>>;
  const auto call = [&](Value* out) { Ok((static_cast<Owner&>(*object).*method)(arguments..., out)); };
  if constexpr (std::is_same_v<Value, BSTR>) {
    CComBSTR text;
    call(text.Out());
    return text ? Text(ToUtf8(text.view())) : Text();
  } else if constexpr (std::is_pointer_v<Value>) {
    CComPtr<std::remove_pointer_t<Value>> child;
    call(child.Out());
    return child;
  } else {
    std::conditional_t<std::is_same_v<Value, VARIANT>, CComVariant, Value> value = {};
    call(&value);
    return value;
  }
}

template <class Interface>
CComPtr<Interface> CloneOf(const CComPtr<Interface>& object, VARIANT_BOOL deep = VARIANT_TRUE) {
  return As<Interface>(Read(object, &Interface::Clone, deep));
}

// What a->Equals(b) answers.
template <class A, class B>
bool AreEqual(const CComPtr<A>& a, const CComPtr<B>& b) {
  return Read(a, &A::Equals, b.get()) != VARIANT_FALSE;
}

std::string SavedXml(IUnknown* object, XmlOptions options);

// A new object, by way of the saved text.
template <class Interface>
CComPtr<Interface> Reloaded(const CComPtr<Interface>& object, XmlOptions options) {
  CComPtr<Interface> loaded;
  Ok(LoadXml(SavedXml(object, options), loaded, options));
  return loaded;
}

// That a deep clone, and the object loaded back on each path, equal the object both ways.
template <class Interface>
void ExpectSurvivesCloneAndXml(const CComPtr<Interface>& object) {
  // All are made first, since a comparison creates lazy children.
  const std::pair<const char*, CComPtr<Interface>> copies[] = {{"clone", CloneOf(object)},
                                                               {"document path", Reloaded(object, {XmlPath::document})},
                                                               {"event path", Reloaded(object, {XmlPath::events})}};
  for (const auto& [way, copy] : copies) EXPECT_TRUE(AreEqual(object, copy) && AreEqual(copy, object)) << way;
}

// The content of the object's element, without the "id" and "version" attributes of nested objects.
std::string MembersXml(IUnknown* object, XmlPath path);

// Loads an element with this content into the object.
HRESULT LoadMembers(IUnknown* object, std::string_view content, XmlPath path);

// Late binding. The arguments are in their natural order, the value of a put last, and a member that fails gives its
// own code.
HRESULT InvokeWith(WORD flags, std::span<const CComVariant> arguments,
                   const std::function<HRESULT(DISPPARAMS*, EXCEPINFO*)>& invoke);
HRESULT InvokeByName(IDispatch* object, LPCOLESTR name, WORD flags, std::initializer_list<CComVariant> arguments,
                     CComVariant* result = nullptr);
CComVariant GetByName(IDispatch* object, LPCOLESTR name, std::initializer_list<CComVariant> arguments = {});
void PutByName(IDispatch* object, LPCOLESTR name, const CComVariant& value);

}  // namespace tavrin::test
