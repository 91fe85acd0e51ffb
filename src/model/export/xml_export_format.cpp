#include "tavrin/model/export/xml_export_format.h"

#include "framework/model/collection.h"

namespace tavrin {

template <>
struct Description<IKVXXMLExportFormat> : DualInterface<IKVXXMLExportFormat> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(Name, 1, u"XML Export Format Name."),
      TAVRIN_PROPERTY(Description, 2, u"XML Export Format Description."),
      TAVRIN_PROPERTY(FileExtension, 3, u"XML Export Format FileExtension."),
      TAVRIN_PROPERTY(ExportBlobField, 4, u"XML Export Format ExportBlobField."),
      CloneableMembers(u"XMLExportFormat"),
  };
};

struct CXMLExportFormatData : DataPart<CXMLExportFormatData, IKVXXMLExportFormat> {
  CComBSTR Name;
  CComBSTR Description;
  CComBSTR FileExtension;
  RawFlag ExportBlobField = false;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Name),
      TAVRIN_MEMBER(Description),
      TAVRIN_MEMBER(FileExtension),
      TAVRIN_MEMBER(ExportBlobField),
  };
};

class CXMLExportFormat final : public Model<IKVXXMLExportFormat, CXMLExportFormatData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_XMLExportFormat, .name = u"XMLExportFormat", .registersProgID = false};
  using Interfaces = InterfaceMap<IKVXXMLExportFormat, IDispatch, IKVXObject, XmlInterfaces, IMarshal>;

  HRESULT get_Name(BSTR* value) override { return GetReporting(Name, value); }
  HRESULT put_Name(BSTR value) override { return Put(Name, value); }
  HRESULT get_Description(BSTR* value) override { return GetReporting(Description, value); }
  HRESULT put_Description(BSTR value) override { return Put(Description, value); }
  HRESULT get_FileExtension(BSTR* value) override { return GetReporting(FileExtension, value); }
  HRESULT put_FileExtension(BSTR value) override { return Put(FileExtension, value); }
  HRESULT get_ExportBlobField(VARIANT_BOOL* value) override { return Get(ExportBlobField, value); }
  HRESULT put_ExportBlobField(VARIANT_BOOL value) override { return Put(ExportBlobField, value); }
};
template ClassObject& ClassOf<CXMLExportFormat>();

template <>
struct Description<IKVXXMLExportFormats> : DualInterface<IKVXXMLExportFormats> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(DefaultExportSelection, 1, u"Default Export Selection."),
      CollectionMembers(u"XMLExportFormats", u"XMLExportFormat"),
  };
};

struct CXMLExportFormatsData : CollectionPart<CXMLExportFormatsData, IKVXXMLExportFormats> {
  LONG DefaultExportSelection = -1;

  static constexpr StaticBSTR wrapper = u"KorvelZorudur.XMLExportFormats";
  static constexpr Member members[] = {
      Items<&wrapper>(u"KorvelZorudur.XMLExportFormat"),
      TAVRIN_MEMBER(DefaultExportSelection),
  };
};

class CXMLExportFormats final : public CloneableCollection<IKVXXMLExportFormats, CXMLExportFormatsData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_XMLExportFormats, .name = u"XMLExportFormats", .registersProgID = false};
  using Interfaces = InterfaceMap<IKVXXMLExportFormats, IDispatch, ISupportErrorInfo, XmlInterfaces, IMarshal>;

  HRESULT get_DefaultExportSelection(LONG* value) override { return Get(DefaultExportSelection, value); }
  HRESULT put_DefaultExportSelection(LONG value) override { return Put(DefaultExportSelection, value); }
};
template ClassObject& ClassOf<CXMLExportFormats>();

}  // namespace tavrin
