/*
 * Tests the collections that map a numeric key to a condition formula, shared in form by the
 * border, page margin and font color classes. The tests separate three states of a key: absent,
 * present with a null formula, and present with a formula. Copies, comparisons and the two XML
 * paths each treat these differently. Entry builds the XML that one entry is saved as, and it
 * serves both as input to loads and as the expected output.
 */
#include "tavrin/model/formats/condition_formulas.h"

#include "support/early_bound.h"
#include "support/objects.h"

namespace tavrin::test {
namespace {

using Formulas = IKVXBorderConditionFormulas;

CComPtr<Formulas> NewFormulas() { return Create<Formulas>(CLSID_BorderConditionFormulas); }

CComPtr<IKVXConditionFormula> NewFormula(LPCOLESTR text) {
  auto formula = Create<IKVXConditionFormula>(CLSID_ConditionFormula);
  Ok(formula->put_Text(CComBSTR(text)));
  return formula;
}

// Matches what a formula made by NewFormula saves: only the text is set there, so the syntax and
// the null treatment are the defaults.
std::string Entry(const std::string& key, const std::string& text) {
  return "<Formula><ID>" + key + R"(</ID><Value xsi:type="KorvelZorudur.ConditionFormula"><Syntax>Korvel</Syntax>)" +
         "<Text>" + text + "</Text><FormulaNullTreatment>Exception</FormulaNullTreatment></Value></Formula>";
}

TEST(ConditionFormulas, OnlyTheFormulaGetCreatesAnEntry) {
  const auto formulas = NewFormulas();
  CComPtr<IKVXConditionFormula> found;
  // S_FALSE tells that the key is absent. After the put of a null below, the same call gives S_OK,
  // so the code and not the pointer shows whether an entry exists.
  EXPECT_EQ(formulas->get_InternalItem(5, found.Out()), S_FALSE);
  Ok(formulas->put_InternalItem(5, nullptr));
  EXPECT_EQ(formulas->get_InternalItem(5, found.Out()), S_OK);

  // This constant is key 5, the entry that holds null. The get fills that entry instead of adding
  // one, so the count stays at 1.
  const auto created = Read(formulas, &Formulas::get_Formula, kvBorderConditionFormulaTypeBackgroundColor);
  ASSERT_TRUE(created);
  EXPECT_EQ(Read(formulas, &Formulas::get_InternalItem, 5), created);
  EXPECT_EQ(Read(formulas, &Formulas::get_Count), 1);
  Ok(formulas->RemoveFormula(kvBorderConditionFormulaTypeBackgroundColor));
  EXPECT_EQ(Read(formulas, &Formulas::get_Count), 0);
}

// The put takes 3 but refuses -1 and 4. The get makes no such test and returns a formula even for
// 7, and the border's put accepts -1.
TEST(ConditionFormulas, OnlyThePageMarginPutTestsItsKey) {
  using Margins = IKVXPageMarginConditionFormulas;
  const auto margins = Create<Margins>(CLSID_PageMarginConditionFormulas);
  for (const LONG key : {-1, 4}) EXPECT_EQ(margins->put_Formula(Margins::Key{key}, NewFormula(u"1")), E_INVALIDARG);
  EXPECT_EQ(margins->put_Formula(Margins::Key{3}, NewFormula(u"1")), S_OK);
  EXPECT_TRUE(Read(margins, &Margins::get_Formula, Margins::Key{7}));
  EXPECT_EQ(NewFormulas()->put_Formula(Formulas::Key{-1}, NewFormula(u"1")), S_OK);
}

// Even a deep copy passes on the same formula objects, as the comparison of pointers shows, so a
// later change to one is seen through both collections.
TEST(ConditionFormulas, ADeepCopySharesTheFormulasEvenWithAnotherClass) {
  const auto formulas = NewFormulas();
  const auto formula = NewFormula(u"a");
  Ok(formulas->put_InternalItem(1, formula));
  const auto other = Create<IKVXConditionFormulas>(CLSID_FontColorConditionFormulas);
  Ok(other->put_InternalItem(2, formula));

  Ok(formulas->CopyTo(other, VARIANT_TRUE));
  EXPECT_EQ(Read(other, &Formulas::get_InternalItem, 1), formula);
  EXPECT_TRUE(AreEqual(formulas, other));
}

TEST(ConditionFormulas, AComparisonWalksOnlyItsOwnEntries) {
  const auto a = NewFormulas();
  const auto b = NewFormulas();
  Ok(a->put_InternalItem(1, nullptr));
  Ok(a->put_InternalItem(2, NewFormula(u"f")));
  Ok(b->put_InternalItem(2, NewFormula(u"f")));
  Ok(b->put_InternalItem(3, NewFormula(u"g")));
  // Both hold two entries. From a, key 1 is null and b has nothing there, which counts as the
  // same, and key 2 matches. From b, key 3 has a formula that a lacks, so the reverse is false.
  EXPECT_TRUE(AreEqual(a, b));
  EXPECT_FALSE(AreEqual(b, a));
}

// Counts one entry, and can neither give nor take it.
class FailingFormulas final : public EarlyBound<IKVXConditionFormulas> {
  // The count of 1 equals that of the collection under test, so a difference in counts cannot
  // decide a comparison before the entry is asked for.
  HRESULT get_Count(LONG* count) override {
    *count = 1;
    return S_OK;
  }
  // Succeeds, so that clearing the target cannot be what makes a copy fail.
  HRESULT RemoveAll() override { return S_OK; }
  HRESULT get_InternalItem(LONG, IKVXConditionFormula**) override { return E_ACCESSDENIED; }
  HRESULT put_InternalItem(LONG, IKVXConditionFormula*) override { return E_ACCESSDENIED; }

  // The rest give E_NOTIMPL, which differs from the code that the test expects, so a failure from
  // one of them would not go unnoticed.
  HRESULT Clone(VARIANT_BOOL, IKVXConditionFormulas**) override { return E_NOTIMPL; }
  HRESULT CopyTo(IKVXConditionFormulas*, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Equals(IKVXConditionFormulas*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT get_ClassName(BSTR*) override { return E_NOTIMPL; }
  HRESULT RemoveInternalItem(LONG) override { return E_NOTIMPL; }
};

TEST(ConditionFormulas, ACopyAndAComparisonReturnTheFailureOfTheOtherCollection) {
  const auto formulas = NewFormulas();
  Ok(formulas->put_InternalItem(1, NewFormula(u"a")));
  const auto failing = MakeObject<FailingFormulas>();
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_EQ(formulas->Equals(failing, &equal), E_ACCESSDENIED);
  EXPECT_EQ(formulas->CopyTo(failing, VARIANT_TRUE), E_ACCESSDENIED);
}

// The document path keeps the entry even when told to omit null values, whereas the events path
// loses it.
TEST(ConditionFormulas, ANullEntrySurvivesOnlyTheDocumentPath) {
  const auto formulas = NewFormulas();
  Ok(formulas->put_InternalItem(1, nullptr));
  EXPECT_EQ(Read(Reloaded(formulas, {XmlPath::document, xmlOmitNullValues}), &Formulas::get_Count), 1);
  EXPECT_EQ(Read(Reloaded(formulas, {XmlPath::events}), &Formulas::get_Count), 0);
}

TEST(ConditionFormulas, LoadsByKeyKeepsTheFirstAndSkipsUnknownKeys) {
  for (const XmlPath path : bothPaths) {
    const auto formulas = NewFormulas();
    // A load replaces the whole content: this entry must be gone afterwards.
    Ok(formulas->put_InternalItem(3, NewFormula(u"dropped by the load")));
    Ok(LoadMembers(formulas,
                   Entry("BorderColor", "b") + Entry("leftlinestyle", "x") + Entry("", "y") +
                       Entry("TopLineStyle", "first") + Entry("TopLineStyle", "second"),
                   path));
    // Keys are matched by exact case, so leftlinestyle and the empty key are skipped without an
    // error, and the second TopLineStyle is ignored. The output does not follow the order of
    // loading: TopLineStyle comes out before BorderColor, though it was loaded after it.
    EXPECT_EQ(MembersXml(formulas, path), Entry("TopLineStyle", "first") + Entry("BorderColor", "b"));
  }
}

// The key of an earlier entry must not carry over to a value that has none. The second input is
// the harder one, since its first entry leaves a key that no value has used.
TEST(ConditionFormulas, AValueWithoutItsOwnKeyFailsTheLoad) {
  const std::string valueAlone = R"(<Formula><Value xsi:type="KorvelZorudur.ConditionFormula"/></Formula>)";
  for (const XmlPath path : bothPaths) {
    EXPECT_EQ(LoadMembers(NewFormulas(), Entry("BorderColor", "b") + valueAlone, path), E_UNEXPECTED);
    EXPECT_EQ(LoadMembers(NewFormulas(), "<Formula><ID>BorderColor</ID></Formula>" + valueAlone, path), E_UNEXPECTED);
  }
}

}  // namespace
}  // namespace tavrin::test
