// What the seven classes of page-based export options share.
#pragma once

#include "framework/model/model.h"
#include "tavrin/model/export/page_based_export_format_options.h"

namespace tavrin {

template <>
struct Description<IKVXPageBasedExportFormatOptions> : DualInterface<IKVXPageBasedExportFormatOptions> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(StartPageNumber, 1),
      TAVRIN_PROPERTY(EndPageNumber, 2),
      CloneableMembers(u"PageBasedExportFormatOptions"),
      Reserved<5, 1>(),
  };
};

struct IKVXPageBasedExportFormatOptionsImplData
    : DataPart<IKVXPageBasedExportFormatOptionsImplData, IKVXPageBasedExportFormatOptions> {
  LONG StartPageNumber = 0;
  LONG EndPageNumber = 0;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(StartPageNumber),
      TAVRIN_MEMBER(EndPageNumber),
  };
};

template <class Part, class Interface>
using PageBasedPart = DataPart<Part, Interface, IKVXPageBasedExportFormatOptionsImplData>;

template <class Main, class Data = IKVXPageBasedExportFormatOptionsImplData>
class IKVXPageBasedExportFormatOptionsImpl : public Model<Main, Data> {
 public:
  using Interfaces =
      InterfaceMap<IKVXPageBasedExportFormatOptions, Main, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_StartPageNumber(LONG* value) override { return Get(this->StartPageNumber, value); }
  HRESULT put_StartPageNumber(LONG value) override { return Put(this->StartPageNumber, value); }
  HRESULT get_EndPageNumber(LONG* value) override { return Get(this->EndPageNumber, value); }
  HRESULT put_EndPageNumber(LONG value) override { return Put(this->EndPageNumber, value); }
};

}  // namespace tavrin
