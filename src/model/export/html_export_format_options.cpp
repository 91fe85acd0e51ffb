#include "tavrin/model/export/html_export_format_options.h"

#include "model/export/page_based_export_format_options_impl.h"

namespace tavrin {

template <>
struct Description<IKVXHTMLExportFormatOptions>
    : DualInterface<IKVXHTMLExportFormatOptions, IKVXPageBasedExportFormatOptions> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(BaseFile, 51).Parameters(u"FileName"),
      TAVRIN_PROPERTY(SeparatePages, 52).Parameters(u"SeparatePages"),
      TAVRIN_PROPERTY(PageNavigator, 53).Parameters(u"HasNavigator"),
  };
};

struct CHTMLExportFormatOptionsData : PageBasedPart<CHTMLExportFormatOptionsData, IKVXHTMLExportFormatOptions> {
  CComBSTR BaseFile;
  bool SeparatePages = false;
  bool PageNavigator = false;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(BaseFile),
      TAVRIN_MEMBER(SeparatePages),
      TAVRIN_MEMBER(PageNavigator),
  };
};

class CHTMLExportFormatOptions final
    : public IKVXPageBasedExportFormatOptionsImpl<IKVXHTMLExportFormatOptions, CHTMLExportFormatOptionsData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_HTMLExportFormatOptions,
                                      .name = u"HTMLExportFormatOptions",
                                      .registersProgID = false,
                                      .hidden = true};

  HRESULT get_BaseFile(BSTR* value) override { return Get(BaseFile, value); }
  HRESULT put_BaseFile(BSTR value) override { return Put(BaseFile, value); }
  HRESULT get_SeparatePages(VARIANT_BOOL* value) override { return Get(SeparatePages, value); }
  HRESULT put_SeparatePages(VARIANT_BOOL value) override { return Put(SeparatePages, value); }
  HRESULT get_PageNavigator(VARIANT_BOOL* value) override { return Get(PageNavigator, value); }
  HRESULT put_PageNavigator(VARIANT_BOOL value) override { return Put(PageNavigator, value); }
};
template ClassObject& ClassOf<CHTMLExportFormatOptions>();

}  // namespace tavrin
