// Everything fenwold-calc says in words, in the six languages of the
// calculator: one row per message, one column per language (language number
// 1 German .. 6 Dutch). Titles, hints, category and unit names come from the
// engine's language tables; this table holds the program's own messages.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fenwold::cli {

enum class Msg {
  DidYouMean,
  UnknownCommand,
  UnknownCalculation,
  UnknownOption,
  NotAnOptionOf,
  BatchWritesCsv,
  UnexpectedArgument,
  OptionNeedsValue,
  OptionTwice,
  FlagTakesNoValue,
  BadDecimals,
  BadChoice,
  ExpectedAssignment,
  InputGivenTwice,
  UnknownInput,
  TakesNoUnit,
  UnknownUnitFor,
  ResultUnitTwice,
  ResultsShareUnitSystem,
  UnknownUnit,
  NotOneCategory,
  AmbiguousCategory,
  AmbiguousUnit,
  UnknownCategory,
  PressureNoNumber,
  CannotRead,
  CannotReadMissing,
  CannotReadDenied,
  CannotReadFolder,
  CannotWrite,
  ConvertNeeds,
  BatchNeeds,
  BatchConvertOnlyFile,
  NoHeader,
  UnknownColumnFor,
  UnknownColumn,
  ColumnTwice,
  MissingColumn,
  FieldCount,
  AtLine,
  QuoteNotClosed,
  QuoteInside,
  TextAfterQuote,
  RecordTooLong,
  NoValue,
  NoValueGiven,
  NotANumber,
  NotANumberHint,
  TooLarge,
  NoFiniteResult,
  NoFiniteConversion,
  InvalidValue,
  InputHint,
  Inputs,
  Results,
  OptionsHeading,
  DirectionChoice,
  Categories,
  NoUnit,
  UsageHeading,
  UsageText,
  Count
};

// The message in the language (English outside 1..6), its "{1}", "{2}" ...
// replaced by the arguments in order.
std::string Text(Msg id, int language, std::initializer_list<std::string_view> args = {});
std::string Text(Msg id, int language, const std::vector<std::string>& args);

// A mistake in how the program was called (exit code 2), or in one CSV row.
// It keeps the message and its arguments, so that it is worded in the
// language of the run where it is reported; what() is English.
class UsageError : public std::runtime_error {
 public:
  // suggestion: the closest valid name, said as "did you mean ...", or empty.
  UsageError(Msg id, std::vector<std::string> args, std::string suggestion = {});
  std::string In(int language) const;

 private:
  Msg id_;
  std::vector<std::string> args_;
  std::string suggestion_;
};

}  // namespace fenwold::cli
