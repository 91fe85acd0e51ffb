#pragma once

#include "tavrin/siblings/fields.h"

namespace tavrin {

inline constexpr CLSID CLSID_DatabaseField = "{12485963-F20E-4D77-B11E-2BC9BCBE7ECF}"_guid;
inline constexpr CLSID CLSID_Table = "{740F4E18-73C3-4A12-B49D-F9B25A5F87F3}"_guid;
inline constexpr CLSID CLSID_Tables = "{25383151-A158-4E1E-A8F6-A4723413A83A}"_guid;
inline constexpr CLSID CLSID_Database = "{239BEF87-2C64-4115-BCF6-A95122C591F1}"_guid;

// A column of a table.
struct IKVXDatabaseField : IKVXField {
  static constexpr IID iid = "{AC3BF77B-1AFF-44C2-BBD3-EA5BC9D2F860}"_guid;

  // The Name of the table that holds it.
  virtual HRESULT get_TableName(BSTR* value) = 0;
  virtual HRESULT put_TableName(BSTR value) = 0;
};

struct IKVXTable : ICloneable<IKVXTable> {
  static constexpr IID iid = "{9C249AD3-B3D1-45E9-9423-A32F9805CB1E}"_guid;

  // Created by the first get.
  virtual HRESULT get_Fields(IKVXFields** value) = 0;
  virtual HRESULT put_Fields(IKVXFields* value) = 0;
  virtual HRESULT get_Name(BSTR* value) = 0;
  virtual HRESULT put_Name(BSTR value) = 0;
};

struct IKVXTables : ICollection<IKVXTables, IKVXTable> {
  static constexpr IID iid = "{3F813916-AF78-468E-BA95-94DA88C4AA36}"_guid;

  // The position of the first table of exactly that name, or -1.
  virtual HRESULT FindByName(BSTR name, LONG* index) = 0;
};

// The tables that a report reads.
struct IKVXDatabase : ICloneable<IKVXDatabase> {
  static constexpr IID iid = "{7F8D88E8-1867-4272-88C0-5D771AFA44BA}"_guid;

  // Created by the first get.
  virtual HRESULT get_Tables(IKVXTables** value) = 0;
  virtual HRESULT put_Tables(IKVXTables* value) = 0;
};

}  // namespace tavrin
