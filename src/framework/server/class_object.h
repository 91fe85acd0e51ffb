// One class of a server: all that is known of it, and its class factory.
#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <span>

#include "framework/description/coclass.h"
#include "framework/model/member_table.h"
#include "tavrin/platform/activation.h"

namespace tavrin {

class ModelObject;

struct InterfaceMapEntry {
  IID iid = {};
  // Null for IMarshal, which the aggregated marshaler answers.
  IUnknown* (*find)(ModelObject& object) = nullptr;
};

struct ClassInfo {
  CoClass coclass;
  TypeDescription type;
  std::u16string_view progId;
  ModelObject* (*construct)();
  std::span<const InterfaceMapEntry> interfaces;
  bool hasMarshaler;
  IID mainInterface;
  IID cloneableInterface;  // What Clone, CopyTo and Equals are typed by.
  IID peerInterface;       // What the other object of a copy or a comparison must answer.
  MemberTable members;
};

// It is a static, so holding it means holding the module.
class ClassObject final : public IClassFactory {
 public:
  constexpr explicit ClassObject(const ClassInfo& info) : info_(info) {}

  const ClassInfo& info() const { return info_; }

  // The main interface's, loaded on first use. Throws ComError.
  ITypeInfo& TypeInfo();
  void ReleaseTypeInfo();

  HRESULT QueryInterface(REFIID interfaceId, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT CreateInstance(IUnknown* outer, REFIID interfaceId, void** object) override;
  HRESULT LockServer(BOOL lock) override;

  // Makes an object without going through activation. Throws ComError.
  template <class Interface>
  CComPtr<Interface> Create() {
    CComPtr<Interface> object;
    Check(CreateInstance(nullptr, Interface::iid, object.OutVoid()));
    return object;
  }

 private:
  const ClassInfo& info_;
  std::atomic<ITypeInfo*> typeInfo_ = nullptr;  // Owned, until the module shuts down.
};

// Defined in model.h and instantiated in the class's own source file, so that naming a class takes no header of its.
template <class Class>
ClassObject& ClassOf();

using ObjectMapEntry = ClassObject& (*)();

}  // namespace tavrin
