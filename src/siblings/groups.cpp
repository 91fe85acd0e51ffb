#include "tavrin/siblings/groups.h"

#include "siblings/sibling.h"

namespace tavrin {

template <>
struct Description<IKVXGroupOptions> : DravikInterface<IKVXGroupOptions> {
  static constexpr Slots slots[] = {CloneableMembers(u"Other"), TAVRIN_PROPERTY(SortDirection, 1)};
};

struct GroupOptionsData : DataPart<GroupOptionsData, IKVXGroupOptions> {
  KvSortDirectionEnum SortDirection = kvSortDirectionAscendingOrder;

  static constexpr Member members[] = {TAVRIN_MEMBER(SortDirection)};
};

template <class Main, class Data>
class GroupOptionsImpl : public Model<Main, Data> {
 public:
  HRESULT get_SortDirection(KvSortDirectionEnum* value) override { return Get(this->SortDirection, value); }
  HRESULT put_SortDirection(KvSortDirectionEnum value) override { return Put(this->SortDirection, value); }
};

class GroupOptions final : public GroupOptionsImpl<IKVXGroupOptions, GroupOptionsData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_GroupOptions, .name = u"GroupOptions"};
  using Interfaces = SiblingInterfaces<IKVXGroupOptions>;
};
template ClassObject& ClassOf<GroupOptions>();

template <>
struct Description<IKVXNamedGroupOptions> : DravikInterface<IKVXNamedGroupOptions, IKVXGroupOptions> {
  static constexpr Slots slots[] = {TAVRIN_PROPERTY(Filters, 11)};
};

struct NamedGroupOptionsData : DataPart<NamedGroupOptionsData, IKVXNamedGroupOptions, GroupOptionsData> {
  // The re-mapped copy reads this part, which is there from the start so that it leaves its source as it was.
  CComPtr<IKVXFilters> Filters = New<IKVXFilters>(CLSID_Filters);

  static constexpr Member members[] = {TAVRIN_MEMBER(Filters)};
};

class NamedGroupOptions final : public GroupOptionsImpl<IKVXNamedGroupOptions, NamedGroupOptionsData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_NamedGroupOptions, .name = u"NamedGroupOptions"};
  using Interfaces = SiblingInterfaces<IKVXNamedGroupOptions, IKVXGroupOptions>;

  HRESULT get_Filters(IKVXFilters** value) override { return GetOrCreate(Filters, CLSID_Filters, value); }
  HRESULT put_Filters(IKVXFilters* value) override { return Put(Filters, value); }
};
template ClassObject& ClassOf<NamedGroupOptions>();

template <>
struct Description<IKVXGroup> : DravikInterface<IKVXGroup> {
  static constexpr Slots slots[] = {CloneableMembers(u"Other"), TAVRIN_PROPERTY(Field, 1), TAVRIN_PROPERTY(Options, 2)};
};

struct GroupData : DataPart<GroupData, IKVXGroup> {
  CComPtr<IKVXField> Field;
  CComPtr<IKVXGroupOptions> Options;

  // Plain options equal named ones, as a base class does its derived class. The groups must still differ: the
  // re-mapped copy finds a summary's group by comparison.
  Comparison EqualOptions(IKVXGroup& other) const {
    const auto areNamed = [](IKVXGroupOptions* options) {
      return CComQIPtr<IKVXNamedGroupOptions>(options) != nullptr;
    };
    CComPtr<IKVXGroupOptions> theirs;
    const HRESULT hr = Check(other.get_Options(theirs.Out()));
    return {areNamed(Options) == areNamed(theirs) && IsEqualObject(Options.get(), theirs.get()), hr};
  }

  static constexpr Member members[] = {TAVRIN_MEMBER(Field), TAVRIN_MEMBER(Options).CompareWith<&Self::EqualOptions>()};
};

class Group final : public Model<IKVXGroup, GroupData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Group, .name = u"Group"};
  using Interfaces = SiblingInterfaces<IKVXGroup>;

  HRESULT get_Field(IKVXField** value) override { return Get(Field, value); }
  HRESULT put_Field(IKVXField* value) override { return Put(Field, value); }
  HRESULT get_Options(IKVXGroupOptions** value) override { return Get(Options, value); }
  HRESULT put_Options(IKVXGroupOptions* value) override { return Put(Options, value); }
};
template ClassObject& ClassOf<Group>();

template <>
struct Description<IKVXGroups> : DravikCollection<IKVXGroups> {};

class Groups final : public SiblingCollection<IKVXGroups> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Groups, .name = u"Groups"};
};
template ClassObject& ClassOf<Groups>();

template <>
struct Description<IKVXSort> : DravikInterface<IKVXSort> {
  static constexpr Slots slots[] = {CloneableMembers(u"Other"), TAVRIN_PROPERTY(Field, 1),
                                    TAVRIN_PROPERTY(Direction, 2)};
};

struct SortData : DataPart<SortData, IKVXSort> {
  CComPtr<IKVXField> Field;
  KvSortDirectionEnum Direction = kvSortDirectionAscendingOrder;

  static constexpr Member members[] = {TAVRIN_MEMBER(Field), TAVRIN_MEMBER(Direction)};
};

class Sort final : public Model<IKVXSort, SortData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Sort, .name = u"Sort"};
  using Interfaces = SiblingInterfaces<IKVXSort>;

  HRESULT get_Field(IKVXField** value) override { return Get(Field, value); }
  HRESULT put_Field(IKVXField* value) override { return Put(Field, value); }
  HRESULT get_Direction(KvSortDirectionEnum* value) override { return Get(Direction, value); }
  HRESULT put_Direction(KvSortDirectionEnum value) override { return Put(Direction, value); }
};
template ClassObject& ClassOf<Sort>();

template <>
struct Description<IKVXSorts> : DravikCollection<IKVXSorts> {};

class Sorts final : public SiblingCollection<IKVXSorts> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Sorts, .name = u"Sorts"};
};
template ClassObject& ClassOf<Sorts>();

}  // namespace tavrin
