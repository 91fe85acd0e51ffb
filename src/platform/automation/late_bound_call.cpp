#include "platform/automation/late_bound_call.h"

#include <algorithm>
#include <array>

namespace tavrin::automation {
namespace {

// Where a VARIANT keeps a value of that type.
void* ValueAddress(VARIANT& variant, VARTYPE type) {
  return type == VT_VARIANT || type == VT_DECIMAL ? static_cast<void*>(&variant) : &variant.llVal;
}

bool IsLeftOut(const VARIANT& argument) {
  const VARIANT* value = argument.vt == (VT_BYREF | VT_VARIANT) ? argument.pvarVal : &argument;
  return value && value->vt == VT_ERROR && value->scode == DISP_E_PARAMNOTFOUND;
}

// The argument's pointer to the parameter's interface. Empty and Null stand for no object.
HRESULT ToInterface(const VARIANT& argument, const Parameter& parameter, CComVariant& pointer) {
  CComVariant value;
  if (const HRESULT hr = VariantCopyInd(&value, &argument); FAILED(hr)) return hr;
  pointer.vt = parameter.type;
  if (value.vt == VT_EMPTY || value.vt == VT_NULL) return S_OK;
  if (!IsObjectType(value.vt)) return DISP_E_TYPEMISMATCH;
  if (!value.punkVal) return S_OK;
  const IID& plain = parameter.type == VT_DISPATCH ? IDispatch::iid : IUnknown::iid;
  const IID& wanted = parameter.userType == GUID_NULL ? plain : parameter.userType;
  return SUCCEEDED(value.punkVal->QueryInterface(wanted, &pointer.byref)) ? S_OK : DISP_E_TYPEMISMATCH;
}

// The variable behind one parameter while the call lasts.
class Slot {
 public:
  void* address() const { return address_; }

  void HoldResult(VARTYPE type) {
    if (type != VT_VARIANT) own_.vt = type;
    UseOwn(type);
  }

  void HoldDefault(VARTYPE type) {
    own_ = true;
    UseOwn(type);
  }

  HRESULT Hold(VARIANT& argument, const Parameter& parameter) {
    const VARTYPE type = parameter.type;
    const bool writable = parameter.direction != ParameterDirection::in;
    if ((argument.vt & VT_BYREF) && !argument.byref) return E_INVALIDARG;
    // A script passes its variables so.
    if (!writable && type == VT_VARIANT && argument.vt == (VT_BYREF | VT_VARIANT)) {
      address_ = argument.pvarVal;
      return S_OK;
    }
    if (!writable && !IsObjectType(type) && (type == VT_VARIANT || type == argument.vt)) {
      address_ = ValueAddress(argument, type);
      return S_OK;
    }
    if (writable && (argument.vt & VT_BYREF)) {
      const auto referred = static_cast<VARTYPE>(argument.vt & ~VT_BYREF);
      if (referred == type && !IsObjectType(type)) {
        address_ = argument.byref;
        return S_OK;
      }
      const bool bothObjects = IsObjectType(referred) && IsObjectType(type);
      if (referred != VT_VARIANT && !bothObjects) return DISP_E_TYPEMISMATCH;
      writeBackTo_ = &argument;
    }
    UseOwn(type);
    if (parameter.direction == ParameterDirection::result) {
      HoldResult(type);
      return S_OK;
    }
    if (IsObjectType(type)) return ToInterface(argument, parameter, own_);
    if (type == VT_VARIANT) return VariantCopy(&own_, &argument);
    return VariantChangeType(&own_, &argument, 0, type);
  }

  // What the member left in the variable.
  CComVariant Take() {
    if (type_ == VT_DECIMAL) own_.vt = VT_DECIMAL;  // Storing a decimal overwrites the type.
    return std::move(own_);
  }

  // Gives the new value to a caller's variable that the member could not be given directly.
  void WriteBack() {
    if (!writeBackTo_) return;
    CComVariant value = Take();
    if (writeBackTo_->vt == (VT_BYREF | VT_VARIANT)) {
      std::swap<VARIANT>(value, *writeBackTo_->pvarVal);
      return;
    }
    Check(VariantChangeType(&value, &value, 0, static_cast<VARTYPE>(writeBackTo_->vt & ~VT_BYREF)));
    std::swap(value.punkVal, *writeBackTo_->ppunkVal);
  }

 private:
  void UseOwn(VARTYPE type) {
    type_ = type;
    address_ = ValueAddress(own_, type);
  }

  CComVariant own_;
  VARTYPE type_ = VT_EMPTY;
  void* address_ = nullptr;
  const VARIANT* writeBackTo_ = nullptr;
};

class Call {
 public:
  Call(const Function& function, const DISPPARAMS& arguments, UINT* badArgument)
      : function_(function), inputs_(function.Inputs()), arguments_(arguments), badArgument_(badArgument) {
    MatchArguments();
    for (std::size_t i = 0; i < inputs_.size(); ++i) Fill(slots_[i], matched_[i], inputs_[i]);
    if (function.Result()) slots_[inputs_.size()].HoldResult(function.Result()->type);
  }

  HRESULT Run(IUnknown* object) {
    PerParameter<void*> addresses;
    std::ranges::transform(slots_, addresses.begin(), &Slot::address);
    SetErrorInfo(0, nullptr);
    return Guard([&] { return function_.call(object, addresses.data()); });
  }

  // Updates the caller's variables after a success, and gives the result.
  CComVariant Finish() {
    for (Slot& slot : slots_) slot.WriteBack();
    return function_.Result() ? slots_[inputs_.size()].Take() : CComVariant();
  }

 private:
  template <class Value>
  using PerParameter = std::array<Value, FunctionDescription::maxParameters>;

  [[noreturn]] void Refuse(const VARIANT* argument, HRESULT reason) const {
    if (badArgument_) *badArgument_ = static_cast<UINT>(argument - arguments_.rgvarg);
    throw ComError(reason);
  }

  void MatchArguments() {
    const auto required = static_cast<UINT>(std::ranges::count(inputs_, false, &Parameter::optional));
    if (arguments_.cArgs < required || arguments_.cArgs > inputs_.size()) throw ComError(DISP_E_BADPARAMCOUNT);

    const std::span names(arguments_.rgdispidNamedArgs, arguments_.cNamedArgs);
    const bool isPut = function_.kind == FunctionKind::propertyPut;
    if (isPut && std::ranges::count(names, DISPID_PROPERTYPUT) == 0) throw ComError(DISP_E_PARAMNOTFOUND);

    for (UINT i = 0; i < arguments_.cArgs - names.size(); ++i) {
      matched_[i] = &arguments_.rgvarg[arguments_.cArgs - 1 - i];
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::size_t position = isPut && names[i] == DISPID_PROPERTYPUT ? inputs_.size() - 1 : names[i];
      if (position >= inputs_.size() || matched_[position]) Refuse(&arguments_.rgvarg[i], DISP_E_PARAMNOTFOUND);
      matched_[position] = &arguments_.rgvarg[i];
    }
  }

  void Fill(Slot& slot, VARIANT* argument, const Parameter& parameter) const {
    const bool leftOut = !argument || IsLeftOut(*argument);
    if (leftOut && parameter.optional) return slot.HoldDefault(parameter.type);
    if (!argument) throw ComError(DISP_E_PARAMNOTOPTIONAL);
    if (leftOut && parameter.type != VT_VARIANT) Refuse(argument, DISP_E_PARAMNOTOPTIONAL);
    if (const HRESULT hr = slot.Hold(*argument, parameter); FAILED(hr)) Refuse(argument, hr);
  }

  const Function& function_;
  std::span<const Parameter> inputs_;
  const DISPPARAMS& arguments_;
  UINT* badArgument_;
  PerParameter<VARIANT*> matched_ = {};
  PerParameter<Slot> slots_;
};

// Moves the thread's error information into the record. A text that cannot be copied is left out.
void DescribeFailure(HRESULT code, EXCEPINFO& exception) {
  exception = {};
  exception.scode = code;
  CComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, info.Out()) != S_OK) return;
  info->GetSource(&exception.bstrSource);
  info->GetDescription(&exception.bstrDescription);
  info->GetHelpFile(&exception.bstrHelpFile);
  info->GetHelpContext(&exception.dwHelpContext);
}

// Whether the arguments are meant for the object that a property gives, as in `report.Areas(0)`.
bool IndexesResult(const Function& function, const DISPPARAMS& arguments) {
  return arguments.cArgs > 0 && function.kind == FunctionKind::propertyGet && function.Inputs().empty() &&
         function.Result() && function.Result()->type == VT_DISPATCH;
}

HRESULT CallDefaultMember(IDispatch* object, DISPPARAMS arguments, VARIANT* result, EXCEPINFO* exception,
                          UINT* badArgument) {
  if (!object) return DISP_E_BADPARAMCOUNT;
  const HRESULT hr = object->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &arguments,
                                    result, exception, badArgument);
  return hr == DISP_E_MEMBERNOTFOUND ? DISP_E_BADPARAMCOUNT : hr;
}

}  // namespace

HRESULT CallLateBound(IUnknown* object, const Function& function, const DISPPARAMS& arguments, VARIANT* result,
                      EXCEPINFO* exception, UINT* badArgument) {
  if (arguments.cNamedArgs > arguments.cArgs || (arguments.cArgs > 0 && !arguments.rgvarg) ||
      (arguments.cNamedArgs > 0 && !arguments.rgdispidNamedArgs)) {
    return E_INVALIDARG;
  }
  static constexpr DISPPARAMS none = {};
  const bool indexesResult = IndexesResult(function, arguments);
  Call call(function, indexesResult ? none : arguments, badArgument);
  if (const HRESULT hr = call.Run(object); FAILED(hr)) {
    if (exception) DescribeFailure(hr, *exception);
    return DISP_E_EXCEPTION;
  }
  CComVariant value = call.Finish();
  if (indexesResult) return CallDefaultMember(value.pdispVal, arguments, result, exception, badArgument);
  if (result) *result = value.Detach();
  return S_OK;
}

}  // namespace tavrin::automation
