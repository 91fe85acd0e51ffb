#include "tavrin/siblings/database.h"

#include "siblings/sibling.h"

namespace tavrin {

template <>
struct Description<IKVXTable> : DravikInterface<IKVXTable> {
  static constexpr Slots slots[] = {CloneableMembers(u"Other"), TAVRIN_PROPERTY(Fields, 1), TAVRIN_PROPERTY(Name, 2)};
};

struct TableData : DataPart<TableData, IKVXTable> {
  CComPtr<IKVXFields> Fields;
  CComBSTR Name;

  static constexpr Member members[] = {TAVRIN_MEMBER(Fields), TAVRIN_MEMBER(Name)};
};

class Table final : public Model<IKVXTable, TableData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Table, .name = u"Table"};
  using Interfaces = SiblingInterfaces<IKVXTable>;

  HRESULT get_Fields(IKVXFields** value) override { return GetOrCreate(Fields, CLSID_Fields, value); }
  HRESULT put_Fields(IKVXFields* value) override { return Put(Fields, value); }
  HRESULT get_Name(BSTR* value) override { return Get(Name, value); }
  HRESULT put_Name(BSTR value) override { return Put(Name, value); }
};
template ClassObject& ClassOf<Table>();

template <>
struct Description<IKVXTables> : DravikInterface<IKVXTables> {
  static constexpr Slots slots[] = {CollectionMembers(u"Other", u"Item"), TAVRIN_METHOD(FindByName, 1)};
};

class Tables final : public SiblingCollection<IKVXTables> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Tables, .name = u"Tables"};

  HRESULT FindByName(BSTR name, LONG* index) override { return FindNamed(name, index); }
};
template ClassObject& ClassOf<Tables>();

template <>
struct Description<IKVXDatabase> : DravikInterface<IKVXDatabase> {
  static constexpr Slots slots[] = {CloneableMembers(u"Other"), TAVRIN_PROPERTY(Tables, 1)};
};

struct DatabaseData : DataPart<DatabaseData, IKVXDatabase> {
  CComPtr<IKVXTables> Tables;

  static constexpr Member members[] = {TAVRIN_MEMBER(Tables)};
};

class Database final : public Model<IKVXDatabase, DatabaseData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Database, .name = u"Database"};
  using Interfaces = SiblingInterfaces<IKVXDatabase>;

  HRESULT get_Tables(IKVXTables** value) override { return GetOrCreate(Tables, CLSID_Tables, value); }
  HRESULT put_Tables(IKVXTables* value) override { return Put(Tables, value); }
};
template ClassObject& ClassOf<Database>();

}  // namespace tavrin
