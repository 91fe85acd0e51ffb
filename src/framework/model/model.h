// The base of every model class, and all that one needs to include. The class adds its accessors and states:
//
//   static constexpr CoClass coclass = {CLSID_Border, u"Border"};
//   using Interfaces = InterfaceMap<IKVXBorder, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;
//
// and its source file ends with `template ClassObject& ClassOf<CQXBorder>();`, which the object map refers to.
#pragma once

#include <algorithm>

#include "framework/description/coclass.h"
#include "framework/description/enumeration.h"
#include "framework/description/interface.h"
#include "framework/model/accessors.h"
#include "framework/model/interface_map.h"
#include "framework/model/members.h"
#include "framework/model/model_object.h"
#include "tavrin/library_ids.h"

namespace tavrin {

template <class MainInterfaceType, class DataType>
class Model : public MainInterfaceType, public ModelObject, protected DataType {
 public:
  using Main = MainInterfaceType;
  using Part = DataType;
  using Cloneable = CloneableOf<Main>;
  // What the other object of a copy or a comparison must answer. One that does not is unequal, and no target.
  using Peer = Main;

  // The class as the type library lists it.
  static constexpr TypeDescription Describe(const CoClass& coclass) { return DescribeCoClass<Main>(coclass); }

  IDispatch* MainInterface() final { return static_cast<Main*>(this); }

  HRESULT QueryInterface(REFIID interfaceId, void** object) override {
    return ModelObject::QueryInterface(interfaceId, object);
  }
  ULONG AddRef() override { return ModelObject::AddRef(); }
  ULONG Release() override { return ModelObject::Release(); }

  HRESULT GetTypeInfoCount(UINT* count) override { return Get(UINT{1}, count); }
  HRESULT GetTypeInfo(UINT index, LCID /*locale*/, ITypeInfo** info) override { return DispatchTypeInfo(index, info); }
  HRESULT GetIDsOfNames(REFIID /*reserved*/, const LPCOLESTR* names, UINT count, LCID /*locale*/,
                        DISPID* ids) override {
    return DispatchNames(names, count, ids);
  }
  HRESULT Invoke(DISPID member, REFIID /*reserved*/, LCID /*locale*/, WORD flags, DISPPARAMS* arguments,
                 VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override {
    return Dispatch(member, flags, arguments, result, exception, badArgument);
  }

  using ModelObject::Clone;
  using ModelObject::CopyTo;
  using ModelObject::Equals;
  HRESULT Clone(VARIANT_BOOL deepClone, Cloneable** clone) final {
    return CloneAs(Cloneable::iid, deepClone, reinterpret_cast<void**>(clone));
  }
  HRESULT CopyTo(Cloneable* other, VARIANT_BOOL deepCopy) final { return CopyOnto(other, deepCopy); }
  HRESULT Equals(Cloneable* other, VARIANT_BOOL* equal) final { return CompareTo(other, equal); }
  HRESULT get_ClassName(BSTR* name) final { return GetProgID(name); }

 private:
  ObjectData& Data() final { return static_cast<DataType&>(*this); }
  HRESULT AskEquals(IUnknown* other, VARIANT_BOOL* equal) final {
    return static_cast<Cloneable*>(other)->Equals(static_cast<Main*>(this), equal);
  }
};

namespace detail {

template <class Class>
inline constexpr auto progIdOf = [] {
  constexpr std::u16string_view name = Class::coclass.name;
  std::array<OLECHAR, progIdPrefix.size() + name.size()> text = {};
  std::ranges::copy(name, std::ranges::copy(progIdPrefix, text.begin()).out);
  return text;
}();

template <class Class>
constexpr bool Answers(REFIID interfaceId) {
  return std::ranges::count(interfaceMap<Class>, interfaceId, &InterfaceMapEntry::iid) == 1;
}

template <class Class>
inline constexpr ClassInfo classInfo = {
    .coclass = Class::coclass,
    .type = Class::Describe(Class::coclass),
    .progId = {progIdOf<Class>.data(), progIdOf<Class>.size()},
    .construct = []() -> ModelObject* { return new Class; },
    .interfaces = interfaceMap<Class>,
    .hasMarshaler = Answers<Class>(IMarshal::iid),
    .mainInterface = Class::Main::iid,
    .cloneableInterface = Class::Cloneable::iid,
    .peerInterface = Class::Peer::iid,
    .members = memberTable<typename Class::Part>,
};

}  // namespace detail

template <class Class>
ClassObject& ClassOf() {
  static_assert(detail::Answers<Class>(Class::Main::iid) && detail::Answers<Class>(Class::Cloneable::iid) &&
                    detail::Answers<Class>(IDispatch::iid),
                "the interface map lacks an interface that every class answers");
  static constinit ClassObject object(detail::classInfo<Class>);
  return object;
}

}  // namespace tavrin
