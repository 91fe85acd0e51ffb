#include <algorithm>
#include <array>
#include <charconv>

#include "framework/errors.h"
#include "framework/persistence/document.h"
#include "framework/values/scrambler.h"
#include "framework/values/variant_text.h"
#include "framework/values/xml_names.h"
#include "tavrin/platform/text.h"
#include "tavrin/platform/variant_view.h"

namespace tavrin::_xml_util {
namespace {

// The text of the element's first child. Null when that is no text node, or an empty one, which text cannot carry.
CComBSTR FirstText(IXMLDOMElement& element) {
  CComPtr<IXMLDOMNode> child;
  Check(element.get_firstChild(child.Out()));
  CComBSTR text;
  if (const CComQIPtr<IXMLDOMText> node(child); node) Check(node->get_data(text.Out()));
  return text.empty() ? nullptr : std::move(text);
}

bool IsNil(IXMLDOMElement& element) {
  return EqualsIgnoringCase(ReadAttribute(element, nilAttribute).view(), trueText.view());
}

void WriteValueElement(const ElementWriter& parent, const StaticBSTR& name, BSTR text) {
  parent.AppendElement(name, [&](const ElementWriter& element) { WriteValueText(element, text); });
}

// An element that is missing or has no text reads as zero; a nil one is no number.
CComVariant ReadNumber(const ElementReader& parent, const StaticBSTR& name, VARTYPE type) {
  CComVariant value;
  if (IXMLDOMElement* element = parent.FindChildElement(name)) {
    if (CComBSTR text = FirstText(*element); text || IsNil(*element)) value = std::move(text);
  }
  ThrowIfFailedWithMessage(VariantChangeTypeEx(&value, &value, xmlLocale, 0, type), name.view());
  return value;
}

// Gives what the step gives. A VARIANT that has no form, or a form that is no VARIANT, fails as it does on the event
// path: its description names the element.
template <class Step>
auto InVariantElement(const StaticBSTR& name, Step step, SourceLocation where = SourceLocation::Current()) {
  try {
    return step();
  } catch (const ComError& error) {
    ThrowWithPlace(error, std::u16string(u"element \"").append(name.view()).append(u"\""), where);
  }
}

CComVariant ReadVariant(IXMLDOMElement& element, const PersistContext& context, const StaticBSTR& name) {
  const CComBSTR typeName = ReadAttribute(element, variantTypeAttribute);
  const CComBSTR xsiType = ReadAttribute(element, typeAttribute);
  const VARTYPE type = InVariantElement(name, [&] { return VariantTypeFromAttributes(typeName, xsiType); });

  if (type == VT_UNKNOWN) {
    const CComQIPtr<IUnknown> object(LoadObjectElement(&element, context));
    return object ? CComVariant(object.get()) : CComVariant();
  }
  const CComBSTR text = FirstText(element);
  return InVariantElement(name, [&] { return ParseVariantText(type, text); });
}

}  // namespace

bool PersistContext::Has(XmlPersistFlags flag) const {
  DWORD flags = 0;
  if (operations_) Check(operations_->GetFlags(&flags));
  return (flags & flag) != 0;
}

void ElementWriter::SetAttribute(BSTR name, BSTR value) const {
  Check(element_.setAttribute(name, BorrowedVariant(value)));
}

void ElementWriter::SetAttribute(BSTR name, LONG value) const {
  Check(element_.setAttribute(name, CComVariant(value)));
}

void ElementWriter::AppendText(BSTR text) const {
  CComPtr<IXMLDOMText> node;
  Check(document_.createTextNode(text, node.Out()));
  Append(*node);
}

CComPtr<IXMLDOMElement> ElementWriter::CreateElement(BSTR name) const {
  CComPtr<IXMLDOMElement> child;
  Check(document_.createElement(name, child.Out()));
  return child;
}

void ElementWriter::Append(IXMLDOMNode& child) const {
  CComPtr<IXMLDOMNode> appended;
  Check(element_.appendChild(&child, appended.Out()));
}

ElementReader::ElementReader(IXMLDOMElement& element, const PersistContext& context) : context_(context) {
  constexpr std::size_t usualCount = 16;
  children_.reserve(usualCount);
  CComPtr<IXMLDOMNode> node;
  Check(element.get_firstChild(node.Out()));
  while (node) {
    if (CComQIPtr<IXMLDOMElement> child(node); child) {
      CComBSTR name;
      Check(child->get_tagName(name.Out()));
      children_.push_back({std::move(name), std::move(child)});
    }
    CComPtr<IXMLDOMNode> next;
    Check(node->get_nextSibling(next.Out()));
    node = std::move(next);
  }
}

IXMLDOMElement* ElementReader::FindChildElement(const StaticBSTR& name) const {
  const auto found = std::ranges::find_if(children_, [&](const Child& child) { return name == child.name.view(); });
  return found == children_.end() ? nullptr : found->element.get();
}

CComBSTR ReadAttribute(IXMLDOMElement& element, BSTR name) {
  CComVariant value;
  Check(element.getAttribute(name, value.Out()));
  CComBSTR text;
  if (value.vt == VT_BSTR) *text.Out() = value.Detach().bstrVal;
  return text;
}

void WriteValueText(const ElementWriter& element, BSTR text) {
  if (!text) element.SetAttribute(nilAttribute, trueText);
  element.AppendText(text);
}

CComBSTR ReadValueText(IXMLDOMElement* element) {
  if (element) {
    if (CComBSTR text = FirstText(*element); text || IsNil(*element)) return text;
  }
  return u"";
}

void WriteElementBSTR(const ElementWriter& parent, const StaticBSTR& name, BSTR value) {
  if (value || !parent.context().Has(xmlOmitNullValues)) WriteValueElement(parent, name, value);
}

CComBSTR ReadElementBSTR(const ElementReader& parent, const StaticBSTR& name) {
  return ReadValueText(parent.FindChildElement(name));
}

void WriteElementLong(const ElementWriter& parent, const StaticBSTR& name, LONG value) {
  std::array<char, sizeof "-2147483648"> digits = {};
  std::to_chars(digits.begin(), digits.end(), value);
  std::array<OLECHAR, digits.size()> text;
  std::ranges::copy(digits, text.begin());
  WriteValueElement(parent, name, StaticBSTR(text.data()));
}

LONG ReadElementLong(const ElementReader& parent, const StaticBSTR& name) {
  return ReadNumber(parent, name, VT_I4).lVal;
}

SHORT ReadElementShort(const ElementReader& parent, const StaticBSTR& name) {
  return ReadNumber(parent, name, VT_I2).iVal;
}

void WriteElementDouble(const ElementWriter& parent, const StaticBSTR& name, double value) {
  CComVariant text = value;
  ThrowIfFailedWithMessage(VariantChangeTypeEx(&text, &text, xmlLocale, 0, VT_BSTR), name.view());
  WriteValueElement(parent, name, text.bstrVal);
}

double ReadElementDouble(const ElementReader& parent, const StaticBSTR& name) {
  return ReadNumber(parent, name, VT_R8).dblVal;
}

void WriteElementBool(const ElementWriter& parent, const StaticBSTR& name, bool value) {
  WriteValueElement(parent, name, value ? trueText.get() : falseText.get());
}

bool ReadElementBool(const ElementReader& parent, const StaticBSTR& name) {
  IXMLDOMElement* element = parent.FindChildElement(name);
  return element && EqualsIgnoringCase(FirstText(*element).view(), trueText.view());
}

void WriteElementVariant(const ElementWriter& parent, const StaticBSTR& name, const VARIANT& value) {
  const VariantText form = InVariantElement(name, [&] { return DescribeVariant(value); });
  parent.AppendElement(name, [&](const ElementWriter& element) {
    element.SetAttribute(form.attributeName, form.attributeValue);
    if (IsObjectType(value.vt)) {
      SaveObjectElement(element, value.punkVal);
    } else {
      element.AppendText(form.text);
    }
  });
}

CComVariant ReadElementVariant(const ElementReader& parent, const StaticBSTR& name) {
  IXMLDOMElement* element = parent.FindChildElement(name);
  return element ? ReadVariant(*element, parent.context(), name) : CComVariant();
}

void WriteEncryptedString(const ElementWriter& parent, const StaticBSTR& name, BSTR value) {
  if (!value && parent.context().Has(xmlOmitNullValues)) return;
  parent.AppendElement(name, [&](const ElementWriter& element) {
    element.SetAttribute(cipherAttribute, cipherName);
    if (!value) {
      element.AppendText(nullptr);
    } else if (*value) {
      element.AppendText(CComBSTR(EncipherText(TextView(value))));
    }
  });
}

CComBSTR ReadEncryptedString(const ElementReader& parent, const StaticBSTR& name) {
  IXMLDOMElement* element = parent.FindChildElement(name);
  const CComBSTR text = element ? FirstText(*element) : nullptr;
  return text ? CComBSTR(DecipherText(text.view())) : nullptr;
}

}  // namespace tavrin::_xml_util
