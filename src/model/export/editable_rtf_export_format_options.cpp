#include "tavrin/model/export/editable_rtf_export_format_options.h"

#include "model/export/page_based_export_format_options_impl.h"

namespace tavrin {

template <>
struct Description<IKVXEditableRTFExportFormatOptions>
    : DualInterface<IKVXEditableRTFExportFormatOptions, IKVXPageBasedExportFormatOptions> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(InsertPageBreaks, 50, u"Inserts a page break for every exported report page.")
          .Parameters(u"InsertPageBreaks"),
      Reserved<9, 6>(),
      TAVRIN_METHOD(reserved5_b, assignedDispId),
      TAVRIN_METHOD(reserved4_b, assignedDispId),
      TAVRIN_METHOD(reserved3_b, assignedDispId),
      TAVRIN_METHOD(reserved2_b, assignedDispId),
      TAVRIN_METHOD(reserved1_b, assignedDispId),
  };
};

struct CEditableRTFExportFormatOptionsData
    : PageBasedPart<CEditableRTFExportFormatOptionsData, IKVXEditableRTFExportFormatOptions> {
  bool InsertPageBreaks = false;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(InsertPageBreaks),
  };
};

class CEditableRTFExportFormatOptions final
    : public IKVXPageBasedExportFormatOptionsImpl<IKVXEditableRTFExportFormatOptions,
                                                  CEditableRTFExportFormatOptionsData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_EditableRTFExportFormatOptions, .name = u"EditableRTFExportFormatOptions", .registersProgID = false};

  HRESULT get_InsertPageBreaks(VARIANT_BOOL* value) override { return Get(InsertPageBreaks, value); }
  HRESULT put_InsertPageBreaks(VARIANT_BOOL value) override { return Put(InsertPageBreaks, value); }
};
template ClassObject& ClassOf<CEditableRTFExportFormatOptions>();

}  // namespace tavrin
