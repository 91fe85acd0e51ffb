// What the condition-formula collections share.
#pragma once

#include "framework/int_cast.h"
#include "framework/model/model.h"
#include "model/formats/formula_map.h"
#include "tavrin/model/formats/condition_formulas.h"

namespace tavrin {

template <>
struct Description<IKVXConditionFormulas> : DualInterface<IKVXConditionFormulas> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"ConditionFormulas"),
      TAVRIN_READ_ONLY(Count, 1, u"Count of condition formula items."),
      TAVRIN_PROPERTY(InternalItem, 2, u"property InternalItem").Parameters(u"id"),
      TAVRIN_METHOD(RemoveAll, 3, u"Remove all condition formula items."),
      TAVRIN_METHOD(RemoveInternalItem, 4, u"method RemoveInternalItem").Parameters(u"id"),
      Reserved<9, 0>(),
  };
};

template <class Interface>
struct KeyedFormulas : DualInterface<Interface, IKVXConditionFormulas> {
  using Base = DualInterface<Interface, IKVXConditionFormulas>;

  // DISPID_VALUE makes Formula the default member, so script can index the collection itself. 0x29
  // must stay clear of the parent's ids 1 to 4, since an interface shares its dispatch ids with
  // its parent.
  static constexpr Slots KeyedMembers(LPCOLESTR formulaHelp) {
    return {
        Base::template TAVRIN_PROPERTY(Formula, DISPID_VALUE, formulaHelp).Parameters(u"id"),
        Base::template TAVRIN_METHOD(RemoveFormula, 0x29, u"Remove specified condition formula.").Parameters(u"id"),
    };
  }

  static constexpr std::array slots = {KeyedMembers(u"Specified condition formula")};
};

template <class Key>
struct ConditionFormulasData : DataPart<ConditionFormulasData<Key>, IKVXConditionFormulas> {
  FormulaMap formulas;

  // Even a deep copy shares the formulas.
  HRESULT CopyFormulas(IKVXConditionFormulas& target, VARIANT_BOOL /*deep*/) const {
    // Emptied first, or keys that the target holds and this side lacks would survive the copy.
    HRESULT hr = ThrowIfFailed(target.RemoveAll());
    for (const auto& [key, formula] : formulas.entries) hr = ThrowIfFailed(target.put_InternalItem(key, formula));
    return hr;
  }

  // Walks only this side, so where the counts agree a null entry here matches a missing one there.
  Comparison EqualFormulas(IKVXConditionFormulas& other) const {
    // Equal counts make the one-sided walk enough. With {1: a, 2: b} against {1: a, 3: b} both
    // count 2, and key 2 yields null from the other side to compare with b.
    if (ReadCount(&other) != int_cast(formulas.entries.size())) return {.equal = false};
    Comparison found;
    for (auto entry = formulas.entries.begin(); entry != formulas.entries.end() && found.equal; ++entry) {
      CComPtr<IKVXConditionFormula> theirs;
      found.hr = Check(other.get_InternalItem(entry->first, theirs.Out()));
      found.equal = IsEqualObject(theirs.get(), entry->second.get());
    }
    return found;
  }

  static constexpr _sax_util::CSAXEnum2ConditionFormulaMapSerializer serializer{tagMap<Key>};
  static constexpr Member members[] = {
      StoredMember<&ConditionFormulasData::formulas>(u"Formula")
          .Serializer(serializer)
          .template CopyWith<&ConditionFormulasData::CopyFormulas>()
          .template CompareWith<&ConditionFormulasData::EqualFormulas>(),
  };
};

template <class Collection>
class IKVXConditionFormulasImpl : public Model<Collection, ConditionFormulasData<typename Collection::Key>> {
 public:
  using Key = typename Collection::Key;
  using Peer = IKVXConditionFormulas;
  using Interfaces = InterfaceMap<Collection, IDispatch, IKVXConditionFormulas, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_Count(LONG* count) final {
    return Guard([&] { return Get(int_cast(Entries().size()), count); });
  }

  // Looks without adding. A missing key gives S_FALSE and null, a success code that lets
  // get_Formula go on and create.
  HRESULT get_InternalItem(LONG id, IKVXConditionFormula** formula) final {
    if (!formula) return E_POINTER;
    *formula = nullptr;
    const auto entry = Entries().find(id);
    return entry == Entries().end() ? S_FALSE : entry->second.CopyTo(formula);
  }

  HRESULT put_InternalItem(LONG id, IKVXConditionFormula* formula) final {
    // Replaces the entry under the same id or adds one, even for a null formula.
    return Guard([&] { Entries()[id] = formula; });
  }

  HRESULT RemoveAll() final {
    Entries().clear();
    return S_OK;
  }

  HRESULT RemoveInternalItem(LONG id) final {
    // Erasing an absent id does nothing, so the result is S_OK either way.
    Entries().erase(id);
    return S_OK;
  }

  // A read that may write: an id with no formula gets a new one, taking an empty collection's
  // Count from 0 to 1. It is stored before it is returned, so the caller edits the instance held
  // here.
  HRESULT get_Formula(Key id, IKVXConditionFormula** formula) final {
    // The order matters: for a null formula pointer the call gives E_POINTER, and FAILED ends the
    // test before *formula is read.
    if (const HRESULT hr = get_InternalItem(id, formula); FAILED(hr) || *formula) return hr;
    CComPtr<IKVXConditionFormula> created;
    HRESULT hr = CreateInstance(CLSID_ConditionFormula, created);
    if (SUCCEEDED(hr)) hr = put_InternalItem(id, created);
    return FAILED(hr) ? hr : created.CopyTo(formula);
  }

  // Not final, unlike its neighbours, so that the page margins can test the key.
  HRESULT put_Formula(Key id, IKVXConditionFormula* formula) override { return put_InternalItem(id, formula); }
  HRESULT RemoveFormula(Key id) final { return RemoveInternalItem(id); }

 private:
  // this-> is needed because formulas comes from a base that depends on the template parameter.
  auto& Entries() { return this->formulas.entries; }
};

}  // namespace tavrin
