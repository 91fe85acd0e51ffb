// The data side of a document: its database and its data definition.
#pragma once

#include "model/structure/data_definition_remap.h"
#include "model/structure/document_impl.h"

namespace tavrin {

struct IKVXDataDocumentImplProperties
    : DataPart<IKVXDataDocumentImplProperties, IKVXDataDocument, IKVXDocumentImplData> {
  CComPtr<IKVXDatabase> Database;
  CComPtr<IKVXDataDefinition> DataDefinition;

  // A clone would not refer to the target's database, which the row before has just put.
  HRESULT CopyDataDefinition(IKVXDataDocument& target, VARIANT_BOOL deep) const {
    CComPtr<IKVXDataDefinition> copy = DataDefinition;
    if (copy && deep) {
      Check(CreateInstance(CLSID_DataDefinition, copy));
      CComPtr<IKVXDatabase> targetDatabase;
      Check(target.get_Database(targetDatabase.Out()));
      RemapDataDefinition(DataDefinition, copy, targetDatabase);
    }
    return Check(target.put_DataDefinition(copy));
  }

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Database),
      TAVRIN_MEMBER(DataDefinition).CopyWith<&Self::CopyDataDefinition>(),
  };
};

template <class Main, class Data>
class IKVXDataDocumentImpl : public IKVXDocumentImpl<Main, Data> {
 public:
  HRESULT get_Database(IKVXDatabase** value) override {
    return GetOrCreate(this->Database, CLSID_Database, value, {.failureName = u"Database"});
  }
  HRESULT put_Database(IKVXDatabase* value) override { return Put(this->Database, value); }
  HRESULT get_DataDefinition(IKVXDataDefinition** value) override {
    return GetOrCreate(this->DataDefinition, CLSID_DataDefinition, value, {.failureName = u"DataDefinition"});
  }
  HRESULT put_DataDefinition(IKVXDataDefinition* value) override { return Put(this->DataDefinition, value); }
};

}  // namespace tavrin
