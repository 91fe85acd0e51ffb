#include "tavrin/siblings/connection_infos.h"

#include "siblings/sibling.h"

namespace tavrin {

template <>
struct Description<IKVXConnectionInfo> : DravikInterface<IKVXConnectionInfo> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"Other"),
      TAVRIN_PROPERTY(ServerName, 1),
      TAVRIN_PROPERTY(UserName, 2),
      TAVRIN_PROPERTY(Password, 3),
  };
};

struct ConnectionInfoData : DataPart<ConnectionInfoData, IKVXConnectionInfo> {
  CComBSTR ServerName;
  CComBSTR UserName;
  CComBSTR Password;

  static constexpr Member members[] = {TAVRIN_MEMBER(ServerName), TAVRIN_MEMBER(UserName),
                                       TAVRIN_MEMBER(Password).Enciphered()};
};

class ConnectionInfo final : public Model<IKVXConnectionInfo, ConnectionInfoData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ConnectionInfo, .name = u"ConnectionInfo"};
  using Interfaces = SiblingInterfaces<IKVXConnectionInfo>;

  HRESULT get_ServerName(BSTR* value) override { return Get(ServerName, value); }
  HRESULT put_ServerName(BSTR value) override { return Put(ServerName, value); }
  HRESULT get_UserName(BSTR* value) override { return Get(UserName, value); }
  HRESULT put_UserName(BSTR value) override { return Put(UserName, value); }
  HRESULT get_Password(BSTR* value) override { return Get(Password, value); }
  HRESULT put_Password(BSTR value) override { return Put(Password, value); }
};
template ClassObject& ClassOf<ConnectionInfo>();

template <>
struct Description<IKVXConnectionInfos> : DravikCollection<IKVXConnectionInfos> {};

class ConnectionInfos final : public SiblingCollection<IKVXConnectionInfos> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ConnectionInfos, .name = u"ConnectionInfos"};
};
template ClassObject& ClassOf<ConnectionInfos>();

}  // namespace tavrin
