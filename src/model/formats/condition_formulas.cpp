// The eleven collections, which differ in little but their names and keys.

#include "model/formats/condition_formula_keys.h"
#include "model/formats/condition_formulas_impl.h"

namespace tavrin {

// The body can stay empty because KeyedFormulas brings the slots for Formula and RemoveFormula and
// names IKVXConditionFormulas as the parent. The specialisation has to stand ahead of code that
// would instantiate Description for this interface; the language does not allow it afterwards.
template <>
struct Description<IKVXBooleanFieldFormatConditionFormulas> : KeyedFormulas<IKVXBooleanFieldFormatConditionFormulas> {};

// Declares only its coclass. The interface given to the template does two jobs: it is what the
// class implements, and its Key becomes the type of id in get_Formula, put_Formula and
// RemoveFormula. The map and the code that works on it are in the template, so a change there
// reaches the other collections too.
class CBooleanFieldFormatConditionFormulas final
    : public IKVXConditionFormulasImpl<IKVXBooleanFieldFormatConditionFormulas> {
 public:
  // registryHelp is left out, so it keeps whatever CoClass gives it by default. Designators must
  // follow the order in which CoClass declares its fields.
  static constexpr CoClass coclass = {.id = CLSID_BooleanFieldFormatConditionFormulas,
                                      .name = u"BooleanFieldFormatConditionFormulas",
                                      .help = u"ConditionFormulas for properties of BooleanField Format"};
};
// Forces ClassOf to be compiled for this class here, where the class is complete. Nothing in this
// file calls it, so without the line no code for it would come out of this unit.
template ClassObject& ClassOf<CBooleanFieldFormatConditionFormulas>();

template <>
struct Description<IKVXBorderConditionFormulas> : KeyedFormulas<IKVXBorderConditionFormulas> {};

// Key is only the type seen from outside: ids travel on as LONG. A formula put with
// InternalItem(2) is the one that Formula returns for the border key whose value is 2.
class CBorderConditionFormulas final : public IKVXConditionFormulasImpl<IKVXBorderConditionFormulas> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_BorderConditionFormulas,
                                      .name = u"BorderConditionFormulas",
                                      .help = u"ConditionFormulas for properties of Border"};
};
template ClassObject& ClassOf<CBorderConditionFormulas>();

template <>
struct Description<IKVXCommonFieldFormatConditionFormulas> : KeyedFormulas<IKVXCommonFieldFormatConditionFormulas> {};

class CCommonFieldFormatConditionFormulas final
    : public IKVXConditionFormulasImpl<IKVXCommonFieldFormatConditionFormulas> {
 public:
  // Of the eleven, only this one gives a registryHelp.
  static constexpr CoClass coclass = {.id = CLSID_CommonFieldFormatConditionFormulas,
                                      .name = u"CommonFieldFormatConditionFormulas",
                                      .help = u"ConditionFormulas for properties of Common FieldFormat",
                                      .registryHelp = u"C0mmonFieldFormatConditionFormulas Class"};
};
template ClassObject& ClassOf<CCommonFieldFormatConditionFormulas>();

template <>
struct Description<IKVXDateFieldFormatConditionFormulas> : KeyedFormulas<IKVXDateFieldFormatConditionFormulas> {
  // Hides the slots inherited from KeyedFormulas. Going through KeyedMembers again keeps the
  // names, the dispatch ids and RemoveFormula as they are, so just the help text of Formula
  // differs.
  static constexpr std::array slots = {KeyedMembers(u"specified condition formula")};
};

class CDateFieldFormatConditionFormulas final : public IKVXConditionFormulasImpl<IKVXDateFieldFormatConditionFormulas> {
 public:
  // CQXDateFieldFormat hands this same CLSID to GetOrCreate in get_ConditionFormulas, so the two
  // must go on naming one class.
  static constexpr CoClass coclass = {.id = CLSID_DateFieldFormatConditionFormulas,
                                      .name = u"DateFieldFormatConditionFormulas",
                                      .help = u"ConditionFormulas for properties of DateField Format"};
};
template ClassObject& ClassOf<CDateFieldFormatConditionFormulas>();

template <>
struct Description<IKVXDateTimeFieldFormatConditionFormulas> : KeyedFormulas<IKVXDateTimeFieldFormatConditionFormulas> {
};

// put_Formula is the inherited one, so a null formula is stored as an entry and adds to Count;
// taking an entry out needs RemoveFormula.
class CDateTimeFieldFormatConditionFormulas final
    : public IKVXConditionFormulasImpl<IKVXDateTimeFieldFormatConditionFormulas> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_DateTimeFieldFormatConditionFormulas,
                                      .name = u"DateTimeFieldFormatConditionFormulas",
                                      .help = u"ConditionFormulas for properties of DateTime Field Format"};
};
template ClassObject& ClassOf<CDateTimeFieldFormatConditionFormulas>();

// A further collection would need the same three pieces: this specialisation, the class with its
// coclass, and the ClassOf line.
template <>
struct Description<IKVXFontColorConditionFormulas> : KeyedFormulas<IKVXFontColorConditionFormulas> {};

class CFontColorConditionFormulas final : public IKVXConditionFormulasImpl<IKVXFontColorConditionFormulas> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_FontColorConditionFormulas,
                                      .name = u"FontColorConditionFormulas",
                                      .help = u"ConditionFormulas for properties of FontColor"};
};
template ClassObject& ClassOf<CFontColorConditionFormulas>();

template <>
struct Description<IKVXNumericFieldFormatConditionFormulas> : KeyedFormulas<IKVXNumericFieldFormatConditionFormulas> {};

class CNumericFieldFormatConditionFormulas final
    : public IKVXConditionFormulasImpl<IKVXNumericFieldFormatConditionFormulas> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_NumericFieldFormatConditionFormulas,
                                      .name = u"NumericFieldFormatConditionFormulas",
                                      .help = u"ConditionFormulas for properties of NumericField Format"};
};
template ClassObject& ClassOf<CNumericFieldFormatConditionFormulas>();

template <>
struct Description<IKVXObjectFormatConditionFormulas> : KeyedFormulas<IKVXObjectFormatConditionFormulas> {};

// Holds one formula for each key: a second put_Formula for the same key replaces the first and
// leaves Count as it was.
class CObjectFormatConditionFormulas final : public IKVXConditionFormulasImpl<IKVXObjectFormatConditionFormulas> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ObjectFormatConditionFormulas,
                                      .name = u"ObjectFormatConditionFormulas",
                                      .help = u"ConditionFormulas for properties of ObjectFormat"};
};
template ClassObject& ClassOf<CObjectFormatConditionFormulas>();

// The slots stay the inherited ones although put_Formula is overridden below: the override changes
// what the call does, not how it is described.
template <>
struct Description<IKVXPageMarginConditionFormulas> : KeyedFormulas<IKVXPageMarginConditionFormulas> {};

class CPageMarginConditionFormulas final : public IKVXConditionFormulasImpl<IKVXPageMarginConditionFormulas> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_PageMarginConditionFormulas,
                                      .name = u"PageMarginConditionFormulas",
                                      .help = u"ConditionFormulas for properties of PageMargins"};

  // Only this put tests the key: the get and InternalItem take any.
  HRESULT put_Formula(Key id, IKVXConditionFormula* formula) override {
    // Both ends are valid keys. The test takes the enumerators as one unbroken run, so Top - 1 and
    // Right + 1 are refused before the map is touched, and a new margin key outside that run would
    // be refused too until the bounds move.
    if (id < kvPageMarginConditionFormulaTypeTop || id > kvPageMarginConditionFormulaTypeRight) return E_INVALIDARG;
    // Entries is private to the template, so the write goes through here. put_InternalItem is
    // final and does not call put_Formula, so this cannot loop.
    return put_InternalItem(id, formula);
  }
};
template ClassObject& ClassOf<CPageMarginConditionFormulas>();

template <>
struct Description<IKVXSectionAreaFormatConditionFormulas> : KeyedFormulas<IKVXSectionAreaFormatConditionFormulas> {};

// CopyFormulas and EqualFormulas see the other side as IKVXConditionFormulas, so neither depends
// on the type of the section area keys.
class CSectionAreaFormatConditionFormulas final
    : public IKVXConditionFormulasImpl<IKVXSectionAreaFormatConditionFormulas> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_SectionAreaFormatConditionFormulas,
                                      .name = u"SectionAreaFormatConditionFormulas",
                                      .help = u"ConditionFormulas for properties of SectionAreaFormat"};
};
template ClassObject& ClassOf<CSectionAreaFormatConditionFormulas>();

template <>
struct Description<IKVXTimeFieldFormatConditionFormulas> : KeyedFormulas<IKVXTimeFieldFormatConditionFormulas> {};

// Declares no constructor, so a new collection starts with a default FormulaMap.
class CTimeFieldFormatConditionFormulas final : public IKVXConditionFormulasImpl<IKVXTimeFieldFormatConditionFormulas> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_TimeFieldFormatConditionFormulas,
                                      .name = u"TimeFieldFormatConditionFormulas",
                                      .help = u"ConditionFormulas for properties of TimeFieldFormat"};
};
template ClassObject& ClassOf<CTimeFieldFormatConditionFormulas>();

}  // namespace tavrin
