#include "model/structure/data_definition_remap.h"

#include <algorithm>
#include <vector>

#include "framework/model/children.h"
#include "framework/nesting_guard.h"

namespace tavrin {
namespace {

// What a field collection's FindByName is told beside the name.
constexpr LONG nameForm = 4;
constexpr LONG nameLocale = 0;

// A field, a group or a list that an object refers to, or null.
template <class Object, class Owner, class Value>
CComPtr<Value> Reference(Object& object, HRESULT (Owner::*get)(Value**)) {
  CComPtr<Value> value;
  ThrowIfFailed((object.*get)(value.Out()));
  return value;
}

// One that must be there.
template <class Object, class Owner, class Value>
CComPtr<Value> Part(Object& object, HRESULT (Owner::*get)(Value**)) {
  CComPtr<Value> value = Reference(object, get);
  if (!value) throw ComError(E_POINTER);
  return value;
}

template <class Object, class Owner>
CComBSTR Text(Object& object, HRESULT (Owner::*get)(BSTR*)) {
  CComBSTR text;
  ThrowIfFailed((object.*get)(text.Out()));
  return text;
}

KvFieldKindEnum KindOf(IKVXField& field) {
  KvFieldKindEnum kind = kvFieldKindDatabaseField;
  ThrowIfFailed(field.get_Kind(&kind));
  return kind;
}

template <class Interface>
CComPtr<Interface> CloneOf(Interface& object, VARIANT_BOOL deep = VARIANT_TRUE) {
  CComPtr<CloneableOf<Interface>> clone;
  ThrowIfFailed(object.Clone(deep, clone.Out()));
  if (!clone) throw ComError(E_POINTER);
  return Require<Interface>(clone);
}

// The item at the position that a search for `sought` gave.
template <class Collection, class Item = typename Collection::ItemType>
CComPtr<Item> FoundItem(Collection& collection, LONG position, std::u16string_view sought) {
  CComPtr<Item> item = position >= 0 ? ReadItem(collection, position, SourceLocation::Current()) : nullptr;
  if (!item) ThrowWithMessage(TYPE_E_ELEMENTNOTFOUND, sought);
  return item;
}

LONG PositionByName(IKVXFields& fields, BSTR name) {
  LONG position = -1;
  ThrowIfFailed(fields.FindByName(name, nameForm, nameLocale, &position));
  return position;
}

CComPtr<IKVXField> FindFieldByName(IKVXFields& fields, const CComBSTR& name) {
  return FoundItem(fields, PositionByName(fields, name), name.view());
}

// One re-mapped copy. Every lookup searches the target's collections, as far as they have been filled.
//
// Each mapper resolves the references before it clones: a deep clone follows them, and would be the first to fail on
// summary fields that refer to each other.
class DataDefinitionMapContext {
 public:
  DataDefinitionMapContext(IKVXDataDefinition& target, IKVXDatabase& database)
      : target_(target),
        tables_(Part(database, &IKVXDatabase::get_Tables)),
        summaryFields_(Part(target, &IKVXDataDefinition::get_SummaryFields)),
        formulaFields_(Part(target, &IKVXDataDefinition::get_FormulaFields)),
        parameterFields_(Part(target, &IKVXDataDefinition::get_ParameterFields)),
        groups_(Part(target, &IKVXDataDefinition::get_Groups)),
        runningTotalFields_(Part(target, &IKVXDataDefinition::get_RunningTotalFields)) {}

  // The order decides what a reference can find: a summary of a running total, for one, finds nothing.
  void CopyFrom(IKVXDataDefinition& source) {
    using Definition = IKVXDataDefinition;
    ThrowIfFailed(Part(source, &Definition::get_FormulaFields)->CopyTo(formulaFields_, VARIANT_TRUE));
    RemapCollection(source, target_, &Definition::get_ParameterFields, &Self::MapParameter);
    RemapCollection(source, target_, &Definition::get_Groups, &Self::MapGroup);
    RemapCollection(source, target_, &Definition::get_SummaryFields, &Self::MapSummary);
    RemapCollection(source, target_, &Definition::get_Sorts, &Self::MapSort);
    RemapCollection(source, target_, &Definition::get_RunningTotalFields, &Self::MapRunningTotal);
    for (const auto get : {&Definition::get_RecordFilter, &Definition::get_GroupFilter, &Definition::get_ViewFilter}) {
      CopyFilter(*Part(source, get), *Part(target_, get));
    }
  }

 private:
  using Self = DataDefinitionMapContext;

  // Appends to a list of the target what `map` makes of each item in the same list of the source.
  template <class Owner, class Collection, class Item>
  void RemapCollection(Owner& source, Owner& target, HRESULT (Owner::*getList)(Collection**),
                       CComPtr<Item> (Self::*map)(Item&)) {
    const CComPtr<Collection> from = Part(source, getList);
    const CComPtr<Collection> to = Part(target, getList);
    const LONG count = ReadCount(from.get(), SourceLocation::Current());
    if (count > 0) ThrowIfFailed(to->EnsureCapacity(count));
    for (LONG i = 0; i < count; ++i) {
      const CComPtr<Item> item = ReadItem(*from, i, SourceLocation::Current());
      ThrowIfFailed(to->Add(item ? (this->*map)(*item) : nullptr));
    }
  }

  // The field of the target that a reference in the source stands for.
  CComPtr<IKVXField> ResolveFieldReference(IKVXField* field) {
    if (!field) return nullptr;
    const auto name = [&] { return Text(*field, &IKVXField::get_Name); };
    switch (KindOf(*field)) {
      case kvFieldKindDatabaseField: return FindFieldByName(*FieldsOfTable(*Require<IKVXDatabaseField>(field)), name());
      case kvFieldKindFormulaField: return FindFieldByName(*formulaFields_, name());
      case kvFieldKindParameterField: return FindFieldByName(*parameterFields_, name());
      case kvFieldKindRunningTotalField: return FindFieldByName(*runningTotalFields_, name());
      case kvFieldKindSummaryField: return ResolveSummary(*field, name());
      default: return CloneOf(*field);
    }
  }

  CComPtr<IKVXFields> FieldsOfTable(IKVXDatabaseField& field) {
    const CComBSTR name = Text(field, &IKVXDatabaseField::get_TableName);
    LONG position = -1;
    ThrowIfFailed(tables_->FindByName(name, &position));
    return Part(*FoundItem(*tables_, position, name.view()), &IKVXTable::get_Fields);
  }

  // One that the target does not hold yet is rebuilt, and joins no collection.
  CComPtr<IKVXField> ResolveSummary(IKVXField& field, const CComBSTR& name) {
    const LONG position = PositionByName(*summaryFields_, name);
    return position < 0 ? RebuildSummary(field) : FoundItem(*summaryFields_, position, name.view());
  }

  CComPtr<IKVXGroup> ResolveGroup(IKVXGroup* group) {
    if (!group) return nullptr;
    LONG position = -1;
    ThrowIfFailed(groups_->FindIndexOf(group, &position));
    return FoundItem(*groups_, position, u"Group");
  }

  CComPtr<IKVXField> RebuildSummary(IKVXField& field) {
    const NestingGuard nesting;
    const auto source = Require<IKVXSummaryField>(&field);
    if (std::ranges::any_of(rebuilding_, [&](IUnknown* outer) { return IsSameObject(outer, source); })) {
      ThrowWithMessage(TYPE_E_ELEMENTNOTFOUND, Text(field, &IKVXField::get_Name).view());
    }
    rebuilding_.push_back(source);
    const auto summarized = ResolveFieldReference(Reference(*source, &IKVXSummaryField::get_SummarizedField));
    rebuilding_.pop_back();
    const auto outerGroup = ResolveGroup(Reference(*source, &IKVXSummaryField::get_OuterGroup));
    const auto group = ResolveGroup(Reference(*source, &IKVXSummaryField::get_Group));

    auto clone = CloneOf(*source);
    ThrowIfFailed(clone->put_SummarizedField(summarized));
    ThrowIfFailed(clone->put_OuterGroup(outerGroup));
    ThrowIfFailed(clone->put_Group(group));
    return clone;
  }

  // A clone of an object with one field reference.
  template <class Interface>
  CComPtr<Interface> CloneReferring(Interface& source, HRESULT (Interface::*get)(IKVXField**),
                                    HRESULT (Interface::*put)(IKVXField*), VARIANT_BOOL deep = VARIANT_TRUE) {
    const CComPtr<IKVXField> field = ResolveFieldReference(Reference(source, get));
    CComPtr<Interface> clone = CloneOf(source, deep);
    ThrowIfFailed((*clone.*put)(field));
    return clone;
  }

  CComPtr<IKVXField> MapSummary(IKVXField& field) {
    return KindOf(field) == kvFieldKindSummaryField ? RebuildSummary(field) : ResolveFieldReference(&field);
  }

  CComPtr<IKVXField> MapParameter(IKVXField& field) {
    return CloneReferring(*Require<IKVXParameterField>(&field), &IKVXParameterField::get_ValuesField,
                          &IKVXParameterField::put_ValuesField);
  }

  CComPtr<IKVXField> MapRunningTotal(IKVXField& field) {
    const auto source = Require<IKVXRunningTotalField>(&field);
    const auto summarized = ResolveFieldReference(Reference(*source, &IKVXRunningTotalField::get_SummarizedField));
    const auto reset = ResolveFieldReference(Reference(*source, &IKVXRunningTotalField::get_ResetField));
    auto clone = CloneOf(*source);
    ThrowIfFailed(clone->put_SummarizedField(summarized));
    ThrowIfFailed(clone->put_ResetField(reset));
    return clone;
  }

  CComPtr<IKVXSort> MapSort(IKVXSort& sort) {
    return CloneReferring(sort, &IKVXSort::get_Field, &IKVXSort::put_Field, VARIANT_FALSE);
  }

  CComPtr<IKVXGroup> MapGroup(IKVXGroup& group) {
    auto clone = CloneReferring(group, &IKVXGroup::get_Field, &IKVXGroup::put_Field);
    const CComQIPtr<IKVXNamedGroupOptions> from(Reference(group, &IKVXGroup::get_Options));
    const CComQIPtr<IKVXNamedGroupOptions> to(Reference(*clone, &IKVXGroup::get_Options));
    if (from && to) {
      ThrowIfFailed(Part(*to, &IKVXNamedGroupOptions::get_Filters)->RemoveAll());
      RemapCollection(*from, *to, &IKVXNamedGroupOptions::get_Filters, &Self::MapFilter);
    }
    return clone;
  }

  CComPtr<IKVXFilter> MapFilter(IKVXFilter& filter) {
    auto clone = CloneOf(filter);
    ThrowIfFailed(Part(*clone, &IKVXFilter::get_Items)->RemoveAll());
    RemapCollection(filter, *clone, &IKVXFilter::get_Items, &Self::MapFilterItem);
    return clone;
  }

  CComPtr<IKVXFilterItem> MapFilterItem(IKVXFilterItem& item) {
    const CComQIPtr<IKVXFieldFilterItem> test(&item);
    if (!test) return CloneOf(item);
    return CloneReferring(*test, &IKVXFieldFilterItem::get_Field, &IKVXFieldFilterItem::put_Field);
  }

  void CopyFilter(IKVXFilter& source, IKVXFilter& target) {
    ThrowIfFailed(target.put_Name(Text(source, &IKVXFilter::get_Name)));
    ThrowIfFailed(target.put_Text(Text(source, &IKVXFilter::get_Text)));
    RemapCollection(source, target, &IKVXFilter::get_Items, &Self::MapFilterItem);
  }

  IKVXDataDefinition& target_;
  CComPtr<IKVXTables> tables_;
  CComPtr<IKVXFields> summaryFields_;
  CComPtr<IKVXFields> formulaFields_;
  CComPtr<IKVXFields> parameterFields_;
  CComPtr<IKVXGroups> groups_;
  CComPtr<IKVXFields> runningTotalFields_;
  // The source's summary fields whose references are being resolved, outermost first.
  std::vector<IUnknown*> rebuilding_;
};

}  // namespace

void RemapDataDefinition(IKVXDataDefinition* source, IKVXDataDefinition* target, IKVXDatabase* targetDatabase) {
  if (!source || !target || !targetDatabase) throw ComError(E_POINTER);
  DataDefinitionMapContext(*target, *targetDatabase).CopyFrom(*source);
}

}  // namespace tavrin
