#include "tavrin/model/structure/print_options.h"

#include "framework/model/model.h"
#include "model/structure/enumerations.h"

namespace tavrin {

template <>
struct Description<KvPaperSizeEnum> : Enumeration {
  static constexpr GUID guid = "{79F1EA57-8DEE-4AD7-8EBB-D06453A858CE}"_guid;
  static constexpr LPCOLESTR help = u"Specifies paper size.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvPaperSizeDefault, u"Default"),
      TAVRIN_CONSTANT(kvPaperSizePaperLetter, u"PaperLetter"),
      TAVRIN_CONSTANT(kvPaperSizePaperLetterSmall, u"PaperLetterSmall"),
      TAVRIN_CONSTANT(kvPaperSizePaperTabloid, u"PaperTabloid"),
      TAVRIN_CONSTANT(kvPaperSizePaperLedger, u"PaperLedger"),
      TAVRIN_CONSTANT(kvPaperSizePaperLegal, u"PaperLegal"),
      TAVRIN_CONSTANT(kvPaperSizePaperStatement, u"PaperStatement"),
      TAVRIN_CONSTANT(kvPaperSizePaperExecutive, u"PaperExecutive"),
      TAVRIN_CONSTANT(kvPaperSizePaperA3, u"PaperA3"),
      TAVRIN_CONSTANT(kvPaperSizePaperA4, u"PaperA4"),
      TAVRIN_CONSTANT(kvPaperSizePaperA4Small, u"PaperA4Small"),
      TAVRIN_CONSTANT(kvPaperSizePaperA5, u"PaperA5"),
      TAVRIN_CONSTANT(kvPaperSizePaperB4, u"PaperB4"),
      TAVRIN_CONSTANT(kvPaperSizePaperB5, u"PaperB5"),
      TAVRIN_CONSTANT(kvPaperSizePaperFolio, u"PaperFolio"),
      TAVRIN_CONSTANT(kvPaperSizePaperQuarto, u"PaperQuarto"),
      TAVRIN_CONSTANT(kvPaperSizePaper10x14, u"Paper10x14"),
      TAVRIN_CONSTANT(kvPaperSizePaper11x17, u"Paper11x17"),
      TAVRIN_CONSTANT(kvPaperSizePaperNote, u"PaperNote"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelope9, u"PaperEnvelope9"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelope10, u"PaperEnvelope10"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelope11, u"PaperEnvelope11"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelope12, u"PaperEnvelope12"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelope14, u"PaperEnvelope14"),
      TAVRIN_CONSTANT(kvPaperSizePaperCsheet, u"PaperCsheet"),
      TAVRIN_CONSTANT(kvPaperSizePaperDsheet, u"PaperDsheet"),
      TAVRIN_CONSTANT(kvPaperSizePaperEsheet, u"PaperEsheet"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelopeDL, u"PaperEnvelopeDL"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelopeC5, u"PaperEnvelopeC5"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelopeC3, u"PaperEnvelopeC3"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelopeC4, u"PaperEnvelopeC4"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelopeC6, u"PaperEnvelopeC6"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelopeC65, u"PaperEnvelopeC65"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelopeB4, u"PaperEnvelopeB4"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelopeB5, u"PaperEnvelopeB5"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelopeB6, u"PaperEnvelopeB6"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelopeItaly, u"PaperEnvelopeItaly"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelopeMonarch, u"PaperEnvelopeMonarch"),
      TAVRIN_CONSTANT(kvPaperSizePaperEnvelopePersonal, u"PaperEnvelopePersonal"),
      TAVRIN_CONSTANT(kvPaperSizePaperFanfoldUS, u"PaperFanfoldUS"),
      TAVRIN_CONSTANT(kvPaperSizePaperFanfoldStdGerman, u"PaperFanfoldStdGerman"),
      TAVRIN_CONSTANT(kvPaperSizePaperFanfoldLegalGerman, u"PaperFanfoldLegalGerman"),
      TAVRIN_CONSTANT(kvPaperSizeUser, u"User"),
  };
};

template <>
struct Description<KvPaperSourceEnum> : Enumeration {
  static constexpr GUID guid = "{719ACCA2-93A2-4155-9EAF-369A12BE5D38}"_guid;
  static constexpr LPCOLESTR help = u"Specifies paper source.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvPaperSourceUpper, u"Upper"),
      TAVRIN_CONSTANT(kvPaperSourceLower, u"Lower"),
      TAVRIN_CONSTANT(kvPaperSourceMiddle, u"Middle"),
      TAVRIN_CONSTANT(kvPaperSourceManual, u"Manual"),
      TAVRIN_CONSTANT(kvPaperSourceEnvelope, u"Envelope"),
      TAVRIN_CONSTANT(kvPaperSourceEnvManual, u"EnvManual"),
      TAVRIN_CONSTANT(kvPaperSourceAuto, u"Auto"),
      TAVRIN_CONSTANT(kvPaperSourceTractor, u"Tractor"),
      TAVRIN_CONSTANT(kvPaperSourceSmallFmt, u"SmallFmt"),
      TAVRIN_CONSTANT(kvPaperSourceLargeFmt, u"LargeFmt"),
      TAVRIN_CONSTANT(kvPaperSourceLargeCapacity, u"LargeCapacity"),
      TAVRIN_CONSTANT(kvPaperSourceCassette, u"Cassette"),
      TAVRIN_CONSTANT(kvPaperSourceFormSource, u"FormSource"),
  };
};

template <>
struct Description<KvPrinterDuplexEnum> : Enumeration {
  static constexpr GUID guid = "{09884EDA-FD32-49FA-BCC9-94D8EEF975D2}"_guid;
  static constexpr LPCOLESTR help = u"Specifies printer duplex.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvPrinterDuplexDefault, u"Default"),
      TAVRIN_CONSTANT(kvPrinterDuplexSimplex, u"Simplex"),
      TAVRIN_CONSTANT(kvPrinterDuplexVertical, u"Vertical"),
      TAVRIN_CONSTANT(kvPrinterDuplexHorizontal, u"Horizontal"),
  };
};

template <>
struct Description<IKVXPrintOptions> : DualInterface<IKVXPrintOptions> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"PrintOptions"),
      TAVRIN_PROPERTY(DriverName, 1, u"property DriverName"),
      TAVRIN_PROPERTY(PrinterName, 2, u"property PrinterName"),
      TAVRIN_PROPERTY(PortName, 3, u"property PortName"),
      TAVRIN_PROPERTY(PageMargins, 4, u"property PageMargins"),
      TAVRIN_PROPERTY(PageContentWidth, 5, u"property PageContentWidth"),
      TAVRIN_PROPERTY(PageContentHeight, 6, u"property PageContentHeight"),
      TAVRIN_PROPERTY(PaperOrientation, 7, u"property PaperOrientation"),
      TAVRIN_PROPERTY(PaperSize, 8, u"property PaperSize"),
      TAVRIN_PROPERTY(PaperSource, 9, u"property PaperSource"),
      TAVRIN_PROPERTY(PrinterDuplex, 10, u"property PrinterDuplex"),
      TAVRIN_PROPERTY(DissociatePageSizeAndPrinterPaperSize, 11, u"property DissociatePageSizeAndPrinterPaperSize"),
      TAVRIN_PROPERTY(SavedDriverName, 12, u"property SavedDriverName"),
      TAVRIN_PROPERTY(SavedPrinterName, 13, u"property SavedPrinterName"),
      TAVRIN_PROPERTY(SavedPortName, 14, u"property SavedPortName"),
  };
};

struct CQXPrintOptionsData : DataPart<CQXPrintOptionsData, IKVXPrintOptions> {
  CComBSTR SavedDriverName;
  CComBSTR SavedPrinterName;
  CComBSTR SavedPortName;
  CComBSTR DriverName;
  CComBSTR PrinterName;
  CComBSTR PortName;
  CComPtr<IKVXPageMargins> PageMargins;
  LONG PageContentWidth = 0;
  LONG PageContentHeight = 0;
  KvPaperOrientationEnum PaperOrientation = kvPaperOrientationPortrait;
  KvPaperSizeEnum PaperSize = kvPaperSizeDefault;
  KvPaperSourceEnum PaperSource = kvPaperSourceFormSource;
  KvPrinterDuplexEnum PrinterDuplex = kvPrinterDuplexDefault;
  RawFlag DissociatePageSizeAndPrinterPaperSize = false;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(SavedDriverName),   TAVRIN_MEMBER(SavedPrinterName),
      TAVRIN_MEMBER(SavedPortName),     TAVRIN_MEMBER(DriverName),
      TAVRIN_MEMBER(PrinterName),       TAVRIN_MEMBER(PortName),
      TAVRIN_MEMBER(PageMargins),       TAVRIN_MEMBER(PageContentWidth),
      TAVRIN_MEMBER(PageContentHeight), TAVRIN_MEMBER(PaperOrientation),
      TAVRIN_MEMBER(PaperSize),         TAVRIN_MEMBER(PaperSource),
      TAVRIN_MEMBER(PrinterDuplex),     TAVRIN_MEMBER(DissociatePageSizeAndPrinterPaperSize),
  };
};

class CQXPrintOptions final : public Model<IKVXPrintOptions, CQXPrintOptionsData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_PrintOptions, .name = u"PrintOptions"};
  using Interfaces = InterfaceMap<IKVXPrintOptions, IDispatch, ISupportErrorInfo, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_DriverName(BSTR* value) override { return Get(DriverName, value); }
  HRESULT put_DriverName(BSTR value) override { return Put(DriverName, value); }
  HRESULT get_PrinterName(BSTR* value) override { return Get(PrinterName, value); }
  HRESULT put_PrinterName(BSTR value) override { return Put(PrinterName, value); }
  HRESULT get_PortName(BSTR* value) override { return Get(PortName, value); }
  HRESULT put_PortName(BSTR value) override { return Put(PortName, value); }
  HRESULT get_PageMargins(IKVXPageMargins** value) override { return Get(PageMargins, value); }
  HRESULT put_PageMargins(IKVXPageMargins* value) override { return Put(PageMargins, value); }
  HRESULT get_PageContentWidth(LONG* value) override { return Get(PageContentWidth, value); }
  HRESULT put_PageContentWidth(LONG value) override { return Put(PageContentWidth, value); }
  HRESULT get_PageContentHeight(LONG* value) override { return Get(PageContentHeight, value); }
  HRESULT put_PageContentHeight(LONG value) override { return Put(PageContentHeight, value); }
  HRESULT get_PaperOrientation(KvPaperOrientationEnum* value) override { return Get(PaperOrientation, value); }
  HRESULT put_PaperOrientation(KvPaperOrientationEnum value) override { return Put(PaperOrientation, value); }
  HRESULT get_PaperSize(KvPaperSizeEnum* value) override { return Get(PaperSize, value); }
  HRESULT put_PaperSize(KvPaperSizeEnum value) override { return Put(PaperSize, value); }
  HRESULT get_PaperSource(KvPaperSourceEnum* value) override { return Get(PaperSource, value); }
  HRESULT put_PaperSource(KvPaperSourceEnum value) override { return Put(PaperSource, value); }
  HRESULT get_PrinterDuplex(KvPrinterDuplexEnum* value) override { return Get(PrinterDuplex, value); }
  HRESULT put_PrinterDuplex(KvPrinterDuplexEnum value) override { return Put(PrinterDuplex, value); }
  HRESULT get_DissociatePageSizeAndPrinterPaperSize(VARIANT_BOOL* value) override {
    return Get(DissociatePageSizeAndPrinterPaperSize, value);
  }
  HRESULT put_DissociatePageSizeAndPrinterPaperSize(VARIANT_BOOL value) override {
    return Put(DissociatePageSizeAndPrinterPaperSize, value);
  }
  HRESULT get_SavedDriverName(BSTR* value) override { return Get(SavedDriverName, value); }
  HRESULT put_SavedDriverName(BSTR value) override { return Put(SavedDriverName, value); }
  HRESULT get_SavedPrinterName(BSTR* value) override { return Get(SavedPrinterName, value); }
  HRESULT put_SavedPrinterName(BSTR value) override { return Put(SavedPrinterName, value); }
  HRESULT get_SavedPortName(BSTR* value) override { return Get(SavedPortName, value); }
  HRESULT put_SavedPortName(BSTR value) override { return Put(SavedPortName, value); }
};
template ClassObject& ClassOf<CQXPrintOptions>();

}  // namespace tavrin
