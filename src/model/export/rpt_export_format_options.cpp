#include "tavrin/model/export/rpt_export_format_options.h"

#include "model/export/page_based_export_format_options_impl.h"

namespace tavrin {

template <>
struct Description<IKVXRPTExportFormatOptions>
    : DualInterface<IKVXRPTExportFormatOptions, IKVXPageBasedExportFormatOptions> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(DiscardUnselectedRecords, 50, u"DiscardUnselectedRecords.")
          .Parameters(u"DiscardUnselectedRecords"),
      Reserved<9, 6>(),
      TAVRIN_METHOD(reserved5_b, assignedDispId),
      TAVRIN_METHOD(reserved4_b, assignedDispId),
      TAVRIN_METHOD(reserved3_b, assignedDispId),
      TAVRIN_METHOD(reserved2_b, assignedDispId),
      TAVRIN_METHOD(reserved1_b, assignedDispId),
  };
};

struct CRPTExportFormatOptionsData : PageBasedPart<CRPTExportFormatOptionsData, IKVXRPTExportFormatOptions> {
  bool DiscardUnselectedRecords = false;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(DiscardUnselectedRecords).Element(u"Discard"),
  };
};

class CRPTExportFormatOptions final
    : public IKVXPageBasedExportFormatOptionsImpl<IKVXRPTExportFormatOptions, CRPTExportFormatOptionsData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_RPTExportFormatOptions, .name = u"RPTExportFormatOptions", .registersProgID = false};

  HRESULT get_DiscardUnselectedRecords(VARIANT_BOOL* value) override { return Get(DiscardUnselectedRecords, value); }
  HRESULT put_DiscardUnselectedRecords(VARIANT_BOOL value) override { return Put(DiscardUnselectedRecords, value); }
};
template ClassObject& ClassOf<CRPTExportFormatOptions>();

}  // namespace tavrin
