#include "tavrin/siblings/filter.h"

#include "siblings/sibling.h"

namespace tavrin {

template <>
struct Description<IKVXFilterItem> : DravikInterface<IKVXFilterItem> {
  static constexpr Slots slots[] = {CloneableMembers(u"Other"), TAVRIN_PROPERTY(Text, 1)};
};

struct FilterItemData : DataPart<FilterItemData, IKVXFilterItem> {
  CComBSTR Text;

  static constexpr Member members[] = {TAVRIN_MEMBER(Text)};
};

template <class Main, class Data>
class FilterItemImpl : public Model<Main, Data> {
 public:
  HRESULT get_Text(BSTR* value) override { return Get(this->Text, value); }
  HRESULT put_Text(BSTR value) override { return Put(this->Text, value); }
};

class FilterItem final : public FilterItemImpl<IKVXFilterItem, FilterItemData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_FilterItem, .name = u"FilterItem"};
  using Interfaces = SiblingInterfaces<IKVXFilterItem>;
};
template ClassObject& ClassOf<FilterItem>();

template <>
struct Description<IKVXFieldFilterItem> : DravikInterface<IKVXFieldFilterItem, IKVXFilterItem> {
  static constexpr Slots slots[] = {TAVRIN_PROPERTY(Field, 11)};
};

struct FieldFilterItemData : DataPart<FieldFilterItemData, IKVXFieldFilterItem, FilterItemData> {
  CComPtr<IKVXField> Field;

  static constexpr Member members[] = {TAVRIN_MEMBER(Field)};
};

class FieldFilterItem final : public FilterItemImpl<IKVXFieldFilterItem, FieldFilterItemData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_FieldFilterItem, .name = u"FieldFilterItem"};
  using Interfaces = SiblingInterfaces<IKVXFieldFilterItem, IKVXFilterItem>;

  HRESULT get_Field(IKVXField** value) override { return Get(Field, value); }
  HRESULT put_Field(IKVXField* value) override { return Put(Field, value); }
};
template ClassObject& ClassOf<FieldFilterItem>();

template <>
struct Description<IKVXFilterItems> : DravikCollection<IKVXFilterItems> {};

class FilterItems final : public SiblingCollection<IKVXFilterItems> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_FilterItems, .name = u"FilterItems"};
};
template ClassObject& ClassOf<FilterItems>();

template <>
struct Description<IKVXFilter> : DravikInterface<IKVXFilter> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"Other"),
      TAVRIN_PROPERTY(Name, 1),
      TAVRIN_PROPERTY(Items, 2),
      TAVRIN_PROPERTY(Text, 3),
  };
};

struct FilterData : DataPart<FilterData, IKVXFilter> {
  CComBSTR Name;
  // The re-mapped copy reads this part, which is there from the start so that it leaves its source as it was.
  CComPtr<IKVXFilterItems> Items = New<IKVXFilterItems>(CLSID_FilterItems);
  CComBSTR Text;

  static constexpr Member members[] = {TAVRIN_MEMBER(Name), TAVRIN_MEMBER(Items), TAVRIN_MEMBER(Text)};
};

class Filter final : public Model<IKVXFilter, FilterData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Filter, .name = u"Filter"};
  using Interfaces = SiblingInterfaces<IKVXFilter>;

  HRESULT get_Name(BSTR* value) override { return Get(Name, value); }
  HRESULT put_Name(BSTR value) override { return Put(Name, value); }
  HRESULT get_Items(IKVXFilterItems** value) override { return GetOrCreate(Items, CLSID_FilterItems, value); }
  HRESULT put_Items(IKVXFilterItems* value) override { return Put(Items, value); }
  HRESULT get_Text(BSTR* value) override { return Get(Text, value); }
  HRESULT put_Text(BSTR value) override { return Put(Text, value); }
};
template ClassObject& ClassOf<Filter>();

template <>
struct Description<IKVXFilters> : DravikCollection<IKVXFilters> {};

class Filters final : public SiblingCollection<IKVXFilters> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Filters, .name = u"Filters"};
};
template ClassObject& ClassOf<Filters>();

}  // namespace tavrin
