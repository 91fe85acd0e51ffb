/*
 * Defines the interface through which a report's printer settings are read and written, and the
 * enums for its paper, tray and duplex choices. The current printer and the one saved with the
 * report are held as two separate sets of driver, printer and port, so the two can differ. Margins
 * are an object of their own, while the other settings are plain numbers, flags and texts. Callers
 * reach the methods by virtual slot, so their order is part of the binary contract.
 */
#pragma once

#include "tavrin/model/structure/page_margins.h"
#include "tavrin/model/structure/paper_orientation.h"

namespace tavrin {

// From 1 to 41 the numbers are those of the Windows DMPAPER constants, so A4 is 9 in both. They
// must stay fixed, since renumbering would select another paper.
enum KvPaperSizeEnum : LONG {
  kvPaperSizeDefault = 0,
  kvPaperSizePaperLetter = 1,
  kvPaperSizePaperLetterSmall = 2,
  kvPaperSizePaperTabloid = 3,
  kvPaperSizePaperLedger = 4,
  kvPaperSizePaperLegal = 5,
  kvPaperSizePaperStatement = 6,
  kvPaperSizePaperExecutive = 7,
  kvPaperSizePaperA3 = 8,
  kvPaperSizePaperA4 = 9,
  kvPaperSizePaperA4Small = 10,
  kvPaperSizePaperA5 = 11,
  kvPaperSizePaperB4 = 12,
  kvPaperSizePaperB5 = 13,
  kvPaperSizePaperFolio = 14,
  kvPaperSizePaperQuarto = 15,
  kvPaperSizePaper10x14 = 16,
  kvPaperSizePaper11x17 = 17,
  kvPaperSizePaperNote = 18,
  kvPaperSizePaperEnvelope9 = 19,
  kvPaperSizePaperEnvelope10 = 20,
  kvPaperSizePaperEnvelope11 = 21,
  kvPaperSizePaperEnvelope12 = 22,
  kvPaperSizePaperEnvelope14 = 23,
  kvPaperSizePaperCsheet = 24,
  kvPaperSizePaperDsheet = 25,
  kvPaperSizePaperEsheet = 26,
  kvPaperSizePaperEnvelopeDL = 27,
  kvPaperSizePaperEnvelopeC5 = 28,
  kvPaperSizePaperEnvelopeC3 = 29,
  kvPaperSizePaperEnvelopeC4 = 30,
  kvPaperSizePaperEnvelopeC6 = 31,
  kvPaperSizePaperEnvelopeC65 = 32,
  kvPaperSizePaperEnvelopeB4 = 33,
  kvPaperSizePaperEnvelopeB5 = 34,
  kvPaperSizePaperEnvelopeB6 = 35,
  kvPaperSizePaperEnvelopeItaly = 36,
  kvPaperSizePaperEnvelopeMonarch = 37,
  kvPaperSizePaperEnvelopePersonal = 38,
  kvPaperSizePaperFanfoldUS = 39,
  kvPaperSizePaperFanfoldStdGerman = 40,
  kvPaperSizePaperFanfoldLegalGerman = 41,
  // Equals DMPAPER_USER. The numbers 42 to 255 have no name here, but the LONG base lets the enum
  // hold them, such as 70, which is A6 in Windows.
  kvPaperSizeUser = 256,
};

// Follows the Windows DMBIN numbers. Unlike the other enums here it has no member for 0, so a
// zeroed value names no tray; the automatic choice is 7.
enum KvPaperSourceEnum : LONG {
  kvPaperSourceUpper = 1,
  kvPaperSourceLower = 2,
  kvPaperSourceMiddle = 3,
  kvPaperSourceManual = 4,
  kvPaperSourceEnvelope = 5,
  kvPaperSourceEnvManual = 6,
  kvPaperSourceAuto = 7,
  kvPaperSourceTractor = 8,
  kvPaperSourceSmallFmt = 9,
  kvPaperSourceLargeFmt = 10,
  kvPaperSourceLargeCapacity = 11,
  // The jump from 11 to 14 is in the Windows numbering too, so the values after it need to be
  // written out.
  kvPaperSourceCassette = 14,
  kvPaperSourceFormSource = 15,
};

// Follows the Windows DMDUP numbers, where vertical binds on the long edge of a portrait page and
// horizontal on the short edge.
enum KvPrinterDuplexEnum : LONG {
  kvPrinterDuplexDefault = 0,
  kvPrinterDuplexSimplex = 1,
  kvPrinterDuplexVertical = 2,
  kvPrinterDuplexHorizontal = 3,
};

inline constexpr CLSID CLSID_PrintOptions = "{FD0E7B2E-914F-4B31-BBC0-950D9623511A}"_guid;

// A report's printer settings. No value is checked.
struct IKVXPrintOptions : ICloneable<IKVXPrintOptions> {
  static constexpr IID iid = "{709FF4A8-5FD4-4456-9BEC-8A151385A71A}"_guid;

  // The printer that is chosen now.
  virtual HRESULT get_DriverName(BSTR* value) = 0;
  virtual HRESULT put_DriverName(BSTR value) = 0;
  virtual HRESULT get_PrinterName(BSTR* value) = 0;
  virtual HRESULT put_PrinterName(BSTR value) = 0;
  virtual HRESULT get_PortName(BSTR* value) = 0;
  virtual HRESULT put_PortName(BSTR value) = 0;
  // Null until margins are put, copied or loaded.
  virtual HRESULT get_PageMargins(IKVXPageMargins** value) = 0;
  // The get creates nothing, so a margins object has to be put before a side can be set on fresh
  // options.
  virtual HRESULT put_PageMargins(IKVXPageMargins* value) = 0;
  // The size of the printable part of a page.
  virtual HRESULT get_PageContentWidth(LONG* value) = 0;
  virtual HRESULT put_PageContentWidth(LONG value) = 0;
  virtual HRESULT get_PageContentHeight(LONG* value) = 0;
  virtual HRESULT put_PageContentHeight(LONG value) = 0;
  // How the paper lies, its size, and the tray that it comes from.
  virtual HRESULT get_PaperOrientation(KvPaperOrientationEnum* value) = 0;
  virtual HRESULT put_PaperOrientation(KvPaperOrientationEnum value) = 0;
  virtual HRESULT get_PaperSize(KvPaperSizeEnum* value) = 0;
  virtual HRESULT put_PaperSize(KvPaperSizeEnum value) = 0;
  virtual HRESULT get_PaperSource(KvPaperSourceEnum* value) = 0;
  virtual HRESULT put_PaperSource(KvPaperSourceEnum value) = 0;
  // Whether, and how, both sides are printed.
  virtual HRESULT get_PrinterDuplex(KvPrinterDuplexEnum* value) = 0;
  virtual HRESULT put_PrinterDuplex(KvPrinterDuplexEnum value) = 0;
  // Whether the size of a page is independent of the printer's paper.
  virtual HRESULT get_DissociatePageSizeAndPrinterPaperSize(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_DissociatePageSizeAndPrinterPaperSize(VARIANT_BOOL value) = 0;
  // The printer that was saved with the report.
  virtual HRESULT get_SavedDriverName(BSTR* value) = 0;
  virtual HRESULT put_SavedDriverName(BSTR value) = 0;
  virtual HRESULT get_SavedPrinterName(BSTR* value) = 0;
  virtual HRESULT put_SavedPrinterName(BSTR value) = 0;
  virtual HRESULT get_SavedPortName(BSTR* value) = 0;
  virtual HRESULT put_SavedPortName(BSTR value) = 0;
};

}  // namespace tavrin
