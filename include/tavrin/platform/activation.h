// Making objects by class id: the runtime finds the class's server in the registry and loads it on demand.
//
// Every function may be called from any thread. After a class's first use its activation touches no file, so the
// process does not notice when another one unregisters that class.
#pragma once

#include "tavrin/platform/error_info.h"

struct IStream;

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
inline constexpr DWORD CLSCTX_ALL =
    CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;

struct IClassFactory : IUnknown {
  static constexpr IID iid = "{00000001-0000-0000-C000-000000000046}"_guid;

  virtual HRESULT CreateInstance(IUnknown* outer, REFIID interfaceId, void** object) = 0;
  virtual HRESULT LockServer(BOOL lock) = 0;
};

struct IMarshal : IUnknown {
  static constexpr IID iid = "{00000003-0000-0000-C000-000000000046}"_guid;

  virtual HRESULT GetUnmarshalClass(REFIID interfaceId, void* object, DWORD destination, void* reserved, DWORD flags,
                                    CLSID* classId) = 0;
  virtual HRESULT GetMarshalSizeMax(REFIID interfaceId, void* object, DWORD destination, void* reserved, DWORD flags,
                                    DWORD* size) = 0;
  virtual HRESULT MarshalInterface(IStream* stream, REFIID interfaceId, void* object, DWORD destination, void* reserved,
                                   DWORD flags) = 0;
  virtual HRESULT UnmarshalInterface(IStream* stream, REFIID interfaceId, void** object) = 0;
  virtual HRESULT ReleaseMarshalData(IStream* stream) = 0;
  virtual HRESULT DisconnectObject(DWORD reserved) = 0;
};

// S_OK for a thread's first call, S_FALSE for a nested one. There are no apartments, so a thread that has not called
// it may activate all the same.
TAVRIN_API HRESULT CoInitialize(void* reserved);
TAVRIN_API void CoUninitialize();

// Only in-process servers exist: a context without CLSCTX_INPROC_SERVER gives REGDB_E_CLASSNOTREG. A registry that
// cannot be read (REGDB_E_READREGDB) and a server that cannot be loaded (CO_E_DLLNOTFOUND, CO_E_ERRORINDLL) set error
// information.
TAVRIN_API HRESULT CoGetClassObject(REFCLSID classId, DWORD context, void* reserved, REFIID interfaceId, void** object);
TAVRIN_API HRESULT CoCreateInstance(REFCLSID classId, IUnknown* outer, DWORD context, REFIID interfaceId,
                                    void** object);

// CO_E_CLASSSTRING for a ProgID that is not registered.
TAVRIN_API HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* classId);

// Unloads, at once, each server whose DllCanUnloadNow gives S_OK. No other thread may be releasing an object meanwhile.
TAVRIN_API void CoFreeUnusedLibraries();

// Gives the inner unknown of an object that answers IMarshal on behalf of the outer one. Pointers pass between threads
// as they are, so the methods of IMarshal have nothing to do and give E_NOTIMPL.
TAVRIN_API HRESULT CoCreateFreeThreadedMarshaler(IUnknown* outer, IUnknown** marshaler);

// Runs a server's DllRegisterServer so that its keys are seen by this process alone. Reads and writes no registry file.
TAVRIN_API HRESULT RegisterServerForProcess(LPCOLESTR path);

namespace tavrin {

template <class Interface>
HRESULT CreateInstance(REFCLSID classId, CComPtr<Interface>& object) {
  return CoCreateInstance(classId, nullptr, CLSCTX_ALL, Interface::iid, object.OutVoid());
}

// The same, with a failure thrown as a ComError.
template <class Interface>
CComPtr<Interface> New(REFCLSID classId) {
  CComPtr<Interface> object;
  Check(CreateInstance(classId, object));
  return object;
}

}  // namespace tavrin
