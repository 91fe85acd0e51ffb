#include "host/persistence/event_reader.h"

#include <charconv>
#include <string>
#include <vector>

#include "framework/values/scrambler.h"
#include "framework/values/variant_text.h"
#include "framework/values/xml_names.h"
#include "host/persistence/loaded_objects.h"
#include "host/persistence/object_factory.h"
#include "host/persistence/root_element.h"
#include "host/text/wide_text.h"
#include "host/text/xml_parser.h"
#include "tavrin/framework/xml_events.h"
#include "tavrin/platform/variant_view.h"

namespace tavrin {
namespace {

// Each element is read as the document path reads it: its value is the text before its first child, if any.
class EventReader final : public XmlHandler {
 public:
  EventReader(IUnknown* existing, std::size_t textSize) : root_(existing), loaded_(textSize) {}

  IUnknown* root() const { return root_; }

  void StartElement(std::string_view name, XmlAttributes attributes) override {
    if (value_.pending) DeliverValue({});
    if (skipped_ > 0 || InValue()) {
      ++skipped_;
    } else if (objects_.empty()) {
      StartRoot(attributes);
    } else {
      StartMember(name, attributes);
    }
  }

  void Text(std::string_view text) override {
    if (value_.pending) DeliverValue(text);
  }

  void EndElement() override {
    if (value_.pending) DeliverValue({});
    if (skipped_ > 0) {
      --skipped_;
    } else if (!members_.empty()) {
      EndMember();
    }
  }

 private:
  struct OpenObject {
    CComPtr<IKVSAXEventHandler> handler;
    std::size_t pathStart;
  };

  struct OpenMember {
    SAXValueType type;
    bool holdsOpenObject;
    std::size_t outerPathSize;
  };

  // What the start tag said of the value whose text is awaited.
  struct Value {
    bool pending = false;
    bool nil = false;
    VARTYPE variantType = VT_EMPTY;
  };

  IKVSAXEventHandler& Handler() const { return *objects_.back().handler; }
  LPCOLESTR Path() const { return paths_.c_str() + objects_.back().pathStart; }

  bool InValue() const {
    return !members_.empty() && members_.back().type != SAXValueType::container && !members_.back().holdsOpenObject;
  }

  static BSTR Attribute(XmlAttributes attributes, const StaticBSTR& name, WideText& buffer) {
    const char* text = attributes.Find(name.view());
    return text ? buffer(text) : nullptr;
  }

  LONG IdAttribute(XmlAttributes attributes, const StaticBSTR& name) {
    const char* text = attributes.Find(name.view());
    return text ? ToNumber<LONG>(text, VT_I4, &VARIANT::lVal) : 0;
  }

  void StartRoot(XmlAttributes attributes) {
    if (!root_) {
      BSTR type = Attribute(attributes, typeAttribute, wide_);
      if (!type) throw RootWithoutType();
      root_ = factory_.Create<IUnknown>(BstrView(type));
    }
    Enter(AsPersistent<IKVSAXEventHandler>(root_));
  }

  void Enter(CComPtr<IKVSAXEventHandler> handler) {
    objects_.push_back({std::move(handler), paths_.size()});
    SAXValueType type{};
    Check(Handler().GetElementValueType(Path(), nullptr, &type));
  }

  void StartMember(std::string_view name, XmlAttributes attributes) {
    const std::size_t outerPathSize = paths_.size();
    if (outerPathSize > objects_.back().pathStart) paths_ += u'/';
    paths_ += BstrView(wide_(name));
    SAXValueType type{};
    if (Check(Handler().GetElementValueType(Path(), nullptr, &type)) == S_FALSE) {
      paths_.resize(outerPathSize);
      skipped_ = 1;
      return;
    }
    members_.push_back({type, false, outerPathSize});
    if (type == SAXValueType::variant) {
      value_.variantType = VariantTypeFromAttributes(Attribute(attributes, variantTypeAttribute, wide_),
                                                     Attribute(attributes, typeAttribute, secondWide_));
    }
    if (type == SAXValueType::object || (type == SAXValueType::variant && value_.variantType == VT_UNKNOWN)) {
      StartObject(attributes);
    } else if (type != SAXValueType::container) {
      value_.pending = true;
      value_.nil = EqualsIgnoringCase(BstrView(Attribute(attributes, nilAttribute, wide_)), trueText.view());
    }
  }

  void StartObject(XmlAttributes attributes) {
    const LONG id = IdAttribute(attributes, idAttribute);
    if (const CComPtr<IUnknown> known = loaded_.Find(id)) return DeliverObject(known);
    if (attributes.Find(contentIdAttribute.view())) {
      return DeliverObject(loaded_.CopyContent(IdAttribute(attributes, contentIdAttribute), id));
    }
    BSTR type = Attribute(attributes, typeAttribute, wide_);
    if (!type) return DeliverObject(nullptr);
    CComPtr<IKVSAXEventHandler> object = factory_.Create<IKVSAXEventHandler>(BstrView(type));
    loaded_.Open(id, object);
    members_.back().holdsOpenObject = true;
    Enter(std::move(object));
  }

  void EndMember() {
    const OpenMember member = members_.back();
    if (member.holdsOpenObject) {
      const CComPtr<IKVSAXEventHandler> object = std::move(objects_.back().handler);
      objects_.pop_back();
      loaded_.Close();
      DeliverObject(object);
    }
    Check(Handler().OnEndElement(Path()));
    paths_.resize(member.outerPathSize);
    members_.pop_back();
  }

  void DeliverObject(IUnknown* object) {
    if (members_.back().type == SAXValueType::object) {
      Check(Handler().OnObjectValue(Path(), object));
    } else {
      Check(Handler().OnVariantValue(Path(), object ? CComVariant(CComQIPtr<IUnknown>(object).get()) : CComVariant()));
    }
  }

  void DeliverValue(std::string_view text) {
    value_.pending = false;
    Check(SendValue(text, text.empty() && value_.nil));
  }

  HRESULT SendValue(std::string_view text, bool isNull) {
    IKVSAXEventHandler& handler = Handler();
    // An element without text is 0, but a null string is no number.
    const std::string_view number = text.empty() && !isNull ? "0" : text;
    switch (members_.back().type) {
      case SAXValueType::string: return handler.OnStringValue(Path(), isNull ? nullptr : wide_(text));
      case SAXValueType::encipheredString:
        return handler.OnStringValue(Path(), text.empty() ? CComBSTR() : CComBSTR(DecipherText(ToUtf16(text))));
      case SAXValueType::integer: return handler.OnIntegerValue(Path(), ToNumber<LONG>(number, VT_I4, &VARIANT::lVal));
      case SAXValueType::unsignedInteger:
        return handler.OnUnsignedValue(Path(), ToNumber<ULONG>(number, VT_UI4, &VARIANT::ulVal));
      case SAXValueType::real: return handler.OnDoubleValue(Path(), Convert(number, VT_R8).dblVal);
      case SAXValueType::boolean:
        return handler.OnBoolValue(Path(), ToVariantBool(EqualsIgnoringCase(BstrView(wide_(text)), trueText.view())));
      case SAXValueType::variant:
        return handler.OnVariantValue(Path(), ParseVariantText(value_.variantType, wide_(text)));
      default: return E_UNEXPECTED;
    }
  }

  // Plain digits take the short way; the platform knows every other form.
  template <class Integer>
  Integer ToNumber(std::string_view text, VARTYPE type, Integer VARIANT::*field) {
    Integer value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? value : Convert(text, type).*field;
  }

  CComVariant Convert(std::string_view text, VARTYPE type) { return ConvertForXml(BorrowedVariant(wide_(text)), type); }

  CComPtr<IUnknown> root_;
  ObjectFactory factory_;
  LoadedObjects loaded_;
  std::vector<OpenObject> objects_;
  std::vector<OpenMember> members_;
  std::u16string paths_;  // The path of the open member of each open object, end to end.
  Value value_;
  std::size_t skipped_ = 0;  // Open elements that nobody reads.
  WideText wide_;
  WideText secondWide_;
};

}  // namespace

CComPtr<IUnknown> ReadEvents(std::string_view text, IUnknown* existing) {
  EventReader reader(existing, text.size());
  ParseXmlText(text, reader);
  return reader.root();
}

}  // namespace tavrin
