#include "tavrin/siblings/property_bag.h"

#include "siblings/sibling.h"

namespace tavrin {

template <>
struct Description<IKVXProperty> : DravikInterface<IKVXProperty> {
  static constexpr Slots slots[] = {CloneableMembers(u"Other"), TAVRIN_PROPERTY(Name, 1), TAVRIN_PROPERTY(Value, 2)};
};

struct PropertyData : DataPart<PropertyData, IKVXProperty> {
  CComBSTR Name;
  CComVariant Value;

  static constexpr Member members[] = {TAVRIN_MEMBER(Name), TAVRIN_MEMBER(Value)};
};

class NamedValue final : public Model<IKVXProperty, PropertyData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Property, .name = u"Property"};
  using Interfaces = SiblingInterfaces<IKVXProperty>;

  HRESULT get_Name(BSTR* value) override { return Get(Name, value); }
  HRESULT put_Name(BSTR value) override { return Put(Name, value); }
  HRESULT get_Value(VARIANT* value) override { return Get(Value, value); }
  HRESULT put_Value(VARIANT value) override { return Put(Value, value); }
};
template ClassObject& ClassOf<NamedValue>();

template <>
struct Description<IKVXPropertyBag> : DravikCollection<IKVXPropertyBag> {};

class PropertyBag final : public SiblingCollection<IKVXPropertyBag> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_PropertyBag, .name = u"PropertyBag"};
};
template ClassObject& ClassOf<PropertyBag>();

}  // namespace tavrin
