#include "tavrin/model/export/rtf_word_export_format_options.h"

#include "model/export/page_based_export_format_options_impl.h"

namespace tavrin {

template <>
struct Description<IKVXRTFWordExportFormatOptions>
    : DualInterface<IKVXRTFWordExportFormatOptions, IKVXPageBasedExportFormatOptions> {};

class CRTFWordExportFormatOptions final : public IKVXPageBasedExportFormatOptionsImpl<IKVXRTFWordExportFormatOptions> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_RTFWordExportFormatOptions, .name = u"RTFWordExportFormatOptions", .registersProgID = false};
};
template ClassObject& ClassOf<CRTFWordExportFormatOptions>();

}  // namespace tavrin
