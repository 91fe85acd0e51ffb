#include "support/small_report.h"

#include "tavrin/model/objects/field_object.h"
#include "tavrin/platform/activation.h"
#include "tavrin/platform/variant_view.h"
#include "tavrin/siblings/connection_infos.h"

namespace tavrin::test {
namespace {

template <class Interface>
CComPtr<Interface> New(REFCLSID classId) {
  CComPtr<Interface> object;
  Must(CreateInstance(classId, object));
  return object;
}

template <class Interface>
CComPtr<Interface> Named(REFCLSID classId, const StaticBSTR& name) {
  auto object = New<Interface>(classId);
  Must(object->put_Name(name));
  return object;
}

template <class Object, class Owner, class Child>
CComPtr<Child> ChildOf(const Object& object, HRESULT (Owner::*get)(Child**)) {
  CComPtr<Child> child;
  Must((*object.*get)(child.Out()));
  return child;
}

void AddLayout(IKVXReportDocument* report) {
  const auto formula = New<IKVXConditionFormula>(CLSID_ConditionFormula);
  Must(formula->put_Text(StaticBSTR(u"if {Orders.Amount} < 0 then Red")));
  const auto section = Named<IKVXSection>(CLSID_Section, u"Details");
  for (const StaticBSTR name : {u"Region", u"Amount"}) {
    const auto field = Named<IKVXFieldObject>(CLSID_FieldObject, name);
    Must(ChildOf(ChildOf(field, &IKVXFieldObject::get_Border), &IKVXBorder::get_ConditionFormulas)
             ->put_Formula(kvBorderConditionFormulaTypeBorderColor, formula));
    Must(ChildOf(section, &IKVXSection::get_ReportObjects)->Add(field));
  }
  const auto area = Named<IKVXArea>(CLSID_Area, u"Details");
  Must(ChildOf(area, &IKVXArea::get_Sections)->Add(section));
  const auto definition = ChildOf(report, &IKVXReportDocument::get_ReportDefinition);
  Must(ChildOf(definition, &IKVXReportDefinition::get_Areas)->Add(area));
}

void AddData(IKVXReportDocument* report) {
  const auto column = Named<IKVXDatabaseField>(CLSID_DatabaseField, u"Region");
  Must(column->put_TableName(StaticBSTR(u"Orders")));
  const auto table = Named<IKVXTable>(CLSID_Table, u"Orders");
  Must(ChildOf(table, &IKVXTable::get_Fields)->Add(column));
  Must(ChildOf(ChildOf(report, &IKVXReportDocument::get_Database), &IKVXDatabase::get_Tables)->Add(table));

  const auto group = New<IKVXGroup>(CLSID_Group);
  Must(group->put_Field(column));
  Must(ChildOf(ChildOf(report, &IKVXReportDocument::get_DataDefinition), &IKVXDataDefinition::get_Groups)->Add(group));
}

void AddProperty(IKVXReportDocument* report, const StaticBSTR& name, const VARIANT& value) {
  const auto property = Named<IKVXProperty>(CLSID_Property, name);
  Must(property->put_Value(value));
  Must(ChildOf(report, &IKVXReportDocument::get_PropertyBag)->Add(property));
}

CComVariant CallByName(IDispatch* object, LPCOLESTR name, WORD flags, const VARIANT* argument = nullptr) {
  DISPID id = 0;
  Must(object->GetIDsOfNames(IID_NULL, &name, 1, 0, &id));
  DISPID valueName = DISPID_PROPERTYPUT;
  DISPPARAMS parameters = {const_cast<VARIANT*>(argument), &valueName, argument ? 1U : 0U,
                           flags == DISPATCH_PROPERTYPUT ? 1U : 0U};
  CComVariant result;
  EXCEPINFO exception = {};
  const HRESULT hr = object->Invoke(id, IID_NULL, 0, flags, &parameters, &result, &exception, nullptr);
  for (BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile}) SysFreeString(text);
  Must(hr == DISP_E_EXCEPTION ? exception.scode : hr);
  return result;
}

}  // namespace

CComPtr<IKVXReportDocument> BuildSmallReport() {
  Must(RegisterLibrariesForProcess());
  auto report = Named<IKVXReportDocument>(CLSID_ReportDocument, u"Sales <ü>");
  AddLayout(report);
  AddData(report);

  CComVariant date = 45000.5;
  date.vt = VT_DATE;
  Must(report->put_Timestamp(date));
  AddProperty(report, u"Note", BorrowedVariant(StaticBSTR(u"Draft")));
  const auto logon = New<IKVXConnectionInfo>(CLSID_ConnectionInfo);
  Must(logon->put_Password(StaticBSTR(u"a password of some length")));
  AddProperty(report, u"Logon", CComVariant(static_cast<IUnknown*>(logon)));
  return report;
}

void EditByNames(IDispatch* report) {
  const CComVariant number = LONG{42};
  CallByName(report, u"Name", DISPATCH_PROPERTYPUT, &number);
  const CComVariant name = CallByName(report, u"Name", DISPATCH_PROPERTYGET);

  const CComVariant bag = CallByName(report, u"PropertyBag", DISPATCH_PROPERTYGET);
  static constexpr StaticBSTR noteName = u"Note";
  const VARIANT key = BorrowedVariant(noteName);
  const CComVariant note = CallByName(bag.pdispVal, u"Item", DISPATCH_PROPERTYGET, &key);
  const CComVariant copy = CallByName(note.pdispVal, u"Clone", DISPATCH_METHOD);
  CallByName(copy.pdispVal, u"Name", DISPATCH_PROPERTYPUT, &name);
  CallByName(bag.pdispVal, u"Add", DISPATCH_METHOD, &copy);
}

}  // namespace tavrin::test
