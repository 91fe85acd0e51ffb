// The collections in which formats keep their condition formulas, at most one for each key.
#pragma once

#include "tavrin/model/formats/condition_formula.h"
#include "tavrin/model/formats/condition_formula_keys.h"

namespace tavrin {

// A copy, deep or shallow, shares the formulas. Any two collections can be copied and compared, whatever their keys.
struct IKVXConditionFormulas : ICloneable<IKVXConditionFormulas> {
  // Each keyed interface below declares an iid of its own that hides this one. Without it, the
  // name would resolve to this value, and a query for that interface would ask for the untyped one
  // instead.
  static constexpr IID iid = "{D141953A-2FB6-491D-8899-27635CCE5E51}"_guid;

  // The number of entries, null ones included.
  virtual HRESULT get_Count(LONG* count) = 0;
  // The entry of a key, which may be null; S_FALSE and null when there is none.
  virtual HRESULT get_InternalItem(LONG id, IKVXConditionFormula** formula) = 0;
  // The id is a key, not a position. With entries for keys 0 and 6, Count is 2, yet a loop over
  // ids 0 and 1 misses the second entry. Since copies share their formulas, editing a formula's
  // Text here shows in the copies too; putting a different formula object is the way to change one
  // collection alone.
  virtual HRESULT put_InternalItem(LONG id, IKVXConditionFormula* formula) = 0;
  virtual HRESULT RemoveAll() = 0;
  virtual HRESULT RemoveInternalItem(LONG id) = 0;
  // These ten do nothing but hold their places in the vtable, between RemoveInternalItem and the
  // get_Formula of the keyed interfaces. Removing or reordering them would shift the later methods
  // for callers built against this layout. A call reports S_OK although nothing happens.
  virtual HRESULT reserved9() { return S_OK; }
  virtual HRESULT reserved8() { return S_OK; }
  virtual HRESULT reserved7() { return S_OK; }
  virtual HRESULT reserved6() { return S_OK; }
  virtual HRESULT reserved5() { return S_OK; }
  virtual HRESULT reserved4() { return S_OK; }
  virtual HRESULT reserved3() { return S_OK; }
  virtual HRESULT reserved2() { return S_OK; }
  virtual HRESULT reserved1() { return S_OK; }
  virtual HRESULT reserved0() { return S_OK; }
};

// Adds typed access to the untyped entries above. An enumerator of another collection's enum does
// not compile as a Key, whereas the InternalItem methods take any LONG. Reading through
// get_Formula can add an entry; to find out whether a key has a formula without creating one, call
// get_InternalItem and look for a null result. S_FALSE passes SUCCEEDED, so that macro alone does
// not show a missing entry.
template <class KeyEnum>
struct IKeyedConditionFormulas : IKVXConditionFormulas {
  using Key = KeyEnum;

  // Creates the formula when the key has none.
  virtual HRESULT get_Formula(Key id, IKVXConditionFormula** formula) = 0;
  virtual HRESULT put_Formula(Key id, IKVXConditionFormula* formula) = 0;
  // A later get_Formula for the same key creates a formula again, so check a removal with
  // get_InternalItem.
  virtual HRESULT RemoveFormula(Key id) = 0;
};

inline constexpr CLSID CLSID_BooleanFieldFormatConditionFormulas = "{94525048-0D1B-4676-B341-C74362F50366}"_guid;
// Like most collections below, this one is reached through the ConditionFormulas property of its
// format, whose first get creates it.
struct IKVXBooleanFieldFormatConditionFormulas : IKeyedConditionFormulas<KvBooleanFieldFormatConditionFormulaTypeEnum> {
  static constexpr IID iid = "{F65F9B7C-429F-4481-9E20-C78EB4FE71EB}"_guid;
};

inline constexpr CLSID CLSID_BorderConditionFormulas = "{0F7DA1FB-2599-4428-9077-ED2471096899}"_guid;
struct IKVXBorderConditionFormulas : IKeyedConditionFormulas<KvBorderConditionFormulaTypeEnum> {
  static constexpr IID iid = "{1C10507E-74FD-4F5C-89D9-9DCCB0A2A919}"_guid;
};

inline constexpr CLSID CLSID_CommonFieldFormatConditionFormulas = "{D39B9F18-E981-4870-A28A-E26CC462C34D}"_guid;
struct IKVXCommonFieldFormatConditionFormulas : IKeyedConditionFormulas<KvCommonFieldFormatConditionFormulaTypeEnum> {
  static constexpr IID iid = "{68FCE7C6-4B36-4116-B00B-35081D7AADA5}"_guid;
};

inline constexpr CLSID CLSID_DateFieldFormatConditionFormulas = "{7F827654-7A70-4AB1-BD75-FDABA9102101}"_guid;
struct IKVXDateFieldFormatConditionFormulas : IKeyedConditionFormulas<KvDateFieldFormatConditionFormulaTypeEnum> {
  static constexpr IID iid = "{6241EDF0-9DC4-4CD7-89E9-E8BE5404D6DD}"_guid;
};

inline constexpr CLSID CLSID_DateTimeFieldFormatConditionFormulas = "{971BE69E-6891-40BC-9C59-31CD473B56C1}"_guid;
struct IKVXDateTimeFieldFormatConditionFormulas
    : IKeyedConditionFormulas<KvDateTimeFieldFormatConditionFormulaTypeEnum> {
  static constexpr IID iid = "{E6DFB981-F85B-4777-BB91-5DBE650EF305}"_guid;
};

inline constexpr CLSID CLSID_FontColorConditionFormulas = "{F30D8CDA-B1B3-4D4E-9839-4A08A1B664D8}"_guid;
// IKVXFont has no ConditionFormulas property, so these formulas are not reached through the font
// itself.
struct IKVXFontColorConditionFormulas : IKeyedConditionFormulas<KvFontColorConditionFormulaTypeEnum> {
  static constexpr IID iid = "{B784F018-67AC-4AEA-89F9-6727368DE8F0}"_guid;
};

inline constexpr CLSID CLSID_NumericFieldFormatConditionFormulas = "{ACA64AA4-2EA7-45D2-BA15-F78004B2282D}"_guid;
struct IKVXNumericFieldFormatConditionFormulas : IKeyedConditionFormulas<KvNumericFieldFormatConditionFormulaTypeEnum> {
  static constexpr IID iid = "{DE1A71B2-1570-4969-9097-DDAD8F35909A}"_guid;
};

inline constexpr CLSID CLSID_ObjectFormatConditionFormulas = "{A043ED95-D901-4C06-A1DD-87E306CE3E0C}"_guid;
struct IKVXObjectFormatConditionFormulas : IKeyedConditionFormulas<KvObjectFormatConditionFormulaTypeEnum> {
  static constexpr IID iid = "{19FBA9BB-C7CE-485A-BDF8-BDEF511253B3}"_guid;
};

inline constexpr CLSID CLSID_PageMarginConditionFormulas = "{EE97CD11-BA67-4E4D-8887-8F54072B1491}"_guid;
// Put Formula refuses a key that is none of the four with E_INVALIDARG.
struct IKVXPageMarginConditionFormulas : IKeyedConditionFormulas<KvPageMarginConditionFormulaTypeEnum> {
  static constexpr IID iid = "{69B3164E-71EF-4A63-8AF7-DEE0386AD0DA}"_guid;
};

inline constexpr CLSID CLSID_SectionAreaFormatConditionFormulas = "{60FDAFC2-48B2-4CB3-A225-163E33292641}"_guid;
struct IKVXSectionAreaFormatConditionFormulas : IKeyedConditionFormulas<KvSectionAreaFormatConditionFormulaTypeEnum> {
  static constexpr IID iid = "{BC997CDB-FBDB-4D0B-B725-06828210E139}"_guid;
};

inline constexpr CLSID CLSID_TimeFieldFormatConditionFormulas = "{B861F5A1-8117-4ABC-883B-76218F5EE87E}"_guid;
// For a field, this collection belongs to the time format, apart from those of the date and the
// date-time formats, so one date-time value can draw on formulas from all three.
struct IKVXTimeFieldFormatConditionFormulas : IKeyedConditionFormulas<KvTimeFieldFormatConditionFormulaTypeEnum> {
  static constexpr IID iid = "{3EBB5473-6A07-43F1-B149-48F1CCAEF77F}"_guid;
};

}  // namespace tavrin
