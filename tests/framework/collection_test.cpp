/*
 * Exercises a collection of samples through its interface: indexing, searching, copying, comparing
 * and enumerating. Names turns the items into a short string, so that one comparison checks their
 * content, order and number. Capital and small letters stand for different items, and "-" for a
 * null one.
 */
#include "framework/sample_classes.h"

namespace tavrin::test {
namespace {

// The names of the items, a null item as "-".
std::string Names(const CComPtr<ISamples>& samples) {
  std::string names;
  for (LONG i = 0; i < Read(samples, &ISamples::get_Count); ++i) {
    const auto item = Read(samples, &ISamples::get_Item, CComVariant(i));
    names += item ? Read(item, &ISample::get_Name).value_or("?") : "-";
  }
  return names;
}

// Each case starts from "-Aa", with the null at 0, "A" at 1 and "a" at 2. The index 2.7 is cut to
// 2; rounded to 3, it would be refused. The text "1" is taken as a name, not as a position.
TEST(Collection, ResolvesAnIndexByPositionOrByExactName) {
  CComBSTR name = u"a";
  // The variant only points at text, which borrows the string of name, so both must outlive the
  // cases.
  VARIANT nameByReference = {};
  nameByReference.vt = VT_BSTR | VT_BYREF;
  BSTR text = name;
  nameByReference.pbstrVal = &text;
  const struct {
    CComVariant index;
    HRESULT get;
    const char* afterPut;
    const char* afterInsert;
    const char* afterRemove;
  } cases[] = {
      {LONG{0}, S_OK, "xAa", "x-Aa", "Aa"},
      {SHORT{1}, S_OK, "-xa", "-xAa", "-a"},
      {2.7, S_OK, "-Ax", "-Axa", "-A"},
      {u"a", S_OK, "-Ax", "-Axa", "-A"},
      {nameByReference, S_OK, "-Ax", "-Axa", "-A"},
      {LONG{3}, DISP_E_BADINDEX, "-Aa", "-Aax", "-Aa"},
      {LONG{4}, DISP_E_BADINDEX, "-Aa", "-Aa", "-Aa"},
      {LONG{-1}, DISP_E_BADINDEX, "-Aa", "-Aa", "-Aa"},
      {u"1", E_INVALIDARG, "-Aa", "-Aa", "-Aa"},
      {CY{10000}, DISP_E_TYPEMISMATCH, "-Aa", "-Aa", "-Aa"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const auto fresh = [] { return NewSamples({nullptr, NewSample(u"A"), NewSample(u"a")}); };
    // For a position out of range, get_Item and put_Item give DISP_E_BADINDEX, but Insert and
    // Remove give E_INVALIDARG.
    const HRESULT refusal = c.get == DISP_E_BADINDEX ? E_INVALIDARG : c.get;
    CComPtr<ISample> item;
    auto samples = fresh();
    EXPECT_EQ(samples->get_Item(c.index, item.Out()), c.get);
    EXPECT_EQ(samples->put_Item(c.index, NewSample(u"x")), c.get);
    EXPECT_EQ(Names(samples), c.afterPut);
    samples = fresh();
    // An unchanged list marks a refused insertion. Index 3 equals the count, so it appends here
    // although get_Item refuses it.
    EXPECT_EQ(samples->Insert(c.index, NewSample(u"x")), std::string(c.afterInsert) == "-Aa" ? refusal : S_OK);
    EXPECT_EQ(Names(samples), c.afterInsert);
    samples = fresh();
    EXPECT_EQ(samples->Remove(c.index), refusal);
    EXPECT_EQ(Names(samples), c.afterRemove);
  }
}

// The name sits two steps away: the argument refers to a variant, which in turn holds the string.
TEST(Collection, TakesANameInAScriptsVariable) {
  const auto a = NewSample(u"a");
  CComVariant variable = u"a";
  VARIANT reference = {};
  reference.vt = VT_VARIANT | VT_BYREF;
  reference.pvarVal = &variable;
  EXPECT_EQ(GetByName(NewSamples({nullptr, a}), u"Item", {reference}).pdispVal, a.get());
}

// The search compares content, so a new "b" matches the first one at 2, and null matches the null
// at 1. A miss is S_FALSE with index -1, not an error.
TEST(Collection, FindsByEqualityAndKeepsItsItemsWhenItReserves) {
  const auto samples = NewSamples({NewSample(u"a"), nullptr, NewSample(u"b"), NewSample(u"b")});
  EXPECT_EQ(samples->EnsureCapacity(-5), S_OK);
  EXPECT_EQ(samples->EnsureCapacity(100), S_OK);
  EXPECT_EQ(samples->EnsureCapacity(1 << 30), E_OUTOFMEMORY);
  EXPECT_EQ(Read(samples, &ISamples::FindIndexOf, NewSample(u"b").get()), 2);
  EXPECT_EQ(Read(samples, &ISamples::FindIndexOf, nullptr), 1);
  LONG index = 0;
  EXPECT_EQ(samples->FindIndexOf(NewSample(u"c"), &index), S_FALSE);
  EXPECT_EQ(index, -1);
}

TEST(Collection, ACopyReplacesTheItemsAndAComparisonMindsTheirOrder) {
  const auto a = NewSample(u"a");
  const auto b = NewSample(u"b");
  const auto source = NewSamples({a, nullptr, b});
  for (const VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
    const auto target = NewSamples({NewSample(u"old")});
    Ok(source->CopyTo(target, deep));
    EXPECT_EQ(Names(target), "a-b");
    // A shallow copy shares the item itself, while a deep one holds another object that is still
    // equal.
    EXPECT_EQ(Read(target, &ISamples::get_Item, CComVariant(u"a")) == a, !deep);
    EXPECT_TRUE(AreEqual(source, target));
  }
  EXPECT_FALSE(AreEqual(source, NewSamples({b, nullptr, a})));
  EXPECT_FALSE(AreEqual(source, NewSamples({a, nullptr})));
}

TEST(Collection, AnEnumeratorIsASnapshot) {
  const auto a = NewSample(u"a");
  const auto samples = NewSamples({a, nullptr});
  const auto enumerator = As<IEnumVARIANT>(Read(samples, &ISamples::get__NewEnum));
  // Emptying the collection after the enumerator was made must not affect what it yields.
  Ok(samples->RemoveAll());

  CComVariant items[3];
  ULONG fetched = 0;
  // Two items for three requested give S_FALSE. The null item still counts, as a VT_DISPATCH with
  // a null pointer.
  EXPECT_EQ(enumerator->Next(3, items, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 2U);
  EXPECT_EQ(items[0].pdispVal, a.get());
  EXPECT_EQ(items[1].vt, VT_DISPATCH);
  EXPECT_EQ(items[1].pdispVal, nullptr);
}

}  // namespace
}  // namespace tavrin::test
