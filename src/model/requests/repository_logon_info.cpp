#include "tavrin/model/requests/repository_logon_info.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXRepositoryLogonInfo> : DualInterface<IKVXRepositoryLogonInfo> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      CloneableMembers(u"RepositoryLogonInfo"),
      TAVRIN_PROPERTY(UserName, 2, u"property UserName"),
      TAVRIN_PROPERTY(Password, 3, u"property Password"),
      TAVRIN_PROPERTY(ServerName, 4, u"property ServerName"),
      TAVRIN_PROPERTY(Authentication, 5, u"property Authentication"),
  };
};

struct RepositoryLogonInfoData : DataPart<RepositoryLogonInfoData, IKVXRepositoryLogonInfo> {
  CComBSTR UserName;
  CComBSTR Password;
  CComBSTR ServerName;
  CComBSTR Authentication;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(UserName),
      TAVRIN_MEMBER(Password).Enciphered(),
      TAVRIN_MEMBER(ServerName),
      TAVRIN_MEMBER(Authentication),
  };
};

class RepositoryLogonInfo final : public Model<IKVXRepositoryLogonInfo, RepositoryLogonInfoData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_RepositoryLogonInfo, .name = u"RepositoryLogonInfo", .hidden = true};
  using Interfaces = InterfaceMap<IKVXRepositoryLogonInfo, IDispatch, IKVXObject, XmlInterfaces,
                                  ISPersistXmlContentReference, IMarshal>;

  HRESULT get_UserName(BSTR* value) override { return CopyBSTROut(UserName, value); }
  HRESULT put_UserName(BSTR value) override { return Put(UserName, value); }
  HRESULT get_Password(BSTR* value) override { return CopyBSTROut(Password, value); }
  HRESULT put_Password(BSTR value) override { return Put(Password, value); }
  HRESULT get_ServerName(BSTR* value) override { return CopyBSTROut(ServerName, value); }
  HRESULT put_ServerName(BSTR value) override { return Put(ServerName, value); }
  HRESULT get_Authentication(BSTR* value) override { return CopyBSTROut(Authentication, value); }
  HRESULT put_Authentication(BSTR value) override { return Put(Authentication, value); }
};
template ClassObject& ClassOf<RepositoryLogonInfo>();

}  // namespace tavrin
