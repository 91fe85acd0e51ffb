// Saving objects as XML text and loading them back. Texts and paths are UTF-8. A failure leaves error information that
// says what went wrong and where (see LastErrorDescription).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "tavrin/framework/persist_xml.h"
#include "tavrin/host/libraries.h"
#include "tavrin/platform/error_info.h"
#include "tavrin/platform/huge_pages.h"
#include "tavrin/platform/xml_dom.h"

namespace tavrin {

enum class XmlPath : LONG {
  document,  // By way of a node tree.
  events,    // Straight between objects and text.
};

struct XmlOptions {
  XmlPath path = XmlPath::events;
  // XmlPersistFlags. They shape what is saved; a load reads every form. The event path leaves a member without an
  // element as it is, so there a null that xmlOmitNullValues left out loads as the member's default, such as "/".
  DWORD flags = 0;
};

// The functions with C linkage. C++ callers want those further down.

// Receives a text piece by piece. A failure ends the save.
using XmlTextSink = HRESULT (*)(void* state, const char* utf8, std::size_t size);

TAVRIN_API HRESULT WriteObjectXml(IUnknown* object, XmlOptions options, XmlTextSink sink, void* state);
// A failure leaves an existing file as it was.
TAVRIN_API HRESULT WriteObjectXmlFile(IUnknown* object, XmlOptions options, const char* path);
// Creates the object that the root element's "xsi:type" names.
TAVRIN_API HRESULT ReadObjectXml(const char* utf8, std::size_t size, XmlOptions options, REFIID interfaceId,
                                 void** object);
TAVRIN_API HRESULT ReadObjectXmlFile(const char* path, XmlOptions options, REFIID interfaceId, void** object);
// Ignores the root element's name and type. What was read before a failure stays read.
TAVRIN_API HRESULT ReadObjectXmlInto(const char* utf8, std::size_t size, XmlOptions options, IUnknown* existing);

// The parts of the above, for a host that calls ISPersistXml itself.

// A context serves one save or one load.
TAVRIN_API HRESULT CreateXmlPersistContext(DWORD flags, IXmlPersistContext** context);
// The factory makes every class of the library and of its siblings, and fails with REGDB_E_CLASSNOTREG for any other.
TAVRIN_API HRESULT CreateXmlObjectFactory(IXmlObjectFactory** factory);
// Comments, processing instructions and white space between elements are dropped.
TAVRIN_API HRESULT ReadTreeXml(const char* utf8, std::size_t size, IXMLDOMDocument** document);
// A document is written with an XML declaration, any other node without. Comments are dropped.
TAVRIN_API HRESULT WriteTreeXml(IXMLDOMNode* node, XmlTextSink sink, void* state);

// Collects in `utf8` what `write(sink, state)` produces. A failure leaves it empty.
template <class Write>
HRESULT CollectXmlText(std::string& utf8, Write write) {
  const XmlTextSink append = [](void* state, const char* piece, std::size_t size) {
    return Guard([&] {
      // Copying a long text costs more than writing it, while capacity that is never touched costs next to nothing.
      std::string& text = *static_cast<std::string*>(state);
      if (text.capacity() - text.size() < size) {
        std::string larger;
        larger.reserve(8 * text.size() + size);
        AdviseHugePages(larger.data(), larger.capacity());
        text = std::move(larger.append(text));
      }
      text.append(piece, size);
    });
  };
  utf8.clear();
  const HRESULT hr = write(append, &utf8);
  if (FAILED(hr)) utf8.clear();
  return hr;
}

inline HRESULT SaveXml(IUnknown* object, std::string& utf8, XmlOptions options = {}) {
  return CollectXmlText(utf8,
                        [&](XmlTextSink sink, void* state) { return WriteObjectXml(object, options, sink, state); });
}

template <class Interface>
HRESULT LoadXml(std::string_view utf8, CComPtr<Interface>& object, XmlOptions options = {}) {
  return ReadObjectXml(utf8.data(), utf8.size(), options, Interface::iid, object.OutVoid());
}

inline HRESULT LoadXmlInto(std::string_view utf8, IUnknown* existing, XmlOptions options = {}) {
  return ReadObjectXmlInto(utf8.data(), utf8.size(), options, existing);
}

inline HRESULT SaveXmlFile(IUnknown* object, const std::filesystem::path& path, XmlOptions options = {}) {
  return WriteObjectXmlFile(object, options, path.c_str());
}

template <class Interface>
HRESULT LoadXmlFile(const std::filesystem::path& path, CComPtr<Interface>& object, XmlOptions options = {}) {
  return ReadObjectXmlFile(path.c_str(), options, Interface::iid, object.OutVoid());
}

inline HRESULT ParseXml(std::string_view utf8, CComPtr<IXMLDOMDocument>& document) {
  return ReadTreeXml(utf8.data(), utf8.size(), document.Out());
}

inline HRESULT FormatXml(IXMLDOMNode* node, std::string& utf8) {
  return CollectXmlText(utf8, [&](XmlTextSink sink, void* state) { return WriteTreeXml(node, sink, state); });
}

}  // namespace tavrin
