/*
 * Declares the logon details for one database as a cloneable interface of three strings, and a
 * collection of such entries. Each interface is paired with the CLSID of its class.
 */
#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_ConnectionInfo = "{0435F459-6AF0-4A09-8906-74E84ED91258}"_guid;
inline constexpr CLSID CLSID_ConnectionInfos = "{4CEBC2EB-76BA-44FE-9FFC-293360E3094F}"_guid;

// What it takes to log on to one database.
struct IKVXConnectionInfo : ICloneable<IKVXConnectionInfo> {
  static constexpr IID iid = "{784C7AF7-F9F6-4B36-BBF6-A07CE2E97BFB}"_guid;

  // Callers bind to these methods by their order in the vtable, so moving or inserting one breaks
  // code already built against the interface.
  virtual HRESULT get_ServerName(BSTR* value) = 0;
  virtual HRESULT put_ServerName(BSTR value) = 0;
  virtual HRESULT get_UserName(BSTR* value) = 0;
  virtual HRESULT put_UserName(BSTR value) = 0;
  // Saved scrambled.
  virtual HRESULT get_Password(BSTR* value) = 0;
  virtual HRESULT put_Password(BSTR value) = 0;
};

struct IKVXConnectionInfos : ICollection<IKVXConnectionInfos, IKVXConnectionInfo> {
  static constexpr IID iid = "{DEB61295-CFB9-11D3-9DD9-00902741EE80}"_guid;
};

}  // namespace tavrin
