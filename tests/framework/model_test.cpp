/*
 * Exercises copying, comparing and the property accessors of sample objects, along with the
 * untyped interfaces they expose. The tests build their samples through NewSample, drive them
 * through the COM methods, and check the HRESULT together with the state that is left or the
 * thread's error description. AnsweringSample stands between a test and a real sample, so that a
 * success code other than S_OK can be followed through a copy and a comparison. The expected
 * results depend on the order in which a copy visits the properties, which SampleData fixes.
 */
#include "framework/sample_classes.h"
#include "support/early_bound.h"
#include "tavrin/framework/object.h"

namespace tavrin::test {
namespace {

using testing::HasSubstr;

TEST(Model, ACopyClonesOrSharesChildrenAndClearsThoseItLacks) {
  const auto parent = NewSample(u"parent");
  const auto child = NewSample(u"child");
  Ok(parent->put_Next(child));

  // A shallow clone holds the very same child, while the deep one below gets a child of its own
  // that compares equal.
  EXPECT_EQ(Read(CloneOf(parent, VARIANT_FALSE), &ISample::get_Next), child);
  const auto deep = Read(CloneOf(parent), &ISample::get_Next);
  EXPECT_NE(deep, child);
  EXPECT_TRUE(AreEqual(deep, child));

  // The new sample has no Next, so the copy must reset the one that parent still holds instead of
  // skipping a null member.
  Ok(NewSample()->CopyTo(parent, VARIANT_TRUE));
  EXPECT_FALSE(Read(parent, &ISample::get_Next));
}

TEST(Model, ALoadBypassesThePutsAndACopyThenStopsAtTheRefusal) {
  const auto source = NewSample(u"source");
  Ok(source->put_Visible(VARIANT_FALSE));
  // put_Size would refuse -1, so the value goes in through the SAX handler, which stores it
  // without calling the put.
  Ok(As<IKVSAXEventHandler>(source)->OnIntegerValue(u"Size", -1));
  const auto target = NewSample(u"target");

  // The copy puts Visible first and then Size, where put_Size answers E_INVALIDARG for -1. Name
  // comes after Size and is not reached, so the target is left half copied: Visible is already
  // false, but the name is still "target".
  EXPECT_EQ(source->CopyTo(target, VARIANT_TRUE), E_INVALIDARG);
  EXPECT_EQ(Read(target, &ISample::get_Visible), VARIANT_FALSE) << "comes before the refusal in the copy's order";
  EXPECT_EQ(Read(target, &ISample::get_Name), "target");
  CComPtr<ISample> clone;
  // Clone meets the same refusal and must not hand out the half-filled object.
  EXPECT_EQ(source->Clone(VARIANT_TRUE, clone.Out()), E_INVALIDARG);
  EXPECT_FALSE(clone);
}

// A host's own sample, which answers as the one it holds but for one property: where that property's get or put
// succeeds, it gives `answer`.
class AnsweringSample final : public EarlyBound<ISample> {
 public:
  // Keeps a view of the property name, not a copy, so the characters must outlive this object. The
  // tests pass string literals.
  AnsweringSample(std::u16string_view property, HRESULT answer) : property_(property), answer_(answer) {}

  // Public so that a test can read or change the state behind the wrapper without going through
  // Answer.
  const CComPtr<ISample> held = NewSample();

  HRESULT Clone(VARIANT_BOOL deep, ISample** clone) override { return held->Clone(deep, clone); }
  HRESULT CopyTo(ISample* other, VARIANT_BOOL deep) override { return held->CopyTo(other, deep); }
  HRESULT Equals(ISample* other, VARIANT_BOOL* equal) override { return held->Equals(other, equal); }
  HRESULT get_ClassName(BSTR* name) override { return held->get_ClassName(name); }
  HRESULT get_Name(BSTR* value) override { return Answer(u"Name", held->get_Name(value)); }
  HRESULT put_Name(BSTR value) override { return Answer(u"Name", held->put_Name(value)); }
  HRESULT get_Size(SHORT* value) override { return Answer(u"Size", held->get_Size(value)); }
  HRESULT put_Size(SHORT value) override { return Answer(u"Size", held->put_Size(value)); }
  HRESULT get_Visible(VARIANT_BOOL* value) override { return Answer(u"Visible", held->get_Visible(value)); }
  HRESULT put_Visible(VARIANT_BOOL value) override { return Answer(u"Visible", held->put_Visible(value)); }
  HRESULT get_Shade(SampleShade* value) override { return Answer(u"Shade", held->get_Shade(value)); }
  HRESULT put_Shade(SampleShade value) override { return Answer(u"Shade", held->put_Shade(value)); }
  HRESULT get_Value(VARIANT* value) override { return Answer(u"Value", held->get_Value(value)); }
  HRESULT put_Value(VARIANT value) override { return Answer(u"Value", held->put_Value(value)); }
  HRESULT get_Next(ISample** value) override { return Answer(u"Next", held->get_Next(value)); }
  HRESULT put_Next(ISample* value) override { return Answer(u"Next", held->put_Next(value)); }
  HRESULT get_Unobtainable(ISample** value) override { return held->get_Unobtainable(value); }

 private:
  // A failure of the held sample passes through unchanged. With property_ "Next" and answer_
  // S_FALSE, a get_Next that gives S_OK becomes S_FALSE, while one that gives E_POINTER stays
  // E_POINTER.
  HRESULT Answer(std::u16string_view property, HRESULT hr) const {
    return SUCCEEDED(hr) && property == property_ ? answer_ : hr;
  }

  std::u16string_view property_;
  HRESULT answer_;
};

TEST(Model, ACopyAndAComparisonGiveWhatTheirLastCallOnTheOtherObjectGave) {
  // Both walk Visible, Size, Name, Shade, Value and Next, in this order. The property answers S_FALSE.
  const std::pair<LPCOLESTR, HRESULT> cases[] = {{u"Next", S_FALSE}, {u"Visible", S_OK}};
  // Next is visited last, so its S_FALSE is the final result. Visible is visited first, so the
  // S_OK of the five properties after it replaces its S_FALSE.
  for (const auto& [property, last] : cases) {
    SCOPED_TRACE(ToUtf8(TextView(property)));
    const auto source = NewSample(u"source");
    const auto target = MakeObject<AnsweringSample>(property, S_FALSE);
    EXPECT_EQ(source->CopyTo(target, VARIANT_TRUE), last);
    EXPECT_EQ(Read(target->held, &ISample::get_Name), "source");

    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(source->Equals(target, &equal), last);
    EXPECT_EQ(equal, VARIANT_TRUE);

    // A difference ends the comparison with S_OK, whatever the gets before it gave.
    Ok(target->held->put_Next(NewSample()));
    // The source has no Next, so the sample just put there is a difference at the last property
    // visited. Even in the row where get_Next gives S_FALSE, the result must be S_OK.
    EXPECT_EQ(source->Equals(target, &equal), S_OK);
    EXPECT_EQ(equal, VARIANT_FALSE);
  }
}

TEST(Model, StringsEndAtANullCharacterAndCompareByCase) {
  const auto sample = NewSample();
  // The length 5 is given explicitly because a view made from the pointer alone would already stop
  // at the null. The BSTR thus really holds five units, and it is the put or the get that cuts it
  // to "ab".
  Ok(sample->put_Name(CComBSTR(std::u16string_view(u"ab\0cd", 5))));
  EXPECT_EQ(Read(sample, &ISample::get_Name), "ab");
  EXPECT_FALSE(AreEqual(sample, NewSample(u"AB")));
  // A null name and an empty one count as equal here.
  EXPECT_TRUE(AreEqual(NewSample(u""), NewSample(nullptr)));
}

TEST(Model, AVariantPutKeepsTheValueNotTheReference) {
  const auto sample = NewSample();
  LONG number = 7;
  VARIANT reference = {};
  reference.vt = VT_I4 | VT_BYREF;
  reference.plVal = &number;
  // The put has to read through plVal at once. If it stored the reference, the change of number to
  // 8 would show in the value read back.
  Ok(sample->put_Value(reference));
  number = 8;
  const CComVariant kept = Read(sample, &ISample::get_Value);
  EXPECT_EQ(kept.vt, VT_I4);
  EXPECT_EQ(kept.lVal, 7);
}

TEST(Model, TheUntypedInterfacesTellAnUnrelatedObjectApart) {
  const auto sample = NewSample(u"a");
  // A collection has IKVXObject too but is no ISample, which makes it a valid pointer of the wrong
  // kind.
  const auto unrelated = As<IKVXObject>(NewSamples());
  VARIANT_BOOL equal = VARIANT_TRUE;
  EXPECT_EQ(As<IKVXObject>(sample)->CopyTo(unrelated, VARIANT_TRUE), E_POINTER);
  EXPECT_EQ(As<IKVXObject>(sample)->Equals(unrelated, &equal), E_POINTER);
  EXPECT_TRUE(AreEqual(As<IKVXObject>(sample), CloneOf(As<IKVXObject>(sample))));

  const auto content = As<ISPersistXmlContentReference>(sample);
  // Unlike Equals above, this interface tells a null argument (E_INVALIDARG) from an unrelated
  // object, which is a regular answer: S_FALSE, with equal set to false.
  EXPECT_EQ(content->IsEqualContent(nullptr, &equal), E_INVALIDARG);
  EXPECT_EQ(content->IsEqualContent(unrelated, &equal), S_FALSE);
  EXPECT_EQ(equal, VARIANT_FALSE);
  const auto clone = Read(content, &ISPersistXmlContentReference::CloneContent);
  EXPECT_EQ(Read(content, &ISPersistXmlContentReference::IsEqualContent, clone.get()), VARIANT_TRUE);

  EXPECT_EQ(As<ISupportErrorInfo>(sample)->InterfaceSupportsErrorInfo(ISample::iid), S_OK);
  EXPECT_EQ(As<ISupportErrorInfo>(sample)->InterfaceSupportsErrorInfo(IDispatch::iid), S_FALSE);
  EXPECT_FALSE(CComQIPtr<ISupportErrorInfo>(unrelated)) << "is not in that class's interface map";
}

TEST(Model, AccessorsReportAsTheirClassAsks) {
  const auto sample = NewSample();
  // Clears what earlier calls may have left on the thread, so that the empty description below
  // shows that the two E_POINTER results set none.
  SetErrorInfo(0, nullptr);
  EXPECT_EQ(sample->get_Name(nullptr), E_POINTER);
  EXPECT_EQ(sample->get_Unobtainable(nullptr), E_POINTER);
  EXPECT_EQ(LastErrorDescription(), "");
  // get_Size goes through GetReporting, so the same null argument leaves a description here.
  EXPECT_EQ(sample->get_Size(nullptr), E_POINTER);
  EXPECT_NE(LastErrorDescription(), "");
  CComPtr<ISample> child;
  EXPECT_EQ(sample->get_Unobtainable(child.Out()), REGDB_E_CLASSNOTREG);
  EXPECT_THAT(LastErrorDescription(), testing::EndsWith(" - Unobtainable"));
}

TEST(Model, ACycleFailsACopyAndAComparisonWithADescription) {
  const auto a = NewSample();
  const auto b = NewSample();
  // Each sample is its own Next, so a deep clone would descend for ever if no nesting limit
  // stopped it.
  Ok(a->put_Next(a));
  Ok(b->put_Next(b));
  CComPtr<ISample> clone;
  EXPECT_EQ(a->Clone(VARIANT_TRUE, clone.Out()), E_FAIL);
  EXPECT_THAT(LastErrorDescription(), HasSubstr("nest too deeply"));

  // Moves the cycle from Next to Value, so that the comparison has to descend through an object
  // held in a VARIANT.
  for (const auto& sample : {a, b}) {
    Ok(sample->put_Next(nullptr));
    Ok(sample->put_Value(CComVariant(As<IDispatch>(sample).get())));
  }
  VARIANT_BOOL equal = VARIANT_TRUE;
  EXPECT_EQ(a->Equals(b, &equal), E_FAIL);
  EXPECT_THAT(LastErrorDescription(), HasSubstr("nest too deeply"));
  // Each sample holds a reference to itself through Value. Without this reset neither count would
  // reach zero, and both would leak.
  for (const auto& sample : {a, b}) Ok(sample->put_Value(CComVariant()));
}

TEST(Model, AVeryLongChainIsDestroyedWithoutExhaustingTheStack) {
  const auto last = NewSample();
  auto chain = last;
  // Each new link holds the previous one, so chain ends up as the head and the only owner of
  // 300,000 links, with last at the tail.
  for (int i = 0; i < 300'000; ++i) {
    const auto link = NewSample();
    link->put_Next(chain);
    chain = link;
  }
  // Releases the head, and with it one link after another. Nested destructor calls would need a
  // stack frame or more per link.
  chain = nullptr;
  // Release returns the remaining count, so this pair reads it without changing it. A result of 1
  // means that only the local variable still holds last, hence the whole chain is gone.
  last->AddRef();
  EXPECT_EQ(last->Release(), 1U);
}

}  // namespace
}  // namespace tavrin::test
