#include "platform/automation/library_content.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <unordered_set>

namespace tavrin::automation {
namespace {

constexpr DISPID firstConstantId = 0x40000000;

// Gathers the types that a library leads to, each once, in the order in which they are met.
class TypeCollector {
 public:
  explicit TypeCollector(const TypeLibraryDescription& library) : library_(library.guid) {
    for (const TypeDescription* type : library.types) AddIfOwn(type);
    // NOLINTNEXTLINE(modernize-loop-convert): the list grows meanwhile.
    for (std::size_t next = 0; next < types_.size(); ++next) AddOwnTypesUsedBy(*types_[next]);
    ownCount_ = types_.size();
    // NOLINTNEXTLINE(modernize-loop-convert): the list grows meanwhile.
    for (std::size_t next = 0; next < types_.size(); ++next) AddBaseOf(*types_[next]);
  }

  std::span<const TypeDescription* const> types() const { return types_; }
  std::size_t ownCount() const { return ownCount_; }

 private:
  void Add(const TypeDescription* type) {
    if (type && seen_.insert(type->guid).second) types_.push_back(type);
  }

  void AddIfOwn(const TypeDescription* type) {
    if (type && (type->library == GUID_NULL || type->library == library_)) Add(type);
  }

  void AddOwnTypesUsedBy(const TypeDescription& type) {
    for (const TypeReference& reference : type.interfaces) AddIfOwn(reference.description);
    for (const FunctionDescription& function : type.functions) {
      for (const ParameterDescription& parameter : function.parameters) AddIfOwn(parameter.userType.description);
    }
  }

  void AddBaseOf(const TypeDescription& type) {
    if (type.kind != TypeKind::coclass && !type.interfaces.empty()) Add(type.interfaces.front().description);
  }

  GUID library_;
  std::pmr::monotonic_buffer_resource scratch_;
  // By GUID, since one type's table may exist at several addresses.
  std::pmr::unordered_set<GUID, GuidHash> seen_{&scratch_};
  std::vector<const TypeDescription*> types_;
  std::size_t ownCount_ = 0;
};

GUID GuidOf(const TypeReference& reference) {
  return reference.description ? reference.description->guid : reference.guid;
}

// Copies tables into a library's storage.
class TableCopier {
 public:
  explicit TableCopier(std::pmr::memory_resource& storage) : allocator_(&storage) {}

  std::u16string_view Text(LPCOLESTR source, std::u16string_view suffix = {}) {
    const std::u16string_view text = TextView(source);
    auto* copy = allocator_.allocate_object<OLECHAR>(text.size() + suffix.size());
    return {copy, std::ranges::copy(suffix, std::ranges::copy(text, copy).out).out};
  }

  Type Copy(const TypeDescription& source) {
    Type type = {source.kind,
                 source.guid,
                 Text(source.name),
                 Help(source),
                 source.hidden,
                 source.nonExtensible,
                 source.creatable,
                 {},
                 {},
                 {}};
    type.interfaces = Rows(source.interfaces, [](const TypeReference& base, std::size_t) { return GuidOf(base); });
    if (source.kind == TypeKind::enumeration) {
      type.variables = Constants(source.constants);
    } else if (source.kind == TypeKind::dispatchInterface) {
      type.variables = Properties(source.functions);
    } else {
      type.functions = Functions(source.functions);
    }
    return type;
  }

 private:
  // The results of `convert(row, index)`.
  template <class Row, class Convert, class Copied = std::invoke_result_t<Convert, Row, std::size_t>>
  std::span<const Copied> Rows(std::span<const Row> rows, Convert convert) {
    static_assert(std::is_trivially_destructible_v<Copied>);
    auto* copies = allocator_.allocate_object<Copied>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) std::construct_at(copies + i, convert(rows[i], i));
    return {copies, rows.size()};
  }

  std::u16string_view Help(const TypeDescription& type) {
    if (type.help || type.kind == TypeKind::enumeration) return Text(type.help);
    return Text(type.name, type.kind == TypeKind::coclass ? u" Class" : u" Interface");
  }

  std::span<const Variable> Constants(std::span<const ConstantDescription> constants) {
    return Rows(constants, [&](const ConstantDescription& constant, std::size_t index) {
      const DISPID id = firstConstantId + static_cast<DISPID>(index);
      return Variable{Text(constant.name), Text(constant.help), id, VT_I4, constant.value};
    });
  }

  std::span<const Variable> Properties(std::span<const FunctionDescription> gets) {
    return Rows(gets, [&](const FunctionDescription& get, std::size_t) {
      if (get.parameters.size() != 1) throw ComError(E_INVALIDARG);
      return Variable{Text(get.name), Text(get.help), get.id, get.parameters.front().type, 0};
    });
  }

  std::span<const Function> Functions(std::span<const FunctionDescription> functions) {
    return Rows(functions, [&](const FunctionDescription& function, std::size_t) {
      const WORD position = function.id == assignedDispId ? FirstPosition(functions, TextView(function.name)) : 0;
      return Function{Text(function.name), Text(function.help), function.id,          position,
                      function.flags,      function.kind,       Parameters(function), function.call};
    });
  }

  static WORD FirstPosition(std::span<const FunctionDescription> functions, std::u16string_view name) {
    const auto first = std::ranges::find_if(functions, [&](const auto& other) { return TextView(other.name) == name; });
    return static_cast<WORD>(first - functions.begin());
  }

  std::span<const Parameter> Parameters(const FunctionDescription& function) {
    if (function.parameters.size() > FunctionDescription::maxParameters) throw ComError(E_INVALIDARG);
    return Rows(function.parameters, [&](const ParameterDescription& parameter, std::size_t index) {
      const LPCOLESTR name = function.parameterNames[index];
      return Parameter{name ? Text(name) : u"pVal", GuidOf(parameter.userType), parameter.type, parameter.direction,
                       (function.optionalParameters >> index & 1) != 0};
    });
  }

  std::pmr::polymorphic_allocator<> allocator_;
};

}  // namespace

LibraryContent::LibraryContent(const TypeLibraryDescription& description)
    : guid(description.guid),
      majorVersion(description.majorVersion),
      minorVersion(description.minorVersion),
      locale(description.locale),
      imports(description.imports.begin(), description.imports.end()) {
  TableCopier copier(storage);
  name = copier.Text(description.name);
  help = copier.Text(description.help);

  const TypeCollector collector(description);
  ownTypeCount = collector.ownCount();
  types.reserve(collector.types().size());
  for (const TypeDescription* type : collector.types()) types.push_back(copier.Copy(*type));
}

}  // namespace tavrin::automation
