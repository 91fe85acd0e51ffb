/*
 * Builds a small COM server inside the test program from tables that describe an enumeration, two
 * interfaces and the state behind them. SampleData and SamplesData hold the state, Sample and
 * Samples expose it, and the member tables tell the framework which fields it handles.
 * ServedLibraries offers both classes to the framework, whereas NewSample and NewSamples create
 * them directly through ClassOf.
 */
#include "framework/sample_classes.h"

#include "framework/model/collection.h"
#include "framework/server/module.h"

namespace tavrin {

// shadeUntagged is listed with noTag, so the enumeration has one value without a text of its own.
template <>
struct Description<SampleShade> : Enumeration {
  static constexpr GUID guid = "{0B1E5B0A-51B4-4C57-9F0B-6F1D1B6A7C03}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(shadeLight, u"Light"),
      TAVRIN_CONSTANT(shadeDark, u"Dark"),
      TAVRIN_CONSTANT(shadeUntagged, noTag),
      TAVRIN_CONSTANT(shadeStriped, u"Striped"),
  };
};

// The entries follow the order in which ISample declares its methods, with the cloneable members
// first because ISample derives from ICloneable.
template <>
struct Description<ISample> : DualInterface<ISample> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"Sample"), TAVRIN_PROPERTY(Name, 1),          TAVRIN_PROPERTY(Size, 2).Short(),
      TAVRIN_PROPERTY(Visible, 3), TAVRIN_PROPERTY(Shade, 4),         TAVRIN_PROPERTY(Value, 5),
      TAVRIN_PROPERTY(Next, 6),    TAVRIN_READ_ONLY(Unobtainable, 7),
  };
};

// The initial values are those of a new sample: size 5, visible, dark. Unobtainable is absent from
// members, so copies and comparisons pass it by.
struct SampleData : DataPart<SampleData, ISample> {
  CComBSTR Name;
  SHORT Size = 5;
  bool Visible = true;
  SampleShade Shade = shadeDark;
  CComVariant Value;
  CComPtr<ISample> Next;
  CComPtr<ISample> Unobtainable;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Name),  TAVRIN_MEMBER(Size),  TAVRIN_MEMBER(Visible).EventElement(u"Shown"),
      TAVRIN_MEMBER(Shade), TAVRIN_MEMBER(Value), TAVRIN_MEMBER(Next),
  };
  // The names given here come first and the other members follow in table order: Visible, Size,
  // Name, Shade, Value, Next. The model tests rely on Visible coming before Size and Name after
  // it.
  static constexpr Names copyOrder = {u"Visible", u"Size", u"Name"};
  static constexpr Names eventOrder = {u"Shade", u"Name"};
};

class Sample final : public Model<ISample, SampleData> {
 public:
  static constexpr CoClass coclass = {.id = "{0B1E5B0A-51B4-4C57-9F0B-6F1D1B6A7C04}"_guid, .name = u"Sample"};
  using Interfaces =
      InterfaceMap<ISample, IDispatch, XmlInterfaces, ISPersistXmlContentReference, ISupportErrorInfo, IKVXObject>;

  HRESULT get_Name(BSTR* value) override { return Get(Name, value); }
  HRESULT put_Name(BSTR value) override { return Put(Name, value); }
  HRESULT get_Size(SHORT* value) override { return GetReporting(Size, value); }
  // The check comes before Put, so a refused value leaves the field as it was. Zero is accepted.
  HRESULT put_Size(SHORT value) override { return value < 0 ? E_INVALIDARG : Put(Size, value); }
  HRESULT get_Visible(VARIANT_BOOL* value) override { return Get(Visible, value); }
  HRESULT put_Visible(VARIANT_BOOL value) override { return Put(Visible, value); }
  HRESULT get_Shade(SampleShade* value) override { return Get(Shade, value); }
  HRESULT put_Shade(SampleShade value) override { return Put(Shade, value); }
  HRESULT get_Value(VARIANT* value) override { return Get(Value, value); }
  HRESULT put_Value(VARIANT value) override { return Put(Value, value); }
  HRESULT get_Next(ISample** value) override { return Get(Next, value); }
  HRESULT put_Next(ISample* value) override { return Put(Next, value); }
  HRESULT get_Unobtainable(ISample** value) override {
    // With pointerFirst a null value gives E_POINTER before any creation is tried. A failed
    // creation gets a description that ends in the failure name.
    return GetOrCreate(Unobtainable, coclass.id, value, {.pointerFirst = true, .failureName = u"Unobtainable"});
  }
};

template <>
struct Description<ISamples> : DualInterface<ISamples> {
  static constexpr Slots slots[] = {CollectionMembers(u"Samples", u"Sample")};
};

struct SamplesData : CollectionPart<SamplesData, ISamples> {
  static constexpr Member members[] = {Items(u"Sample")};
};

// Its interface map has neither ISupportErrorInfo nor ISPersistXmlContentReference, and a model
// test relies on the former being absent.
class Samples final : public CloneableCollection<ISamples, SamplesData> {
 public:
  static constexpr CoClass coclass = {.id = "{0B1E5B0A-51B4-4C57-9F0B-6F1D1B6A7C05}"_guid, .name = u"Samples"};
  using Interfaces = InterfaceMap<ISamples, IDispatch, XmlInterfaces, IKVXObject>;
};

std::span<const Library> ServedLibraries() {
  // Both tables are static, so the returned span stays valid after the function ends.
  static constexpr ObjectMapEntry objectMap[] = {ClassOf<Sample>, ClassOf<Samples>};
  static constexpr Library libraries[] = {{"{0B1E5B0A-51B4-4C57-9F0B-6F1D1B6A7C06}"_guid, u"Samples", objectMap}};
  return libraries;
}

namespace test {

CComPtr<ISample> NewSample(LPCOLESTR name) {
  // Creates through the class's map entry, which works although the class is not registered. A
  // null name becomes a null BSTR, not an empty one.
  auto sample = ClassOf<Sample>().Create<ISample>();
  Ok(sample->put_Name(CComBSTR(name)));
  return sample;
}

CComPtr<ISamples> NewSamples(std::initializer_list<ISample*> items) {
  auto samples = ClassOf<Samples>().Create<ISamples>();
  for (ISample* item : items) Ok(samples->Add(item));
  return samples;
}

}  // namespace test
}  // namespace tavrin
