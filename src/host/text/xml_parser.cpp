/*
 * Feeds XML text to Expat and passes what it reports to an XmlHandler. Expat may report one text
 * in several calls, so OnCharacters only gathers it in text_, and the next start or end tag passes
 * it on before its own event. An exception from a callback is kept in failure_ while Expat
 * returns, and Fail then throws it again.
 */
#include "host/text/xml_parser.h"

#include <expat.h>

#include <exception>
#include <memory>
#include <string>

#include "host/failure.h"

namespace tavrin {
namespace {

class Parser {
 public:
  explicit Parser(XmlHandler& handler) : handler_(handler) {
    if (!expat_) throw std::bad_alloc();
    XML_SetUserData(expat_.get(), this);
    XML_SetElementHandler(expat_.get(), Callback<&Parser::OnStart>, Callback<&Parser::OnEnd>);
    XML_SetCharacterDataHandler(expat_.get(), Callback<&Parser::OnCharacters>);
    XML_SetStartDoctypeDeclHandler(expat_.get(), Callback<&Parser::OnDoctype>);
  }

  void Parse(std::string_view text) {
    // Expat counts lines after every piece but the last, which is slow: so as few pieces as its sizes allow.
    constexpr std::size_t largestPiece = 1U << 29U;
    // Empty text goes round once too, so that Expat gets a final piece and reports the missing
    // root element. A text of 600 MiB goes as 512 and 88, and only the second is marked as final.
    do {
      const std::string_view piece = text.substr(0, largestPiece);
      text.remove_prefix(piece.size());
      if (XML_Parse(expat_.get(), piece.data(), static_cast<int>(piece.size()), text.empty()) != XML_STATUS_OK) Fail();
    } while (!text.empty());
  }

 private:
  // No exception may pass through Expat, which also makes a call or two after it is stopped.
  template <auto method, class... Arguments>
  static void Callback(void* state, Arguments... arguments) noexcept {
    Parser& self = *static_cast<Parser*>(state);
    // Calls that come after the stop must neither reach the handler nor replace the first failure.
    if (self.failure_) return;
    try {
      (self.*method)(arguments...);
    } catch (...) {
      self.failure_ = std::current_exception();
      XML_StopParser(self.expat_.get(), XML_FALSE);
    }
  }

  void OnStart(const char* name, const char** attributes) {
    Placed(name, [&] {
      PassText(false);
      handler_.StartElement(name, XmlAttributes(attributes));
    });
    afterStartTag_ = true;
  }

  void OnEnd(const char* name) {
    Placed(name, [&] {
      // If the last tag was this element's own start tag, the text is its whole content and even a
      // single blank counts. After a child's end tag, a blank is dropped.
      PassText(afterStartTag_);
      handler_.EndElement();
    });
    afterStartTag_ = false;
  }

  void OnCharacters(const char* characters, int length) { text_.append(characters, length); }

  void OnDoctype(const char*, const char*, const char*, int) {
    throw WithPlace(DescribedError(E_FAIL, "A DOCTYPE is not allowed."), Line());
  }

  void PassText(bool wholeContent) {
    if (text_.empty()) return;
    if (wholeContent || text_.find_first_not_of(" \t\r\n") != std::string::npos) handler_.Text(text_);
    text_.clear();
  }

  template <class Step>
  void Placed(const char* element, Step step) {
    try {
      step();
    } catch (const ComError& error) {
      // Only a ComError gains the place. Others, such as std::bad_alloc, pass through unchanged.
      throw WithPlace(error, "element " + Quoted(element) + ", " + Line());
    }
  }

  std::string Line() const { return "line " + std::to_string(XML_GetCurrentLineNumber(expat_.get())); }

  [[noreturn]] void Fail() const {
    // This comes first, because Expat's own code would say only that the parse was aborted.
    if (failure_) std::rethrow_exception(failure_);
    const XML_Error code = XML_GetErrorCode(expat_.get());
    if (code == XML_ERROR_NO_MEMORY) throw std::bad_alloc();
    // Expat counts columns from 0 but lines from 1.
    const std::string column = ", column " + std::to_string(XML_GetCurrentColumnNumber(expat_.get()) + 1);
    throw WithPlace(DescribedError(E_FAIL, std::string("The XML is malformed: ") + XML_ErrorString(code) + "."),
                    Line() + column);
  }

  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> expat_{XML_ParserCreate(nullptr), XML_ParserFree};
  XmlHandler& handler_;
  std::string text_;
  bool afterStartTag_ = false;
  std::exception_ptr failure_;
};

}  // namespace

void ParseXmlText(std::string_view text, XmlHandler& handler) { Parser(handler).Parse(text); }

}  // namespace tavrin
