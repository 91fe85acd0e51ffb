// What holds for every class, found by walking the type libraries.

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "support/catalogue.h"
#include "tavrin/framework/object.h"
#include "tavrin/library_ids.h"
#include "tavrin/platform/implements.h"
#include "tavrin/platform/memory.h"
#include "tavrin/platform/module.h"

namespace tavrin::test {
namespace {

// What deliberately does not carry a property: any of "put", "compare", "clone", "document" and "events". A key is
// "Class.Property", or "*.Property" for every class.
const std::map<std::string, std::string> notCarried = {
    // Formats

    // Structure

    // Report objects
    {"FieldObject.Kind", "put compare clone document events"},  // Only the generic object heeds the put.
    {"LineObject.Kind", "put compare clone document events"},
    {"BoxObject.Kind", "put compare clone document events"},
    {"PictureObject.Kind", "put compare clone document events"},
    {"BlobFieldObject.Kind", "put compare clone document events"},
    {"SubreportObject.Kind", "put compare clone document events"},
    {"CrossTabObject.Kind", "put compare clone document events"},
    {"MapObject.Kind", "put compare clone document events"},
    {"OlapGridObject.Kind", "put compare clone document events"},
    {"FlashObject.Kind", "put compare clone document events"},
    {"ChartObject.Kind", "put compare clone document events"},

    // Text
    {"TextObject.Kind", "put compare clone document events"},          // As the field object.
    {"FieldHeadingObject.Kind", "put compare clone document events"},  // Likewise.
    {"SimpleTextObject.Kind", "put compare clone document events"},    // Likewise.
    {"TextObject.FontColor", "compare clone document events"},     // Lives on in the paragraphs, and there are none.
    {"TextObject.ReadingOrder", "compare clone document events"},  // Likewise.
    {"FieldHeadingObject.FontColor", "compare clone document events"},     // Likewise.
    {"FieldHeadingObject.ReadingOrder", "compare clone document events"},  // Likewise.
    {"Paragraph.FontColor", "compare clone document events"},              // Lives on in the elements.
    {"ParagraphElement.Kind", "compare document events"},                  // A plain element only copies its kind.

    // Requests
    {"TotallerRequestContext.MaxNodeCounts", "document events"},  // Stored requests have no element for it.

    // Export options

    // Siblings
};

// The gets and methods that answer a null out-pointer with something other than E_POINTER.
const std::map<std::string, HRESULT> nullPointerResults = {
    // Report objects
    {"PictureObject.PictureType", E_INVALIDARG},
    {"PictureObject.PictureData", E_INVALIDARG},
    {"ChartStyle.Template", E_INVALIDARG},

    // Requests
    {"SortInfos.Find", E_INVALIDARG},

    // Export options
    {"ExportOptions.createExportOptionsByFormat", S_FALSE},
};

// An entry for the exact class wins over a "*." entry, which is consulted only when the first
// search finds nothing. With no entry at all the usual value comes back, so a table names nothing
// but exceptions: "ChartStyle.Template" gives E_INVALIDARG, a get that is not listed gives
// E_POINTER.
template <class Value>
Value Lookup(const std::map<std::string, Value>& table, const ClassType& type, const Function& function, Value usual) {
  auto found = table.find(type.name + "." + function.name);
  if (found == table.end()) found = table.find("*." + function.name);
  return found == table.end() ? usual : found->second;
}

// Serves interface ids known only at run time, where As needs the interface as a type. The
// returned pointer owns the reference that QueryInterface hands out.
CComPtr<IUnknown> Query(IUnknown* object, REFIID interfaceId) {
  CComPtr<IUnknown> result;
  Ok(object->QueryInterface(interfaceId, result.OutVoid()));
  return result;
}

// The kind belongs to the key because a property's get and put share one name. The result points
// into the description's own list, so it is good only as long as that description lives; null
// means no such member.
const Function* Find(const InterfaceType& type, std::string_view name, INVOKEKIND kind) {
  const auto found =
      std::ranges::find_if(type.functions, [&](const Function& f) { return f.name == name && f.kind == kind; });
  return found == type.functions.end() ? nullptr : &*found;
}

// An object with its class's description.
struct Instance {
  // Not owned: the description has to outlive the instance. That matters where the descriptions
  // sit in a local vector, as in the module test at the end.
  const ClassType* type;
  CComPtr<IUnknown> object;

  explicit Instance(const ClassType& classType) : type(&classType), object(Create<IUnknown>(classType.id)) {}
  Instance(const ClassType& classType, IUnknown* existing) : type(&classType), object(existing) {}

  const InterfaceType& Main() const { return type->interfaces.front(); }
  // The pointer that As returns dies with this statement, so the variant must hold a reference of
  // its own.
  CComVariant AsVariant() const { return As<IDispatch>(object).get(); }

  // Hands the HRESULT back for the caller to judge, while Do passes it to Ok. The object is first
  // asked for the interface the function belongs to, since a slot number means something only in
  // that interface's table.
  HRESULT Try(const InterfaceType& through, const Function& function, std::vector<CComVariant> arguments,
              CComVariant* result = nullptr) const {
    return Call(through, Query(object, through.id), function, std::move(arguments), result);
  }

  CComVariant Do(const InterfaceType& through, const Function& function,
                 std::vector<CComVariant> arguments = {}) const {
    CComVariant result;
    Ok(Try(through, function, std::move(arguments), &result));
    return result;
  }

  // Looks in the main interface alone and dereferences what it finds, so the name must exist there
  // with exactly this kind.
  CComVariant Do(std::string_view name, INVOKEKIND kind, std::vector<CComVariant> arguments = {}) const {
    return Do(Main(), *Find(Main(), name, kind), std::move(arguments));
  }

  // This object does the comparing and the other is only its argument. The two directions can
  // differ between classes, so tests that need symmetry ask both ways.
  bool Equals(const Instance& other) const { return Do("Equals", INVOKE_FUNC, {other.AsVariant()}).boolVal != 0; }
  // The variant that owns the copy lasts until the end of the statement, by which time the new
  // Instance has taken the pointer.
  Instance Clone() const { return {*type, Do("Clone", INVOKE_FUNC).pdispVal}; }
};

// Recovers the class from the object itself: its ProgID without the prefix is the name looked up.
// The object must therefore belong to one of AllClasses, as the search result is dereferenced
// directly.
Instance InstanceOf(IUnknown* object) {
  const std::string name = *Read(As<ISPersistXml>(object), &ISPersistXml::GetProgID);
  return {*std::ranges::find(AllClasses(), name.substr(progIdPrefix.size()), &ClassType::name), object};
}

// An object that answers the interface: of the class whose main interface it is, if there is one.
Instance InstanceFor(REFIID interfaceId) {
  // Main interfaces are tried first over the whole list. Otherwise an earlier class that merely
  // answers the interface as well would be taken before the class it belongs to.
  for (const ClassType& type : AllClasses()) {
    if (type.interfaces.front().id == interfaceId) return Instance(type);
  }
  for (const ClassType& type : AllClasses()) {
    CComPtr<IUnknown> answered;
    if (Instance made(type); SUCCEEDED(made.object->QueryInterface(interfaceId, answered.OutVoid()))) return made;
  }
  throw std::runtime_error("no class answers " + ToUtf8(GuidText(interfaceId)));
}

// Refers into the class description and copies nothing, so it must not outlive the ClassType it
// was made from.
struct Property {
  const InterfaceType& through;
  const Function& get;
  const Function& put;
};

// Goes through every interface of the class, not only the main one; a property offered by two of
// them is listed once for each. Puts that take an index besides the value are left out, and each
// remaining put must have a get of the same name in the same interface.
std::vector<Property> WritableProperties(const ClassType& type) {
  std::vector<Property> properties;
  for (const InterfaceType& through : type.interfaces) {
    for (const Function& put : through.functions) {
      if (put.kind != INVOKE_PROPERTYPUT || put.parameters.size() != 1) continue;
      properties.push_back({through, *Find(through, put.name, INVOKE_PROPERTYGET), put});
    }
  }
  return properties;
}

// Declared ahead because the two functions call each other: a property that holds an object needs
// an altered object as its other value, and altering an object needs other values for its
// properties.
Instance Altered(Instance instance);

// Reads the default from a new object and derives something different from it, so that a put that
// is ignored or a value that gets lost shows up later as the default.
CComVariant OtherValue(const Property& property, const ClassType& type) {
  const Parameter& parameter = property.put.parameters.front();
  CComVariant value = Instance(type).Do(property.through, property.get);
  // The length alone sets this value apart. The bytes need no filling, since AreSame compares only
  // the type and the element count of arrays.
  if (type.name == "ByteData") {
    value.vt = VT_ARRAY | VT_UI1;
    value.parray = SafeArrayCreateVector(VT_UI1, 0, 5);
    return value;
  }
  switch (parameter.type) {
    case VT_BOOL: return value.boolVal == VARIANT_FALSE;
    // The text gathers what a trip through XML can damage: spaces at both ends, markup characters,
    // a letter beyond ASCII, a carriage return that a parser turns into a line feed unless it is
    // escaped, and a character that takes two UTF-16 units.
    case VT_BSTR:
    case VT_VARIANT: return u" a <b> & ü\r\n\U0001F600 ";
    case VT_DISPATCH: return Altered(InstanceFor(parameter.interfaceId)).AsVariant();
    default: break;
  }
  // What is left is handled as a number. Where the parameter lists constants, the first one unlike
  // the default is taken, so an enumeration gets a value that has a name: of 0, 1 and 2 with
  // default 0 it is 1.
  Ok(VariantChangeType(&value, &value, 0, VT_R8));
  for (const LONG constant : parameter.constants) {
    if (constant != value.dblVal) return constant;
  }
  // A default near the top of the 32-bit range cannot be raised: 2147483647 + 1 would no longer
  // fit, so such a property gets 1. A default of 5760 becomes 5761.
  return value.dblVal > 1e9 ? 1.0 : value.dblVal + 1;
}

// Makes a new object differ from every other new one.
Instance Altered(Instance instance) {
  // The parameter is a copy of the Instance but refers to the same object, so whoever passed it in
  // sees the changes too.
  const InterfaceType& main = instance.Main();
  if (Find(main, "RemoveFormula", INVOKE_FUNC)) {
    // For these classes a read is the whole alteration: the Formula get takes an index, here 0,
    // and nothing is put.
    instance.Do("Formula", INVOKE_PROPERTYGET, {LONG{0}});
  } else if (const Function* add = Find(main, "Add", INVOKE_FUNC); add && add->parameters.size() == 1) {
    // A new, unaltered element is enough, because one element more already sets the collection
    // apart from an empty one.
    instance.Do(main, *add, {InstanceFor(add->parameters.front().interfaceId).AsVariant()});
  } else {
    // Puts values one after another until one tells. Try is used so that a refused put merely
    // leads on to the next property. The check goes through a clone because some properties are
    // not copied or not compared, FieldObject.Kind for one, and such a change would be of no use
    // to the tests.
    for (const Property& property : WritableProperties(*instance.type)) {
      instance.Try(property.through, property.put, {OtherValue(property, *instance.type)});
      if (!instance.Clone().Equals(Instance(*instance.type))) break;
    }
  }
  return instance;
}

// Takes copies because the conversions below overwrite their operands. Two null objects do not
// count as the same, so a lost object value cannot pass unnoticed.
bool AreSame(CComVariant a, CComVariant b) {
  if (a.vt == VT_DISPATCH) {
    return a.pdispVal && b.pdispVal && InstanceOf(a.pdispVal).Equals(InstanceOf(b.pdispVal));
  }
  if (a.vt & VT_ARRAY) return b.vt == a.vt && a.parray->rgsabound->cElements == b.parray->rgsabound->cElements;
  // The value put and the value read may differ in type, a double 1 against a LONG 1 for example;
  // as text both are "1".
  Ok(VariantChangeType(&a, &a, 0, VT_BSTR));
  Ok(VariantChangeType(&b, &b, 0, VT_BSTR));
  return BstrView(a.bstrVal) == BstrView(b.bstrVal);
}

// Puts one changed value into a new object and gathers the ways that fail to carry it. The list
// must match the table exactly, so an entry for a property that is carried after all fails as
// well.
TEST(EveryClass, CarriesEachWritablePropertyThroughCloneComparisonAndXml) {
  for (const ClassType& type : AllClasses()) {
    for (const Property& property : WritableProperties(type)) {
      SCOPED_TRACE(type.name + "." + property.put.name);
      const CComVariant value = OtherValue(property, type);
      const Instance changed(type);
      changed.Do(property.through, property.put, {value});
      const Instance clone = changed.Clone();
      const Instance fromDocument(type, Reloaded(changed.object, {XmlPath::document}));
      const Instance fromEvents(type, Reloaded(changed.object, {XmlPath::events}));

      std::string lost;
      // Names are joined in the order of the calls below, which has to stay the order used in the
      // table's strings.
      const auto note = [&](const char* way, bool carried) {
        if (!carried) lost += (lost.empty() ? "" : " ") + std::string(way);
      };
      const auto holdsValue = [&](const Instance& holder) {
        return AreSame(value, holder.Do(property.through, property.get));
      };
      note("put", holdsValue(changed));
      note("compare", !changed.Equals(Instance(type)));
      // Both halves are needed: where Equals overlooks a property, only reading the value back
      // shows that the copy has it.
      note("clone", holdsValue(clone) && changed.Equals(clone));
      note("document", holdsValue(fromDocument) && changed.Equals(fromDocument));
      note("events", holdsValue(fromEvents) && changed.Equals(fromEvents));
      // For ParagraphElement.Kind the expected text is "compare document events", which means that
      // the put and the clone must work.
      EXPECT_EQ(lost, Lookup(notCarried, type, property.put, std::string()));
    }
  }
}

TEST(EveryClass, EqualsItsCloneAndLoadsBackWhenNewAndWhenAltered) {
  for (const ClassType& type : AllClasses()) {
    SCOPED_TRACE(type.name);
    for (const Instance& instance : {Instance(type), Altered(Instance(type))}) {
      // Saved before cloning, to be compared with a second save afterwards: taking a copy must
      // leave nothing behind in the source, not even a child created on demand.
      const std::string xml = SavedXml(instance.object, {XmlPath::events});
      const Instance clone = instance.Clone();
      EXPECT_EQ(SavedXml(instance.object, {XmlPath::events}), xml) << "a copy changed its source";
      for (const XmlPath path : bothPaths) {
        for (const DWORD flags : {0U, xmlOmitNullValues | xmlContentReferences | xmlTrackVersion}) {
          EXPECT_TRUE(instance.Equals(Instance(type, Reloaded(instance.object, {path, flags})))) << xml;
        }
      }
      // Asked both ways, since Equals belongs to the object on the left.
      EXPECT_TRUE(instance.Equals(clone) && clone.Equals(instance));
    }
  }
}

// An object whose every slot does nothing but tell its number.
struct SlotProbe {
  // One function is generated per slot number, so the function that runs knows its place in the
  // table. It names only the object; further arguments are left unread.
  template <unsigned slot>
  static HRESULT Record(SlotProbe* self) {
    self->called = slot;
    return E_NOTIMPL;
  }

  // Entry n holds the function that records n, for slots 0 to 127, so a tested interface must not
  // go beyond these. The array is static because the probes keep a bare pointer to it.
  static const void* Table() {
    static const auto slots = []<unsigned... slot>(std::integer_sequence<unsigned, slot...>) {
      return std::array{&Record<slot>...};
    }
    (std::make_integer_sequence<unsigned, 128>());
    return slots.data();
  }

  // Must stay the first member, and the struct must stay free of virtual functions: a COM caller
  // takes the first word of an object for its function table.
  const void* table = Table();
  unsigned called = 0;
};

TEST(EveryClass, ListsItsMembersInSlotOrderUnderUniqueIds) {
  for (const ClassType& type : AllClasses()) {
    for (const InterfaceType& through : type.interfaces) {
      // The kind is part of the key because the get and the put of one property may share an id.
      std::set<std::pair<MEMBERID, INVOKEKIND>> ids;
      for (const Function& function : through.functions) {
        SCOPED_TRACE(type.name + "." + function.name);
        EXPECT_TRUE(ids.emplace(function.id, function.kind).second);
        std::vector<CComVariant> arguments;
        for (const Parameter& parameter : function.parameters) {
          if (parameter.isResult) continue;
          // The typed null selects the variant's object constructor, so the argument arrives as
          // VT_DISPATCH without an object.
          arguments.push_back(parameter.type == VT_DISPATCH ? CComVariant(CComPtr<IDispatch>().get())
                                                            : CComVariant(LONG{0}));
        }
        SlotProbe probe;
        // The result also proves that a slot ran at all, as the recorded number starts at 0, which
        // is a valid slot.
        EXPECT_EQ(Call(through, &probe, function, arguments), E_NOTIMPL);
        EXPECT_EQ(probe.called, function.slot);
      }
    }
  }
}

// Calls a slot as a foreign-function client does, with every argument zero.
__attribute__((no_sanitize("undefined"))) HRESULT CallWithZeros(IUnknown* object, unsigned slot) {
  using Slot = HRESULT (*)(IUnknown*, void*, void*, void*, void*);
  // The first word of the object is its table. The slot is called through a signature that is not
  // its own, hence the switched-off sanitizer; the zeros cover up to four parameters after the
  // object.
  return (*reinterpret_cast<Slot* const*>(object))[slot](object, nullptr, nullptr, nullptr, nullptr);
}

TEST(EveryClass, RefusesANullOutPointer) {
  for (const ClassType& type : AllClasses()) {
    for (const InterfaceType& through : type.interfaces) {
      for (const Function& function : through.functions) {
        const std::vector<Parameter>& parameters = function.parameters;
        // A VARIANT passed by value is no single pointer-sized argument, so functions taking one
        // cannot be called this way.
        const auto isPassedOnStack = [](const Parameter& p) { return p.type == VT_VARIANT && !p.isResult; };
        if (parameters.empty() || !parameters.back().isResult || std::ranges::any_of(parameters, isPassedOnStack))
          continue;
        // Each call gets a new object, so nothing that one function leaves behind can affect the
        // next.
        EXPECT_EQ(CallWithZeros(Query(Instance(type).object, through.id), function.slot),
                  Lookup(nullPointerResults, type, function, E_POINTER))
            << type.name << "." << function.name;
      }
    }
  }
}

// The callee allocates the array; the heap pointer frees it once the ids have been copied into the
// vector.
std::vector<IID> InterfacesOf(IUnknown* object) {
  ULONG count = 0;
  CComHeapPtr<IID> ids;
  Ok(As<ISPersistXml>(object)->GetInterfaceIIDs(&count, ids.Out()));
  return {ids.get(), ids.get() + count};
}

class Outer final : public Implements<IUnknown> {
 public:
  HRESULT QueryInterface(REFIID interfaceId, void** object) override {
    // IUnknown is answered here and not passed on, because the identity of an aggregate is that of
    // its outer object.
    return interfaceId == IUnknown::iid ? Implements::QueryInterface(interfaceId, object)
                                        : inner->QueryInterface(interfaceId, object);
  }

  CComPtr<IUnknown> inner;
};

TEST(EveryClass, HasOneIdentityPlainOrAggregated) {
  for (const ClassType& type : AllClasses()) {
    SCOPED_TRACE(type.name);
    const auto outer = MakeObject<Outer>();
    CComPtr<IDispatch> refused;
    // An aggregated object may be asked only for IUnknown at creation, as the outer object needs
    // the inner one's own IUnknown to control it.
    EXPECT_EQ(CoCreateInstance(type.id, outer, CLSCTX_ALL, IDispatch::iid, refused.OutVoid()), CLASS_E_NOAGGREGATION);
    Ok(CoCreateInstance(type.id, outer, CLSCTX_ALL, IUnknown::iid, outer->inner.OutVoid()));

    for (const Instance& instance : {Instance(type), Instance(type, outer)}) {
      for (const IID& id : InterfacesOf(instance.object)) {
        // Whichever interface one starts from, IUnknown must be the same pointer. For the
        // aggregate that is the outer object, so the inner interfaces have to send the question
        // outwards.
        EXPECT_EQ(Query(Query(instance.object, id), IUnknown::iid), instance.object);
      }
      EXPECT_EQ(ToUtf8(BstrView(instance.Do("ClassName", INVOKE_PROPERTYGET).bstrVal)), "KorvelZorudur." + type.name);
      // Source and target are one object here; the copy must succeed and leave it equal to itself.
      instance.Do("CopyTo", INVOKE_FUNC, {instance.AsVariant()});
      EXPECT_TRUE(instance.Equals(instance));
    }
  }
}

TEST(EveryClass, HoldsTheModuleUntilItsLastRelease) {
  const std::vector<ClassType> classes = ServedClasses(LIBID_KorvelZorudurCorvaneLib);
  // The address of an object's function table tells which module it came from. The object is
  // released at the end of the statement, so it does not count as alive below.
  HMODULE module = ModuleOf(*reinterpret_cast<void* const*>(Instance(classes.front()).object.get()));
  const auto canUnloadNow = FindExport<HRESULT()>(module, "DllCanUnloadNow");
  for (const ClassType& type : classes) {
    {
      // The source is gone after this line, so the clone alone, with whatever it owns, keeps the
      // module in use until the block ends.
      const Instance clone = Altered(Instance(type)).Clone();
      EXPECT_EQ(canUnloadNow(), S_FALSE) << type.name;
    }
    // Stops at the first failure, since an object left alive would make each later class fail too.
    ASSERT_EQ(canUnloadNow(), S_OK) << type.name;
  }
}

}  // namespace
}  // namespace tavrin::test
