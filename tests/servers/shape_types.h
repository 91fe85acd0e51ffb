// Two small type libraries, of which the first imports the second.
#pragma once

#include "tavrin/platform/type_description.h"
#include "tavrin/platform/type_info.h"

namespace tavrin::test {

// Only the first field varies, so equal numbers mean the same type wherever they appear.
constexpr GUID ShapeGuid(std::uint32_t number) { return {number, 0x51A9, 0x4E00, {0x80, 1, 2, 3, 4, 5, 6, 7}}; }

inline constexpr GUID shapeLibraryId = ShapeGuid(1);
inline constexpr GUID baseLibraryId = ShapeGuid(2);

// Makes one function per number, and the number returned tells which table entry was called. It
// writes to the first argument, so it fits only functions whose sole parameter is the result.
template <LONG number>
HRESULT Give(IUnknown*, void* const* arguments) {
  *static_cast<LONG*>(arguments[0]) = number;
  return S_OK;
}

inline constexpr ParameterDescription numberResult[] = {{VT_I4, ParameterDirection::result, {}}};
inline constexpr TypeReference onDispatch[] = {{IDispatch::iid}};

// A negative value shows that constants keep their sign, and the missing help text of the first
// that help is optional.
inline constexpr ConstantDescription fillConstants[] = {{u"fillNone", nullptr, 0}, {u"fillSolid", u"One colour.", -7}};
inline constexpr TypeDescription fillType = {.guid = ShapeGuid(10), .name = u"FillEnum", .constants = fillConstants};
// The value travels as a plain VT_I4, while the reference names the enumeration it belongs to.
inline constexpr ParameterDescription fillResult[] = {{VT_I4, ParameterDirection::result, {fillType.guid, &fillType}}};
inline constexpr ParameterDescription fillArgument[] = {{VT_I4, ParameterDirection::in, {fillType.guid, &fillType}}};

// Fill appears twice, as a getter and a setter, and neither sets an id. The getter returns -7, the
// value of fillSolid; the setter has no function to call.
inline constexpr FunctionDescription shapeFunctions[] = {
    {.name = u"Corners", .id = 1, .parameters = numberResult, .call = Give<0>},
    {.name = u"Fill", .help = u"get", .kind = FunctionKind::propertyGet, .parameters = fillResult, .call = Give<-7>},
    {.name = u"Fill", .help = u"put", .kind = FunctionKind::propertyPut, .parameters = fillArgument},
};
// Names the base library as its home because the shape library lists this type too.
inline constexpr TypeDescription shapeType = {.kind = TypeKind::dualInterface,
                                              .guid = ShapeGuid(11),
                                              .name = u"IShape",
                                              .library = baseLibraryId,
                                              .interfaces = onDispatch,
                                              .functions = shapeFunctions};
// Shares the function table of IShape but has its own GUID, so the two can be told apart only by
// identity.
inline constexpr TypeDescription roundType = {.kind = TypeKind::dualInterface,
                                              .guid = ShapeGuid(15),
                                              .name = u"IRound",
                                              .help = u"A twin of IShape.",
                                              .interfaces = onDispatch,
                                              .functions = shapeFunctions};

// The result refers to IBox by GUID alone: the description of IBox needs this table, so it cannot
// be pointed to before it exists.
inline constexpr ParameterDescription cloneParameters[] = {{VT_BOOL, ParameterDirection::in, {}},
                                                           {VT_DISPATCH, ParameterDirection::result, {ShapeGuid(12)}}};
// Corners has the name of a base function but the id 2 instead of 1, and returns 4 instead of 0,
// so a call shows which of the two was found. Clone may be called without Deep and has no function
// behind it.
inline constexpr FunctionDescription boxFunctions[] = {
    {.name = u"Corners", .id = 2, .parameters = numberResult, .call = Give<4>},
    {.name = u"Clone", .optionalParameters = 1, .parameters = cloneParameters, .parameterNames = {u"Deep"}},
};

// A box has its base's table; a ring knows its base by GUID alone.
inline constexpr TypeReference onShapeTable[] = {{shapeType.guid, &shapeType}};
// Without a pointer, the base has to be looked up by its GUID; the base library is the one that
// holds it.
inline constexpr TypeReference onRoundGuid[] = {{roundType.guid}};
inline constexpr TypeDescription boxType = {.kind = TypeKind::dualInterface,
                                            .guid = ShapeGuid(12),
                                            .name = u"IBox",
                                            .interfaces = onShapeTable,
                                            .functions = boxFunctions};
inline constexpr TypeDescription ringType = {.kind = TypeKind::dualInterface,
                                             .guid = ShapeGuid(13),
                                             .name = u"IRing",
                                             .hidden = true,
                                             .interfaces = onRoundGuid,
                                             .functions = boxFunctions};

// The box class offers its own interface first and then the base interface, which IBox also
// extends.
inline constexpr TypeReference boxInterfaces[] = {{boxType.guid, &boxType}, {shapeType.guid, &shapeType}};
inline constexpr TypeDescription boxClass = {
    .kind = TypeKind::coclass, .guid = ShapeGuid(14), .name = u"Box", .creatable = true, .interfaces = boxInterfaces};

// The box class is listed twice and IShape belongs to the other library, so a reader of this list
// must cope with a repeated entry and a foreign one.
inline constexpr const TypeDescription* shapeTypes[] = {&boxClass, &ringType, &shapeType, &boxClass};
inline constexpr const TypeDescription* baseTypes[] = {&shapeType, &roundType};
// The first is never registered.
inline constexpr GUID shapeImports[] = {ShapeGuid(3), baseLibraryId};
// The order matters: the shape server uses the position here as the index of the library it
// serves.
inline constexpr TypeLibraryDescription shapeLibraries[] = {
    {.guid = shapeLibraryId, .name = u"ShapeLib", .help = u"100% shapes", .imports = shapeImports, .types = shapeTypes},
    {.guid = baseLibraryId, .name = u"BaseLib", .types = baseTypes},
};

}  // namespace tavrin::test
