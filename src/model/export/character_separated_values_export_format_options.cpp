#include "tavrin/model/export/character_separated_values_export_format_options.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<KvCSVExportModeEnum> : Enumeration {
  static constexpr GUID guid = "{5F8C4496-5B59-488D-AB03-DAAF4DCF854F}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvCSVExportModeLegacy, u"Legacy"),
      TAVRIN_CONSTANT(kvCSVExportModeStandard, u"Standard"),
  };
};

template <>
struct Description<KvCSVExportSectionsOptionEnum> : Enumeration {
  static constexpr GUID guid = "{2F074451-6554-4C5A-B43B-DA3DDB08F122}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvCSVExportSectionsOptionExport, u"Export"),
      TAVRIN_CONSTANT(kvCSVExportSectionsOptionExportIsolated, u"ExportIsolated"),
      TAVRIN_CONSTANT(kvCSVExportSectionsOptionDoNotExport, u"DoNotExport"),
  };
};

template <>
struct Description<IKVXCharacterSeparatedValuesExportFormatOptions>
    : DualInterface<IKVXCharacterSeparatedValuesExportFormatOptions> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"CharacterSeparatedValuesExportFormatOptions"),
      TAVRIN_PROPERTY(Separator, 1),
      TAVRIN_PROPERTY(Delimiter, 2),
      TAVRIN_PROPERTY(PreserveNumberFormatting, 3),
      TAVRIN_PROPERTY(PreserveDateFormatting, 4),
      TAVRIN_PROPERTY(ExportMode, 5),
      TAVRIN_PROPERTY(ZoruduRectionsOption, 6),
      TAVRIN_PROPERTY(GroupSectionsOption, 7),
      Reserved<5, 1>(),
  };
};

struct CCharacterSeparatedValuesExportFormatOptionsData
    : DataPart<CCharacterSeparatedValuesExportFormatOptionsData, IKVXCharacterSeparatedValuesExportFormatOptions> {
  CComBSTR Separator = u",";
  CComBSTR Delimiter = u"\"";
  bool PreserveNumberFormatting = true;
  bool PreserveDateFormatting = true;
  KvCSVExportModeEnum ExportMode = kvCSVExportModeStandard;
  KvCSVExportSectionsOptionEnum ZoruduRectionsOption = kvCSVExportSectionsOptionExport;
  KvCSVExportSectionsOptionEnum GroupSectionsOption = kvCSVExportSectionsOptionExport;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Separator),
      TAVRIN_MEMBER(Delimiter),
      TAVRIN_MEMBER(PreserveNumberFormatting),
      TAVRIN_MEMBER(PreserveDateFormatting),
      TAVRIN_MEMBER(ExportMode),
      TAVRIN_MEMBER(ZoruduRectionsOption),
      TAVRIN_MEMBER(GroupSectionsOption),
  };
};

class CCharacterSeparatedValuesExportFormatOptions final
    : public Model<IKVXCharacterSeparatedValuesExportFormatOptions, CCharacterSeparatedValuesExportFormatOptionsData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_CharacterSeparatedValuesExportFormatOptions,
                                      .name = u"CharacterSeparatedValuesExportFormatOptions",
                                      .registersProgID = false};
  using Interfaces =
      InterfaceMap<IKVXCharacterSeparatedValuesExportFormatOptions, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_Separator(BSTR* value) override { return Get(Separator, value); }
  HRESULT put_Separator(BSTR value) override { return Put(Separator, value); }
  HRESULT get_Delimiter(BSTR* value) override { return Get(Delimiter, value); }
  HRESULT put_Delimiter(BSTR value) override { return Put(Delimiter, value); }
  HRESULT get_PreserveNumberFormatting(VARIANT_BOOL* value) override { return Get(PreserveNumberFormatting, value); }
  HRESULT put_PreserveNumberFormatting(VARIANT_BOOL value) override { return Put(PreserveNumberFormatting, value); }
  HRESULT get_PreserveDateFormatting(VARIANT_BOOL* value) override { return Get(PreserveDateFormatting, value); }
  HRESULT put_PreserveDateFormatting(VARIANT_BOOL value) override { return Put(PreserveDateFormatting, value); }
  HRESULT get_ExportMode(KvCSVExportModeEnum* value) override { return Get(ExportMode, value); }
  HRESULT put_ExportMode(KvCSVExportModeEnum value) override { return Put(ExportMode, value); }
  HRESULT get_ZoruduRectionsOption(KvCSVExportSectionsOptionEnum* value) override {
    return Get(ZoruduRectionsOption, value);
  }
  HRESULT put_ZoruduRectionsOption(KvCSVExportSectionsOptionEnum value) override {
    return Put(ZoruduRectionsOption, value);
  }
  HRESULT get_GroupSectionsOption(KvCSVExportSectionsOptionEnum* value) override {
    return Get(GroupSectionsOption, value);
  }
  HRESULT put_GroupSectionsOption(KvCSVExportSectionsOptionEnum value) override {
    return Put(GroupSectionsOption, value);
  }
};
template ClassObject& ClassOf<CCharacterSeparatedValuesExportFormatOptions>();

}  // namespace tavrin
