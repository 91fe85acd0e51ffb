#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_RepositoryLogonInfo = "{65249E96-DED1-43E2-AA73-EC77CABE75A3}"_guid;

// The credentials with which a viewer logs on to the report repository. Every get hands out an empty text as null.
struct IKVXRepositoryLogonInfo : ICloneable<IKVXRepositoryLogonInfo> {
  static constexpr IID iid = "{55B6A913-DD14-48E2-8C07-68A11C3158B0}"_guid;

  // Who logs on.
  virtual HRESULT get_UserName(BSTR* value) = 0;
  virtual HRESULT put_UserName(BSTR value) = 0;
  // Plain text here; scrambled, which is not encrypted, in saved XML.
  virtual HRESULT get_Password(BSTR* value) = 0;
  virtual HRESULT put_Password(BSTR value) = 0;
  // The repository's server.
  virtual HRESULT get_ServerName(BSTR* value) = 0;
  virtual HRESULT put_ServerName(BSTR value) = 0;
  // The kind of authentication.
  virtual HRESULT get_Authentication(BSTR* value) = 0;
  virtual HRESULT put_Authentication(BSTR value) = 0;
};

}  // namespace tavrin
