#pragma once

#include "tavrin/framework/cloneable.h"
#include "tavrin/siblings/enumerations.h"

namespace tavrin {

inline constexpr CLSID CLSID_ConditionFormula = "{FE8E50BF-0BB9-4348-9C30-F37A6112C33D}"_guid;

// A formula that overrides one formatting property for each record when a report runs. It is held, never evaluated.
struct IKVXConditionFormula : ICloneable<IKVXConditionFormula> {
  static constexpr IID iid = "{5F86AC18-32D4-444F-9332-EF97CCDC1C4B}"_guid;

  // The language of the text; the report engine's own at first.
  virtual HRESULT get_Syntax(KvFormulaSyntaxEnum* value) = 0;
  virtual HRESULT put_Syntax(KvFormulaSyntaxEnum value) = 0;
  // The formula itself.
  virtual HRESULT get_Text(BSTR* value) = 0;
  virtual HRESULT put_Text(BSTR value) = 0;
  // What a null field value does to the formula.
  virtual HRESULT get_FormulaNullTreatment(KvFormulaNullTreatmentEnum* value) = 0;
  virtual HRESULT put_FormulaNullTreatment(KvFormulaNullTreatmentEnum value) = 0;
};

}  // namespace tavrin
