#include "host/persistence/object_factory.h"

#include <mutex>
#include <optional>
#include <vector>

#include "host/failure.h"
#include "tavrin/library_ids.h"
#include "tavrin/platform/type_description.h"
#include "tavrin/platform/type_info.h"

namespace tavrin {
namespace {

// The class ids by ProgID, for the whole process. A library is read when a type is first missed, and one that is not
// registered is tried again at the next miss.
class ClassCatalogue {
 public:
  std::optional<CLSID> Find(std::u16string_view type) {
    const std::scoped_lock lock(mutex_);
    for (auto library = unread_.begin(); library != unread_.end() && !classes_.contains(type);) {
      library = Read(*library) ? unread_.erase(library) : library + 1;
    }
    const auto found = classes_.find(type);
    return found == classes_.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  bool Read(REFGUID libraryId) {
    CComPtr<ITypeLib> library;
    constexpr TypeLibraryDescription usual;
    const HRESULT hr = LoadRegTypeLib(libraryId, usual.majorVersion, usual.minorVersion, usual.locale, library.Out());
    if (hr == TYPE_E_LIBNOTREGISTERED) return false;
    Check(hr);
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
      TYPEKIND kind{};
      Check(library->GetTypeInfoType(index, &kind));
      if (kind != TKIND_COCLASS) continue;
      CComPtr<ITypeInfo> coclass;
      Check(library->GetTypeInfo(index, coclass.Out()));
      Add(*coclass);
    }
    return true;
  }

  void Add(ITypeInfo& coclass) {
    TYPEATTR* attributes = nullptr;
    Check(coclass.GetTypeAttr(&attributes));
    const CLSID classId = attributes->guid;
    coclass.ReleaseTypeAttr(attributes);
    CComBSTR name;
    Check(coclass.GetDocumentation(MEMBERID_NIL, name.Out(), nullptr, nullptr, nullptr));
    classes_.emplace(std::u16string(progIdPrefix).append(name.view()), classId);
  }

  std::mutex mutex_;
  std::vector<GUID> unread_ = {LIBID_KorvelZorudurCorvaneLib, LIBID_Dravik, LIBID_Pellam, LIBID_Quenby};
  std::map<std::u16string, CLSID, std::less<>> classes_;
};

// Made when this library loads, not on first use, so that it outlives a host's statics, whose destructors may load.
ClassCatalogue catalogue;

CComPtr<IClassFactory> ClassObjectOf(std::u16string_view type) {
  const std::optional<CLSID> classId = catalogue.Find(type);
  CComPtr<IClassFactory> classObject;
  const HRESULT hr = classId
                         ? CoGetClassObject(*classId, CLSCTX_ALL, nullptr, IClassFactory::iid, classObject.OutVoid())
                         : REGDB_E_CLASSNOTREG;
  // A type library also declares classes that nothing serves.
  if (hr == REGDB_E_CLASSNOTREG || hr == CLASS_E_CLASSNOTAVAILABLE) {
    throw DescribedError(REGDB_E_CLASSNOTREG, "The class " + Quoted(type) + " is not known.");
  }
  Check(hr);
  return classObject;
}

}  // namespace

void ObjectFactory::Create(std::u16string_view type, REFIID interfaceId, void** object) {
  auto known = classes_.find(type);
  if (known == classes_.end()) known = classes_.emplace(type, ClassObjectOf(type)).first;
  Check(known->second->CreateInstance(nullptr, interfaceId, object));
}

}  // namespace tavrin
