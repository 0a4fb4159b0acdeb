// Internal to the checker: the record as a flat list of facts (one setting of
// one device, or one global setting), so that what a line set can be followed
// through reading, writing and reading back.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "robotconfig/core/RobotConfiguration.h"

/// The device a fact belongs to.
enum class TFactOwner { kGlobal, kMotor, kSensor, kServo, kNetwork };

/// Every fact of a record, in a fixed order: numbers as integers, texts as texts.
struct TRecordFacts {
  std::vector<long long> numbers;
  std::vector<CString> texts;  ///< names and model names, as the block's lines give them
};

/// The facts of `config`.
TRecordFacts recordFacts(const CRobotConfigurationBasic &config);

/// A fact's place: numbers come first (index < numbers.size()), then texts.
struct TFactName {
  TFactOwner nOwner = TFactOwner::kGlobal;
  int nDevice = -1;
  std::string sField;  ///< "reversed", "type", "I2C address", ...
};

/// What fact `nFact` is, for messages and for finding a device's facts.
const TFactName &factName(size_t nFact);
/// Number of facts of every record.
size_t factCount();
