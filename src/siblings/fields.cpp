#include "tavrin/siblings/fields.h"

#include "siblings/sibling.h"
#include "tavrin/siblings/data_definition.h"
#include "tavrin/siblings/database.h"

namespace tavrin {

template <>
struct Description<IKVXField> : DravikInterface<IKVXField> {
  static constexpr Slots slots[] = {CloneableMembers(u"Other"), TAVRIN_PROPERTY(Name, 1), TAVRIN_PROPERTY(Kind, 2)};
};

struct FieldData : DataPart<FieldData, IKVXField> {
  CComBSTR Name;
  KvFieldKindEnum Kind = kvFieldKindSpecialField;

  static constexpr Member members[] = {TAVRIN_MEMBER(Name), TAVRIN_MEMBER(Kind)};
};

template <class Main, class Data>
class FieldImpl : public Model<Main, Data> {
 public:
  HRESULT get_Name(BSTR* value) override { return Get(this->Name, value); }
  HRESULT put_Name(BSTR value) override { return Put(this->Name, value); }
  HRESULT get_Kind(KvFieldKindEnum* value) override { return Get(this->Kind, value); }
  HRESULT put_Kind(KvFieldKindEnum value) override { return Put(this->Kind, value); }
};

class Field final : public FieldImpl<IKVXField, FieldData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Field, .name = u"Field"};
  using Interfaces = SiblingInterfaces<IKVXField>;
};
template ClassObject& ClassOf<Field>();

template <>
struct Description<IKVXDatabaseField> : DravikInterface<IKVXDatabaseField, IKVXField> {
  static constexpr Slots slots[] = {TAVRIN_PROPERTY(TableName, 11)};
};

struct DatabaseFieldData : DataPart<DatabaseFieldData, IKVXDatabaseField, FieldData> {
  DatabaseFieldData() { Kind = kvFieldKindDatabaseField; }

  CComBSTR TableName;

  static constexpr Member members[] = {TAVRIN_MEMBER(TableName)};
};

class DatabaseField final : public FieldImpl<IKVXDatabaseField, DatabaseFieldData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_DatabaseField, .name = u"DatabaseField"};
  using Interfaces = SiblingInterfaces<IKVXDatabaseField, IKVXField>;

  HRESULT get_TableName(BSTR* value) override { return Get(TableName, value); }
  HRESULT put_TableName(BSTR value) override { return Put(TableName, value); }
};
template ClassObject& ClassOf<DatabaseField>();

template <>
struct Description<IKVXFormulaField> : DravikInterface<IKVXFormulaField, IKVXField> {
  static constexpr Slots slots[] = {TAVRIN_PROPERTY(Text, 11)};
};

struct FormulaFieldData : DataPart<FormulaFieldData, IKVXFormulaField, FieldData> {
  FormulaFieldData() { Kind = kvFieldKindFormulaField; }

  CComBSTR Text;

  static constexpr Member members[] = {TAVRIN_MEMBER(Text)};
};

class FormulaField final : public FieldImpl<IKVXFormulaField, FormulaFieldData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_FormulaField, .name = u"FormulaField"};
  using Interfaces = SiblingInterfaces<IKVXFormulaField, IKVXField>;

  HRESULT get_Text(BSTR* value) override { return Get(Text, value); }
  HRESULT put_Text(BSTR value) override { return Put(Text, value); }
};
template ClassObject& ClassOf<FormulaField>();

template <>
struct Description<IKVXParameterField> : DravikInterface<IKVXParameterField, IKVXField> {
  static constexpr Slots slots[] = {TAVRIN_PROPERTY(ValuesField, 11)};
};

struct ParameterFieldData : DataPart<ParameterFieldData, IKVXParameterField, FieldData> {
  ParameterFieldData() { Kind = kvFieldKindParameterField; }

  CComPtr<IKVXField> ValuesField;

  static constexpr Member members[] = {TAVRIN_MEMBER(ValuesField)};
};

class ParameterField final : public FieldImpl<IKVXParameterField, ParameterFieldData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ParameterField, .name = u"ParameterField"};
  using Interfaces = SiblingInterfaces<IKVXParameterField, IKVXField>;

  HRESULT get_ValuesField(IKVXField** value) override { return Get(ValuesField, value); }
  HRESULT put_ValuesField(IKVXField* value) override { return Put(ValuesField, value); }
};
template ClassObject& ClassOf<ParameterField>();

template <>
struct Description<IKVXSummaryField> : DravikInterface<IKVXSummaryField, IKVXField> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(Group, 11),
      TAVRIN_PROPERTY(SummarizedField, 12),
      TAVRIN_PROPERTY(Operation, 13),
      TAVRIN_PROPERTY(OuterGroup, 14),
  };
};

struct SummaryFieldData : DataPart<SummaryFieldData, IKVXSummaryField, FieldData> {
  SummaryFieldData() { Kind = kvFieldKindSummaryField; }

  CComPtr<IKVXGroup> Group;
  CComPtr<IKVXField> SummarizedField;
  CComBSTR Operation;
  CComPtr<IKVXGroup> OuterGroup;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Group),
      TAVRIN_MEMBER(SummarizedField),
      TAVRIN_MEMBER(Operation),
      TAVRIN_MEMBER(OuterGroup),
  };
};

class SummaryField final : public FieldImpl<IKVXSummaryField, SummaryFieldData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_SummaryField, .name = u"SummaryField"};
  using Interfaces = SiblingInterfaces<IKVXSummaryField, IKVXField>;

  HRESULT get_Group(IKVXGroup** value) override { return Get(Group, value); }
  HRESULT put_Group(IKVXGroup* value) override { return Put(Group, value); }
  HRESULT get_SummarizedField(IKVXField** value) override { return Get(SummarizedField, value); }
  HRESULT put_SummarizedField(IKVXField* value) override { return Put(SummarizedField, value); }
  HRESULT get_Operation(BSTR* value) override { return Get(Operation, value); }
  HRESULT put_Operation(BSTR value) override { return Put(Operation, value); }
  HRESULT get_OuterGroup(IKVXGroup** value) override { return Get(OuterGroup, value); }
  HRESULT put_OuterGroup(IKVXGroup* value) override { return Put(OuterGroup, value); }
};
template ClassObject& ClassOf<SummaryField>();

template <>
struct Description<IKVXRunningTotalField> : DravikInterface<IKVXRunningTotalField, IKVXField> {
  static constexpr Slots slots[] = {TAVRIN_PROPERTY(SummarizedField, 11), TAVRIN_PROPERTY(ResetField, 12)};
};

struct RunningTotalFieldData : DataPart<RunningTotalFieldData, IKVXRunningTotalField, FieldData> {
  RunningTotalFieldData() { Kind = kvFieldKindRunningTotalField; }

  CComPtr<IKVXField> SummarizedField;
  CComPtr<IKVXField> ResetField;

  static constexpr Member members[] = {TAVRIN_MEMBER(SummarizedField), TAVRIN_MEMBER(ResetField)};
};

class RunningTotalField final : public FieldImpl<IKVXRunningTotalField, RunningTotalFieldData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_RunningTotalField, .name = u"RunningTotalField"};
  using Interfaces = SiblingInterfaces<IKVXRunningTotalField, IKVXField>;

  HRESULT get_SummarizedField(IKVXField** value) override { return Get(SummarizedField, value); }
  HRESULT put_SummarizedField(IKVXField* value) override { return Put(SummarizedField, value); }
  HRESULT get_ResetField(IKVXField** value) override { return Get(ResetField, value); }
  HRESULT put_ResetField(IKVXField* value) override { return Put(ResetField, value); }
};
template ClassObject& ClassOf<RunningTotalField>();

template <>
struct Description<IKVXFields> : DravikInterface<IKVXFields> {
  static constexpr Slots slots[] = {CollectionMembers(u"Other", u"Item"), TAVRIN_METHOD(FindByName, 1)};
};

class Fields final : public SiblingCollection<IKVXFields> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Fields, .name = u"Fields"};

  HRESULT FindByName(BSTR name, LONG /*nameForm*/, LONG /*locale*/, LONG* index) override {
    return FindNamed(name, index);
  }
};
template ClassObject& ClassOf<Fields>();

}  // namespace tavrin
