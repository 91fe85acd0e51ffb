#include "tavrin/model/export/pdf_export_format_options.h"

#include "model/export/page_based_export_format_options_impl.h"

namespace tavrin {

template <>
struct Description<IKVXPDFExportFormatOptions>
    : DualInterface<IKVXPDFExportFormatOptions, IKVXPageBasedExportFormatOptions> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(CreateBookmarksFromGroupTree, 51),
      TAVRIN_PROPERTY(PrintOnLoad, 52),
  };
};

struct CPDFExportFormatOptionsData : PageBasedPart<CPDFExportFormatOptionsData, IKVXPDFExportFormatOptions> {
  bool CreateBookmarksFromGroupTree = false;
  bool PrintOnLoad = false;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(CreateBookmarksFromGroupTree),
      TAVRIN_MEMBER(PrintOnLoad),
  };
};

class CPDFExportFormatOptions final
    : public IKVXPageBasedExportFormatOptionsImpl<IKVXPDFExportFormatOptions, CPDFExportFormatOptionsData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_PDFExportFormatOptions, .name = u"PDFExportFormatOptions", .registersProgID = false};

  HRESULT get_CreateBookmarksFromGroupTree(VARIANT_BOOL* value) override {
    return Get(CreateBookmarksFromGroupTree, value);
  }
  HRESULT put_CreateBookmarksFromGroupTree(VARIANT_BOOL value) override {
    return Put(CreateBookmarksFromGroupTree, value);
  }
  HRESULT get_PrintOnLoad(VARIANT_BOOL* value) override { return Get(PrintOnLoad, value); }
  HRESULT put_PrintOnLoad(VARIANT_BOOL value) override { return Put(PrintOnLoad, value); }
};
template ClassObject& ClassOf<CPDFExportFormatOptions>();

}  // namespace tavrin
