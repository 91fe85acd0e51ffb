/*
 * Drives calls through IDispatch from the caller's variants to plain functions and back. A probe
 * object forwards names and calls to type information built from the constant tables below, whose
 * callers end in small functions that note or answer what they were given. The fixture builds the
 * type information before a test runs, and its Call and Put pack the arguments and keep the answer
 * and the index of a refused argument for the checks. A last test covers the enumerator over
 * variants, which needs no probe.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "support/early_bound.h"
#include "tavrin/platform/font.h"
#include "tavrin/platform/implements.h"
#include "tavrin/platform/text.h"
#include "tavrin/platform/type_description.h"
#include "tavrin/platform/type_info.h"

namespace tavrin::test {
namespace {

using enum ParameterDirection;
using enum FunctionKind;
using testing::ElementsAre;

// DISPID_VALUE is 0 and makes the item member the default one; the others count up from it, so
// join is 1 and raise is 8.
enum : DISPID { item = DISPID_VALUE, join, self, echo, accept, renew, grow, fail, raise };

// Its members, below, note what they were given.
struct Probe final : EarlyBound<IDispatch> {
  HRESULT GetIDsOfNames(REFIID, const LPCOLESTR* names, UINT count, LCID, DISPID* ids) override {
    return info->GetIDsOfNames(names, count, ids);
  }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* value, EXCEPINFO* exception,
                 UINT* badArgument) override {
    // The probe itself is passed as the instance and arrives as the object parameter of Caller,
    // which casts it back.
    return info->Invoke(this, member, flags, arguments, value, exception, badArgument);
  }

  // Set by the fixture's constructor; both methods above need it.
  CComPtr<ITypeInfo> info;
  OLE_COLOR items[3] = {10, 11, 12};
  CComPtr<IUnknown> given;
};

// Turns a function of the probe and of each parameter's variable into a FunctionCaller.
template <auto member>
HRESULT Caller(IUnknown* object, void* const* arguments) {
  // The unnamed pointer parameter serves to deduce Values from the signature of member. For
  // PutItem they are LONG and OLE_COLOR, so arguments[0] is read as a LONG and arguments[1] as an
  // OLE_COLOR.
  const auto call = [&]<class... Values, std::size_t... index>(void (*)(Probe&, Values & ...),
                                                               std::index_sequence<index...>) {
    // The cast is unchecked: the C++ types of a function must agree, in order, with the parameter
    // table it is listed with, such as LONG with VT_I4. An output is a variable too, which the
    // function assigns.
    member(*static_cast<Probe*>(object), *static_cast<Values*>(arguments[index])...);
  };
  // This first deduction finds how many values there are, which the index sequence for the other
  // lambda needs.
  [&]<class... Values>(void (*)(Probe&, Values & ...)) { call(member, std::index_sequence_for<Values...>()); }(member);
  return S_OK;
}

// Gives a new object at each call, so tests can tell two fonts apart by their pointers.
CComPtr<IDispatch> NewFont() {
  CComPtr<IDispatch> font;
  Check(OleCreateFontIndirect(nullptr, IDispatch::iid, font.OutVoid()));
  return font;
}

void GetItem(Probe& probe, LONG& index, OLE_COLOR& value) { value = probe.items[index]; }
void PutItem(Probe& probe, LONG& index, OLE_COLOR& value) { probe.items[index] = value; }
// The flag is printed as its number, so a true one reads -1 and a false one 0.
void Join(Probe&, BSTR& text, LONG& number, VARIANT_BOOL& flag, CComBSTR& joined) {
  joined = ToUtf16(ToUtf8(BstrView(text)) + " " + std::to_string(number) + " " + std::to_string(flag)).c_str();
}
void Self(Probe& probe, CComPtr<IDispatch>& object) { object = &probe; }
void Echo(Probe&, VARIANT& value, VARIANT& copy) { Check(VariantCopy(&copy, &value)); }
void Accept(Probe& probe, IUnknown*& font) { probe.given = font; }
// The caller's old font moves into given and a new one takes its place, so a test can check both
// directions of the parameter.
void Renew(Probe& probe, CComPtr<IDispatch>& font) { probe.given = std::exchange(font, NewFont()); }
void Grow(Probe&, LONG& number) { ++number; }

// Has the signature of a FunctionCaller itself, because a member run through Caller cannot return
// a failure code. With a null description it fails without leaving error information.
HRESULT Fail(IUnknown*, void* const* arguments) {
  if (const BSTR description = *static_cast<BSTR*>(arguments[0])) {
    CComPtr<ICreateErrorInfo> info;
    Check(CreateErrorInfo(info.Out()));
    Check(info->SetDescription(description));
    SetErrorInfo(0, CComQIPtr<IErrorInfo>(info));
  }
  return E_ACCESSDENIED;
}
HRESULT Raise(IUnknown*, void* const*) { throw std::bad_alloc(); }

constexpr ParameterDescription Of(VARTYPE type, ParameterDirection direction = in, GUID userType = {}) {
  return {type, direction, {userType}};
}
// The result comes last in a table and is no argument of the caller: getting an item takes one
// index and answers with its value.
constexpr ParameterDescription getsItem[] = {Of(VT_I4), Of(VT_UI4, result)};
constexpr ParameterDescription putsItem[] = {Of(VT_I4), Of(VT_UI4)};
constexpr ParameterDescription joins[] = {Of(VT_BSTR), Of(VT_I4), Of(VT_BOOL), Of(VT_BSTR, result)};
constexpr ParameterDescription givesObject[] = {Of(VT_DISPATCH, result)};
constexpr ParameterDescription echoes[] = {Of(VT_VARIANT), Of(VT_VARIANT, result)};
constexpr ParameterDescription takesFont[] = {Of(VT_DISPATCH, in, IFontDisp::iid)};
constexpr ParameterDescription changesFont[] = {Of(VT_DISPATCH, inOut, IFontDisp::iid)};
constexpr ParameterDescription changesNumber[] = {Of(VT_I4, inOut)};
constexpr ParameterDescription takesText[] = {Of(VT_BSTR)};

// Both Item rows share one DISPID, and the flags of a call choose between them. The mask 0b100 has
// the bit of parameter 2 set, so Flag alone may be left out. The name with umlauts tests case
// folding beyond ASCII.
constexpr FunctionDescription functions[] = {
    {u"Item", nullptr, item, propertyGet, 0, 0, getsItem, {}, Caller<GetItem>},
    {u"Item", nullptr, item, propertyPut, 0, 0, putsItem, {}, Caller<PutItem>},
    {u"Größe", nullptr, join, method, 0, 0b100, joins, {u"Text", u"Number", u"Flag"}, Caller<Join>},
    {u"Self", nullptr, self, propertyGet, 0, 0, givesObject, {}, Caller<Self>},
    {u"Echo", nullptr, echo, method, 0, 0, echoes, {}, Caller<Echo>},
    {u"Accept", nullptr, accept, propertyPut, 0, 0, takesFont, {}, Caller<Accept>},
    {u"Renew", nullptr, renew, method, 0, 0, changesFont, {}, Caller<Renew>},
    {u"Grow", nullptr, grow, method, 0, 0, changesNumber, {}, Caller<Grow>},
    {u"Fail", nullptr, fail, method, 0, 0, takesText, {}, Fail},
    {u"Raise", nullptr, raise, method, 0, 0, {}, {}, Raise},
};
constexpr TypeReference bases[] = {{IDispatch::iid}};
constexpr TypeDescription probeType = {.kind = TypeKind::dualInterface,
                                       .guid = "{0D0C7A52-64B1-4F7E-8A55-3C9E21B7F410}"_guid,
                                       .interfaces = bases,
                                       .functions = functions};

// Sets the type by hand to build variants that no constructor gives, such as a null BSTR or a
// reference. A variant with VT_BYREF does not own its target, so the caller's variable must
// outlive it.
CComVariant Typed(VARTYPE type, void* reference = nullptr) {
  CComVariant value;
  value.vt = type;
  value.byref = reference;
  return value;
}

// An error variant with this code is the Automation convention for an argument that the caller
// skipped.
CComVariant LeftOut() {
  CComVariant value = Typed(VT_ERROR);
  value.scode = DISP_E_PARAMNOTFOUND;
  return value;
}

class LateBinding : public testing::Test {
 protected:
  // No test passes that many arguments, so finding 99 afterwards means that no argument was
  // blamed.
  static constexpr UINT noArgument = 99;

  LateBinding() {
    const TypeDescription* types[] = {&probeType};
    const TypeLibraryDescription description = {.types = types};
    CComPtr<ITypeLib> library;
    Check(CreateTypeLibFromDescription(&description, library.Out()));
    Check(library->GetTypeInfo(0, probe->info.Out()));
  }

  // The arguments are in the order of DISPPARAMS: the named ones, then the others from last to first.
  HRESULT Call(DISPID member, std::vector<CComVariant> values = {}, std::vector<DISPID> names = {},
               WORD flags = DISPATCH_METHOD | DISPATCH_PROPERTYGET, EXCEPINFO* exception = nullptr) {
    DISPPARAMS arguments = {values.data(), names.data(), static_cast<UINT>(values.size()),
                            static_cast<UINT>(names.size())};
    // Reset at each call, so an index from an earlier refusal cannot satisfy a later check.
    badArgument = noArgument;
    return probe->Invoke(member, IID_NULL, 0, flags, &arguments, answer.Out(), exception, &badArgument);
  }

  // The name belongs to the first value, which is the new one; the values after it are indexes.
  // Put(item, {u"4294967295", 2}) thus sets items[2].
  HRESULT Put(DISPID member, std::vector<CComVariant> values, WORD flags = DISPATCH_PROPERTYPUT) {
    return Call(member, std::move(values), {DISPID_PROPERTYPUT}, flags);
  }

  CComPtr<Probe> probe = MakeObject<Probe>();
  CComVariant answer;
  UINT badArgument = noArgument;
};

TEST_F(LateBinding, NamesOfMembersAndParametersIgnoreCase) {
  const LPCOLESTR names[] = {u"GRÖßE", u"flag", u"Colour", u"TEXT"};
  DISPID ids[4] = {};
  // The first name is a member and those after it are parameters of that member, answered by their
  // position: flag is 2.
  EXPECT_EQ(probe->GetIDsOfNames(IID_NULL, names, 2, 0, ids), S_OK);
  // One unknown name fails the call, yet the others are still resolved: TEXT, after the unknown
  // Colour, gets its 0.
  EXPECT_EQ(probe->GetIDsOfNames(IID_NULL, names, 4, 0, ids), DISP_E_UNKNOWNNAME);
  EXPECT_THAT(ids, ElementsAre(join, 2, DISPID_UNKNOWN, 0));
  // Now Colour stands where the member is expected, and the lookup fails at the first name.
  EXPECT_EQ(probe->GetIDsOfNames(IID_NULL, names + 2, 2, 0, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], DISPID_UNKNOWN);
}

TEST_F(LateBinding, ArgumentsAreMatchedAndConverted) {
  CComVariant variable = u"8";
  double number = 2.5;
  // Values without names run from last to first: {false, 7, u"a"} is Text "a", Number 7, Flag 0.
  // Named values come first and go by their DISPID. A flag that is left out arrives as -1. In the
  // last row 2.5 is rounded to the even 2, and the reference to a variant is followed to its "8".
  const struct {
    std::vector<CComVariant> values;
    std::vector<DISPID> names;
    const char* joined;
  } cases[] = {
      {{false, 7, u"a"}, {}, "a 7 0"},
      {{u"7", 1.5}, {}, "1.5 7 -1"},
      {{LeftOut(), 7, u"a"}, {}, "a 7 -1"},
      {{7, false, u"a"}, {1, 2}, "a 7 0"},
      {{u"a", 7}, {0, 1}, "a 7 -1"},
      {{Typed(VT_BYREF | VT_R8, &number), Typed(VT_BYREF | VT_VARIANT, &variable)}, {}, "8 2 -1"},
  };
  for (const auto& [values, names, joined] : cases) {
    ASSERT_EQ(Call(join, values, names), S_OK) << joined;
    ASSERT_EQ(answer.vt, VT_BSTR);
    EXPECT_EQ(ToUtf8(BstrView(answer.bstrVal)), joined);
  }
}

TEST_F(LateBinding, ArgumentsThatDoNotFitAreRefusedByIndex) {
  // The index counts positions in the passed array, not parameters: in {true, u"seven", u"a"} the
  // misfit is at 1. It stays at noArgument where no single value is to blame, as when a required
  // one is missing. A name fails if its parameter is already taken by position or does not exist,
  // as 3 does not here.
  const struct {
    std::vector<CComVariant> values;
    std::vector<DISPID> names;
    HRESULT failure;
    UINT index;
  } cases[] = {
      {{u"a"}, {}, DISP_E_BADPARAMCOUNT, noArgument},
      {{1, true, 7, u"a"}, {}, DISP_E_BADPARAMCOUNT, noArgument},
      {{true, u"seven", u"a"}, {}, DISP_E_TYPEMISMATCH, 1},
      {{1e10, u"a"}, {}, DISP_E_OVERFLOW, 0},
      {{7, LeftOut()}, {}, DISP_E_PARAMNOTOPTIONAL, 1},
      {{true, u"a"}, {2}, DISP_E_PARAMNOTOPTIONAL, noArgument},
      {{7, u"b", u"a"}, {1, 0}, DISP_E_PARAMNOTFOUND, 1},
      {{7, u"a"}, {3}, DISP_E_PARAMNOTFOUND, 0},
      {{7, u"a"}, {DISPID_PROPERTYPUT}, DISP_E_PARAMNOTFOUND, 0},
      {{7, u"a"}, {0, 1, 2}, E_INVALIDARG, noArgument},
  };
  for (const auto& refused : cases) {
    SCOPED_TRACE(&refused - cases);
    EXPECT_EQ(Call(join, refused.values, refused.names), refused.failure);
    EXPECT_EQ(badArgument, refused.index);
  }
}

TEST_F(LateBinding, TheFlagsChooseBetweenGetPutAndMethod) {
  // The largest unsigned 32-bit value would not survive a detour through a signed LONG.
  EXPECT_EQ(Put(item, {u"4294967295", 2}), S_OK);
  ASSERT_EQ(Call(item, {SHORT{2}}), S_OK);
  EXPECT_EQ(answer.vt, VT_UI4);
  EXPECT_EQ(answer.ulVal, 0xFFFFFFFF);

  // A put has to mark its new value with DISPID_PROPERTYPUT; without that name it is refused even
  // though the number of values is right.
  EXPECT_EQ(Call(item, {5, 2}, {}, DISPATCH_PROPERTYPUT), DISP_E_PARAMNOTFOUND);
  EXPECT_EQ(Call(item, {2}, {}, DISPATCH_METHOD), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(Put(self, {1}), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(Call(1000), DISP_E_MEMBERNOTFOUND);
}

TEST_F(LateBinding, ArgumentsForAPlainPropertyGoToTheDefaultMemberOfItsObject) {
  ASSERT_EQ(Call(self), S_OK);
  EXPECT_EQ(answer.vt, VT_DISPATCH);
  // The self property takes no argument, so the 1 goes on to the default member of the object it
  // returns. That is the probe again, whose items[1] is 11.
  ASSERT_EQ(Call(self, {1}), S_OK);
  EXPECT_EQ(answer.ulVal, 11U);
}

TEST_F(LateBinding, AVariantPassesAsItIs) {
  LONG number = 0;
  for (const CComVariant& value : {CComVariant(2.5), LeftOut(), Typed(VT_NULL), Typed(VT_BYREF | VT_I4, &number)}) {
    ASSERT_EQ(Call(echo, {value}), S_OK);
    EXPECT_EQ(answer.vt, value.vt);
    // Comparing the widest integer of the union covers the payload whatever the type: the bits of
    // a double, the error code or the address.
    EXPECT_EQ(answer.llVal, value.llVal);
  }
}

TEST_F(LateBinding, AnObjectIsAskedForTheParametersInterface) {
  // Held as a plain IUnknown, so the call has to query it for the interface that the parameter
  // names.
  CComVariant font = static_cast<IUnknown*>(NewFont());
  for (const CComVariant& nothing : {CComVariant(), Typed(VT_NULL), Typed(VT_DISPATCH)}) {
    // The font is put anew in each round, so that the null after it is a change and not a
    // leftover.
    EXPECT_EQ(Put(accept, {Typed(VT_BYREF | VT_VARIANT, &font)}, DISPATCH_PROPERTYPUTREF), S_OK);
    EXPECT_EQ(probe->given, font.punkVal);
    EXPECT_EQ(Put(accept, {nothing}), S_OK);
    EXPECT_EQ(probe->given, nullptr);
  }
  // The probe is an object without the font interface, and 0 is no object at all; both are refused
  // as the wrong type.
  for (const CComVariant& unfit : {CComVariant(static_cast<IDispatch*>(probe)), CComVariant(0)}) {
    EXPECT_EQ(Put(accept, {unfit}), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(badArgument, 0U);
  }
}

TEST_F(LateBinding, AnInOutParameterUpdatesTheCallersVariable) {
  const CComPtr<IDispatch> original = NewFont();
  CComVariant variable = original.get();
  // A variant passed by value gives the new font nowhere to go, but the member still receives the
  // old one.
  ASSERT_EQ(Call(renew, {variable}), S_OK);
  EXPECT_EQ(probe->given, original.get());
  for (const CComVariant& reference :
       {Typed(VT_BYREF | VT_VARIANT, &variable), Typed(VT_BYREF | VT_DISPATCH, &variable.pdispVal)}) {
    // This reference keeps the old font alive, so the new one cannot be created at the same
    // address and pass for it.
    const CComPtr<IUnknown> before = variable.punkVal;
    ASSERT_EQ(Call(renew, {reference}), S_OK);
    EXPECT_EQ(probe->given, before.get());
    EXPECT_TRUE(variable.pdispVal && variable.pdispVal != before);
  }

  variable = u"41";
  // The text "41" is converted to a number, raised to 42 and written back as a LONG, which the
  // next call refers to directly and raises to 43.
  ASSERT_EQ(Call(grow, {Typed(VT_BYREF | VT_VARIANT, &variable)}), S_OK);
  ASSERT_EQ(Call(grow, {Typed(VT_BYREF | VT_I4, &variable.lVal)}), S_OK);
  EXPECT_EQ(variable.lVal, 43);
  // An in-out variable must have the parameter's exact type. An input reference is freer: the test
  // above converts a double.
  EXPECT_EQ(Call(grow, {Typed(VT_BYREF | VT_I2, &variable.iVal)}), DISP_E_TYPEMISMATCH);
}

TEST_F(LateBinding, AFailingMemberIsAnExceptionWithItsOwnErrorInformationOnly) {
  const auto failure = [&](DISPID member, std::vector<CComVariant> values) {
    EXCEPINFO exception = {};
    EXPECT_EQ(Call(member, std::move(values), {}, DISPATCH_METHOD, &exception), DISP_E_EXCEPTION);
    // The strings in EXCEPINFO belong to the caller, so this one is handed to a CComBSTR, which
    // frees it.
    CComBSTR description;
    *description.Out() = exception.bstrDescription;
    return std::pair(exception.scode, ToUtf8(description.view()));
  };
  EXPECT_THAT(failure(fail, {u"No entry"}), testing::Pair(E_ACCESSDENIED, "No entry"));
  // This failure is called without an EXCEPINFO to collect its text. The next one sets no text of
  // its own and must come out empty, not as "Stale".
  EXPECT_EQ(Call(fail, {u"Stale"}), DISP_E_EXCEPTION);
  EXPECT_THAT(failure(fail, {Typed(VT_BSTR)}), testing::Pair(E_ACCESSDENIED, ""));
  // A C++ exception must not leave Invoke; bad_alloc is reported as E_OUTOFMEMORY.
  EXPECT_THAT(failure(raise, {}), testing::Pair(E_OUTOFMEMORY, ""));
}

TEST(VariantEnumerator, WalksItsOwnCopyAndClonesGoOnAlone) {
  CComPtr<IEnumVARIANT> walk;
  {
    // The array dies with this block, so the walk below works only if the enumerator has copied
    // the items.
    const CComVariant items[] = {u"a", u"b", u"c"};
    ASSERT_EQ(CreateEnumVariant(items, 3, walk.Out()), S_OK);
  }
  const auto next = [](IEnumVARIANT* from, ULONG count) {
    std::vector<CComVariant> items(count);
    // Starts at a wrong number, so the checks fail unless Next writes the count, also when it
    // fetches nothing.
    ULONG fetched = 99;
    const HRESULT hr = from->Next(count, items.data(), &fetched);
    EXPECT_EQ(hr, fetched == count ? S_OK : S_FALSE);
    std::string texts;
    for (ULONG i = 0; i < fetched; ++i) texts += ToUtf8(BstrView(items.at(i).bstrVal));
    return texts;
  };
  EXPECT_EQ(walk->Skip(1), S_OK);
  CComPtr<IEnumVARIANT> clone;
  ASSERT_EQ(walk->Clone(clone.Out()), S_OK);
  // The walk stands after "a" and has two items left. Asked for five it gives both, with S_FALSE
  // because it fell short.
  EXPECT_EQ(next(walk, 5), "bc");
  EXPECT_EQ(next(walk, 1), "");
  EXPECT_EQ(walk->Reset(), S_OK);
  EXPECT_EQ(next(walk, 2), "ab");

  walk = nullptr;
  CComVariant items[2];
  // The count may be left out only when one item is asked for. The refused call must not move the
  // clone, which gives "b" next.
  EXPECT_EQ(clone->Next(2, items, nullptr), E_POINTER);
  EXPECT_EQ(next(clone, 1), "b");
  // The clone stands at position 2 of 3. Adding the largest 32-bit number would wrap round to 1,
  // so the check after it makes sure that the clone is at its end.
  EXPECT_EQ(clone->Skip(UINT32_MAX), S_FALSE);
  EXPECT_EQ(clone->Next(1, items, nullptr), S_FALSE);
}

}  // namespace
}  // namespace tavrin::test
