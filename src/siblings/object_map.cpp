// The three sibling libraries, which one server holds. Their classes share the report model's ProgID prefix, so no
// class here may have the name of one there.

#include "framework/server/module.h"
#include "siblings/descriptions.h"
#include "siblings/enumerations.h"
#include "tavrin/framework/object.h"

namespace tavrin {

template <>
struct Description<IKVXObject> : CustomInterface<IKVXObject> {
  static constexpr GUID library = LIBID_Pellam;
  static constexpr Slots slots[] = {TAVRIN_METHOD(Clone, 1), TAVRIN_METHOD(CopyTo, 2), TAVRIN_METHOD(Equals, 3)};
};

const ObjectMapEntry dravikClasses[] = {
    ClassOf<class NamedValue>,
    ClassOf<class PropertyBag>,
    ClassOf<class SummaryInfo>,
    ClassOf<class GroupPath>,
    ClassOf<class ConnectionInfo>,
    ClassOf<class ConnectionInfos>,
    ClassOf<class Field>,
    ClassOf<class DatabaseField>,
    ClassOf<class FormulaField>,
    ClassOf<class ParameterField>,
    ClassOf<class SummaryField>,
    ClassOf<class RunningTotalField>,
    ClassOf<class Fields>,
    ClassOf<class Table>,
    ClassOf<class Tables>,
    ClassOf<class Database>,
    ClassOf<class FilterItem>,
    ClassOf<class FieldFilterItem>,
    ClassOf<class FilterItems>,
    ClassOf<class Filter>,
    ClassOf<class Filters>,
    ClassOf<class GroupOptions>,
    ClassOf<class NamedGroupOptions>,
    ClassOf<class Group>,
    ClassOf<class Groups>,
    ClassOf<class Sort>,
    ClassOf<class Sorts>,
    ClassOf<class DataDefinition>,
};
const ObjectMapEntry pellamClasses[] = {ClassOf<class ByteData>};
const ObjectMapEntry quenbyClasses[] = {ClassOf<class CubeViewDocument>};

namespace {

constexpr TypeDescription dravikTypes[] = {
    typeDescription<IKVXDataDocument>,
    typeDescription<KvFormulaSyntaxEnum>,
    typeDescription<KvFormulaNullTreatmentEnum>,
    typeDescription<KvFieldValueTypeEnum>,
};
constexpr TypeDescription pellamTypes[] = {typeDescription<IKVXObject>};
constexpr TypeDescription quenbyTypes[] = {typeDescription<KvCubeBuilderTypeEnum>};

constexpr Library libraries[] = {
    {LIBID_Dravik, u"Dravik", dravikClasses, dravikTypes},
    {LIBID_Pellam, u"Pellam", pellamClasses, pellamTypes},
    {LIBID_Quenby, u"Quenby", quenbyClasses, quenbyTypes},
};

}  // namespace

std::span<const Library> ServedLibraries() { return libraries; }

}  // namespace tavrin
