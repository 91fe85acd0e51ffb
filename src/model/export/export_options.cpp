#include "tavrin/model/export/export_options.h"

#include "framework/model/collection.h"
#include "tavrin/model/export/character_separated_values_export_format_options.h"
#include "tavrin/model/export/data_only_excel_export_format_options.h"
#include "tavrin/model/export/editable_rtf_export_format_options.h"
#include "tavrin/model/export/excel_export_format_options.h"
#include "tavrin/model/export/html_export_format_options.h"
#include "tavrin/model/export/paginated_text_export_format_options.h"
#include "tavrin/model/export/pdf_export_format_options.h"
#include "tavrin/model/export/rtf_word_export_format_options.h"
#include "tavrin/model/export/text_export_format_options.h"
#include "tavrin/model/export/xml_export_format_options.h"
#include "tavrin/platform/activation.h"

namespace tavrin {

namespace {

// Lets a thread that has not initialised the runtime activate classes.
class RuntimeScope {
 public:
  RuntimeScope() = default;
  RuntimeScope(const RuntimeScope&) = delete;
  RuntimeScope& operator=(const RuntimeScope&) = delete;
  ~RuntimeScope() {
    if (initialized_) CoUninitialize();
  }

 private:
  bool initialized_ = SUCCEEDED(CoInitialize(nullptr));
};

// Null for a format that has no settings.
CComPtr<IDispatch> NewFormatOptions(KvReportExportFormatEnum format) {
  switch (format) {
    case kvReportExportFormatMSWord:
    case kvReportExportFormatRTF: return New<IKVXRTFWordExportFormatOptions>(CLSID_RTFWordExportFormatOptions);
    case kvReportExportFormatMSExcel: return New<IKVXExcelExportFormatOptions>(CLSID_ExcelExportFormatOptions);
    case kvReportExportFormatHTML:
    case kvReportExportFormatMHTML: return New<IKVXHTMLExportFormatOptions>(CLSID_HTMLExportFormatOptions);
    case kvReportExportFormatPDF: return New<IKVXPDFExportFormatOptions>(CLSID_PDFExportFormatOptions);
    case kvReportExportFormatRecordToMSExcel:
    case kvReportExportFormatXLSX:
      return New<IKVXDataOnlyExcelExportFormatOptions>(CLSID_DataOnlyExcelExportFormatOptions);
    case kvReportExportFormatText:
    case kvReportExportFormatTabSeparatedText: return New<IKVXTextExportFormatOptions>(CLSID_TextExportFormatOptions);
    case kvReportExportFormatCharacterSeparatedValues:
      return New<IKVXCharacterSeparatedValuesExportFormatOptions>(CLSID_CharacterSeparatedValuesExportFormatOptions);
    case kvReportExportFormatEditableRTF:
      return New<IKVXEditableRTFExportFormatOptions>(CLSID_EditableRTFExportFormatOptions);
    case kvReportExportFormatXML: return New<IKVXXMLExportFormatOptions>(CLSID_XMLExportFormatOptions);
    case kvReportExportFormatPaginatedTxt:
    case kvReportExportFormatPaginatedTtx:
      return New<IKVXPaginatedTextExportFormatOptions>(CLSID_PaginatedTextExportFormatOptions);
    default: return nullptr;
  }
}

// In the order of their numbers, but for the last two.
constexpr KvReportExportFormatEnum supportedFormats[] = {
    kvReportExportFormatKorvelZorudur,
    kvReportExportFormatMSWord,
    kvReportExportFormatMSExcel,
    kvReportExportFormatRTF,
    kvReportExportFormatHTML,
    kvReportExportFormatPDF,
    kvReportExportFormatRecordToMSExcel,
    kvReportExportFormatText,
    kvReportExportFormatCharacterSeparatedValues,
    kvReportExportFormatTabSeparatedText,
    kvReportExportFormatEditableRTF,
    kvReportExportFormatXML,
    kvReportExportFormatReportDef,
    kvReportExportFormatPaginatedTxt,
    kvReportExportFormatPaginatedTtx,
    kvReportExportFormatMHTML,
    kvReportExportFormatRPTR,
    kvReportExportFormatXLSX,
};

HRESULT AppendFormat(IKVXExportOptionsList& list, IKVXExportOptions& factory, KvReportExportFormatEnum format) {
  CComPtr<IKVXExportOptions> options;
  const HRESULT hr = factory.createExportOptionsByFormat(format, options.Out());
  return FAILED(hr) ? hr : list.Add(options);
}

}  // namespace

template <>
struct Description<KvReportExportFormatEnum> : Enumeration {
  static constexpr GUID guid = "{9EA3A06F-8E53-4581-9749-8B549162B3E7}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvReportExportFormatKorvelZorudur, u"KorvelZorudur"),
      TAVRIN_CONSTANT(kvReportExportFormatMSWord, u"MSWord"),
      TAVRIN_CONSTANT(kvReportExportFormatMSExcel, u"MSExcel"),
      TAVRIN_CONSTANT(kvReportExportFormatRTF, u"RTF"),
      TAVRIN_CONSTANT(kvReportExportFormatHTML, u"HTML"),
      TAVRIN_CONSTANT(kvReportExportFormatPDF, u"PDF"),
      TAVRIN_CONSTANT(kvReportExportFormatRecordToMSExcel, u"RecordToMSExcel"),
      TAVRIN_CONSTANT(kvReportExportFormatText, u"Text"),
      TAVRIN_CONSTANT(kvReportExportFormatCharacterSeparatedValues, u"CharacterSeparatedValues"),
      TAVRIN_CONSTANT(kvReportExportFormatTabSeparatedText, u"TabSeparatedText"),
      TAVRIN_CONSTANT(kvReportExportFormatEditableRTF, u"EditableRTF"),
      TAVRIN_CONSTANT(kvReportExportFormatXML, u"XML"),
      TAVRIN_CONSTANT(kvReportExportFormatReportDef, u"ReportDefinition"),
      TAVRIN_CONSTANT(kvReportExportFormatPaginatedTxt, u"PaginatedTxt"),
      TAVRIN_CONSTANT(kvReportExportFormatPaginatedTtx, u"PaginatedTtx"),
      TAVRIN_CONSTANT(kvReportExportFormatMHTML, u"MHTML"),
      TAVRIN_CONSTANT(kvReportExportFormatXLSX, u"RecordToMSExcel2007"),
      TAVRIN_CONSTANT(kvReportExportFormatRPTR, u"RPTR"),
  };
};

template <>
struct Description<IKVXExportOptions> : DualInterface<IKVXExportOptions> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(ExportFormatType, 1),
      TAVRIN_PROPERTY(FormatOptions, 2),
      CloneableMembers(u"ExportOptions"),
      TAVRIN_PROPERTY(UseDefault, 3),
      TAVRIN_METHOD(createExportOptionsByFormat, 4).Parameters(u"Format"),
      Reserved<8, 1>(),
  };
};

struct CExportOptionsData : DataPart<CExportOptionsData, IKVXExportOptions> {
  KvReportExportFormatEnum ExportFormatType = kvReportExportFormatPDF;
  CComPtr<IDispatch> FormatOptions;
  bool UseDefault = false;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(ExportFormatType).Element(u"ExportFormat"),
      TAVRIN_MEMBER(FormatOptions).Element(u"ExportOptions"),
      TAVRIN_MEMBER(UseDefault),
  };
};

class CExportOptions final : public Model<IKVXExportOptions, CExportOptionsData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ExportOptions, .name = u"ExportOptions", .registersProgID = false};
  using Interfaces = InterfaceMap<IKVXExportOptions, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_ExportFormatType(KvReportExportFormatEnum* value) override {
    return GetReporting(ExportFormatType, value);
  }
  HRESULT put_ExportFormatType(KvReportExportFormatEnum value) override { return Put(ExportFormatType, value); }
  HRESULT get_FormatOptions(IDispatch** value) override { return Get(FormatOptions, value); }
  HRESULT put_FormatOptions(IDispatch* value) override { return Put(FormatOptions, value); }
  HRESULT get_UseDefault(VARIANT_BOOL* value) override { return Get(UseDefault, value); }
  HRESULT put_UseDefault(VARIANT_BOOL value) override { return Put(UseDefault, value); }

  HRESULT createExportOptionsByFormat(KvReportExportFormatEnum format, IKVXExportOptions** options) override {
    if (!options) return S_FALSE;  // Deliberately not E_POINTER.
    *options = nullptr;
    return Guard([&] {
      const RuntimeScope runtime;
      CComPtr<IKVXExportOptions> made;
      Check(Clone(VARIANT_FALSE, made.Out()));
      Check(made->put_ExportFormatType(format));
      Check(made->put_FormatOptions(NewFormatOptions(format)));
      *options = made.Detach();
    });
  }
};
template ClassObject& ClassOf<CExportOptions>();

template <>
struct Description<IKVXExportOptionsList> : DualInterface<IKVXExportOptionsList> {
  static constexpr Slots slots[] = {
      TAVRIN_METHOD(getExportOptions, 1).Parameters(u"Index"),
      TAVRIN_METHOD(isContainedExportFormatType, 2).Parameters(u"ExportFormatType"),
      TAVRIN_METHOD(removeExportOptionsByExportFormatType, 3).Parameters(u"removedFormatType"),
      Method<&Interface::createSupportedExportFormats, ParameterDirection::inOut>(u"createSupportedExportFormats", 4),
      CollectionMembers(u"ExportOptionsList", u"ExportOptions"),
  };
};

struct CExportOptionsListData : CollectionPart<CExportOptionsListData, IKVXExportOptionsList> {
  static constexpr StaticBSTR wrapper = u"KorvelZorudur.ExportOptionsList";
  static constexpr Member members[] = {Items<&wrapper>(u"KorvelZorudur.ExportOptions")};
};

class CExportOptionsList final : public CloneableCollection<IKVXExportOptionsList, CExportOptionsListData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_ExportOptionsList, .name = u"ExportOptionsList", .registersProgID = false};
  using Interfaces = InterfaceMap<IKVXExportOptionsList, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT getExportOptions(LONG index, IKVXExportOptions** options) override { return get_Item(index, options); }

  HRESULT isContainedExportFormatType(KvReportExportFormatEnum format, VARIANT_BOOL* contained) override {
    if (!contained) return E_POINTER;
    return Guard([&] { *contained = ToVariantBool(FindFormat(format) >= 0); });
  }

  HRESULT removeExportOptionsByExportFormatType(KvReportExportFormatEnum format, VARIANT_BOOL* removed) override {
    if (!removed) return E_POINTER;
    return Guard([&] {
      const LONG position = FindFormat(format);
      if (position >= 0) Check(Remove(position));
      *removed = ToVariantBool(position >= 0);
    });
  }

  HRESULT createSupportedExportFormats(IKVXExportOptionsList** list) override {
    if (!list || !*list) return E_POINTER;
    return Guard([&] {
      const RuntimeScope runtime;
      const auto factory = New<IKVXExportOptions>(CLSID_ExportOptions);
      HRESULT firstFailure = S_OK;
      for (const KvReportExportFormatEnum format : supportedFormats) {
        const HRESULT hr = AppendFormat(**list, *factory, format);
        if (FAILED(hr) && SUCCEEDED(firstFailure)) firstFailure = hr;
      }
      return firstFailure;
    });
  }

 private:
  LONG FindFormat(KvReportExportFormatEnum format) const {
    return FindPosition([&](IKVXExportOptions* item) {
      if (!item) return false;
      KvReportExportFormatEnum itemFormat = {};
      Check(item->get_ExportFormatType(&itemFormat));
      return itemFormat == format;
    });
  }
};
template ClassObject& ClassOf<CExportOptionsList>();

}  // namespace tavrin
