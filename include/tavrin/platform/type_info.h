// Type libraries: what a client can learn about a server's types, and the late-bound calls made with that knowledge.
#pragma once

#include "tavrin/platform/dispatch.h"
#include "tavrin/platform/variant.h"

struct ITypeComp;
struct ITypeLib;

using MEMBERID = DISPID;
using HREFTYPE = DWORD;  // Names a type, for GetRefTypeInfo of the ITypeInfo that handed it out.

inline constexpr MEMBERID MEMBERID_NIL = DISPID_UNKNOWN;

enum SYSKIND : INT { SYS_WIN16, SYS_WIN32, SYS_MAC, SYS_WIN64 };
enum TYPEKIND : INT {
  TKIND_ENUM,
  TKIND_RECORD,
  TKIND_MODULE,
  TKIND_INTERFACE,
  TKIND_DISPATCH,
  TKIND_COCLASS,
  TKIND_ALIAS,
  TKIND_UNION,
};
enum FUNCKIND : INT { FUNC_VIRTUAL, FUNC_PUREVIRTUAL, FUNC_NONVIRTUAL, FUNC_STATIC, FUNC_DISPATCH };
enum INVOKEKIND : INT { INVOKE_FUNC = 1, INVOKE_PROPERTYGET = 2, INVOKE_PROPERTYPUT = 4, INVOKE_PROPERTYPUTREF = 8 };
enum CALLCONV : INT { CC_CDECL = 1, CC_STDCALL = 4 };
enum VARKIND : INT { VAR_PERINSTANCE, VAR_STATIC, VAR_CONST, VAR_DISPATCH };

inline constexpr WORD LIBFLAG_FHASDISKIMAGE = 0x8;

inline constexpr WORD TYPEFLAG_FCANCREATE = 0x2;
inline constexpr WORD TYPEFLAG_FHIDDEN = 0x10;
inline constexpr WORD TYPEFLAG_FDUAL = 0x40;
inline constexpr WORD TYPEFLAG_FNONEXTENSIBLE = 0x80;
inline constexpr WORD TYPEFLAG_FOLEAUTOMATION = 0x100;
inline constexpr WORD TYPEFLAG_FDISPATCHABLE = 0x1000;

inline constexpr INT IMPLTYPEFLAG_FDEFAULT = 0x1;

inline constexpr WORD FUNCFLAG_FRESTRICTED = 0x1;
inline constexpr WORD FUNCFLAG_FHIDDEN = 0x40;

inline constexpr USHORT PARAMFLAG_FIN = 0x1;
inline constexpr USHORT PARAMFLAG_FOUT = 0x2;
inline constexpr USHORT PARAMFLAG_FRETVAL = 0x8;
inline constexpr USHORT PARAMFLAG_FOPT = 0x10;
inline constexpr USHORT PARAMFLAG_FHASDEFAULT = 0x20;

struct TYPEDESC {
  union {
    TYPEDESC* lptdesc;  // For VT_PTR.
    HREFTYPE hreftype;  // For VT_USERDEFINED.
  };
  VARTYPE vt;
};

struct IDLDESC {
  std::uintptr_t dwReserved;
  USHORT wIDLFlags;
};

struct PARAMDESCEX {
  ULONG cBytes;
  VARIANT varDefaultValue;
};

struct PARAMDESC {
  PARAMDESCEX* pparamdescex;  // With PARAMFLAG_FHASDEFAULT.
  USHORT wParamFlags;
};

struct ELEMDESC {
  TYPEDESC tdesc;
  PARAMDESC paramdesc;
};

struct TLIBATTR {
  GUID guid;
  LCID lcid;
  SYSKIND syskind;
  WORD wMajorVerNum;
  WORD wMinorVerNum;
  WORD wLibFlags;
};

struct TYPEATTR {
  GUID guid;
  LCID lcid;
  DWORD dwReserved;
  MEMBERID memidConstructor;
  MEMBERID memidDestructor;
  LPOLESTR lpstrSchema;
  ULONG cbSizeInstance;
  TYPEKIND typekind;
  WORD cFuncs;
  WORD cVars;
  WORD cImplTypes;
  WORD cbSizeVft;
  WORD cbAlignment;
  WORD wTypeFlags;
  WORD wMajorVerNum;
  WORD wMinorVerNum;
  TYPEDESC tdescAlias;
  IDLDESC idldescType;
};

struct FUNCDESC {
  MEMBERID memid;
  SCODE* lprgscode;
  ELEMDESC* lprgelemdescParam;
  FUNCKIND funckind;
  INVOKEKIND invkind;
  CALLCONV callconv;
  SHORT cParams;
  SHORT cParamsOpt;
  SHORT oVft;  // The slot's offset in bytes.
  SHORT cScodes;
  ELEMDESC elemdescFunc;
  WORD wFuncFlags;
};

struct VARDESC {
  MEMBERID memid;
  LPOLESTR lpstrSchema;
  union {
    ULONG oInst;
    VARIANT* lpvarValue;  // For VAR_CONST.
  };
  ELEMDESC elemdescVar;
  WORD wVarFlags;
  VARKIND varkind;
};

// A dual interface is a TKIND_DISPATCH type that lists its inherited functions too, each as a late-bound caller sees
// it. GetRefTypeOfImplType(-1) leads from there to its TKIND_INTERFACE view: its own slots, as they are declared.
// Both views find and call inherited members; of two with one name or DISPID, the more derived interface's counts.
// The functions of IUnknown and IDispatch are listed as restricted, without their parameters, and cannot be invoked.
//
// GetTypeComp, GetDllEntry, AddressOfMember, CreateInstance and GetMops give E_NOTIMPL.
struct ITypeInfo : IUnknown {
  static constexpr IID iid = "{00020401-0000-0000-C000-000000000046}"_guid;

  virtual HRESULT GetTypeAttr(TYPEATTR** attributes) = 0;
  virtual HRESULT GetTypeComp(ITypeComp** binder) = 0;
  virtual HRESULT GetFuncDesc(UINT index, FUNCDESC** function) = 0;
  virtual HRESULT GetVarDesc(UINT index, VARDESC** variable) = 0;
  // A member's name, then those of its parameters.
  virtual HRESULT GetNames(MEMBERID member, BSTR* names, UINT capacity, UINT* count) = 0;
  virtual HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* reference) = 0;
  virtual HRESULT GetImplTypeFlags(UINT index, INT* flags) = 0;
  virtual HRESULT GetIDsOfNames(const LPCOLESTR* names, UINT count, MEMBERID* ids) = 0;
  // `object` is a pointer to the interface that this type describes.
  virtual HRESULT Invoke(void* object, MEMBERID member, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                         EXCEPINFO* exception, UINT* badArgument) = 0;
  // MEMBERID_NIL stands for the type itself. Any of the out-pointers may be null.
  virtual HRESULT GetDocumentation(MEMBERID member, BSTR* name, BSTR* help, DWORD* helpContext, BSTR* helpFile) = 0;
  virtual HRESULT GetDllEntry(MEMBERID member, INVOKEKIND kind, BSTR* file, BSTR* name, WORD* ordinal) = 0;
  virtual HRESULT GetRefTypeInfo(HREFTYPE reference, ITypeInfo** info) = 0;
  virtual HRESULT AddressOfMember(MEMBERID member, INVOKEKIND kind, void** address) = 0;
  virtual HRESULT CreateInstance(IUnknown* outer, REFIID interfaceId, void** object) = 0;
  virtual HRESULT GetMops(MEMBERID member, BSTR* mops) = 0;
  virtual HRESULT GetContainingTypeLib(ITypeLib** library, UINT* index) = 0;
  virtual void ReleaseTypeAttr(TYPEATTR* attributes) = 0;
  virtual void ReleaseFuncDesc(FUNCDESC* function) = 0;
  virtual void ReleaseVarDesc(VARDESC* variable) = 0;
};

// GetTypeComp, IsName and FindName give E_NOTIMPL.
struct ITypeLib : IUnknown {
  static constexpr IID iid = "{00020402-0000-0000-C000-000000000046}"_guid;

  virtual UINT GetTypeInfoCount() = 0;
  virtual HRESULT GetTypeInfo(UINT index, ITypeInfo** info) = 0;
  virtual HRESULT GetTypeInfoType(UINT index, TYPEKIND* kind) = 0;
  virtual HRESULT GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) = 0;
  virtual HRESULT GetLibAttr(TLIBATTR** attributes) = 0;
  virtual HRESULT GetTypeComp(ITypeComp** binder) = 0;
  // An index of -1 stands for the library itself. Any of the out-pointers may be null.
  virtual HRESULT GetDocumentation(INT index, BSTR* name, BSTR* help, DWORD* helpContext, BSTR* helpFile) = 0;
  virtual HRESULT IsName(LPOLESTR name, ULONG hash, BOOL* found) = 0;
  virtual HRESULT FindName(LPOLESTR name, ULONG hash, ITypeInfo** infos, MEMBERID* members, USHORT* count) = 0;
  virtual void ReleaseTLibAttr(TLIBATTR* attributes) = 0;
};

// Exported by a server that has type libraries: the one at an index from 0, or TYPE_E_ELEMENTNOTFOUND past the last.
// Each is one that CreateTypeLibFromDescription made, and that the server may keep until it is unloaded.
TAVRIN_API HRESULT DllGetTypeLib(UINT index, ITypeLib** library);

// The first library of a server's file; a path that ends in a backslash and a number picks another, counting from 1.
// The server stays loaded while the library or one of its types is held.
TAVRIN_API HRESULT LoadTypeLib(LPCOLESTR path, ITypeLib** library);
// The registered library of that version, or else of the newest later minor version; for the locale, or else for any.
TAVRIN_API HRESULT LoadRegTypeLib(REFGUID libraryId, WORD major, WORD minor, LCID locale, ITypeLib** library);

// Writes the library's key below TypeLib and a key below Interface for each dual interface. `helpDir` may be null.
TAVRIN_API HRESULT RegisterTypeLib(ITypeLib* library, LPCOLESTR path, LPCOLESTR helpDir);
// Removes those keys. A library that is not registered is no failure.
TAVRIN_API HRESULT UnRegisterTypeLib(REFGUID libraryId, WORD major, WORD minor, LCID locale, SYSKIND system);
