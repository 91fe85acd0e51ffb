/*
 * Describes IUnknown, IDispatch and a font's properties in constant tables and serves them as one
 * TypeLibrary. The tables refer to one another from the rows up to the library description, from
 * which LibraryContent is built when the process state is made. TypeLibrary::Resolve looks here
 * after a library's own types and before its imports, so a mention of these types loads no file.
 */
#include "platform/automation/standard_library.h"

#include "platform/process_state.h"
#include "tavrin/platform/font.h"

namespace tavrin::automation {
namespace {

constexpr FunctionDescription Restricted(LPCOLESTR name) {
  return {.name = name, .flags = FUNCFLAG_FRESTRICTED, .parameters = {}};
}

// One array for each VARTYPE, with static storage, so that a description can still refer to it
// after Property has returned.
template <VARTYPE type>
constexpr ParameterDescription resultOf[] = {{type, ParameterDirection::result, {}}};

template <VARTYPE type>
constexpr FunctionDescription Property(LPCOLESTR name, DISPID id) {
  return {.name = name, .id = id, .kind = FunctionKind::propertyGet, .parameters = resultOf<type>};
}

constexpr FunctionDescription unknownFunctions[] = {Restricted(u"QueryInterface"), Restricted(u"AddRef"),
                                                    Restricted(u"Release")};
// The rows matter even without signatures, because SlotCount adds them up: 3 in IUnknown and 4
// here put the first function of an interface derived from IDispatch in slot 7.
constexpr FunctionDescription dispatchFunctions[] = {Restricted(u"GetTypeInfoCount"), Restricted(u"GetTypeInfo"),
                                                     Restricted(u"GetIDsOfNames"), Restricted(u"Invoke")};
// The ids are given, not derived from a position, so reordering these rows leaves them unchanged.
constexpr FunctionDescription fontProperties[] = {
    Property<VT_BSTR>(u"Name", DISPID_FONT_NAME),       Property<VT_CY>(u"Size", DISPID_FONT_SIZE),
    Property<VT_BOOL>(u"Bold", DISPID_FONT_BOLD),       Property<VT_BOOL>(u"Italic", DISPID_FONT_ITALIC),
    Property<VT_BOOL>(u"Underline", DISPID_FONT_UNDER), Property<VT_BOOL>(u"Strikethrough", DISPID_FONT_STRIKE),
    Property<VT_I2>(u"Weight", DISPID_FONT_WEIGHT),     Property<VT_I2>(u"Charset", DISPID_FONT_CHARSET),
};

constexpr TypeReference onUnknown[] = {{IUnknown::iid}};
constexpr TypeReference onDispatch[] = {{IDispatch::iid}};

constexpr TypeDescription unknown = {.kind = TypeKind::customInterface,
                                     .guid = IUnknown::iid,
                                     .name = u"IUnknown",
                                     .hidden = true,
                                     .functions = unknownFunctions};
constexpr TypeDescription dispatch = {.kind = TypeKind::customInterface,
                                      .guid = IDispatch::iid,
                                      .name = u"IDispatch",
                                      .hidden = true,
                                      .interfaces = onUnknown,
                                      .functions = dispatchFunctions};
constexpr TypeDescription font = {.kind = TypeKind::dispatchInterface,
                                  .guid = IFontDisp::iid,
                                  .name = u"Font",
                                  .interfaces = onDispatch,
                                  .functions = fontProperties};

// The bases named by GUID above must be listed too: ResolveBase then finds them in this library's
// own content and goes no further.
constexpr const TypeDescription* types[] = {&unknown, &dispatch, &font};

constexpr TypeLibraryDescription description = {.guid = standardLibraryId,
                                                .name = u"stdole",
                                                .help = u"OLE Automation",
                                                .majorVersion = standardLibraryVersion,
                                                .locale = 0,
                                                .types = types};

// No ServerHold is passed, since these types come from no server.
struct Standard {
  TypeLibrary library{std::make_shared<LibraryContent>(description)};
};

}  // namespace

TypeLibrary& StandardLibrary() { return ProcessState<Standard>().library; }

}  // namespace tavrin::automation
