#include "tavrin/siblings/group_path.h"

#include "siblings/sibling.h"

namespace tavrin {

template <>
struct Description<IKVXGroupPath> : DravikInterface<IKVXGroupPath> {
  static constexpr Slots slots[] = {CloneableMembers(u"Other"), TAVRIN_PROPERTY(Path, 1)};
};

struct GroupPathData : DataPart<GroupPathData, IKVXGroupPath> {
  CComBSTR Path;

  static constexpr Member members[] = {TAVRIN_MEMBER(Path)};
};

class GroupPath final : public Model<IKVXGroupPath, GroupPathData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_GroupPath, .name = u"GroupPath"};
  using Interfaces = SiblingInterfaces<IKVXGroupPath>;

  HRESULT get_Path(BSTR* value) override { return Get(Path, value); }
  HRESULT put_Path(BSTR value) override { return Put(Path, value); }
};
template ClassObject& ClassOf<GroupPath>();

}  // namespace tavrin
